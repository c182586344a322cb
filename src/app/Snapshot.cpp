#include "app/Snapshot.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/rendering/ScreenCapture.h"
#include "engine/ui/DrawAudit.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace app {

namespace {

// A screen counts as settled when what the UI draws is unchanged this many frames in a row, a line
// being typed out left aside (its picture waits for the line to be whole)...
constexpr int kQuietFrames = 12;
// ... or, for one that never rests (a running clock, a spinning picture), this many frames after
// its view came on top.
constexpr int kMostFrames = 240;
// A settled picture waits for a line being typed out to be whole, at most this many frames.
constexpr int kTypingFrames = 240;

struct State {
    bool on = false;
    std::string folder;
    int written = 0;
    int failed = 0;
    std::string lastFailure;  // the reason of the latest write, when it failed
    std::vector<std::string> reasons;  // every reason a write failed for, in the order first met
    std::string lastTop;
    bool anyTop = false;
    bool pictured = true;  // the top view's settled picture is taken
    int framesOnTop = 0;
    int quiet = 0;
    uint64_t signature = 0;
};

State& S() {
    static State s;
    return s;
}

// The top view as the view manager counts it: built and wanted on screen; `waiting` when the
// waiting overlay is up over it.
bool TopView(std::string& name, bool& waiting) {
    waiting = false;
    if (!client::UIManager::HasInstance()) return false;
    client::UILogicView* view = client::UIManager::GetInstance()->GetTopShownView(&waiting);
    if (!view || !view->uiDialog()) return false;
    name = view->dlgName();
    return true;
}

// `whole`: once the lines being typed are whole (the last frame's picture is taken at once).
void Write(const std::string& view, const std::string& note, bool whole = true) {
    const std::string path = engine::ScreenCapture::NextPath(view);
    auto done = [path, note](bool ok, const std::string& error) {
        State& s = S();
        if (!ok) {
            ++s.failed;
            if (error != s.lastFailure)
                std::fprintf(stderr, "client: cannot write the snapshot %s: %s\n", path.c_str(), error.c_str());
            s.lastFailure = error;
            if (std::find(s.reasons.begin(), s.reasons.end(), error) == s.reasons.end()) s.reasons.push_back(error);
            return;
        }
        ++s.written;
        s.lastFailure.clear();
        std::printf("client: snapshot %s (%s)\n", path.c_str(), note.c_str());
        std::fflush(stdout);
    };
    engine::ScreenCapture::CaptureWhenWhole(path, whole ? kTypingFrames : 0, done);
}

}  // namespace

std::string SnapshotFolderFault(const std::string& folder) {
    if (folder.empty()) return "";
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return "it is a file, not a folder";
    fs::create_directories(folder, ec);
    if (ec) return "the folder cannot be made: " + ec.message();
    // A file made and removed at once: the one sure test of a folder that takes files (a folder
    // that is read-only, or on a read-only or foreign file system).
    std::string probe = (fs::path(folder) / ".snapshot-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::string("no file can be made in it: ") + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
}

void StartSnapshots(const std::string& folder) {
    State& s = S();
    s = State{};
    if (folder.empty()) return;
    engine::ScreenCapture::SetFolder(folder);
    s.folder = folder;
    s.on = true;
}

bool SnapshotsWritten() {
    const State& s = S();
    if (!s.on || s.failed == 0) return true;
    std::string why;
    for (const std::string& reason : s.reasons) why += (why.empty() ? "" : "; ") + reason;
    if (s.written > 0)
        std::fprintf(stderr, "client: %d of the %d snapshots could not be written into %s: %s\n", s.failed,
                     s.failed + s.written, s.folder.c_str(), why.c_str());
    else if (s.failed == 1)
        std::fprintf(stderr, "client: the snapshot could not be written into %s: %s\n", s.folder.c_str(), why.c_str());
    else
        std::fprintf(stderr, "client: none of the %d snapshots could be written into %s: %s\n", s.failed, s.folder.c_str(),
                     why.c_str());
    return false;
}

void SnapshotFrame(bool last) {
    State& s = S();
    if (!s.on) return;
    std::string top;
    bool waiting = false;
    const bool hasTop = TopView(top, waiting);
    if (hasTop && (!s.anyTop || top != s.lastTop)) {
        s.lastTop = top;
        s.anyTop = true;
        s.pictured = false;
        s.framesOnTop = 0;
        s.quiet = 0;
        s.signature = engine::DrawAudit::Signature(false);
        // Its first frame too, before its data may have come: named apart.
        if (!last) Write(top + ".first", "first frame", false);
    } else if (!s.pictured) {
        ++s.framesOnTop;
        const uint64_t now = engine::DrawAudit::Signature(false);
        s.quiet = now == s.signature && !waiting ? s.quiet + 1 : 0;
        s.signature = now;
        if (s.quiet >= kQuietFrames || s.framesOnTop >= kMostFrames) {
            s.pictured = true;
            if (!last)
                Write(s.lastTop, s.quiet >= kQuietFrames
                                     ? "settled after " + std::to_string(s.framesOnTop) + " frames"
                                     : "not settled in " + std::to_string(s.framesOnTop) + " frames");
        }
    }
    if (last) Write(s.anyTop ? s.lastTop : "none", "last frame", false);
}

}  // namespace app
