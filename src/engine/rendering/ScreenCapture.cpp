/*
 * Reads the screen into an RGB texture, encodes it as PNG and writes it to disk, either at once or
 * after text that is still being typed out has settled. A deferred request joins a list that
 * EndOfFrame works through, and both routes end in Take, which calls CaptureScreenshot and hands
 * the result to the callback. The typers, the waiting requests and the picture folder with its
 * count sit in two function-local statics that start afresh when Generation::current() changes, so
 * they are reached through Typers() and Folder(). A deferred picture is taken only by a later
 * EndOfFrame call.
 */
#include "engine/rendering/ScreenCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Application.h"
#include "engine/base/Generation.h"
#include "engine/base/Time.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

struct CaptureFolder {
    int generation = -1;
    std::string folder;
    // NextPath raises this before using it, so 0 leads to a first number of 001.
    int count = 0;
};

CaptureFolder& Folder() {
    static CaptureFolder f;
    if (f.generation != Generation::current()) f = CaptureFolder{Generation::current(), {}, 0};
    return f;
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several underscores. "Level
// 1/a" gives "Level_1_a", an empty name gives "view", and ".x" gives "view.x", which keeps the
// result from starting with a dot.
std::string FilePart(const std::string& name) {
    std::string out;
    for (char ch : name) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                           ch == '_' || ch == '.';
        out += plain ? ch : '_';
    }
    return out.empty() || out[0] == '.' ? "view" + out : out;
}

// The file written whole, or false with the system's reason (a full disk, a missing folder, a
// folder, a name too long each say what they are); a file left half written is removed.
bool WritePicture(const std::string& path, const std::vector<uint8_t>& png, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the file cannot be written: " + std::string(std::strerror(errno));
        return false;
    }
    size_t done = 0;
    int failure = 0;
    // A write may accept only part of the buffer, so each round goes on from the bytes already
    // done; an interrupted call is simply repeated.
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    struct stat st {};
    // Asked while the descriptor is still open, because the answer is needed after the close to
    // decide on removal.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Closing can bring up a write error that was held back until then. An earlier failure keeps
    // its own reason.
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    if (failure == 0) return true;
    // Only a file of our own is removed: a device given as the path stays.
    if (regular) ::unlink(path.c_str());
    error = "the file cannot be written: " + std::string(std::strerror(failure));
    return false;
}

struct Waiting {
    std::string path;
    // From this frame on the picture is taken even if a line is still in part.
    int lastFrame = 0;
    ScreenCapture::Done done;
};

struct Typing {
    int generation = -1;
    std::vector<Ref<Behaviour>> typers;
    std::vector<Waiting> waiting;
};

Typing& Typers() {
    static Typing t;
    if (t.generation != Generation::current()) t = Typing{Generation::current(), {}, {}};
    return t;
}

void Take(const std::string& path, const ScreenCapture::Done& done) {
    std::string error;
    const bool ok = ScreenCapture::CaptureScreenshot(path, error);
    if (done) done(ok, error);
}

}  // namespace

void ScreenCapture::SetTyping(Behaviour* typer, bool typing) {
    if (!typer) return;
    std::vector<Ref<Behaviour>>& typers = Typers().typers;
    // Drops dead entries and the typer's own earlier entry in one pass, so marking twice leaves
    // one entry and unmarking is this step alone.
    std::erase_if(typers, [typer](const Ref<Behaviour>& t) { return !t || t.get() == typer; });
    if (typing) typers.emplace_back(typer);
}

bool ScreenCapture::AnyTyping() {
    for (const Ref<Behaviour>& t : Typers().typers)
        if (t && t->isActiveAndEnabled()) return true;
    return false;
}

bool ScreenCapture::IsTyping(const GameObject* object) {
    if (!object) return false;
    for (const Ref<Behaviour>& t : Typers().typers)
        if (t && t->gameObject() == object && t->isActiveAndEnabled()) return true;
    return false;
}

void ScreenCapture::CaptureWhenWhole(const std::string& path, int maxFrames, Done done) {
    // On this path `done` has already run when the call returns.
    if (maxFrames <= 0 || !AnyTyping()) {
        Take(path, done);
        return;
    }
    // Asked in frame 100 with maxFrames 30, the picture is taken at the end of frame 130 at the
    // latest.
    Typers().waiting.push_back({path, Time::frameCount() + maxFrames, std::move(done)});
}

void ScreenCapture::EndOfFrame() {
    Typing& t = Typers();
    if (t.waiting.empty()) return;
    const bool whole = !AnyTyping();
    const int frame = Time::frameCount();
    std::vector<Waiting> due, still;
    for (Waiting& w : t.waiting) (whole || frame >= w.lastFrame ? due : still).push_back(std::move(w));
    // The list is put back before any callback runs, so a new request is appended to it while the
    // loop below walks only `due`.
    t.waiting = std::move(still);
    // A `done` may ask for another picture: it waits for the next frame's end.
    for (const Waiting& w : due) Take(w.path, w.done);
}

void ScreenCapture::SetFolder(const std::string& folder) {
    Folder().folder = folder;
}

std::string ScreenCapture::NextPath(const std::string& name) {
    CaptureFolder& f = Folder();
    const std::string folder = f.folder.empty() ? Application::persistentDataPath() : f.folder;
    char number[16];
    // Pads to three digits and grows beyond them: 7 gives "007", 1000 gives "1000".
    std::snprintf(number, sizeof number, "%03d", ++f.count);
    return folder + "/" + number + "-" + FilePart(name) + ".png";
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, std::string& error) {
    const int width = Screen::width(), height = Screen::height();
    if (width <= 0 || height <= 0) {
        error = "the screen has no size";
        return false;
    }
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    // ReadPixels reads the active render texture if there is one, so it is set aside for the read
    // and put back before any later return.
    RenderTexture::SetActive(nullptr);
    auto picture = Texture2D::Create(width, height, TextureFormat::RGB24, false);
    picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    RenderTexture::SetActive(active);
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*picture);
    if (png.empty()) {
        error = "the picture could not be encoded";
        return false;
    }
    return WritePicture(path, png, error);
}

}  // namespace engine
