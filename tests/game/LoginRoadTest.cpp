#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "game/ClientFixture.h"
#include "engine/Engine.h"
#include "features/common/CommonMsgProxy.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoginModel.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "platform/sdk/KestrelSDK.h"
#include "support/LoopbackServer.h"
#include "net/login/ServerChoice.h"

namespace {

using namespace client;
using namespace std::chrono_literals;

using nettest::EnvelopeBytes;

class LoginRoadTest : public testsupport::ClientTest {
protected:
    // Frames of 50 ms while real time passes for the socket threads, until pred or the limit.
    bool Step(const std::function<bool()>& pred, float simSeconds) {
        for (float t = 0; t < simSeconds; t += 0.05f) {
            if (pred()) return true;
            engine::Engine::Step(0.05f);
            std::this_thread::sleep_for(1ms);
        }
        return pred();
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& f : mServer.GameFrames()) {
            auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(f.body);
            if (env.Ok()) names.push_back(env.value->proto.value_or(""));
        }
        return names;
    }
    size_t Count(const std::vector<std::string>& v, const std::string& s) { return std::count(v.begin(), v.end(), s); }

    testsupport::LoopbackServer mServer;
};

TEST_F(LoginRoadTest, FromEmptyThroughLoginIntoTheTutorialWithHeartbeats) {
    mServer.OnAuthRequest([](const std::string&) {
        return std::vector<testsupport::AuthReply>{{"0,uid-1,sid-1\n"}};
    });
    mServer.OnGameFrame([this](const testsupport::GameFrame& frame) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (!env.Ok()) return;
        const std::string proto = env.value->proto.value_or("");
        if (proto == "PBHandshakeREQ") {
            tvrprotocol::PBHandshakeACK ack;
            mServer.SendFrame(EnvelopeBytes(ack));
            tvrprotocol::PBServerTimeACK time;
            time.server_timestamp = 1700000000;
            mServer.SendFrame(EnvelopeBytes(time));
            tvrprotocol::PBRoleInfoNOTIFY role;
            role.uid = "uid-1";
            role.name = "Mira";
            role.tutorial_cur_order = 1;  // a new player: the force tutorial plays from its first order
            mServer.SendFrame(EnvelopeBytes(role));
            // The end of the start-up messages, twice within half a second.
            mServer.SendFrame(EnvelopeBytes(tvrprotocol::PBInitEndNOTIFY()));
            mServer.SendFrame(EnvelopeBytes(tvrprotocol::PBInitEndNOTIFY()));
        } else if (proto == "PBHeartBeatREQ") {
            tvrprotocol::PBHeartBeatACK ack;
            ack.now_time = 1700000100;
            mServer.SendFrame(EnvelopeBytes(ack));
        }
    });

    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    testsupport::ChooseLocalServer(mServer.authPort(), mServer.gamePort());
    GameCore::SetUserName("bob");
    EXPECT_TRUE(NetManager::GetInstance()->HasMsgCallBack("PBHandshakeACK")) << "the login state registered the proxies";

    NetManager::GetInstance()->Login();  // the login screen's button
    ASSERT_TRUE(Step([] { return Current() == EGAMESTATE::TUTORIAL; }, 10));
    ASSERT_TRUE(Step([] { return NetManager::GetInstance()->GetNetState() == ENetState::Run; }, 1));
    Step([] { return false; }, 3.0f);

    EXPECT_EQ(Current(), EGAMESTATE::TUTORIAL);
    EXPECT_EQ(NetManager::GetInstance()->GetNetState(), ENetState::Run);
    auto sent = Sent();
    EXPECT_EQ(Count(sent, "PBHandshakeREQ"), 1u);
    EXPECT_GE(Count(sent, "PBHeartBeatREQ"), 2u);
    // The three start-up requests, once per end of the start-up messages, sent while connecting
    // and again on entering Run (not yet acknowledged by this server).
    for (const char* req : {"PBDateEnterSysREQ", "PBTollgateRecordREQ", "PBChapterRecordREQ"}) EXPECT_GE(Count(sent, req), 2u) << req;
    // The role is reported once, half a second after the end; no report timer is left.
    // What the platform SDK was told (the iOS role report does nothing on this platform).
    std::vector<std::string> sdkMethods;
    for (const auto& c : platform::KestrelSDK::Calls()) sdkMethods.push_back(c.method);
    EXPECT_EQ(Count(sdkMethods, "GameEnterServer"), 1u);
    EXPECT_EQ(Count(sdkMethods, "GetChannelSession"), 2u);
    EXPECT_EQ(MsgProxyManager::GetRequired<CommonMsgProxy>()->GetSubmitTimer(), nullptr);
    int live = 0;
    for (int id = 2; id < 40; ++id)
        if (auto t = TimerManager::GetInstance()->GetLocalTimer(id); t && t->get_Valid()) ++live;
    EXPECT_EQ(live, 0);
    // The heartbeat answers set the server clock.
    EXPECT_NEAR(static_cast<double>(TimeUtil::GetUtcNowTimestamp()), 1700000100.0, 5.0);
    EXPECT_EQ(mServer.AuthRequests().size(), 1u);
}

}  // namespace

namespace {

TEST_F(LoginRoadTest, TheStartUpRequestsMadeWhileConnectingGoAgainOnRunUnderTheirOwnNumbers) {
    // A server that acknowledges nothing: what was sent while connecting is sent again, once, on
    // entering Run, with the number it was given; the server tells the two apart by that number.
    mServer.OnAuthRequest([](const std::string&) { return std::vector<testsupport::AuthReply>{{"0,uid-1,sid-1\n"}}; });
    mServer.OnGameFrame([this](const testsupport::GameFrame& frame) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (!env.Ok() || env.value->proto.value_or("") != "PBHandshakeREQ") return;
        mServer.SendFrame(EnvelopeBytes(tvrprotocol::PBHandshakeACK()));
        tvrprotocol::PBRoleInfoNOTIFY role;
        role.uid = "uid-1";
        role.tutorial_cur_order = 1;
        mServer.SendFrame(EnvelopeBytes(role));
        mServer.SendFrame(EnvelopeBytes(tvrprotocol::PBInitEndNOTIFY()));
    });
    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    testsupport::ChooseLocalServer(mServer.authPort(), mServer.gamePort());
    GameCore::SetUserName("bob");
    NetManager::GetInstance()->Login();
    ASSERT_TRUE(Step([] { return NetManager::GetInstance()->GetNetState() == ENetState::Run; }, 10));
    Step([] { return false; }, 1.0f);
    std::map<std::string, std::vector<uint32_t>> numbers;
    for (const auto& f : mServer.GameFrames()) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(f.body);
        if (env.Ok() && env.value->head) numbers[env.value->proto.value_or("")].push_back(env.value->head->client_msg_index);
    }
    for (const char* req : {"PBDateEnterSysREQ", "PBTollgateRecordREQ", "PBChapterRecordREQ"}) {
        SCOPED_TRACE(req);
        const std::vector<uint32_t>& sent = numbers[req];
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_NE(sent[0], 0u) << "a numbered request";
        EXPECT_EQ(sent[0], sent[1]) << "the resend keeps its number";
    }
}

}  // namespace
