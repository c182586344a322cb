#pragma once
// The network manager against the loopback servers, on a stepped clock: the engine is stepped in
// small increments while real time passes for the socket threads, every wait bounded.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/Envelope.h"
#include "net/NetManager.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace nettest {

// An envelope as the client sent it.
struct Sent {
    std::string proto;
    std::shared_ptr<tvrprotocol::PBNetMsg> env;
    uint32_t counter = 0;
};

class NetTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: the engine and the timers.
    static void OneFrame(float dt);
    // Steps frames of dt until pred holds or simSeconds of frame time have passed: for what the
    // client's own clock brings.
    bool StepUntil(const std::function<bool()>& pred, float simSeconds, float dt = 0.05f);
    // Steps frames until pred holds, under a wall cap of seconds: for what the server's thread or
    // a connect brings.
    bool StepUntilEvent(const std::function<bool()>& pred, float dt = 0.05f);
    void StepFor(float simSeconds, float dt = 0.05f);

    // Writes the package's settings with downloads (and so the version check) skipped or not.
    void SkipDownload(bool skip);
    // The session handlers that the common proxy registers in the game: handshake and heartbeat.
    void RegisterSessionHandlers();
    // Version check skipped, authentication answered with uid/sid, handshake accepted: the
    // machine ends in Connecting (a first login waits there for Run).
    void LoginToConnecting();
    // The loopback server as the one chosen server of the list, of the package's current mark.
    void ChooseLoopbackServer();
    void LoginToRun();

    // What the server received on the game connection, decoded.
    std::vector<Sent> SentFrames();
    std::vector<Sent> SentOf(const std::string& proto);
    // An envelope from the server to the latest game connection.
    bool ServerSend(const tvrprotocol::Message& record, uint32_t serverIndex = 0, uint32_t ack = 0,
                    int32_t errorCode = 0);
    // Steps frames until the client has handled everything the server sent so far: a neutral
    // probe (server index 0, acknowledging nothing) goes after it, and the connection keeps the
    // order. False when the probe did not come through in time.
    bool Settle();

    // The text of the one-button note that is open ("" when none) and its closing.
    std::string OkNoteText();
    bool CloseOkNote();
    std::string TwoButtonNoteText();
    bool ConsoleHas(const std::string& part);

    client::NetManager* mNet = nullptr;
    testsupport::LoopbackServer mServer;
    // Server behaviour, read on the server's thread.
    std::atomic<int> mHandshakeRet{0};
    std::atomic<bool> mAnswerHandshake{true};
    std::atomic<bool> mAnswerHeartbeat{true};
    std::atomic<uint32_t> mServerNow{1700000000};
    int mProbes = 0;
    int mHandshakes = 0;  // handshake answers the client handled
};

}  // namespace nettest
