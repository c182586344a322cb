#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>

#include "config/assets/SafeWWW.h"
#include "config/launch/ClientVersion.h"
#include "config/launch/ConfigManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "net/NetFixture.h"
#include "net/NetHooks.h"
#include "net/WaitingCalls.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginQueueView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/AccountMessages.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;
using namespace client;
using testsupport::AuthReply;

// No state factory here: a request for the empty game state (the restart) shows as this line.
const std::string kRestart = "=== GameStateManager:ChangeState error, no state object for type 1!";

std::vector<std::string> Journal(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : testsupport::Journal::Calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

using nettest::WaitingCalls;

// ------------------------------------------------------------------ the happy road

TEST_F(NetTest, LoginAuthenticatesHandshakesAndRunsWithHeartbeats) {
    GameCore::SetPassword("pw\"\\secret");  // the JSON escapes
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    EXPECT_EQ(mNet->GetNetState(), ENetState::Connecting) << "a first login waits for Run";

    ASSERT_EQ(mServer.AuthRequests().size(), 1u);
    const std::string device = GameCore::GetDeviceGUID();
    const std::string expected =
        "{ \"server\":\"s1\",\"user\":\"bob\", \"pass\" :\"pw\\\"\\\\secret\", \"token\":\"tok-secret\", "
        "\"deviceuid\":\"" + device + "\", \"os\":\"1\", \"core_version\":\"\", \"sub_channel\":\"0\", "
        "\"mac\":\"" + device + "\", \"device_model\":\"" + GameCore::GetDeviceModel() +
        "\", \"device_sys\":\"LinuxPlayer\", \"device_ram\":\"" + std::to_string(GameCore::GetDeviceRAM()) +
        "\", \"idfa\":\"" + device + "\", \"channel_name\":\"\"}";
    EXPECT_EQ(mServer.AuthRequests()[0], expected);
    EXPECT_EQ(GameCore::GetUID(), "uid-7");
    EXPECT_EQ(GameCore::GetSID(), "sid-secret");

    auto handshakes = SentOf("PBHandshakeREQ");
    ASSERT_EQ(handshakes.size(), 1u);
    auto req = tvrprotocol::Decode<tvrprotocol::PBHandshakeREQ>(*handshakes[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->content, "uid-7,s1,sid-secret,0");
    EXPECT_EQ(handshakes[0].env->head->client_msg_index, 0u) << "the handshake is not numbered";
    EXPECT_EQ(Journal("AnalysisUtility.Send"), (std::vector<std::string>{}));  // points are queued, not yet sent

    mNet->Run();
    StepFor(10.0f);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Run);
    size_t beats = SentOf("PBHeartBeatREQ").size();
    EXPECT_GE(beats, 7u);
    EXPECT_LE(beats, 10u);
    EXPECT_LT(mNet->GetNowLag(), 500u) << "the lag is the round trip of the last heartbeat";
    EXPECT_EQ(mServer.GameConnections(), 1);

    // Secrets never reach the log; the logged authentication text leaves them out.
    EXPECT_TRUE(ConsoleHas("=== AuthContent: { \"server\":\"s1\",\"user\":\"bob\", \"pass\" :\"\", \"token\":\"\", "));
    EXPECT_TRUE(ConsoleHas("send handshake msg content: [uid-7,s1,,0]"));
    EXPECT_FALSE(ConsoleHas("secret"));
}

// The authentication line with every field set, as the server reads it: "key":"value" pairs,
// ", " between them but a bare comma after the first, one space before the colon of "pass",
// the closing brace right after the last value, then a line feed.
TEST_F(NetTest, AuthTextWithEveryFieldSetIsLaidOutExactly) {
    {
        std::filesystem::path configs = std::filesystem::path(mPackaged) / "Resources" / "Configs";
        std::filesystem::create_directories(configs);
        std::ofstream(configs / "core_version.txt") << "core_version=2.3.4\nbuild_code=9\n";
    }
    GameCore::InitCoreVersion();
    ASSERT_TRUE(GameCore::GetLocalCoreVersionInfo());
    Global::sPackageChannelNameHook.Install([] { return std::string("win\tmain"); });
    Global::sPackageVelmoSubChannelIDHook.Install([] { return 42; });
    GameCore::SetUserName("b\"ob");
    GameCore::SetPassword("p\\w");
    GameCore::SetKestrelSDKToken("tok");
    mNet->Login();
    ASSERT_TRUE(StepUntilEvent([&] { return mServer.AuthRequests().size() == 1; }));
    const std::string device = GameCore::GetDeviceGUID();
    const std::string expected =
        "{ \"server\":\"s1\",\"user\":\"b\\\"ob\", \"pass\" :\"p\\\\w\", \"token\":\"tok\", \"deviceuid\":\"" + device +
        "\", \"os\":\"1\", \"core_version\":\"2.3.4\", \"sub_channel\":\"42\", \"mac\":\"" + device +
        "\", \"device_model\":\"" + GameCore::GetDeviceModel() + "\", \"device_sys\":\"LinuxPlayer\", \"device_ram\":\"" +
        std::to_string(GameCore::GetDeviceRAM()) + "\", \"idfa\":\"" + device +
        "\", \"channel_name\":\"win\\tmain\"}\n";
    EXPECT_EQ(mServer.AuthRequestBytes()[0], expected);
    NetHooks::Install();
    std::filesystem::remove(std::filesystem::path(mPackaged) / "Resources" / "Configs" / "core_version.txt");
    GameCore::InitCoreVersion();  // the other tests run without core version
}

TEST_F(NetTest, VersionCheckTriesEachAddressAndComparesRevisions) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/same/client/client_version.txt", "ClientVersion = 5");
    http.Serve("/newer/client/client_version.txt", "ClientVersion = 6");
    http.Serve("/garbage/client/client_version.txt", "\r\n\r\n");  // no line at all
    auto local = std::make_shared<ClientVersion>();
    ASSERT_TRUE(local->Load(std::string("ClientVersion = 5")));
    GameCore::SetClientVersion(local);
    SkipDownload(false);
    struct Case {
        std::vector<std::string> paths;
        std::string note;  // "" : goes on to the authentication
    };
    const Case cases[] = {
        {{"/missing", "/same"}, ""},
        {{"/newer"}, "T83"},
        {{"/garbage"}, "T84"},
        {{}, "T84"},
    };
    for (const Case& c : cases) {
        std::string list = "<ServerList><UpdateAddress>";
        for (const auto& p : c.paths) list += "<CDN addr=\"" + http.Url(p) + "\"/>";
        ConfigManager* config = ConfigManager::GetInstance();
        config->ClearAll();
        config->InitServerConfig(list + "</UpdateAddress><Content/></ServerList>");
        ChooseLoopbackServer();
        size_t authBefore = mServer.AuthRequests().size();
        ClearConsole();
        mNet->Login();
        ASSERT_TRUE(StepUntilEvent([&] { return !OkNoteText().empty() || mServer.AuthRequests().size() > authBefore; }));
        EXPECT_EQ(OkNoteText(), c.note) << c.paths.size();
        if (c.note.empty()) {
            EXPECT_TRUE(ConsoleHas("=== NetManager:_CheckVers warning, cdn address: [" + http.Url("/missing") + "] download faild!"));
        } else {
            StepFor(0.1f);
            EXPECT_EQ(mNet->GetNetState(), ENetState::Fail);
            CloseOkNote();
        }
        if (c.paths == std::vector<std::string>{"/garbage"}) {
            EXPECT_TRUE(ConsoleHas("=== NetManager:_CheckVers error, cannot parse remote file: [client_version.txt]!"));
        }
        mNet->Offline();
        StepFor(0.1f);
    }
    for (const auto& r : http.Requests()) EXPECT_NE(r.find("/client/client_version.txt?timestamp="), std::string::npos) << r;
}

TEST_F(NetTest, AnEndlessVersionFileIsCutAtTheDownloadCeiling) {
    // One once grew to 543 MB in memory; the ceiling is a setting, kept small here.
    testsupport::LoopbackHttpServer http;
    http.Serve("/endless/client/client_version.txt", "ClientVersion = 5\n" + std::string(300 * 1024, '#'));
    http.Serve("/same/client/client_version.txt", "ClientVersion = 5");
    auto local = std::make_shared<ClientVersion>();
    ASSERT_TRUE(local->Load(std::string("ClientVersion = 5")));
    GameCore::SetClientVersion(local);
    SkipDownload(false);
    SafeWWW::SetMaxRemoteBytes(256 * 1024);
    ConfigManager* config = ConfigManager::GetInstance();
    config->ClearAll();
    config->InitServerConfig("<ServerList><UpdateAddress><CDN addr=\"" + http.Url("/endless") + "\"/><CDN addr=\"" +
                             http.Url("/same") + "\"/></UpdateAddress><Content/></ServerList>");
    ChooseLoopbackServer();
    ClearConsole();
    mNet->Login();
    // Cut, logged with the file, then the next address answers and the login goes on.
    ASSERT_TRUE(StepUntilEvent([&] { return !OkNoteText().empty() || !mServer.AuthRequests().empty(); }));
    SafeWWW::SetMaxRemoteBytes(0);
    EXPECT_EQ(OkNoteText(), "");
    EXPECT_TRUE(ConsoleHas("=== NetManager:_CheckVers error, the answer of [" + http.Url("/endless/client/client_version.txt")));
    EXPECT_TRUE(ConsoleHas("is cut at its ceiling"));
    EXPECT_TRUE(ConsoleHas("=== NetManager:_CheckVers warning, cdn address: [" + http.Url("/endless") + "] download faild!"));
    mNet->Offline();
    StepFor(0.1f);
}

// ------------------------------------------------------------------ the authentication reply

TEST_F(NetTest, QueueRepliesUpdateTheQueueThenSuccessConnects) {
    mServer.OnAuthRequest([](const std::string&) {
        return std::vector<AuthReply>{{"10,5,120\n"}, {"10,2,60\n", 100ms}, {"0,uid-9,sid-9\n", 100ms}};
    });
    mNet->Login();
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Queue; }, 2));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue(LoginQueueView::VIEW_NAME));
    auto login = ModelManager::GetRequired<LoginModel>();
    EXPECT_EQ(login->GetQueueNum(), 5);
    EXPECT_EQ(login->GetMSecOne(), 120);

    // The queue screen asks for the next reply three seconds after new figures; the read runs off
    // the main thread, so the call returns at once.
    auto before = std::chrono::steady_clock::now();
    mNet->CheckAuthQueue();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 100ms);
    ASSERT_TRUE(StepUntil([&] { return login->GetQueueNum() == 2; }, 30));
    EXPECT_EQ(mNet->GetNetState(), ENetState::Queue);
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Connecting; }, 8));
    EXPECT_EQ(GameCore::GetUID(), "uid-9");
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(LoginQueueView::VIEW_NAME));
    EXPECT_EQ(mServer.AuthRequests().size(), 1u) << "one authentication, three replies";
}

TEST_F(NetTest, OutsideTheQueueTheLoginStartsAgainEveryTenSeconds) {
    mServer.OnAuthRequest([](const std::string&) { return std::vector<AuthReply>{{"10,-1,0\n"}}; });
    mNet->Login();
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Queue; }, 2));
    StepFor(9.5f);
    EXPECT_EQ(mServer.AuthRequests().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return mServer.AuthRequests().size() == 2; }, 2));
    StepFor(9.0f);
    EXPECT_EQ(mServer.AuthRequests().size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return mServer.AuthRequests().size() == 3; }, 2));
    EXPECT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Queue; }, 2));
}

TEST_F(NetTest, ResultCodesShowTheirNotes) {
    // Codes 7 and 12 and their texts come with the fixture's tables.
    // The address of a newer application: the package entry of the current channel.
    // (The agent reads its channel from the SDK when it starts: name it after that.)
    auto* agent = engine::GameObject::Create(KestrelSDKAgent::AGENT_OBJECT_NAME)->AddComponent<KestrelSDKAgent>();
    Frames(1);
    agent->SetChannelName("win");
    ConfigManager::GetInstance()->InitPackageCfg(
        std::string(R"(<uinfo_list><uinfo channel_name="win" address="https://example.invalid/app"/></uinfo_list>)"));
    ChooseLoopbackServer();  // of the channel's mark
    struct Case {
        std::string reply;
        std::string note;
        std::string onClose;  // what closing the note does
    };
    const Case cases[] = {
        {"7,a,b\n", "update the app", "url"},
        {"12,a,b\n", "not on the white list", "board"},
        {"99,a,b\n", "auth ret=99", ""},
        {"0,a\n", "T89", ""},
        {"0,a,b,c\n", "T89", ""},
        {"x,a,b\n", "T89", ""},
        {"-1,a,b\n", "T89", ""},
        {"0,a,b", "T89", ""},  // no line feed
        {"10,x,1\n", "T89", ""},
        {"", "T88", "board"},  // the server closes without a reply
    };
    for (const Case& c : cases) {
        std::string reply = c.reply;
        mServer.OnAuthRequest([reply](const std::string&) {
            if (reply.empty()) return std::vector<AuthReply>{};
            return std::vector<AuthReply>{{reply}};
        });
        UIManager::GetInstance()->Close("uilogin_board");
        size_t requests = mServer.AuthRequests().size();
        mNet->Login();
        if (reply.empty()) {
            ASSERT_TRUE(StepUntilEvent([&] { return mServer.AuthRequests().size() > requests; }, 0.001f));
            mServer.CloseAuth();
        }
        // The reply comes from the server's thread: frames of a millisecond while it is on its way, so
        // that a loaded machine never lets the client's 9-second connect timeout (frame time) pass first.
        ASSERT_TRUE(StepUntilEvent([&] { return !OkNoteText().empty(); }, 0.001f)) << c.reply;
        EXPECT_EQ(OkNoteText(), c.note) << c.reply;
        EXPECT_EQ(mNet->GetNetState(), ENetState::Fail);
        size_t urls = engine::Application::openedURLs().size();
        CloseOkNote();
        EXPECT_EQ(engine::Application::openedURLs().size(), urls + (c.onClose == "url" ? 1 : 0)) << c.reply;
        EXPECT_EQ(UIManager::GetInstance()->IsInQueue("uilogin_board"), c.onClose == "board") << c.reply;
    }
    EXPECT_TRUE(ConsoleHas("------------AUTH_WHITE_LIST------------------"));
    EXPECT_TRUE(ConsoleHas("=== auth ret format wrong!"));
    EXPECT_TRUE(ConsoleHas("=== auth ret is not number!"));
    EXPECT_TRUE(ConsoleHas("=== queue rets[1] or rets[2] is not number!"));
}

TEST_F(NetTest, RepliesEndingInCarriageReturnLineFeedAreRead) {
    mServer.OnAuthRequest([](const std::string&) { return std::vector<AuthReply>{{"0,uid-3,sid-3\r\n"}}; });
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    EXPECT_EQ(GameCore::GetSID(), "sid-3");
    auto req = tvrprotocol::Decode<tvrprotocol::PBHandshakeREQ>(*SentOf("PBHandshakeREQ")[0].env->payload);
    EXPECT_EQ(req.value->content, "uid-3,s1,sid-3,0");
}

TEST_F(NetTest, AFailedAuthenticationConnectShowsTheBoardNote) {
    auto node = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    node->mAuthPort = mServer.gamePort();
    mServer.RefuseGame();
    std::this_thread::sleep_for(50ms);
    mNet->Login();
    ASSERT_TRUE(StepUntil([&] { return !OkNoteText().empty(); }, 12));
    EXPECT_EQ(OkNoteText(), "T88");
    EXPECT_TRUE(ConsoleHas("=== socket connect [auth server] failed!"));
    CloseOkNote();
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uilogin_board"));
}

// ------------------------------------------------------------------ the handshake

TEST_F(NetTest, HandshakeResultsOnAFirstLogin) {
    struct Case {
        int ret;
        std::string note;
    };
    // 1 to 3 are refusals with notes of their own; an unknown result ends like a failed connect.
    const Case cases[] = {{1, "T92"}, {2, "T93"}, {3, "T94"}, {7, "T88"}};
    for (const Case& c : cases) {
        mHandshakeRet = c.ret;
        mNet->Login();
        ASSERT_TRUE(StepUntil([&] { return !OkNoteText().empty(); }, 5)) << c.ret;
        EXPECT_EQ(OkNoteText(), c.note) << c.ret;
        StepFor(0.1f);
        EXPECT_EQ(mNet->GetNetState(), ENetState::Fail) << c.ret;
        EXPECT_EQ(mNet->GetClientSocket(), nullptr);
        CloseOkNote();
        EXPECT_FALSE(ConsoleHas(kRestart)) << "no restart after a first login";
    }
}

TEST_F(NetTest, AHandshakeLeftUnansweredTimesOutAfterNineSeconds) {
    mAnswerHandshake = false;
    mNet->Login();
    // The handshake leaves in the frame that enters Connecting; the server may see it some frames
    // later on a busy machine, so the time is taken on the client's side.
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Connecting; }, 5));
    float sentAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBHandshakeREQ").empty(); }));
    StepUntil([&] { return engine::Time::realtimeSinceStartup() - sentAt >= 8.5f; }, 9);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Connecting);
    ASSERT_TRUE(StepUntil([&] { return !OkNoteText().empty(); }, 1.0f));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - sentAt, 9.0f, 0.2f);
    EXPECT_EQ(OkNoteText(), "T88");
    // An answer that comes after the time-out changes nothing.
    mNet->SetHandshakeRet(0);
    StepFor(0.2f);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Fail);
}

TEST_F(NetTest, AServerThatClosesAfterTheHandshakeAnswerEndsInTheDisconnectNote) {
    // Closed at once, or in the middle of a frame: the note comes within a few frames, logged.
    const bool halfFrame[] = {false, true};
    for (bool half : halfFrame) {
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        ASSERT_EQ(mNet->GetNetState(), ENetState::Connecting);
        ClearConsole();
        if (half) {
            const testsupport::Bytes frame = testsupport::LoopbackServer::ServerFrame(EnvelopeBytes(tvrprotocol::PBServerTimeACK()));
            ASSERT_TRUE(mServer.SendRaw(testsupport::Bytes(frame.begin(), frame.begin() + 4)));
            StepFor(0.2f);
        }
        mServer.CloseGame();
        ASSERT_TRUE(StepUntil([&] { return !OkNoteText().empty(); }, 2)) << half;
        EXPECT_EQ(OkNoteText(), "T88");
        EXPECT_TRUE(ConsoleHas(half ? "Client connection lost, the server closed it in the middle of a frame"
                                    : "Client connection lost, the server closed it"));
        EXPECT_TRUE(ConsoleHas("=== NetManager: the game server ended the connection in state 7"));
        StepFor(0.1f);
        EXPECT_EQ(mNet->GetNetState(), ENetState::Fail);
        EXPECT_EQ(mNet->GetClientSocket(), nullptr);
        CloseOkNote();
    }
}

TEST_F(NetTest, StartupRecordsThatNeverEndGiveTheDisconnectNoteAfterTheirLimit) {
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    const float answeredAt = engine::Time::realtimeSinceStartup();
    StepFor(NetManager::STARTUP_RECORDS_TIMEOUT - 1.0f, 0.1f);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Connecting);
    ASSERT_TRUE(StepUntil([&] { return !OkNoteText().empty(); }, 2, 0.1f));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - answeredAt, NetManager::STARTUP_RECORDS_TIMEOUT, 0.5f);
    EXPECT_EQ(OkNoteText(), "T88");
    EXPECT_TRUE(ConsoleHas("=== NetManager: the start-up records did not end within 30 s of the handshake's answer"));
}

TEST_F(NetTest, AServerThatClosesARunningSessionStartsTheReloginAtOnce) {
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    mServer.CloseGame();
    // Long before the heartbeat would have been missed.
    ASSERT_TRUE(StepUntil([&] { return mNet->GetisOfflineRelogin() && mNet->GetNetState() == ENetState::Relogin; }, 1));
    EXPECT_TRUE(ConsoleHas("=== NetManager: the game server ended the connection in state 8"));
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Run; }, 5));
    EXPECT_EQ(mServer.GameConnections(), 2);
}

// ------------------------------------------------------------------ heartbeat and relogin

TEST_F(NetTest, SilenceStartsAReloginThatResendsAndResumes) {
    WaitingCalls waiting;
    ASSERT_TRUE(waiting.caught());
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    // Two numbered requests; the server acknowledges neither.
    auto first = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    first->order = "one";
    auto second = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    second->order = "two";
    mNet->SendMsg(first);
    mNet->SendMsg(second);
    ASSERT_TRUE(StepUntilEvent([&] { return SentOf("PBGMOrderREQ").size() >= 2; }));
    StepFor(0.1f);
    ASSERT_EQ(SentOf("PBGMOrderREQ").size(), 2u);

    // The server answers the relogin's handshake only after the waiting view came up.
    mAnswerHeartbeat = false;
    mAnswerHandshake = false;
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Relogin || mNet->GetNetState() == ENetState::Connecting; }, 8));
    float silentAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntil([&] { return mServer.GameConnections() == 2; }, 2));
    EXPECT_EQ(waiting.Count("Show(false)"), 0u);
    ASSERT_TRUE(StepUntil([&] { return waiting.Count("Show(false)") > 0; }, 5));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - silentAt, 4.0f, 0.5f);

    auto handshakes = SentOf("PBHandshakeREQ");
    ASSERT_GE(handshakes.size(), 2u);
    auto again = tvrprotocol::Decode<tvrprotocol::PBHandshakeREQ>(*handshakes.back().env->payload);
    EXPECT_EQ(again.value->content, "uid-7,s1,sid-secret,1");

    mAnswerHandshake = true;
    mAnswerHeartbeat = true;
    tvrprotocol::PBHandshakeACK ok;
    ok.ret = 0;
    ASSERT_TRUE(ServerSend(ok));
    ASSERT_TRUE(StepUntilEvent([&] { return mNet->GetNetState() == ENetState::Run && SentOf("PBGMOrderREQ").size() >= 4; }));
    auto orders = SentOf("PBGMOrderREQ");
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders[2].env->head->client_msg_index, 1u) << "resent with its old index";
    EXPECT_EQ(orders[3].env->head->client_msg_index, 2u);
    EXPECT_FALSE(mNet->GetisOfflineRelogin());
    EXPECT_GE(waiting.Count("Hide"), 1u);
}

TEST_F(NetTest, AReloginThatNeverSucceedsGivesUpAfterItsBudget) {
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    mAnswerHeartbeat = false;
    mAnswerHandshake = false;
    ASSERT_TRUE(StepUntil([&] { return mNet->GetisOfflineRelogin(); }, 8));
    float began = mNet->GetbeginOfflineReloginTime();
    // Each handshake times out after nine seconds and the relogin connects again.
    ASSERT_TRUE(StepUntil([&] { return !TwoButtonNoteText().empty(); }, 35, 0.1f));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - began, 30.0f, 0.5f);
    EXPECT_EQ(TwoButtonNoteText(), "T88");
    EXPECT_GE(mServer.GameConnections(), 4);
    StepFor(0.1f);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Fail);

    // Confirm: another try with 20 s of budget left.
    mAnswerHandshake = true;
    mAnswerHeartbeat = true;
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - mNet->GetbeginOfflineReloginTime(), 10.0f, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return mNet->GetNetState() == ENetState::Run; }, 3));
}

TEST_F(NetTest, ARefusedGamePortDuringReloginIsRetriedUntilTheBudgetEnds) {
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    mAnswerHeartbeat = false;
    mServer.RefuseGame();
    ASSERT_TRUE(StepUntil([&] { return mNet->GetisOfflineRelogin(); }, 8));
    float began = mNet->GetbeginOfflineReloginTime();
    // Each failure is reported by the connect's own thread: counted as it comes, within the budget.
    auto failures = [&] { return ConsoleCount(engine::LogType::Warning, "=== socket connect [game server] failed!"); };
    ASSERT_TRUE(StepUntilEvent([&] { return failures() >= 5 || !TwoButtonNoteText().empty(); }));
    EXPECT_GE(failures(), 5) << "a failed connect is tried again";
    EXPECT_EQ(mNet->GetNetState(), ENetState::Relogin);
    EXPECT_TRUE(TwoButtonNoteText().empty());
    // The server comes back within the budget: the next attempt gets through.
    mServer.AcceptGame();
    ASSERT_TRUE(StepUntilEvent([&] { return mNet->GetNetState() == ENetState::Run || !TwoButtonNoteText().empty(); }));
    EXPECT_EQ(mNet->GetNetState(), ENetState::Run);
    EXPECT_TRUE(TwoButtonNoteText().empty());

    // Without the server the retries end with the budget.
    mServer.RefuseGame();
    ASSERT_TRUE(StepUntil([&] { return mNet->GetisOfflineRelogin(); }, 8));
    began = mNet->GetbeginOfflineReloginTime();
    ASSERT_TRUE(StepUntil([&] { return !TwoButtonNoteText().empty(); }, 35, 0.1f));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - began, 30.0f, 1.1f);
    StepFor(3.0f);
    int after = failures();
    StepFor(3.0f);
    EXPECT_EQ(failures(), after) << "no retry after the note";
    // Cancel: the game restarts.
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    EXPECT_TRUE(ConsoleHas(kRestart));
}

TEST_F(NetTest, AServerThatStopsReadingIsALostConnectionWhileTheFramesKeepTheirPace) {
    WaitingCalls waiting;
    ASSERT_TRUE(waiting.caught());
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    mServer.StopReadingGame();
    // Far more than the connection's buffers hold: unnumbered, so a relogin does not resend them.
    auto big = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    big->order = std::string(60000, 'z');
    for (int i = 0; i < 150; ++i) mNet->_SendMsg(big, false);
    auto kept = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    kept->order = "kept";
    mNet->SendMsg(kept);  // numbered 1: it waits in the resend list

    // The server still answers the heartbeat, so that only the sends that cannot go end the
    // connection. Frames are stepped as the game would: none may wait for the connection.
    const float dt = 0.05f;
    tvrprotocol::PBHeartBeatACK beat;
    std::chrono::steady_clock::duration slowest{};
    int steps = 0;
    int lastChange = 0;  // the step at which the bytes waiting on the socket last changed
    int32_t lastWaiting = -1;
    while (mNet->GetNetState() == ENetState::Run && steps < 600) {
        if (steps % 10 == 0) {
            ASSERT_TRUE(ServerSend(beat));
        }
        auto start = std::chrono::steady_clock::now();
        engine::Engine::Step(dt);
        TimerManager::GetInstance()->Update();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        ++steps;
        if (mNet->GetNetState() != ENetState::Run) break;  // the relogin has a socket of its own
        if (ClientSocket* socket = mNet->GetClientSocket(); socket && socket->GetSendWaiting() != lastWaiting) {
            lastWaiting = socket->GetSendWaiting();
            lastChange = steps;
        }
        std::this_thread::sleep_for(1ms);
    }
    // A blocking send would have held a frame for the whole send time-out.
    EXPECT_LT(slowest, 2s);
    EXPECT_GT(lastWaiting, 0);
    // Given up in the frame in which the waiting bytes had not moved for the time-out; the
    // relogin request is applied in the next one.
    EXPECT_NEAR((steps - 1 - lastChange) * dt, ClientSocket::SOCKET_TIMEOUT_MS / 1000.0f, 2 * dt);
    EXPECT_TRUE(ConsoleHas("=== ClientSocket:Send error, Client: nothing could be sent for 10000 ms"));
    EXPECT_EQ(mNet->GetNetState(), ENetState::Relogin);
    EXPECT_TRUE(mNet->GetisOfflineRelogin()) << "a relogin with its budget, as after a heartbeat left unanswered";

    // The relogin resumes on a new connection and resends the numbered request, not the others.
    ASSERT_TRUE(StepUntilEvent([&] { return mNet->GetNetState() == ENetState::Run && !SentOf("PBGMOrderREQ").empty(); }));
    EXPECT_EQ(mServer.GameConnections(), 2);
    auto handshake = tvrprotocol::Decode<tvrprotocol::PBHandshakeREQ>(*SentOf("PBHandshakeREQ").back().env->payload);
    EXPECT_EQ(handshake.value->content, "uid-7,s1,sid-secret,1");
    StepFor(0.3f);
    auto orders = SentOf("PBGMOrderREQ");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].env->head->client_msg_index, 1u);
    auto order = tvrprotocol::Decode<tvrprotocol::PBGMOrderREQ>(*orders[0].env->payload);
    EXPECT_EQ(order.value->order, "kept");
    StepFor(5.0f);
    EXPECT_EQ(waiting.Count("Show(false)"), 0u) << "relogged in before the waiting view was due";
    EXPECT_TRUE(TwoButtonNoteText().empty());
}

TEST_F(NetTest, AReloginAskedForFromOutsideEndsToo) {
    WaitingCalls waiting;
    ASSERT_TRUE(waiting.caught());
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    mServer.RefuseGame();
    mServer.CloseGame();
    mNet->Relogin();
    EXPECT_GE(waiting.Count("Show(true)"), 1u);
    ASSERT_TRUE(StepUntil([&] { return !TwoButtonNoteText().empty(); }, 35, 0.1f));
}

// ------------------------------------------------------------------ numbering and dispatch

TEST_F(NetTest, NumberingAcknowledgementAndServerIndexes) {
    // A numbered request made before the connection waits; it goes out on entering Run.
    auto early = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    early->order = "early";
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    mNet->SendMsg(early);  // numbered 1, sent at once while Connecting
    std::vector<float> calls;
    mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBGMOrderACK>(),
                              [&](const std::shared_ptr<tvrprotocol::Message>& msg, bool, const std::any&) {
                                  auto* ack = dynamic_cast<tvrprotocol::PBGMOrderACK*>(msg.get());
                                  calls.push_back(ack ? static_cast<float>(ack->text->size()) : -1.0f);
                                  return 0.0f;
                              });
    EXPECT_FALSE(mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBGMOrderACK>(), nullptr))
        << "one handler per type name";
    for (int i = 0; i < 5; ++i) mNet->SendMsg(std::make_shared<tvrprotocol::PBGMOrderREQ>());
    mNet->Run();
    ASSERT_TRUE(StepUntilEvent([&] { return SentOf("PBGMOrderREQ").size() >= 12; }));
    auto lineUp = mNet->GetLineUpList();
    ASSERT_EQ(lineUp.size(), 6u);
    EXPECT_EQ(lineUp.front()->mMsgClientIndex, 1u);
    auto orders = SentOf("PBGMOrderREQ");
    ASSERT_GE(orders.size(), 7u) << "sent in Connecting, and again on entering Run";
    EXPECT_EQ(orders[0].env->head->client_msg_index, 1u);
    EXPECT_EQ(orders[0].env->head->server_msg_index, 0u);

    tvrprotocol::PBGMOrderACK ack;
    ack.text = "abc";
    struct Step {
        uint32_t serverIndex, acknowledges;
        bool delivered;
        size_t leftWaiting;
    };
    const Step steps[] = {
        {0, 0, true, 6},    // index 0: always delivered; acknowledging 0 removes nothing
        {5, 4, true, 2},    // acknowledges 1..4
        {5, 6, false, 2},   // equal index: dropped, no acknowledgement either
        {3, 6, false, 2},   // older index: dropped
        {6, 3, true, 2},    // acknowledging less than the oldest waiting: nothing removed
        {0, 6, true, 0},
    };
    for (const Step& s : steps) {
        size_t before = calls.size();
        ASSERT_TRUE(ServerSend(ack, s.serverIndex, s.acknowledges));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(calls.size(), before + (s.delivered ? 1 : 0)) << s.serverIndex;
        EXPECT_EQ(mNet->GetLineUpList().size(), s.leftWaiting) << s.serverIndex;
    }
    EXPECT_EQ(mNet->GetMsgServerIndex(), 6u);
    // A request made now carries the highest server index seen.
    const size_t sentBefore = SentOf("PBGMOrderREQ").size();
    mNet->SendMsg(std::make_shared<tvrprotocol::PBGMOrderREQ>());
    ASSERT_TRUE(StepUntilEvent([&] { return SentOf("PBGMOrderREQ").size() > sentBefore; }));
    EXPECT_EQ(SentOf("PBGMOrderREQ").back().env->head->server_msg_index, 6u);
    EXPECT_EQ(SentOf("PBGMOrderREQ").back().env->head->client_msg_index, 7u);
}

TEST_F(NetTest, ErrorCodesUnknownTypesAndUndecodablePayloads) {
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    int delivered = 0;
    mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBGMOrderACK>(),
                              [&](const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&) {
                                  ++delivered;
                                  return 0.0f;
                              });
    // Code 321 and its text come with the fixture's tables.
    tvrprotocol::PBGMOrderACK ack;
    ack.text = "payload";
    ASSERT_TRUE(ServerSend(ack, 0, 0, 321));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(delivered, 0) << "an error code is shown, the payload not delivered";
    EXPECT_EQ(OkNoteText(), "server says no");
    CloseOkNote();

    ASSERT_TRUE(ServerSend(tvrprotocol::PBDevNOTIFY()));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ConsoleHas("[Networking] No protocol handler: PBDevNOTIFY"));

    tvrprotocol::PBNetMsg bad;
    bad.head = std::make_shared<tvrprotocol::PBHeader>();
    bad.proto = "PBGMOrderACK";
    bad.payload = std::vector<uint8_t>{0x0A, 0x7F};  // a text field running past the end
    ASSERT_TRUE(mServer.SendFrame(tvrprotocol::Encode(bad).bytes));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(delivered, 0);
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME));
    EXPECT_EQ(TwoButtonNoteText(), "Failed to deserialize protocol: PBGMOrderACK length:2");
    EXPECT_EQ(mNet->GetNetState(), ENetState::Run);
}

TEST_F(NetTest, DelayedHandlersGetTheRecordAgainWithinTheirLimit) {
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    std::vector<std::pair<bool, float>> calls;  // (repeat flag, frame time at the call)
    float answer = 2.5f;
    mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBGMOrderACK>(),
                              [&](const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any&) {
                                  EXPECT_NE(dynamic_cast<tvrprotocol::PBGMOrderACK*>(msg.get()), nullptr);
                                  calls.emplace_back(delayed, engine::Time::time());
                                  return answer;
                              });
    tvrprotocol::PBGMOrderACK ack;
    ack.text = "later";
    ASSERT_TRUE(ServerSend(ack));
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }, 4));
    EXPECT_FALSE(calls[0].first);
    EXPECT_TRUE(calls[1].first);
    EXPECT_NEAR(calls[1].second - calls[0].second, 2.5f, 0.11f);
    // It keeps asking: called about every 2.5 s, and a last time once 20 s are spent.
    StepFor(25.0f);
    ASSERT_GE(calls.size(), 9u);
    EXPECT_LE(calls.size(), 10u);
    EXPECT_LT(calls.back().second - calls[0].second, 20.2f);
    EXPECT_TRUE(ConsoleHas("Protocol PBGMOrderACK has delayed too long time: "));

    // A handler that answers 0 is called once.
    calls.clear();
    answer = 0.0f;
    ASSERT_TRUE(ServerSend(ack));
    StepFor(3.0f);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace nettest
