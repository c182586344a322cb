/*
 * Sets up a loopback authentication and game server, points the client's network manager at them,
 * and gives the tests ways to log in, step frames and look at both ends. The server's callbacks
 * answer on its own thread, while the client's handlers run inside the frames that a test steps,
 * so nothing reaches the client until frames are stepped. The settings that steer the answers are
 * therefore atomics, and the handler counters are plain ints. A test normally logs in first, then
 * sends or waits, then reads the decoded frames, the open notes or the console.
 */
#include "net/NetFixture.h"

#include "net/login/LoopbackLogin.h"

#include <any>
#include <filesystem>
#include <fstream>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "net/Envelope.h"
#include "net/NetHooks.h"
#include "net/login/LoginModel.h"
#include "net/login/ServerChoice.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace nettest {

using namespace std::chrono_literals;
using namespace client;

void NetTest::SetUp() {
    EngineTest::SetUp();
    NetHooks::Install();
    testsupport::StartClientOnThisThread();
    // The notes' texts, and the result codes that the tests send.
    testsupport::TableFixture tables(mPackaged);
    // Each note's text is its own id, so a test that expects "T88" is checking that note 88 was
    // chosen.
    for (uint32_t id : {49u, 83u, 84u, 85u, 86u, 87u, 88u, 89u, 90u, 91u, 92u, 93u, 94u})
        tables.Text(id, "T" + std::to_string(id));
    tables.Text(700, "update the app").Text(1200, "not on the white list").Text(3210, "server says no");
    // Column 3 is the reply's code and column 4 the text id: reply 7 leads to text 700, "update
    // the app".
    tables.Table("autherrorcode.bytes").AddRow({{2, 1u}, {3, 7u}, {4, 700u}});
    tables.Table("autherrorcode.bytes").AddRow({{2, 2u}, {3, 12u}, {4, 1200u}});
    tables.Table("error_code.bytes").AddRow({{2, 1u}, {3, 321u}, {4, 0u}, {5, 3210u}});
    testsupport::TableFixture::SetLanguage(mPackaged, "English");
    // A failure here ends SetUp with mNet still null; gtest then skips the test body but still
    // runs TearDown.
    ASSERT_TRUE(tables.Load());
    UIManager::GetInstance()->Init();

    ChooseLoopbackServer();
    GameCore::SetUserName("bob");
    GameCore::SetPassword("pw-secret");
    GameCore::SetKestrelSDKToken("tok-secret");

    // Result 0, then uid and sid. The line feed is part of the reply: without it the client shows
    // note 89 instead of logging in.
    mServer.OnAuthRequest([](const std::string&) {
        return std::vector<testsupport::AuthReply>{{"0,uid-7,sid-secret\n"}};
    });
    // Runs on the server's thread. The answers carry server index 0 and acknowledge nothing, so
    // they leave the client's numbering and resend list alone.
    mServer.OnGameFrame([this](const testsupport::GameFrame& frame) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (!env.Ok()) return;
        const std::string proto = env.value->proto.value_or("");
        if (proto == "PBHandshakeREQ" && mAnswerHandshake.load()) {
            tvrprotocol::PBHandshakeACK ack;
            ack.ret = mHandshakeRet.load();
            mServer.SendFrame(EnvelopeBytes(ack, 0, 0, 0));
        } else if (proto == "PBHeartBeatREQ" && mAnswerHeartbeat.load()) {
            tvrprotocol::PBHeartBeatACK ack;
            ack.now_time = mServerNow.load();
            mServer.SendFrame(EnvelopeBytes(ack, 0, 0, 0));
        }
    });

    SkipDownload(true);
    mNet = NetManager::GetInstance();
    mNet->Init();
    StepFor(0.1f);  // Start clears the handler table: register after it
    RegisterSessionHandlers();
}

void NetTest::ChooseLoopbackServer() { testsupport::ChooseLocalServer(mServer.authPort(), mServer.gamePort()); }

// The server's callbacks go first because one of them captures this fixture and could still be
// called while the client is taken down.
void NetTest::TearDown() {
    mServer.OnGameFrame({});
    mServer.OnAuthRequest({});
    UIManager::GetInstance()->Final();
    ModelManager::ClearAll();
    GameCore::ClearUser();
    TemplateManager::DeleteSelf();
    TextManager::DeleteSelf();
    EngineTest::TearDown();  // destroys the network manager, which closes its sockets
    Log::Final();
    testsupport::Journal::Clear();
}

void NetTest::OneFrame(float dt) {
    engine::Engine::Step(dt);
    TimerManager::GetInstance()->Update();
}

// The limit counts frame time, not real time: 2 s at the default step is about 40 frames, however
// fast they run.
bool NetTest::StepUntil(const std::function<bool()>& pred, float simSeconds, float dt) {
    return testsupport::StepWithin(OneFrame, pred, simSeconds, dt);
}

// Frame time still advances while waiting, so a client time-out can fire first; a small dt such as
// 0.001 holds it back.
bool NetTest::StepUntilEvent(const std::function<bool()>& pred, float dt) {
    return testsupport::StepUntilEvent(OneFrame, pred, testsupport::kEventWallCap, dt);
}

void NetTest::StepFor(float simSeconds, float dt) { testsupport::StepFor(OneFrame, simSeconds, dt); }

void NetTest::RegisterSessionHandlers() {
    mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBHandshakeACK>(),
                              [this](const std::shared_ptr<tvrprotocol::Message>& msg, bool, const std::any&) {
                                  // Counted before the result is passed on, whatever it is, so
                                  // LoginToConnecting also sees refusals.
                                  ++mHandshakes;
                                  if (auto* ack = dynamic_cast<tvrprotocol::PBHandshakeACK*>(msg.get()))
                                      NetManager::GetInstance()->SetHandshakeRet(ack->ret);
                                  // 0 means done; a positive answer would have the record
                                  // delivered again after that many seconds.
                                  return 0.0f;
                              });
    mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBHeartBeatACK>(),
                              [](const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&) {
                                  NetManager::GetInstance()->OnHeartBeatACK();
                                  return 0.0f;
                              });
}

void NetTest::SkipDownload(bool skip) {
    std::filesystem::create_directories(std::filesystem::path(mPackaged) / "Resources" / "Configs");
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before InitPackCfg reads it.
    std::ofstream(std::filesystem::path(mPackaged) / "Resources" / "Configs" / "pack_cfg.txt")
        << "language_type = Simplified_Chinese\r\nis_enable_gm = false\r\nis_skip_download = " << (skip ? "true" : "false");
    GameCore::InitPackCfg();
}

void NetTest::LoginToConnecting() {
    // The count runs on over several logins in one test, so the wait below is for one more than
    // this, not for the first.
    const int handshakes = mHandshakes;
    mNet->Login();
    // The state alone is not enough: the client enters Connecting before the server has seen the
    // handshake.
    ASSERT_TRUE(StepUntilEvent([&] { return mNet->GetNetState() == ENetState::Connecting && !SentOf("PBHandshakeREQ").empty(); }));
    // The handshake's answer, when the server gives one.
    if (mAnswerHandshake.load()) {
        ASSERT_TRUE(StepUntilEvent([&] { return mHandshakes > handshakes; }));
    }
    StepFor(0.2f);
}

void NetTest::LoginToRun() {
    // A fatal assertion only leaves the function it is in; this wrapper stops here too when the
    // login failed.
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    mNet->Run();
    ASSERT_TRUE(StepUntilEvent([&] { return mNet->GetNetState() == ENetState::Run; }));
}

// Decodes the server's whole record anew on each call, earlier connections included, so after a
// relogin the newest frame is at the back. Undecodable frames are left out.
std::vector<Sent> NetTest::SentFrames() {
    std::vector<Sent> out;
    for (const auto& frame : mServer.GameFrames()) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (!env.Ok()) continue;
        out.push_back({env.value->proto.value_or(""), env.value, frame.counter});
    }
    return out;
}

std::vector<Sent> NetTest::SentOf(const std::string& proto) {
    std::vector<Sent> out;
    for (auto& s : SentFrames())
        if (s.proto == proto) out.push_back(s);
    return out;
}

bool NetTest::Settle() {
    // A type name takes one handler, so it is registered once per test. If a test has registered
    // its own for this type, mProbes never moves and Settle returns false.
    if (!mNet->HasMsgCallBack("PBServerTimeACK"))
        mNet->RegisterMsgCallBack(tvrprotocol::GetKey<tvrprotocol::PBServerTimeACK>(),
                                  [this](const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&) {
                                      ++mProbes;
                                      return 0.0f;
                                  });
    // Taken before sending, so that only a probe handled from here on ends the wait.
    const int before = mProbes;
    if (!ServerSend(tvrprotocol::PBServerTimeACK())) return false;
    return StepUntilEvent([&] { return mProbes > before; });
}

// Index 0 is always delivered; otherwise it must exceed the highest seen: after 5, a 3 or 5 is
// dropped and 6 gets through. An ack of 4 clears waiting requests 1 to 4. A nonzero errorCode
// shows its text instead of delivering the record.
bool NetTest::ServerSend(const tvrprotocol::Message& record, uint32_t serverIndex, uint32_t ack, int32_t errorCode) {
    return mServer.SendFrame(EnvelopeBytes(record, serverIndex, ack, errorCode));
}

std::string NetTest::OkNoteText() {
    UIManager* ui = UIManager::GetInstance();
    if (!ui->IsInQueue(MsgBoxOkView::VIEW_NAME)) return {};
    std::any param = ui->FindView(MsgBoxOkView::VIEW_NAME)->externParam;
    // The pointer form of any_cast gives null on another type instead of throwing, so such a box
    // also reads as "".
    auto* p = std::any_cast<MsgBoxOkView::ParamData>(&param);
    return p ? p->mMsg : std::string();
}

// Answers as confirm, which also runs what the note does on closing, such as opening an address.
bool NetTest::CloseOkNote() { return uitest::AnswerQueuedBox<MsgBoxOkView>(true); }

std::string NetTest::TwoButtonNoteText() {
    UIManager* ui = UIManager::GetInstance();
    if (!ui->IsInQueue(MsgBoxView::VIEW_NAME)) return {};
    std::any param = ui->FindView(MsgBoxView::VIEW_NAME)->externParam;
    auto* p = std::any_cast<MsgBoxView::ParamData>(&param);
    return p ? p->mMsg : std::string();
}

// Looks within single lines, including those logged before the step under test unless ClearConsole
// was called.
bool NetTest::ConsoleHas(const std::string& part) {
    for (const auto& line : Console())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace nettest
