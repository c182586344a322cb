#pragma once
// Console lines from a file descriptor (the developer client's standard input): a reader thread
// queues whole lines; each frame the main thread takes at most one and runs it through the
// console's executor, asking the view manager for the console at the first line. The end of the
// input stops only the reader; Stop (or destruction) ends the thread and joins it.
// Lines wait in the queue, in order, until the client can run them: its tables are loaded and it
// is past its launch, and a GM order waits for the game session while the player is not in yet
// or a connection is on its way. A line
// longer than MAX_LINE_BYTES is dropped whole, up to its newline; past MAX_QUEUED_LINES or
// MAX_QUEUED_BYTES of waiting text, further lines are dropped. Each drop is logged by the main
// thread.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/Hotfix.h"

namespace client {

class DebugCommands;

class DebugConsoleInput {
public:
    static constexpr size_t MAX_LINE_BYTES = 64 * 1024;
    static constexpr size_t MAX_QUEUED_LINES = 4096;
    static constexpr size_t MAX_QUEUED_BYTES = 1024 * 1024;

    explicit DebugConsoleInput(int fd);
    ~DebugConsoleInput();
    DebugConsoleInput(const DebugConsoleInput&) = delete;
    DebugConsoleInput& operator=(const DebugConsoleInput&) = delete;

    void Start();
    void Stop();
    // The main thread's step: runs one queued line, if any and the client can run it now; true
    // when one ran.
    bool Pump();
    // Whether the client can run console lines: its tables are loaded and its launch is over.
    static bool ClientReady();
    // The reader has seen the end of the input.
    bool InputEnded();
    size_t PendingCount();
    // The console's executor, made by the view manager when needed; none when it cannot be.
    static DebugCommands* ConsoleLogic();

    // What the reader thread shares with the main thread. The reader runs no patchable code.
    struct Shared {
        int fd = -1;
        std::atomic<bool> stop{false};
        std::atomic<bool> ended{false};
        std::mutex lock;
        std::deque<std::string> lines;  // guarded by lock
        size_t queuedBytes = 0;         // guarded by lock
        // Counted by the reader, logged by the main thread.
        std::atomic<uint64_t> longLines{0};
        std::atomic<uint64_t> overflowLines{0};
    };

private:
    void ReportDrops();

    Shared mShared;
    uint64_t mReportedLong = 0;
    uint64_t mReportedOverflow = 0;
    bool mHoldLogged = false;
    std::thread mThread;
};

}  // namespace client
