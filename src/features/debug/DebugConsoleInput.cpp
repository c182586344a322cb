/*
 * Carries console lines from a file descriptor to the command executor without a read on the main
 * thread. The reader thread started by Start cuts the bytes into lines and appends them to a
 * bounded queue. Pump looks at the front line, decides whether it can run yet, then removes and
 * executes it. One mutex guards the queue and its byte count, while the stop and end flags and the
 * drop counters are atomics.
 */
#include "features/debug/DebugConsoleInput.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "config/TemplateManager.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/GameObject.h"
#include "features/debug/DebugCmdView.h"
#include "features/debug/DebugCommands.h"
#include "net/NetManager.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
// The reader rechecks its stop flag after each wait, so on a quiet descriptor Stop's join takes
// about this long at most.
constexpr int kConsolePollMs = 50;

// A whole line into the queue, or counted as dropped when the queue is full.
void DebugConsoleQueue(DebugConsoleInput::Shared& shared, std::string line) {
    std::lock_guard<std::mutex> guard(shared.lock);
    // Text may fill the byte limit exactly: sixteen waiting lines of 65536 bytes fit, and one more
    // byte is refused. Empty lines add no bytes, so only the line count bounds them.
    if (shared.lines.size() >= DebugConsoleInput::MAX_QUEUED_LINES ||
        shared.queuedBytes + line.size() > DebugConsoleInput::MAX_QUEUED_BYTES) {
        shared.overflowLines.fetch_add(1);
        return;
    }
    // The size is read before the move, which may leave the string empty.
    shared.queuedBytes += line.size();
    shared.lines.push_back(std::move(line));
}

// The reader thread: whole lines into the queue until the end of the input or a stop. A line
// that outgrows the limit is dropped with everything up to its newline.
void DebugConsoleReadLoop(DebugConsoleInput::Shared& shared) {
    std::string partial;
    bool dropping = false;
    char buffer[4096];
    while (!shared.stop.load()) {
        pollfd p{shared.fd, POLLIN, 0};
        int ready = ::poll(&p, 1, kConsolePollMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) continue;
        ssize_t got = ::read(shared.fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        const char* at = buffer;
        const char* end = buffer + got;
        while (at < end) {
            const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            const char* stop = newline ? newline : end;
            if (!dropping) {
                // An unfinished line carries over between reads: "ab" and then "c\n" queue "abc".
                // The size check after each append keeps the buffer within the line limit plus one
                // read of 4096 bytes.
                partial.append(at, static_cast<size_t>(stop - at));
                if (partial.size() > DebugConsoleInput::MAX_LINE_BYTES) {
                    dropping = true;
                    partial.clear();
                    partial.shrink_to_fit();
                    shared.longLines.fetch_add(1);
                }
            }
            if (!newline) break;
            if (!dropping) {
                if (!partial.empty() && partial.back() == '\r') partial.pop_back();
                DebugConsoleQueue(shared, std::move(partial));
                partial = std::string();
            }
            dropping = false;
            at = newline + 1;
        }
    }
    // A last line without a newline still counts at the end of the input, but is discarded on a
    // stop.
    if (!partial.empty() && !dropping && !shared.stop.load()) DebugConsoleQueue(shared, std::move(partial));
    shared.ended = true;
}

}  // namespace

DebugConsoleInput::DebugConsoleInput(int fd) {
    mShared.fd = fd;
    HOTFIX_CTOR(DebugConsoleInput, 0, fd);
}

// Destroying a joinable std::thread terminates the program, and the reader holds a reference to
// mShared, so it must be joined first.
DebugConsoleInput::~DebugConsoleInput() { Stop(); }

void DebugConsoleInput::Start() {
    HOTFIX_VOID(DebugConsoleInput, Start, 0);
    // The thread stays joinable after its loop ends by itself, so another Start does nothing until
    // Stop has joined it.
    if (mThread.joinable()) return;
    mShared.stop = false;
    mThread = std::thread(DebugConsoleReadLoop, std::ref(mShared));
}

void DebugConsoleInput::Stop() {
    HOTFIX_VOID(DebugConsoleInput, Stop, 0);
    mShared.stop = true;
    if (mThread.joinable()) mThread.join();
}

// True after any exit of the reader loop, a read error or a stop included. Lines may still be
// queued then, so check PendingCount as well before treating the input as finished.
bool DebugConsoleInput::InputEnded() {
    HOTFIX_FN(DebugConsoleInput, InputEnded, 0);
    return mShared.ended.load();
}

size_t DebugConsoleInput::PendingCount() {
    HOTFIX_FN(DebugConsoleInput, PendingCount, 0);
    std::lock_guard<std::mutex> guard(mShared.lock);
    return mShared.lines.size();
}

DebugCommands* DebugConsoleInput::ConsoleLogic() {
    HOTFIX_STATIC_FN(DebugConsoleInput, ConsoleLogic, 0);
    UIManager* ui = UIManager::GetInstance();
    if (!ui) return nullptr;
    ui->ShowGMView();
    engine::GameObject* console = engine::GameObject::Find("static_uidebugcmd", true);
    if (!console) return nullptr;
    DebugCmdView* view = console->GetComponent<DebugCmdView>();
    return view ? view->Logic() : nullptr;
}

bool DebugConsoleInput::ClientReady() {
    HOTFIX_STATIC_FN(DebugConsoleInput, ClientReady, 0);
    if (!TemplateManager::HasInstance()) return false;
    TemplateManager* tables = TemplateManager::GetInstance();
    // With no table registered, 0 files of 0 would pass the second test, so the zero case is
    // refused first.
    if (tables->GetRegisteredCount() == 0 || static_cast<size_t>(tables->GetFileCount()) < tables->GetRegisteredCount())
        return false;
    const EGAMESTATE state = GameStateManager::GetInstance()->GetCurrentStateType();
    return state != EGAMESTATE::LAUNCH && state != EGAMESTATE::EMPTY;
}

void DebugConsoleInput::ReportDrops() {
    HOTFIX_VOID(DebugConsoleInput, ReportDrops, 0);
    // The counters only grow, and each report logs the difference: 5 dropped with 3 already
    // reported logs 2. A single load means a drop counted meanwhile is left for the next report.
    const uint64_t longLines = mShared.longLines.load();
    if (longLines != mReportedLong) {
        Log::LogError("console: " + std::to_string(longLines - mReportedLong) + " line(s) longer than " +
                      std::to_string(MAX_LINE_BYTES) + " bytes dropped whole");
        mReportedLong = longLines;
    }
    const uint64_t overflow = mShared.overflowLines.load();
    if (overflow != mReportedOverflow) {
        Log::LogError("console: " + std::to_string(overflow - mReportedOverflow) + " line(s) dropped, the queue holds " +
                      std::to_string(MAX_QUEUED_LINES) + " lines or " + std::to_string(MAX_QUEUED_BYTES) + " bytes");
        mReportedOverflow = overflow;
    }
}

bool DebugConsoleInput::Pump() {
    HOTFIX_FN(DebugConsoleInput, Pump, 0);
    ReportDrops();
    if (!ClientReady()) return false;
    std::string line;
    {
        std::lock_guard<std::mutex> guard(mShared.lock);
        if (mShared.lines.empty()) return false;
        // Copied, not popped, so a line that must wait keeps its place, and the lines behind it
        // wait too.
        line = mShared.lines.front();
    }
    // A GM order waits for the session while the player is not in yet or a connection is on its
    // way; otherwise an order without a session runs, and is logged as not sent.
    const EGAMESTATE state = GameStateManager::GetInstance()->GetCurrentStateType();
    const bool playerIn = state == EGAMESTATE::LOBBY || state == EGAMESTATE::BATTLE || state == EGAMESTATE::TUTORIAL;
    const ENetState net = NetManager::HasInstance() ? NetManager::GetInstance()->GetNetState() : ENetState::None;
    const bool underway = net != ENetState::None && net != ENetState::Fail && net != ENetState::Run;
    // In LOBBY with the net state at Fail nothing is underway, so an order runs at once; in LOBBY
    // with a connection still being made it waits. Client commands are not held here.
    if ((!playerIn || underway) && !DebugCommands::IsConnected() && DebugCommands::IsServerOrder(line)) {
        if (!mHoldLogged) Log::LogWarning("console: GM orders wait for the connection to the game server");
        mHoldLogged = true;
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(mShared.lock);
        // The reader only appends at the back, so the front is still the line copied above.
        if (mShared.lines.empty()) return false;
        mShared.queuedBytes -= std::min(mShared.queuedBytes, mShared.lines.front().size());
        mShared.lines.pop_front();
    }
    // The lock is released by now, so the reader can go on queuing during a long command. The line
    // is already removed, so without an executor it is logged and lost, not retried.
    DebugCommands* logic = ConsoleLogic();
    if (!logic) {
        Log::LogError("console: no developer console to run \"" + line + "\"");
        return true;
    }
    logic->Execute(line);
    return true;
}

}  // namespace client
