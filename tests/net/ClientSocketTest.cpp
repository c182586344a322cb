#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/GameCore.h"
#include "engine/Engine.h"
#include "net/ClientSocket.h"
#include "net/Envelope.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using client::ClientSocket;
using testsupport::Bytes;
using testsupport::LoopbackServer;

bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 10s) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (pred()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return pred();
}

using nettest::RawEnvelope;

std::shared_ptr<client::CMsgInfo> Info(std::shared_ptr<tvrprotocol::Message> record, uint32_t clientIndex = 0) {
    auto info = std::make_shared<client::CMsgInfo>();
    info->mProtocol = std::move(record);
    info->mMsgClientIndex = clientIndex;
    return info;
}

// A record type outside the protocol's type table: it cannot be encoded.
struct UnknownRecord : tvrprotocol::PBHeartBeatREQ {};

class ClientSocketTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::GameCore::SetUID("abcde");
    }
    void TearDown() override {
        client::GameCore::SetUID("");
        EngineTest::TearDown();
    }

    // A game socket connected to the server, its connect completed.
    std::unique_ptr<ClientSocket> Connected(uint16_t port) {
        auto socket = std::make_unique<ClientSocket>("Client");
        auto done = std::make_shared<std::atomic<int>>(-1);
        EXPECT_TRUE(socket->ConnectAsync("127.0.0.1", client::AddressFamily::InterNetwork, port,
                                         [done](bool ok) { done->store(ok ? 1 : 0); }));
        EXPECT_TRUE(WaitUntil([&] { return done->load() >= 0; }));
        EXPECT_EQ(done->load(), 1);
        return socket;
    }
    // Runs updates until `count` envelopes arrived (or the time is up); gives them.
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> Receive(ClientSocket& s, size_t count) {
        std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> got;
        WaitUntil([&] {
            s.Update();
            for (auto& m : s.TakeReceived()) got.push_back(m);
            return got.size() >= count;
        });
        return got;
    }

    LoopbackServer mServer;
};

TEST_F(ClientSocketTest, OutgoingFramesCarryLengthAndAProcessWideCounter) {
    const uint32_t before = client::ClientSocket::GetSession();  // earlier tests in this process
    auto first = Connected(mServer.gamePort());
    first->Send(Info(std::make_shared<tvrprotocol::PBHeartBeatREQ>()));
    auto order = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    order->order = std::string(100, 'x');
    first->Send(Info(order, 7));
    first->Update();
    ASSERT_TRUE(mServer.WaitGameFrames(2));
    first->Shutdown();

    auto second = Connected(mServer.gamePort());
    second->Send(Info(std::make_shared<tvrprotocol::PBHeartBeatREQ>()));
    second->Update();
    ASSERT_TRUE(mServer.WaitGameFrames(3));

    auto frames = mServer.GameFrames();
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].length, frames[i].body.size() + 4);
        EXPECT_EQ(frames[i].counter, before + i + 1) << "counter goes on across connections";
    }
    EXPECT_EQ(client::ClientSocket::GetSession(), before + 3);

    // The heartbeat envelope, byte for byte: header with the user id only, the type name, and
    // the present empty payload.
    Bytes heartbeat{0x0A, 0x07, 0x0A, 0x05, 'a', 'b', 'c', 'd', 'e', 0x12, 0x0E};
    for (char c : std::string("PBHeartBeatREQ")) heartbeat.push_back(static_cast<uint8_t>(c));
    heartbeat.push_back(0x1A);
    heartbeat.push_back(0x00);
    EXPECT_EQ(frames[0].body, heartbeat);

    auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frames[1].body);
    ASSERT_TRUE(env.Ok());
    EXPECT_EQ(env.value->proto, "PBGMOrderREQ");
    EXPECT_EQ(env.value->head->client_msg_index, 7u);
    auto decoded = tvrprotocol::Decode<tvrprotocol::PBGMOrderREQ>(*env.value->payload);
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.value->order, std::string(100, 'x'));
}

TEST_F(ClientSocketTest, AMessageThatCannotBeFramedIsDroppedAloneWithItsLog) {
    const uint32_t before = client::ClientSocket::GetSession();
    auto socket = Connected(mServer.gamePort());
    auto tooLong = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    tooLong->order = std::string(70000, 'y');
    socket->Send(Info(std::make_shared<UnknownRecord>()));
    socket->Send(Info(tooLong));
    auto last = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    last->order = "after";
    socket->Send(Info(last));
    socket->Update();
    ASSERT_TRUE(mServer.WaitGameFrames(1));
    std::this_thread::sleep_for(50ms);
    auto frames = mServer.GameFrames();
    ASSERT_EQ(frames.size(), 1u);
    auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frames[0].body);
    ASSERT_TRUE(env.Ok());
    EXPECT_EQ(env.value->proto, "PBGMOrderREQ");
    EXPECT_EQ(frames[0].counter, before + 1) << "no counter is spent on a dropped message";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "===ClientSocket:UpdateSendBuffer error, bytesPayload is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBGMOrderREQ is too long for a frame: "), 1);
}

TEST_F(ClientSocketTest, IncomingFramesWholeJoinedAndSplit) {
    auto socket = Connected(mServer.gamePort());
    ASSERT_TRUE(mServer.WaitGameConnections(1));
    const Bytes a = RawEnvelope("PBHeartBeatACK", {0x08, 0x01}, 1);
    const Bytes b = RawEnvelope("PBInitEndNOTIFY", {}, 2);

    // One frame, with its trailer of five bytes that mean nothing here.
    ASSERT_TRUE(mServer.SendFrame(a, Bytes{1, 2, 3, 4, 5}));
    auto got = Receive(*socket, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->proto, "PBHeartBeatACK");
    EXPECT_EQ(*got[0]->payload, (Bytes{0x08, 0x01}));

    // Two frames in one write: both in the same update, in order.
    Bytes two = LoopbackServer::ServerFrame(a);
    Bytes fb = LoopbackServer::ServerFrame(b);
    two.insert(two.end(), fb.begin(), fb.end());
    ASSERT_TRUE(mServer.SendRaw(two));
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> both;
    ASSERT_TRUE(WaitUntil([&] {
        socket->Update();
        both = socket->TakeReceived();
        return !both.empty();
    }));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->head->server_msg_index, 1u);
    EXPECT_EQ(both[1]->proto, "PBInitEndNOTIFY");

    // One frame over three writes: nothing until the last piece is in.
    Bytes whole = LoopbackServer::ServerFrame(b);
    ASSERT_TRUE(mServer.SendRaw(Bytes(whole.begin(), whole.begin() + 2)));  // the length alone
    std::this_thread::sleep_for(30ms);
    socket->Update();
    ASSERT_TRUE(mServer.SendRaw(Bytes(whole.begin() + 2, whole.begin() + 6)));
    std::this_thread::sleep_for(30ms);
    socket->Update();
    EXPECT_TRUE(socket->TakeReceived().empty());
    ASSERT_TRUE(mServer.SendRaw(Bytes(whole.begin() + 6, whole.end())));
    got = Receive(*socket, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->proto, "PBInitEndNOTIFY");
}

TEST_F(ClientSocketTest, ShortAndUndecodableFramesAreLoggedAndSkipped) {
    auto socket = Connected(mServer.gamePort());
    ASSERT_TRUE(mServer.WaitGameConnections(1));
    Bytes stream;
    for (int c = 0; c <= 5; ++c) {  // lengths 0 to 5: nothing to decode
        stream.push_back(0);
        stream.push_back(static_cast<uint8_t>(c));
        stream.insert(stream.end(), static_cast<size_t>(c), 0xEE);
    }
    Bytes bad = LoopbackServer::ServerFrame(Bytes{0x0A, 0x7F, 0x01});  // a header running past the end
    stream.insert(stream.end(), bad.begin(), bad.end());
    Bytes good = LoopbackServer::ServerFrame(RawEnvelope("PBDevNOTIFY", {}));
    stream.insert(stream.end(), good.begin(), good.end());
    ASSERT_TRUE(mServer.SendRaw(stream));
    auto got = Receive(*socket, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->proto, "PBDevNOTIFY");
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "===ClientSocket:Receive error, protocol size is too short: " +
                                                          std::to_string(c) + "<=5"),
                  1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "===ClientSocket:Receive error, Failed to deserialize tvrprotocol.NetMsg: 8"), 1);
    EXPECT_TRUE(socket->IsConnected());
}

TEST_F(ClientSocketTest, ServerClosingLeavesTheSocketShutDown) {
    auto socket = Connected(mServer.gamePort());
    ASSERT_TRUE(mServer.WaitGameConnections(1));
    mServer.CloseGame();
    ASSERT_TRUE(WaitUntil([&] {
        socket->Update();
        return socket->IsShutdown();
    }));
    EXPECT_FALSE(socket->IsConnected());
    socket->Send(Info(std::make_shared<tvrprotocol::PBHeartBeatREQ>()));
    socket->Update();  // a shut socket does nothing
    EXPECT_EQ(socket->Send(Bytes{1, 2, 3}), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ClientSocket:Send error, mSocket is not ready!"), 1);
}

TEST_F(ClientSocketTest, ShutdownBeforeTheConnectCompletesCallsNothing) {
    ClientSocket socket("Client");
    std::atomic<int> calls{0};
    ASSERT_TRUE(socket.ConnectAsync("127.0.0.1", client::AddressFamily::InterNetwork, mServer.gamePort(),
                                    [&](bool) { ++calls; }));
    socket.Shutdown();
    // A loopback connect can complete before Shutdown runs; what matters is that none is
    // reported after it.
    const int atShutdown = calls.load();
    std::this_thread::sleep_for(200ms);
    socket.Update();
    EXPECT_EQ(calls.load(), atShutdown);
    EXPECT_FALSE(socket.IsConnected());

    // A refused connect reports false; a malformed address fails at once without a callback.
    mServer.RefuseGame();
    ClientSocket refused("Client");
    std::atomic<int> result{-1};
    ASSERT_TRUE(refused.ConnectAsync("127.0.0.1", client::AddressFamily::InterNetwork, mServer.gamePort(),
                                     [&](bool ok) { result = ok ? 1 : 0; }));
    EXPECT_TRUE(WaitUntil([&] { return result.load() >= 0; }));
    EXPECT_EQ(result.load(), 0);
    ClientSocket malformed("Client");
    EXPECT_FALSE(malformed.ConnectAsync("not an address", client::AddressFamily::InterNetwork, 1, [&](bool) { ++calls; }));
    EXPECT_EQ(calls.load(), atShutdown);
}

TEST_F(ClientSocketTest, AuthenticationLineGoesOutRawAndOneReadComesBack) {
    mServer.OnAuthRequest([](const std::string& req) {
        return std::vector<testsupport::AuthReply>{{"0," + req + ",sid\n"}};
    });
    ClientSocket auth("Auth");
    EXPECT_EQ(auth.Send(Bytes{'x'}), 0) << "still connecting";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ClientSocket:Send error, mSocket is not ready!"), 1);
    std::atomic<int> sent{-1};
    // Written on the connect thread, read here: under a lock.
    std::mutex lineLock;
    std::string line;
    auto readLine = [&] {
        std::lock_guard<std::mutex> guard(lineLock);
        return line;
    };
    // The whole exchange runs on the connect thread, inside the completion.
    ASSERT_TRUE(auth.ConnectAsync("127.0.0.1", client::AddressFamily::InterNetwork, mServer.authPort(), [&](bool ok) {
        if (!ok) return;
        std::string text = "hello\n";
        sent = auth.Send(Bytes(text.begin(), text.end()));
        std::string got = auth.ReceiveLine();
        std::lock_guard<std::mutex> guard(lineLock);
        line = got;
    }));
    ASSERT_TRUE(WaitUntil([&] { return !readLine().empty(); }, 5s));
    EXPECT_EQ(sent.load(), 6);
    EXPECT_EQ(readLine(), "0,hello,sid\n");
    EXPECT_EQ(auth.Send(Bytes{}, 0, 0), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ClientSocket:Send error, invalid parameters!"), 1);
}

TEST_F(ClientSocketTest, AReadWaitingForALineEndsAtShutdown) {
    ClientSocket auth("Auth");
    std::atomic<bool> returned{false};
    ASSERT_TRUE(auth.ConnectAsync("127.0.0.1", client::AddressFamily::InterNetwork, mServer.authPort(), [&](bool ok) {
        if (ok) auth.ReceiveLine();  // the server answers nothing
        returned = true;
    }));
    std::this_thread::sleep_for(100ms);
    auto start = std::chrono::steady_clock::now();
    auth.Shutdown();  // waits for the completion, which gives up its read at once
    EXPECT_TRUE(returned.load());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// ------------------------------------------------------------------ a server that stops reading

class StalledServerTest : public ClientSocketTest {
protected:
    // Far more than the connection's buffers hold once the server reads nothing.
    void QueueMore(ClientSocket& s, int count) {
        auto big = std::make_shared<tvrprotocol::PBGMOrderREQ>();
        big->order = std::string(60000, 'z');
        for (int i = 0; i < count; ++i) s.Send(Info(big));
    }
    // One update, then `seconds` of the engine's real clock; the wall time of the update.
    std::chrono::steady_clock::duration UpdateAndAdvance(ClientSocket& s, float seconds) {
        auto start = std::chrono::steady_clock::now();
        s.Update();
        auto took = std::chrono::steady_clock::now() - start;
        engine::Engine::AdvanceRealTime(seconds);
        return took;
    }
};

TEST_F(StalledServerTest, UpdatesNeverWaitAndTheConnectionIsGivenUpAfterTheSendTimeOut) {
    auto socket = Connected(mServer.gamePort());
    ASSERT_TRUE(mServer.WaitGameConnections(1));
    mServer.StopReadingGame();
    QueueMore(*socket, 150);
    const float timeout = ClientSocket::SOCKET_TIMEOUT_MS / 1000.0f;
    const float dt = 0.1f;
    std::chrono::steady_clock::duration slowest{};
    int updates = 0;
    int32_t lastWaiting = -1;
    int lastChange = 0;  // the update at which the waiting bytes last changed
    while (!socket->IsShutdown() && updates < 400) {
        slowest = std::max(slowest, UpdateAndAdvance(*socket, dt));
        ++updates;
        if (socket->GetSendWaiting() != lastWaiting) {
            lastWaiting = socket->GetSendWaiting();
            lastChange = updates;
        }
    }
    // A blocking send would have held one update for the whole time-out.
    EXPECT_LT(slowest, 2s);
    ASSERT_TRUE(socket->IsShutdown());
    EXPECT_GT(lastWaiting, 0) << "bytes were waiting";
    // Given up once the waiting bytes had not moved for the time-out (the kernel's buffers may
    // take a last few bytes a while after they first fill), counted in updates of dt.
    EXPECT_NEAR((updates - lastChange) * dt, timeout, 2 * dt);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "=== ClientSocket:Send error, Client: nothing could be sent for 10000 ms, the connection is given up"),
              1);
    EXPECT_TRUE(socket->TakeSendTimeout());
    EXPECT_FALSE(socket->TakeSendTimeout()) << "reported once";
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(StalledServerTest, WaitingBytesThatMoveAgainAreNotGivenUp) {
    auto socket = Connected(mServer.gamePort());
    ASSERT_TRUE(mServer.WaitGameConnections(1));
    mServer.StopReadingGame();
    QueueMore(*socket, 150);
    for (int i = 0; i < 80; ++i) UpdateAndAdvance(*socket, 0.1f);  // 8 s without progress
    ASSERT_GT(socket->GetSendWaiting(), 0);
    mServer.ResumeReadingGame();
    // A slow reader: everything goes out in the end, however long it takes, as long as it moves.
    ASSERT_TRUE(WaitUntil(
        [&] {
            UpdateAndAdvance(*socket, 0.001f);
            return socket->GetSendWaiting() == 0 && mServer.GameFrames().size() >= 150;
        },
        30s));
    EXPECT_FALSE(socket->IsShutdown());
    EXPECT_FALSE(socket->TakeSendTimeout());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "nothing could be sent"), 0);
}

}  // namespace
