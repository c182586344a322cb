/*
 * Checks the KestrelSDKAgent in both directions: calls of the game that must reach the SDK bridge,
 * and SDK callbacks that must reach slots, models or views. The platform SDK records each bridge
 * call, and Replay delivers a callback as if the SDK had sent it, with a missing text given as
 * nullopt. Tests then compare the recorded calls, the console and the list from HandedOn. The
 * slots are static members, so they exist apart from the agent object, and a callback with an
 * empty slot is logged and dropped.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/RecordingModel.h"
#include "net/sdk/SdkFixture.h"
#include "net/sdk/ShareInfo.h"
#include "net/sdk/ShareModel.h"
#include "platform/sdk/KestrelSDK.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/DeviceUtil.h"

namespace {

using namespace client;
using platform::KestrelSDK;
using List = std::vector<std::string>;

// Adds nothing to the shared fixture; the separate type only gives these tests their own suite
// name.
class KestrelSDKAgentTest : public testsupport::SdkTest {};

TEST_F(KestrelSDKAgentTest, StartNamesTheAgentToTheSDKAndReadsTheChannel) {
    // Channel and notch height are set before the agent is created, because it reads the channel
    // as it starts.
    KestrelSDK::SetChannel("oppo", 44, 9);
    KestrelSDK::SetNotchHeight(32);
    KestrelSDKAgent* agent = CreateAgent();
    EXPECT_EQ(SDKCalls("SetAgentObjectName"), List{"SetAgentObjectName(s_kestrelsdk_agent)"});
    EXPECT_EQ(agent->gameObject()->name(), "s_kestrelsdk_agent");
    EXPECT_EQ(agent->GetChannelName(), "oppo");
    EXPECT_EQ(agent->GetChannelID(), 44);
    EXPECT_EQ(Global::GetPackageChannelName(), "oppo");
    EXPECT_EQ(agent->GetVelmoSubChannelID(), 0);  // its answer comes on the next frame
    Frames(1);
    EXPECT_EQ(Global::GetPackageVelmoSubChannelID(), 9);
    // Init is what asks for the notch and passes its height on to DeviceUtil.
    agent->Init();
    EXPECT_EQ(DeviceUtil::GetNotchHeight(), 32);
    // The start event is looked for only after this update. Comparing the whole list also shows
    // that it was uploaded exactly once, with the channel name at its end.
    AnalysisUtility::Update();
    EXPECT_EQ(SDKCalls("UploadAnalysisEvent"), List{"UploadAnalysisEvent(channelgift_start_oppo)"});
    EXPECT_EQ(agent->GetDeviceID(), "");
    EXPECT_EQ(agent->GetPushDeviveID(), "");
}

TEST_F(KestrelSDKAgentTest, ASecondAgentLogsTheDuplicateAndStaysSilent) {
    KestrelSDKAgent* first = Agent();
    engine::GameObject::Create("another")->AddComponent<KestrelSDKAgent>();
    // The frame gives the second component time to start, so the empty SetAgentObjectName list
    // below means that it really kept quiet. If it had named itself, the SDK would send its
    // callbacks to the wrong object.
    Frames(1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:Awake error, multi KestrelSDKAgent exist!"), 1);
    EXPECT_EQ(KestrelSDKAgent::GetInstance(), first);
    EXPECT_TRUE(SDKCalls("SetAgentObjectName").empty());
    EXPECT_TRUE(KestrelSDK::Replay("DidInitSucceed", std::nullopt));  // still reaches the first
}

// The three reports share one text of nine comma-separated fields, passed to the SDK as a single
// argument. Commas in the role name are removed so that the fields behind it keep their places.
TEST_F(KestrelSDKAgentTest, RoleDataTextOfEachReport) {
    SetServer(3, "Sakura", 7);
    const std::pair<const char*, std::function<void()>> reports[] = {
        {"GameEnterServer", [] { Agent()->EnterServer(); }},
        {"GameCreateRole", [] { Agent()->CreateRole(); }},
        {"GameChangeRoleLevel", [] { Agent()->ChangeRoleLevel(); }},
    };
    struct Case {
        const char* name;
        // An empty name is replaced here just like one made only of commas, whereas DirectBuy
        // refuses a role whose name is empty.
        const char* shown;
    } cases[] = {{"Alice", "Alice"}, {"", "user_pelmar"}, {"Al,ice,", "Alice"}, {",,", "user_pelmar"}};
    for (const auto& [method, report] : reports) {
        for (const Case& c : cases) {
            SetRole("u1", c.name);
            // Emptied in every pass, since the comparison below expects exactly one call of the
            // method.
            KestrelSDK::ClearCalls();
            report();
            EXPECT_EQ(SDKCalls(method), List{std::string(method) + "(u1," + c.shown + ",12,3,Sakura,none,300,0,2020-01-02)"})
                << method << " " << c.name;
        }
    }
}

TEST_F(KestrelSDKAgentTest, RoleReportWithoutDataOrUidSendsNothing) {
    SetRole("u1", "Alice");
    Agent()->EnterServer();  // no server
    // With the server present the first check passes, so the second report gets as far as the uid
    // check and logs its own error.
    SetServer(3, "Sakura", 7);
    SetRole("", "Alice");
    Agent()->EnterServer();
    EXPECT_TRUE(SDKCalls("GameEnterServer").empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:SubmitUserInfo error, data is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:SubmitUserInfo error, role uid is null!"), 1);
}

TEST_F(KestrelSDKAgentTest, StatusTextIsParsedIntoValuesThenRefreshesOnce) {
    int refreshed = 0;
    KestrelSDKAgent::OnRefreshStatus = [&refreshed] { ++refreshed; };
    // The text is split at commas and then at the equals sign, with spaces trimmed: " b = 2" gives
    // b and 2, while "c" has no value and is dropped. The slot runs once for the whole text, not
    // once per pair.
    EXPECT_TRUE(KestrelSDK::Replay("DidRefreshSDKStatus", "a=1, b = 2,c"));
    EXPECT_EQ(Agent()->GetStatusValues(), (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(refreshed, 1);
    // New values are merged into the old ones: a changes from 1 to 3 and b stays. "x=1=2" has two
    // equals signs and is dropped, but a lone "=" counts as a pair with empty key and value.
    KestrelSDK::Replay("DidRefreshSDKStatus", "a=3,x=1=2,=");
    EXPECT_EQ(Agent()->GetStatusValues(), (std::map<std::string, std::string>{{"", ""}, {"a", "3"}, {"b", "2"}}));
    EXPECT_EQ(refreshed, 2);
    // Neither an empty nor a missing text triggers a refresh, so the counter stays at 2.
    KestrelSDK::Replay("DidRefreshSDKStatus", "");
    KestrelSDK::Replay("DidRefreshSDKStatus", std::nullopt);
    EXPECT_EQ(refreshed, 2);
    // These callbacks carry no text. Together the three add two refreshes, not three, which takes
    // the counter from 2 to 4.
    KestrelSDK::Replay("DindPhoneSuccessCallback", std::nullopt);
    KestrelSDK::Replay("IdentificationFinished", std::nullopt);
    KestrelSDK::Replay("PhoneValidateResultCallback", std::nullopt);
    EXPECT_EQ(refreshed, 4);
}

TEST_F(KestrelSDKAgentTest, NumbersFromTheSDKAreCheckedBeforeTheyAreKept) {
    // Spaces around the number are accepted, so this is kept as 17.
    KestrelSDK::Replay("DidGetVeloSubChannelID", " 17 ");
    EXPECT_EQ(Agent()->GetVelmoSubChannelID(), 17);
    // Letters, trailing characters, an empty text and a number too large for 32 bits all fail to
    // parse. Each logs one error, and the 17 kept earlier is not overwritten.
    for (const char* bad : {"abc", "12x", "", "99999999999"}) KestrelSDK::Replay("DidGetVeloSubChannelID", bad);
    KestrelSDK::Replay("DidGetVeloSubChannelID", std::nullopt);
    EXPECT_EQ(Agent()->GetVelmoSubChannelID(), 17);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot parse velmo sub channel id!"), 4);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:DidGetVeloSubChannelID error, msg is null!"), 1);

    KestrelSDK::Replay("DidGetVipLevel", "5");
    // This parses as a number but a level must not be negative, so it is logged and not handed on.
    KestrelSDK::Replay("DidGetVipLevel", "-1");
    KestrelSDK::Replay("DidGetChannelDeposit", "12.5");
    // Number parsers commonly accept "nan", so parsing alone would not be enough to keep it out of
    // the deposit.
    KestrelSDK::Replay("DidGetChannelDeposit", "nan");
    // Here an empty text is a valid answer and is handed on; only a missing one is refused.
    KestrelSDK::Replay("DidEnterFromGameCenter", "");
    KestrelSDK::Replay("DidEnterFromGameCenter", std::nullopt);
    EXPECT_EQ(HandedOn(), (List{"DidGetVipLevel(5)", "DidGetChannelDeposit(12.5)", "DidEnterFromGameCenter"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:DidGetVipLevel error"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:DidGetChannelDeposit error"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:DidEnterFromGameCenter error, msg is null!"), 1);
}

// A missing text is reported as "msg is null!" and a present text with no receiver as an empty
// slot. The cases rely on no test having left a slot filled.
TEST_F(KestrelSDKAgentTest, CallbacksWithoutTextOrSlotLogAndDropTheAnswer) {
    struct Case {
        const char* callback;
        std::optional<std::string> text;
        const char* error;
    } cases[] = {
        {"DidCopyException", std::nullopt, "=== KestrelSDKAgent:DidCopyException error, msg is null!"},
        {"DidCopyException", "disk full", "=== KestrelSDKAgent:DidCopyException error, OnCopyExceptionCallback is null!"},
        {"DidLoginSucceed", std::nullopt, "=== KestrelSDKAgent:DidLoginSucceed error, msg is null!"},
        {"DidLoginSucceed", "u\nt\np\n", "=== KestrelSDKAgent:DidLoginSucceed error, OnLoginCallback is null!"},
        {"DidLoginFailed", std::nullopt, "=== KestrelSDKAgent:DidLoginFailed error, msg is null!"},
        {"DidLoginFailed", "no", "=== KestrelSDKAgent:DidLoginFailed error, OnLoginCallback is null!"},
        {"DidLoginCancelled", std::nullopt, "=== KestrelSDKAgent:DidLoginCancelled error, msg is null!"},
        {"DidLogoutSucceed", std::nullopt, "=== KestrelSDKAgent:DidLogoutSucceed error, msg is null!"},
        {"DidLogoutSucceed", "ok", "=== KestrelSDKAgent:DidLogoutSucceed error, OnLogoutCallback is null!"},
        {"DidLogoutFailed", std::nullopt, "=== KestrelSDKAgent:DidLogoutFailed error, msg is null!"},
        {"DidLogoutFailed", "ok", "=== KestrelSDKAgent:DidLogoutFailed error, OnLogoutCallback is null!"},
        {"DidOrderParamsFailed", std::nullopt, "=== KestrelSDKAgent:DidOrderParamsFailed error, msg is null!"},
        {"DidOrderParamsFailed", "x",
         "=== KestrelSDKAgent:DidOrderParamsFailed error, OnPayOrderParamsFailedCallBack is null!"},
        {"DidCapPicture", std::nullopt, "=== KestrelSDKAgent:DidCapPicture error, msg is null!"},
        {"DidCapPicture", "x", "=== KestrelSDKAgent:DidCapPicture error, OnCapPictureCallback is null!"},
        {"DidSaveRecord", std::nullopt, "=== KestrelSDKAgent:DidSaveReccord error, msg is null!"},
        {"DidGetChannelSession", std::nullopt, "=== KestrelSDKAgent:DidGetChannelSession error, msg is null!"},
        {"DidWebviewLink", std::nullopt, "=== KestrelSDKAgent:DidWebviewLink error, msg is null!"},
    };
    // The models behind the callbacks that reach them: nothing may arrive there either.
    std::vector<int32_t> recording;
    // Collects the type of each event of the recording model, so a DidSaveRecord without text
    // would show up here if it got through.
    ModelManager::GetRequired<RecordingModel>()->AddDelegate("test", [&](int32_t type, std::any) { recording.push_back(type); });
    for (const Case& c : cases) {
        ClearConsole();
        KestrelSDK::ClearCalls();
        // Replay returns true although the answer is dropped: the callback did reach the agent,
        // and it was the agent that refused it.
        EXPECT_TRUE(KestrelSDK::Replay(c.callback, c.text));
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1) << c.callback;
        EXPECT_TRUE(KestrelSDK::Calls().empty()) << c.callback << ": nothing is asked of the SDK in answer";
        EXPECT_TRUE(recording.empty()) << c.callback;
        EXPECT_TRUE(HandedOn().empty()) << c.callback;
    }
}

// Eight callbacks are replayed but only seven entries arrive, because a cancelled login writes a
// warning and does not call the login slot. Success and failure share a slot and differ in the
// bool, shown here as in and out, or bye and stay.
TEST_F(KestrelSDKAgentTest, CallbacksReachTheirSlotsAndTheLoginTextStaysOutOfTheLog) {
    List got;
    KestrelSDKAgent::OnLoginCallback = [&got](bool ok, std::string m) { got.push_back(std::string(ok ? "in:" : "out:") + m); };
    KestrelSDKAgent::OnLogoutCallback = [&got](bool ok, std::string m) { got.push_back(std::string(ok ? "bye:" : "stay:") + m); };
    KestrelSDKAgent::OnPayOrderParamsFailedCallback = [&got](std::string m) { got.push_back("params:" + m); };
    KestrelSDKAgent::OnCopyExceptionCallback = [&got](std::string m) { got.push_back("copy:" + m); };
    KestrelSDKAgent::OnCapPictureCallback = [&got](std::string m) { got.push_back("cap:" + m); };
    // The token and the password both contain "secret", so the single search at the end covers
    // them together.
    KestrelSDK::Replay("DidLoginSucceed", "bob\nsecret-token\nsecret-pw\n");
    KestrelSDK::Replay("DidLoginFailed", "denied");
    KestrelSDK::Replay("DidLoginCancelled", "back");
    KestrelSDK::Replay("DidLogoutSucceed", "ok");
    KestrelSDK::Replay("DidLogoutFailed", "no");
    KestrelSDK::Replay("DidOrderParamsFailed", "bad");
    KestrelSDK::Replay("DidCopyException", "disk full");
    KestrelSDK::Replay("DidCapPicture", "pic");
    EXPECT_EQ(got, (List{"in:bob\nsecret-token\nsecret-pw\n", "out:denied", "bye:ok", "stay:no", "params:bad",
                         "copy:disk full", "cap:pic"}));
    // The success warning has no message part, unlike the cancelled one, because the login text
    // holds the credentials.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ SDK Login Succeed!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ SDK Login Cancelled, message: back"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ Copy Exception, message : [disk full]"), 1);
    EXPECT_FALSE(ConsoleHas("secret"));
}

TEST_F(KestrelSDKAgentTest, AnswersForFeatureModelsAndViews) {
    std::vector<int32_t> recording;
    ModelManager::GetRequired<RecordingModel>()->AddDelegate("test", [&](int32_t type, std::any) { recording.push_back(type); });
    std::vector<uint32_t> awards;
    // The hook is static and the lambda refers to a local vector, so it has to be removed before
    // the test ends.
    ShareModel::sSendShareAwardHook.Install([&](uint32_t id) { awards.push_back(id); });
    // The reward is asked for the share that is current when the success arrives, which is why id
    // 5 appears in awards.
    ModelManager::GetRequired<ShareModel>()->SetCurrentShareID(5);
    UIManager::GetInstance()->Show(ShareModel::VIEW_NAME, {});
    // Stops the test if the view never opened; otherwise its absence later would say nothing about
    // the share closing it.
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(ShareModel::VIEW_NAME));
    KestrelSDK::ClearCalls();
    KestrelSDK::Replay("DidShareSuccess", std::nullopt);
    KestrelSDK::Replay("DidSaveRecord", "saved");
    KestrelSDK::Replay("DidWebviewLink", "shop_3");
    KestrelSDK::Replay("DidWebviewClose", std::nullopt);
    KestrelSDK::Replay("DidMuteAudio", std::nullopt);
    KestrelSDK::Replay("DidResumeAudio", std::nullopt);
    KestrelSDK::Replay("DidGetChannelSession", "session-42");
    ShareModel::sSendShareAwardHook.Install(nullptr);
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(ShareModel::VIEW_NAME)) << "the share succeeded: its view closes";
    EXPECT_TRUE(KestrelSDK::Calls().empty()) << "none of these is answered to the SDK";
    EXPECT_EQ(awards, (std::vector<uint32_t>{5})) << "the share's reward is asked for";
    EXPECT_EQ(recording, (std::vector<int32_t>{3})) << "the saved recording";
    // The share success and the saved recording are missing from this list because they go to
    // their own models, checked above.
    EXPECT_EQ(HandedOn(), (List{"DidWebviewLink(shop_3)", "DidWebviewClose", "DidMuteAudio", "DidResumeAudio",
                                "DidGetChannelSession(session-42)"}));
    // The session text is handed on in full but must not appear in the console.
    EXPECT_FALSE(ConsoleHas("session-42"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Pause All Audio"), 1);

    // All four replays log the missing application, yet only two tips are left pending: they ask
    // the player to install WeChat and Weibo.
    for (const char* app : {"3", "2", "1"}) KestrelSDK::Replay("DidShareFailedNoApplication", app);
    KestrelSDK::Replay("DidShareFailedNoApplication", std::nullopt);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), (List{"请安装微信", "请安装微博"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "error::application has not been installed"), 4);
}

// The preference covers stopping as well: while it is off, none of the three calls reaches the
// SDK. The pattern and the number after it are passed on unchanged.
TEST_F(KestrelSDKAgentTest, VibrationOnlyWhileThePreferenceIsOn) {
    auto vibrate = [] {
        Agent()->HandheldVibrate();
        Agent()->Vibrate({100, 50, 100}, 2);
        Agent()->StopVibrate();
    };
    SetVibrateOn(false);
    vibrate();
    EXPECT_TRUE(KestrelSDK::Calls().empty());
    SetVibrateOn(true);
    vibrate();
    EXPECT_EQ(KestrelSDK::Methods(), (List{"Handheld.Vibrate", "PlayerVibrate", "StopVibrate"}));
    EXPECT_EQ(SDKCalls("PlayerVibrate"), List{"PlayerVibrate([100 50 100], 2)"});
}

TEST_F(KestrelSDKAgentTest, EmptyTextsAreRefusedBeforeTheBridge) {
    // Only this one of the two analysis calls logs the error counted below; the client variant
    // returns without adding to that count.
    EXPECT_FALSE(Agent()->SendAnalysisPoint(""));
    Agent()->SendAnalysisPointClient("");
    Agent()->CopyToClipboard("");
    // SendShare also takes a ShareInfo, so the explicit std::string makes it plain that the text
    // overload is meant.
    Agent()->SendShare(std::string());
    EXPECT_TRUE(KestrelSDK::Calls().empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:SendAnalysisPoint error, ty is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:CopyToClipboard error, text is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:SendShare error, msg is null!"), 1);

    EXPECT_TRUE(Agent()->SendAnalysisPoint("02_install_begin"));
    Agent()->CopyToClipboard("UID 123");
    Agent()->SendShare(std::string("look"));
    ShareInfo info;
    info.shareType = ShareType::WeChatFriend;
    Agent()->SendShare(info);  // nothing more on this platform
    // Three methods for four accepted calls: the ShareInfo overload adds no entry on this
    // platform.
    EXPECT_EQ(KestrelSDK::Methods(), (List{"UploadAnalysisEvent", "CopyTextToClipboard", "ShareMsg"}));
    EXPECT_EQ(KestrelSDK::Clipboard(), "UID 123");
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "=== Android Analysis Point: [02_install_begin]"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "=== Android SendShare: look"), 1);
}

// Three bridge methods fail, one each for Init, the email query and the login. The agent logs each
// failure and goes on with a default, so the notch height is 0 although the SDK would report 40,
// and the query returns false.
TEST_F(KestrelSDKAgentTest, ABridgeFailureIsLoggedAndGivesTheDefault) {
    KestrelSDK::SetNotchHeight(40);
    for (const char* m : {"isNotch", "IsHasBindEmail", "login"}) KestrelSDK::FailNext(m);
    Agent()->Init();
    EXPECT_FALSE(Agent()->IsHasBindEmail());
    Agent()->Login();
    EXPECT_EQ(DeviceUtil::GetNotchHeight(), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:AndroidCall error, "), 3);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:AndroidCall error, IsHasBindEmail"), 1);
    // A login is answered in a later frame, so a call that had reached the SDK could still be
    // waiting here.
    Frames(1);
    EXPECT_EQ(KestrelSDK::PendingAnswers(), 0u);  // the failed login never reached the SDK
}

// Several agent methods are other names for one SDK method: IsUserBindCellPhonoe and
// IsHasBindCellphone both call IsHasBindCellphone, which therefore appears twice in the list. The
// expected list follows the order of the calls, so moving a call means moving its entry.
TEST_F(KestrelSDKAgentTest, PlatformQueriesAndPagesReachTheirMethods) {
    KestrelSDKAgent* a = Agent();
    EXPECT_FALSE(a->IsUserBindCellPhonoe());
    EXPECT_FALSE(a->IsUserRealInfoCert());
    EXPECT_FALSE(a->IsCurrentAccountTemporary());
    EXPECT_FALSE(a->IsHasIdentification());
    EXPECT_FALSE(a->IsHasBindCellphone());
    a->ShowUserBindCellPhone();
    a->ShowUserRealInfoCertification();
    a->Identification();
    a->StartBindOrChangeBindPhone();
    a->VerifyPhoneState();
    a->ShowWebPage("https://example.org/a,b");
    a->SendOpenGameCenter();
    a->SetFloatIconVisiable(true);
    a->GetChannelSession();
    a->GetVipLevel();
    a->GetChannelDeposit();
    a->Logout();
    a->CopyFile("Configs/x.txt", mTemp);
    // From here to GetCheckSwitchRet nothing reaches the bridge on this platform; the queries
    // return false and 0, and the expected list ends with CopyFile.
    a->StartRecord();
    a->StopRecord();
    a->GSSetRoleInfoIOS();
    EXPECT_FALSE(a->IsReplayKitAvailable());
    EXPECT_EQ(a->GetCheckSwitchRet(), 0);
    EXPECT_EQ(KestrelSDK::Methods(),
              (List{"IsHasBindCellphone", "IsHasIdentification", "IsCurrentAccountTemporary", "IsHasIdentification",
                    "IsHasBindCellphone", "StartBindOrChangeBindPhone", "Identification", "Identification",
                    "StartBindOrChangeBindPhone", "VerifyPhoneState", "ShowWebPage", "ShareOpenGameCenter",
                    "SetFloatIconVisiable", "GetChannelSession", "GetVipLevel", "GetDeposit", "logout", "CopyFile"}));
    // The address contains a comma, which shows that it is passed whole and not split as a field
    // list.
    EXPECT_EQ(SDKCalls("ShowWebPage"), List{"ShowWebPage(https://example.org/a,b)"});
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // Replaces the name read from the SDK at the start.
    a->SetChannelName("dev");
    EXPECT_EQ(a->GetChannelName(), "dev");
}

TEST_F(KestrelSDKAgentTest, FinalEmptiesTheSevenSlotsAndKeepsTheOthers) {
    // These lambdas capture nothing, so the slots that Final leaves filled do not refer to
    // variables of this test.
    auto pay = [](std::string, std::string) {};
    auto text = [](std::string) {};
    auto login = [](bool, std::string) {};
    // Every slot is filled first; an empty slot after Final would otherwise prove nothing.
    KestrelSDKAgent::OnLoginCallback = login;
    KestrelSDKAgent::OnLogoutCallback = login;
    KestrelSDKAgent::OnPaySuccessCallback = pay;
    KestrelSDKAgent::OnPayOrderedCallback = pay;
    KestrelSDKAgent::OnPayFailedCallback = pay;
    KestrelSDKAgent::OnPayCancelledCallback = pay;
    KestrelSDKAgent::OnPayOrderParamsFailedCallback = text;
    KestrelSDKAgent::OnCopyExceptionCallback = text;
    KestrelSDKAgent::OnCapPictureCallback = text;
    KestrelSDKAgent::OnRefreshStatus = [] {};
    Agent()->Final();
    // Joined with "or", so a single slot that is still filled fails the check.
    EXPECT_FALSE(KestrelSDKAgent::OnLoginCallback || KestrelSDKAgent::OnLogoutCallback ||
                 KestrelSDKAgent::OnPaySuccessCallback || KestrelSDKAgent::OnPayOrderedCallback ||
                 KestrelSDKAgent::OnPayFailedCallback || KestrelSDKAgent::OnPayCancelledCallback ||
                 KestrelSDKAgent::OnPayOrderParamsFailedCallback);
    // Joined with "and", so the check fails as soon as one of the three remaining slots has been
    // emptied.
    EXPECT_TRUE(KestrelSDKAgent::OnCopyExceptionCallback && KestrelSDKAgent::OnCapPictureCallback &&
                KestrelSDKAgent::OnRefreshStatus);
}

}  // namespace
