#include "features/debug/DebugConsoleInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/GameObject.h"
#include "features/debug/DebugCmdView.h"
#include "features/debug/DebugCommands.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr int kConsolePollMs = 50;
constexpr size_t kConsoleMaxLine = 64 * 1024;

// The reader thread: whole lines into the queue until the end of the input or a stop.
void DebugConsoleReadLoop(DebugConsoleInput::Shared& shared) {
    std::string partial;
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
        partial.append(buffer, static_cast<size_t>(got));
        size_t at;
        while ((at = partial.find('\n')) != std::string::npos) {
            std::string line = partial.substr(0, at);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            partial.erase(0, at + 1);
            std::lock_guard<std::mutex> guard(shared.lock);
            shared.lines.push_back(std::move(line));
        }
        // A line that never ends is cut rather than grown without bound.
        if (partial.size() > kConsoleMaxLine) partial.clear();
    }
    if (!partial.empty() && !shared.stop.load()) {
        std::lock_guard<std::mutex> guard(shared.lock);
        shared.lines.push_back(partial);
    }
    shared.ended = true;
}

}  // namespace

DebugConsoleInput::DebugConsoleInput(int fd) {
    mShared.fd = fd;
    HOTFIX_CTOR(DebugConsoleInput, 0, fd);
}

DebugConsoleInput::~DebugConsoleInput() { Stop(); }

void DebugConsoleInput::Start() {
    HOTFIX_VOID(DebugConsoleInput, Start, 0);
    if (mThread.joinable()) return;
    mShared.stop = false;
    mThread = std::thread(DebugConsoleReadLoop, std::ref(mShared));
}

void DebugConsoleInput::Stop() {
    HOTFIX_VOID(DebugConsoleInput, Stop, 0);
    mShared.stop = true;
    if (mThread.joinable()) mThread.join();
}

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

bool DebugConsoleInput::Pump() {
    HOTFIX_FN(DebugConsoleInput, Pump, 0);
    std::string line;
    {
        std::lock_guard<std::mutex> guard(mShared.lock);
        if (mShared.lines.empty()) return false;
        line = std::move(mShared.lines.front());
        mShared.lines.pop_front();
    }
    DebugCommands* logic = ConsoleLogic();
    if (!logic) {
        Log::LogError("console: no developer console to run \"" + line + "\"");
        return true;
    }
    logic->Execute(line);
    return true;
}

}  // namespace client
