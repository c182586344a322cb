#pragma once
// The client logged in to the loopback game server, as the feature tests that talk to a server
// start: up to the handshake, with the rest of the server's answers theirs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/ServerChoice.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "support/Journal.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "ui/framework/UIManager.h"

namespace testsupport {

// Steps the engine until pred holds or simSeconds of frame time have passed; true when it held.
using StepUntil = std::function<bool(const std::function<bool()>& pred, float simSeconds)>;

// A fresh client on the calling thread, as every fixture that talks to a server starts it: an
// empty journal, no player, this thread the main one, and every log level on the console, so that
// the tests see what the log would hold.
inline void StartClientOnThisThread() {
    Journal::Clear();
    client::GameCore::ClearUser();
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    client::Log::Init(engine::CurrentThreadId(), "", "", std::string(client::Constant::TrimChars), client::Log::EClientLogType::Log,
                      client::Log::EClientLogType::Log);
}

// A game connection's answers of a test that needs only the handshake accepted.
inline std::function<void(const GameFrame&)> HandshakeOnly(LoopbackServer& server) {
    return [&server](const GameFrame& frame) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (env.Ok() && env.value->proto == "PBHandshakeREQ") server.SendFrame(nettest::EnvelopeBytes(tvrprotocol::PBHandshakeACK()));
    };
}

// Whether the server received an envelope of proto on the game connection.
inline bool Received(LoopbackServer& server, const std::string& proto) {
    for (const auto& frame : server.GameFrames()) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (env.Ok() && env.value->proto == proto) return true;
    }
    return false;
}

// The package's settings with downloads skipped, the server as the one chosen, "bob" as the
// player, the authentication answered with uid-7 and sid-7 and every proxy registered; onFrame
// answers the game connection's frames, the handshake among them. Ends in Connecting, the
// handshake sent and its answer let in. Call under ASSERT_NO_FATAL_FAILURE.
inline void LoginToLoopback(const std::string& packaged, LoopbackServer& server,
                            std::function<void(const GameFrame&)> onFrame, const StepUntil& step) {
    const auto configs = std::filesystem::path(packaged) / "Resources" / "Configs";
    std::filesystem::create_directories(configs);
    std::ofstream(configs / "pack_cfg.txt") << "language_type = English\r\nis_enable_gm = false\r\nis_skip_download = true";
    client::GameCore::InitPackCfg();
    ChooseLocalServer(server.authPort(), server.gamePort());
    client::GameCore::SetUserName("bob");
    server.OnAuthRequest([](const std::string&) { return std::vector<AuthReply>{{"0,uid-7,sid-7\n"}}; });
    server.OnGameFrame(std::move(onFrame));
    client::NetManager* net = client::NetManager::GetInstance();
    net->Init();
    step([] { return false; }, 0.1f);
    client::MsgProxyManager::Register();
    net->Login();
    // The connect runs on a thread of its own and the handshake reaches the server's: each is an
    // event, stepped for in the fixture's frames under the wall cap (a bound of simulated seconds
    // passes in a few milliseconds of a loaded machine).
    const auto event = [&step](const std::function<bool()>& pred) {
        const auto deadline = std::chrono::steady_clock::now() + kEventWallCap;
        while (!step(pred, 0.5f))
            if (std::chrono::steady_clock::now() >= deadline) return false;
        return true;
    };
    ASSERT_TRUE(event([&] { return net->GetNetState() == client::ENetState::Connecting; }));
    ASSERT_TRUE(event([&] { return Received(server, "PBHandshakeREQ"); }));
    step([] { return false; }, 0.2f);
}

// The requests of proto the server received on the game connection, decoded.
template <class T>
std::vector<std::shared_ptr<T>> SentOf(LoopbackServer& server, const std::string& proto) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& frame : server.GameFrames()) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (!env.Ok() || env.value->proto != proto || !env.value->payload) continue;
        if (auto r = tvrprotocol::Decode<T>(*env.value->payload); r.Ok()) out.push_back(r.value);
    }
    return out;
}

// The same, for the request type's own name.
template <class T>
std::vector<std::shared_ptr<T>> SentOf(LoopbackServer& server) {
    return SentOf<T>(server, std::string(T::kWireName));
}

// Fences the requests the client has queued: a heartbeat queued after them, and frames that move
// no clock until the server has it. The connection keeps their order, so once it has come, so has
// every request queued before it, and one not there by then was never sent; a busy machine may
// hold a written request back for long, which no count of frames waits out. False if it never came.
inline bool FenceRequests(LoopbackServer& server) {
    const auto beats = [&server] {
        size_t n = 0;
        for (const auto& frame : server.GameFrames()) {
            auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
            if (env.Ok() && env.value->proto == "PBHeartBeatREQ") ++n;
        }
        return n;
    };
    const size_t before = beats();
    client::NetManager::GetInstance()->SendMsg(std::make_shared<tvrprotocol::PBHeartBeatREQ>());
    return StepUntilEvent([](float dt) { engine::Engine::Step(dt); }, [&] { return beats() > before; }, kEventWallCap, 0.0f);
}

// The server's side of a feature test: the handshake accepted, and replies a test scripts by
// request name, each sent whenever that request comes in. Answer runs on the server's thread.
class ScriptedReplies {
public:
    // The request's name; empty for a frame that is no envelope.
    static std::string ProtoOf(const GameFrame& frame) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        return env.Ok() ? env.value->proto.value_or("") : std::string();
    }
    // Sends the scripted replies of the frame's request; the handshake is answered, true then.
    bool Answer(LoopbackServer& server, const std::string& proto) {
        if (proto == "PBHandshakeREQ") {
            server.SendFrame(nettest::EnvelopeBytes(tvrprotocol::PBHandshakeACK()));
            return true;
        }
        std::lock_guard<std::mutex> lock(mLock);
        for (const auto& [name, reply] : mReplies)
            if (name == proto) server.SendFrame(reply);
        return false;
    }
    template <class T>
    void Add(const std::string& request, const T& reply) {
        std::lock_guard<std::mutex> lock(mLock);
        mReplies.emplace_back(request, nettest::EnvelopeBytes(reply));
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mLock);
        mReplies.clear();
    }

private:
    std::mutex mLock;
    std::vector<std::pair<std::string, Bytes>> mReplies;
};

// Frames of 0.05 s with the timers, each followed by a millisecond for the server's thread, until
// pred holds or simSeconds of frame time have passed (at most the wall cap); true when it held.
// (Frame time is summed as the fixtures always did, which their timings are written against.)
inline bool StepWithTimers(const std::function<bool()>& pred, float simSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + kEventWallCap;
    for (float t = 0; t < simSeconds && std::chrono::steady_clock::now() < deadline; t += 0.05f) {
        if (pred()) return true;
        engine::Engine::Step(0.05f);
        client::TimerManager::GetInstance()->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

// A fixture's talk with its loopback server, for fixtures that mix it in: the handshake and the
// replies scripted by request name, pushes handled once the frames carried them through, stepping
// with the timers, and the requests sent, decoded.
class LoopbackTalk {
protected:
    void Answer(const GameFrame& frame) { mReplies.Answer(mServer, ScriptedReplies::ProtoOf(frame)); }
    template <class T>
    void ReplyTo(const std::string& request, const T& reply) {
        mReplies.Add(request, reply);
    }
    // Pushes the record, numbered as the server numbers its pushes, and waits in frames that move
    // no clock until the client has taken its number (its handler has run), however long a busy
    // machine holds it back; then steps the 0.3 s of frames the tests' timings are written against.
    template <class T>
    void Push(const T& record) {
        client::NetManager* net = client::NetManager::GetInstance();
        const uint32_t index = net->GetMsgServerIndex() + 1;
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(record, index)));
        const auto still = [](float dt) {
            engine::Engine::Step(dt);
            client::TimerManager::GetInstance()->Update();
        };
        ASSERT_TRUE(StepUntilEvent(still, [net, index] { return net->GetMsgServerIndex() >= index; }, kEventWallCap, 0.0f))
            << record.WireName() << " was not handled";
        Wait(0.3f);
    }
    bool Wait(const std::function<bool()>& pred, float simSeconds) { return StepWithTimers(pred, simSeconds); }
    void Wait(float simSeconds) { Wait([] { return false; }, simSeconds); }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent(const std::string& proto) {
        return SentOf<T>(mServer, proto);
    }
    // Waits a little for requests of that name; the ones sent, all of them: a fence follows. A
    // request the client has written may still be on its way through a busy machine: it is waited
    // for without moving the clock on.
    template <class T>
    std::vector<std::shared_ptr<T>> WaitSent(const std::string& proto, size_t count = 1) {
        Wait([&] { return Sent<T>(proto).size() >= count; }, 2);
        WaitUntil([&] { return Sent<T>(proto).size() >= count; }, std::chrono::milliseconds(5000));
        Wait(0.1f);
        EXPECT_TRUE(FenceRequests(mServer));
        return Sent<T>(proto);
    }
    // What the server has of the requests queued so far, whole: nothing of them is on its way.
    void Fence() { ASSERT_TRUE(FenceRequests(mServer)) << "a request queued after them never came"; }

    LoopbackServer mServer;
    ScriptedReplies mReplies;
};

// Undoes a loopback login: the server's handlers, the proxies, the models and the player. With
// `viewsAndTables`, for fixtures that started them themselves, the view manager is finished and
// the tables and texts are dropped too. The fixture's engine tear-down follows.
inline void LeaveLoopback(LoopbackServer& server, bool viewsAndTables) {
    server.OnGameFrame({});
    server.OnAuthRequest({});
    client::MsgProxyManager::UnRegister();
    if (viewsAndTables) client::UIManager::GetInstance()->Final();
    client::ModelManager::ClearAll();
    client::GameCore::ClearUser();
    if (!viewsAndTables) return;
    TemplateManager::DeleteSelf();
    TextManager::DeleteSelf();
}

}  // namespace testsupport
