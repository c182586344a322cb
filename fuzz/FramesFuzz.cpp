// Hostile byte streams through the game socket's frame cutter. The first byte chooses how the
// stream is split into reads, so frames are cut across every kind of boundary, and the ring
// buffer wraps as the stream goes on. Every envelope handed out must encode again.

#include <cstddef>
#include <cstdint>

#include "core/Log.h"
#include "engine/base/Debug.h"
#include "engine/base/Thread.h"
#include "net/ClientSocket.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetSink([](engine::LogType, const std::string&, const engine::Object*) {});
        // This thread is the main thread: log lines are not queued for another thread.
        client::Log::Init(engine::CurrentThreadId(), "", "", " ", client::Log::EClientLogType::Error,
                          client::Log::EClientLogType::Error);
        return true;
    }();
    (void)quiet;
    if (size < 1) return 0;
    const size_t piece = 1 + data[0];
    client::ClientSocket socket("Client");
    for (size_t at = 1; at < size; at += piece) {
        size_t n = size - at < piece ? size - at : piece;
        socket.FeedReceived(data + at, static_cast<int32_t>(n));
        for (const auto& msg : socket.TakeReceived()) {
            if (!msg) __builtin_trap();
            if (!tvrprotocol::Encode(*msg).Ok()) __builtin_trap();
        }
    }
    return 0;
}
