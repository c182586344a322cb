#pragma once
// Console lines from a file descriptor (the developer client's standard input): a reader thread
// queues whole lines; each frame the main thread takes at most one and runs it through the
// console's executor, asking the view manager for the console at the first line. The end of the
// input stops only the reader; Stop (or destruction) ends the thread and joins it.
#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/Hotfix.h"

namespace client {

class DebugCommands;

class DebugConsoleInput {
public:
    explicit DebugConsoleInput(int fd);
    ~DebugConsoleInput();
    DebugConsoleInput(const DebugConsoleInput&) = delete;
    DebugConsoleInput& operator=(const DebugConsoleInput&) = delete;

    void Start();
    void Stop();
    // The main thread's step: runs one queued line, if any; true when one ran.
    bool Pump();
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
    };

private:
    Shared mShared;
    std::thread mThread;
};

}  // namespace client
