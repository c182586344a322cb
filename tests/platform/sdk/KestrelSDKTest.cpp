/*
 * Checks the static KestrelSDK interface as a client sees it: values returned at once, answers
 * sent later and the record of calls. A test calls a method by name; some results come straight
 * back, while others wait until a frame runs and then go to the receiver on the object named
 * through SetAgentObjectName. The fixture makes and names that object, so its own naming call is
 * the first entry in the record. The SDK's state is static, so it is reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "platform/sdk/KestrelSDK.h"
#include "platform/sdk/KestrelSDKReceiver.h"
#include "support/EngineFixture.h"

namespace {

using platform::KestrelSDK;
using platform::SDKArg;
using platform::SDKResult;

using Answer = std::pair<std::string, std::optional<std::string>>;

// Stands for the client's agent: keeps what the SDK tells it.
class Receiver : public engine::Behaviour, public platform::KestrelSDKReceiver {
public:
    // Returning false reports the callback as not handled, which the replay test uses to see a
    // refusal. Other callbacks are kept in order of arrival, with an absent text kept apart from
    // an empty one.
    bool OnSDKMessage(const std::string& callback, const std::optional<std::string>& text) override {
        if (callback == "NoSuchCallback") return false;
        answers.emplace_back(callback, text);
        return true;
    }
    std::vector<Answer> answers;
};

class KestrelSDKTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KestrelSDK::Reset();
        mReceiver = engine::GameObject::Create("agent")->AddComponent<Receiver>();
        KestrelSDK::CallStatic("SetAgentObjectName", {std::string("agent")});
    }
    void TearDown() override {
        KestrelSDK::Reset();
        EngineTest::TearDown();
    }
    Receiver* mReceiver = nullptr;
};

TEST_F(KestrelSDKTest, AnswersComeOnALaterFrameToTheNamedObject) {
    KestrelSDK::SetChannel("win", 7, 12);
    // These two return their value directly and queue nothing. std::get also checks the type, as
    // it throws when the result holds another one.
    EXPECT_EQ(std::get<std::string>(KestrelSDK::Call("GetChannelName", {})), "win");
    EXPECT_EQ(std::get<int32_t>(KestrelSDK::Call("GetChannelID", {})), 7);
    KestrelSDK::Call("GetVelmoSubChannelID", {});
    KestrelSDK::Call("GetVipLevel", {});
    EXPECT_TRUE(mReceiver->answers.empty());
    EXPECT_EQ(KestrelSDK::PendingAnswers(), 2u);
    Frames(1);
    EXPECT_EQ(mReceiver->answers, (std::vector<Answer>{{"DidGetVeloSubChannelID", "12"}, {"DidGetVipLevel", "0"}}));
    EXPECT_EQ(KestrelSDK::PendingAnswers(), 0u);
}

TEST_F(KestrelSDKTest, LoginAnswersWithTheAccountName) {
    KestrelSDK::Call("login", {});  // no account, no stored name
    engine::PlayerPrefs::SetString("LoginName", "bob");
    KestrelSDK::Call("login", {});
    KestrelSDK::SetAccount("alice", "tk", "pw");
    KestrelSDK::Call("login", {});
    KestrelSDK::Call("logout", {});
    Frames(1);
    // Each login is settled when it is called: the first still fails, although a name is stored
    // before the frame runs. The set account goes before the stored name. A success text holds
    // three fields, each ended by a line break, so bob comes with two empty ones.
    EXPECT_EQ(mReceiver->answers, (std::vector<Answer>{{"DidLoginFailed", "no account name"},
                                                        {"DidLoginSucceed", "bob\n\n\n"},
                                                        {"DidLoginSucceed", "alice\ntk\npw\n"},
                                                        {"DidLogoutSucceed", "logout"}}));
}

TEST_F(KestrelSDKTest, DesktopHasNoIconVibrationBindingOrPayAnswer) {
    KestrelSDK::Call("SetFloatIconVisiable", {true});
    KestrelSDK::Call("PlayerVibrate", {std::vector<int64_t>{100, 50}, int32_t{1}});
    KestrelSDK::Call("StopVibrate", {});
    KestrelSDK::Call("SDKDoPay", {std::string("pay")});
    KestrelSDK::Call("GetChannelSession", {});
    for (const char* query : {"IsHasBindCellphone", "IsHasIdentification", "IsCurrentAccountTemporary", "IsHasBindEmail"})
        EXPECT_FALSE(std::get<bool>(KestrelSDK::Call(query, {}))) << query;
    EXPECT_EQ(std::get<int32_t>(KestrelSDK::Call("isNotch", {})), 0);
    // Answers come on a later frame, so frames have to run before an empty list shows that none
    // was sent.
    Frames(2);
    EXPECT_TRUE(mReceiver->answers.empty());
    // Index 0 is the naming call from SetUp and 1 is SetFloatIconVisiable. In the text the array
    // prints in brackets with spaces between its items.
    EXPECT_EQ(KestrelSDK::Calls()[2].Text(), "PlayerVibrate([100 50], 1)");
}

TEST_F(KestrelSDKTest, UnknownMethodsWrongArgumentsAndForcedFailuresThrow) {
    EXPECT_THROW(KestrelSDK::Call("NoSuchMethod", {}), platform::SDKError);
    EXPECT_THROW(KestrelSDK::Call("SetAgentObjectName", {std::string("x")}), platform::SDKError);  // a static one
    EXPECT_THROW(KestrelSDK::Call("ShareMsg", {int32_t{3}}), platform::SDKError);
    EXPECT_THROW(KestrelSDK::Call("ShareMsg", {}), platform::SDKError);
    // The forced failure is used up by one call: the same valid call throws once and then
    // succeeds.
    KestrelSDK::FailNext("ShareMsg");
    EXPECT_THROW(KestrelSDK::Call("ShareMsg", {std::string("a")}), platform::SDKError);
    EXPECT_NO_THROW(KestrelSDK::Call("ShareMsg", {std::string("a")}));
    // Every attempt is recorded, failed or not.
    EXPECT_EQ(KestrelSDK::Methods().size(), 7u);
}

// A client that runs for hours calls the SDK at every change of its top view: only the latest
// calls are kept, the count goes on, and a clear starts both afresh.
TEST_F(KestrelSDKTest, KeepsOnlyTheLatestCalls) {
    const int made = static_cast<int>(KestrelSDK::kKeptCalls) * 3 + 7;
    for (int i = 0; i < made; ++i) {
        if (i % 2 == 0) KestrelSDK::Call("SetFloatIconVisiable", {i % 4 == 0});
        else KestrelSDK::HandheldVibrate();
    }
    const std::vector<platform::SDKCall> calls = KestrelSDK::Calls();
    ASSERT_EQ(calls.size(), KestrelSDK::kKeptCalls);
    // The first call made is SetAgentObjectName, in SetUp.
    EXPECT_EQ(KestrelSDK::CallCount(), static_cast<uint64_t>(made) + 1);
    // Oldest first, ending with the last one made (i = made - 1, an even one).
    EXPECT_EQ(calls.back().Text(), "SetFloatIconVisiable(" + std::string((made - 1) % 4 == 0 ? "true" : "false") + ")");
    EXPECT_EQ(calls[calls.size() - 2].method, "Handheld.Vibrate");
    // The kept calls are the last kKeptCalls of the loop, so the oldest has i = made − kKeptCalls.
    // With a limit of 100, made would be 307 and the oldest i 207, an odd one and so a vibration.
    const int firstKept = made - static_cast<int>(KestrelSDK::kKeptCalls);
    EXPECT_EQ(calls.front().method, firstKept % 2 == 0 ? "SetFloatIconVisiable" : "Handheld.Vibrate");
    EXPECT_EQ(KestrelSDK::Methods().size(), KestrelSDK::kKeptCalls);
    KestrelSDK::ClearCalls();
    EXPECT_TRUE(KestrelSDK::Calls().empty());
    EXPECT_EQ(KestrelSDK::CallCount(), 0u);
    KestrelSDK::Call("StopVibrate", {});
    EXPECT_EQ(KestrelSDK::Methods(), std::vector<std::string>{"StopVibrate"});
    EXPECT_EQ(KestrelSDK::CallCount(), 1u);
}

TEST_F(KestrelSDKTest, CopyFileCopiesFromThePackageAndReportsFailures) {
    auto packaged = std::filesystem::path(mPackaged);
    std::filesystem::create_directories(packaged / "Configs");
    testsupport::WriteFile(packaged / "Configs" / "a.txt", "abc");
    std::string root = (std::filesystem::path(mPersistent) / "out").string();
    KestrelSDK::Call("CopyFile", {std::string("Configs/a.txt"), root});
    EXPECT_EQ(testsupport::ReadFile(std::filesystem::path(root) / "Configs" / "a.txt"), "abc");  // before it returns
    KestrelSDK::Call("CopyFile", {std::string("Configs/missing.txt"), root});
    // From out this path would lead to escape.txt in the persistent directory, which is why the
    // last check looks there.
    KestrelSDK::Call("CopyFile", {std::string("../escape.txt"), root});
    Frames(1);
    // Three copies give two answers: the one that worked sends none, and each failure sends its
    // own.
    ASSERT_EQ(mReceiver->answers.size(), 2u);
    EXPECT_EQ(mReceiver->answers[0].first, "DidCopyException");
    EXPECT_NE(mReceiver->answers[1].second->find("invalid relative path"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(mPersistent) / "escape.txt"));
}

TEST_F(KestrelSDKTest, ReplayReachesTheReceiverOrLogsWhyNot) {
    // A replay reaches the receiver inside the call, with no frame needed, and returns whether it
    // was handled.
    EXPECT_TRUE(KestrelSDK::Replay("DidPaySucceed", "A1:ok"));
    EXPECT_TRUE(KestrelSDK::Replay("DidInitSucceed", std::nullopt));
    EXPECT_EQ(mReceiver->answers, (std::vector<Answer>{{"DidPaySucceed", "A1:ok"}, {"DidInitSucceed", std::nullopt}}));
    EXPECT_FALSE(KestrelSDK::Replay("NoSuchCallback", "x"));
    KestrelSDK::CallStatic("SetAgentObjectName", {std::string("nobody")});
    EXPECT_FALSE(KestrelSDK::Replay("DidInitSucceed", "x"));
    // One error for the refused callback and one for the object that does not exist.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ KestrelSDK"), 2);
}

TEST_F(KestrelSDKTest, AnalyticsEventsGoToTheClientLog) {
    KestrelSDK::Call("UploadAnalysisEvent", {std::string("01_app_start")});
    KestrelSDK::Call("UploadAnalysisEventWithHint", {std::string("64_click_event"), std::string("{\"click\":3}")});
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ KestrelSDK analysis event: [01_app_start]"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ KestrelSDK analysis event: [64_click_event] {\"click\":3}"), 1);
}

TEST_F(KestrelSDKTest, AnswersOfAnEarlierEngineRunAreDropped) {
    KestrelSDK::Call("logout", {});
    engine::Engine::Reset(engine::ClockMode::Manual);
    // The earlier receiver belongs to the engine run that was reset, so a new one is made. The
    // agent name is not set again: the SDK keeps it across the reset, and only the waiting logout
    // answer is lost.
    mReceiver = engine::GameObject::Create("agent")->AddComponent<Receiver>();
    KestrelSDK::Call("GetDeposit", {});
    Frames(1);
    EXPECT_EQ(mReceiver->answers, (std::vector<Answer>{{"DidGetChannelDeposit", "0"}}));
}

}  // namespace
