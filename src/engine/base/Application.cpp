/*
 * Holds the process-wide settings behind Application, SystemInfo, Screen and QualitySettings in
 * one AppState, reached through A(), and serves packaged files through Resources. Most getters
 * simply return what a setter stored or the default. The opened URLs and the log handlers each
 * have their own mutex, and the main thread id and reachability are atomic; the other AppState
 * fields have no locking. The unload counter stands apart and is tied to the current Generation.
 */
#include "engine/base/Application.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/base/Generation.h"
#include "engine/base/Thread.h"

namespace engine {

namespace {

struct AppState {
    std::string persistent, packaged, temporary;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Stays 0 until SetMainThread runs; atomic because IsMainThread may be asked from other
    // threads.
    std::atomic<int> mainThread{0};
    std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
    bool runInBackground = false;
    std::mutex urlLock;
    std::vector<std::string> openedURLs;
    std::mutex hookLock;
    // Ordered by token, and tokens count up, so handlers are called in the order they were added.
    std::map<int, Application::LogHandler> hooks;
    int nextToken = 1;
    std::string deviceId = "desktop-0000000000000000";
    std::string deviceModel = "Desktop";
    int memoryMB = 4096;
    int graphicsMemoryMB = 1024;
    int sleepTimeout = 0;
    int width = 720, height = 1280;
    int defaultWidth = 720, defaultHeight = 1280;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int quality = 0;
};

// Never destroyed: every log line reads the main thread and the log's receivers here, and a static's
// destructor may log after the other statics are gone.
AppState& A() {
    // C++ runs this initialization once even when several threads arrive together, so the first
    // use may come from any thread.
    static AppState& a = *new AppState;
    return a;
}

}  // namespace

void Application::SetPaths(std::string persistent, std::string packaged, std::string temporary) {
    A().persistent = std::move(persistent);
    A().packaged = std::move(packaged);
    A().temporary = std::move(temporary);
}
// The path getters return references into the shared state, so a reference kept by a caller sees
// the strings change at the next SetPaths.
const std::string& Application::persistentDataPath() { return A().persistent; }
const std::string& Application::streamingAssetsPath() { return A().packaged; }
const std::string& Application::temporaryCachePath() { return A().temporary; }

RuntimePlatform Application::platform() { return A().platform; }
void Application::SetPlatform(RuntimePlatform platform) { A().platform = platform; }
bool Application::isEditor() {
    return A().platform == RuntimePlatform::WindowsEditor || A().platform == RuntimePlatform::OSXEditor;
}
NetworkReachability Application::internetReachability() { return A().reachability.load(); }
void Application::SetInternetReachability(NetworkReachability reachability) { A().reachability.store(reachability); }

bool Application::isMobilePlatform() {
    return A().platform == RuntimePlatform::Android || A().platform == RuntimePlatform::IPhonePlayer;
}

int Application::mainThreadId() { return A().mainThread.load(); }
bool Application::IsMainThread() { return CurrentThreadId() == A().mainThread.load(); }
// Must be called on the thread that is to count as main, since it records the caller's own id.
void Application::SetMainThread() { A().mainThread.store(CurrentThreadId()); }

bool Application::runInBackground() { return A().runInBackground; }
void Application::SetRunInBackground(bool value) { A().runInBackground = value; }

// Only records the address; no browser is started. Repeated addresses are kept, in call order.
void Application::OpenURL(const std::string& url) {
    std::lock_guard<std::mutex> guard(A().urlLock);
    A().openedURLs.push_back(url);
}

// Returns a copy made under the lock, so the caller can walk it while other threads add more.
std::vector<std::string> Application::openedURLs() {
    std::lock_guard<std::mutex> guard(A().urlLock);
    return A().openedURLs;
}

// The returned token is the only way to remove this handler; adding the same function twice gives
// two tokens and two calls per message.
int Application::AddLogMessageReceived(LogHandler handler) {
    std::lock_guard<std::mutex> guard(A().hookLock);
    int token = A().nextToken++;
    A().hooks.emplace(token, std::move(handler));
    return token;
}

// An unknown token is ignored. A RaiseLogMessage already under way has its own copies, so a
// handler may still be called once after its removal.
void Application::RemoveLogMessageReceived(int token) {
    std::lock_guard<std::mutex> guard(A().hookLock);
    A().hooks.erase(token);
}

int Application::logMessageReceivedCount() {
    std::lock_guard<std::mutex> guard(A().hookLock);
    return static_cast<int>(A().hooks.size());
}

void Application::RaiseLogMessage(const std::string& condition, const std::string& stackTrace, LogType type) {
    std::vector<LogHandler> handlers;
    {
        // The lock covers only the copying. The mutex is not recursive, so calling handlers while
        // holding it would deadlock as soon as one added or removed a handler or raised a message
        // itself.
        std::lock_guard<std::mutex> guard(A().hookLock);
        for (auto& [token, h] : A().hooks) handlers.push_back(h);
    }
    for (auto& h : handlers) h(condition, stackTrace, type);
}

const std::string& SystemInfo::deviceUniqueIdentifier() { return A().deviceId; }
const std::string& SystemInfo::deviceModel() { return A().deviceModel; }
int SystemInfo::systemMemorySize() { return A().memoryMB; }
void SystemInfo::Set(std::string uniqueIdentifier, std::string model, int memoryMB) {
    A().deviceId = std::move(uniqueIdentifier);
    A().deviceModel = std::move(model);
    A().memoryMB = memoryMB;
}

int SystemInfo::graphicsMemorySize() { return A().graphicsMemoryMB; }
void SystemInfo::SetGraphicsMemorySize(int memoryMB) { A().graphicsMemoryMB = memoryMB; }

int Screen::sleepTimeout() { return A().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { A().sleepTimeout = value; }
int Screen::width() { return A().width; }
int Screen::height() { return A().height; }
// Leaves the orientation and the default resolution as they are.
void Screen::SetResolution(int width, int height) {
    A().width = width;
    A().height = height;
}

namespace {
bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
}  // namespace

ScreenOrientation Screen::orientation() { return A().orientation; }
// Width and height swap only when turning between portrait and landscape: 720x1280 in Portrait
// becomes 1280x720 in LandscapeLeft, and going on to LandscapeRight keeps 1280x720. An orientation
// that is neither kind is stored without touching the size.
void Screen::SetOrientation(ScreenOrientation value) {
    ScreenOrientation old = A().orientation;
    if ((IsLandscape(old) && IsPortrait(value)) || (IsPortrait(old) && IsLandscape(value)))
        std::swap(A().width, A().height);
    A().orientation = value;
}
// Takes effect at the next Reset; the current size does not change.
void Screen::SetDefaultResolution(int width, int height) {
    A().defaultWidth = width;
    A().defaultHeight = height;
}
// Assigns the orientation directly, because SetOrientation could swap the default size just
// restored.
void Screen::Reset() {
    A().width = A().defaultWidth;
    A().height = A().defaultHeight;
    A().orientation = ScreenOrientation::Portrait;
}

int QualitySettings::GetQualityLevel() { return A().quality; }
void QualitySettings::SetQualityLevel(int level) { A().quality = level; }

// Looks below the packaged folder's Resources directory. On a false return the caller's bytes are
// untouched, as they are assigned only after the file has been opened and read.
bool Resources::LoadBytes(const std::string& path, std::string& bytes) {
    namespace fs = std::filesystem;
    if (A().packaged.empty() || path.empty()) return false;
    fs::path base = fs::path(A().packaged) / "Resources" / path;
    // Passing an error code makes these filesystem queries report failure through it instead of
    // throwing, so a missing path ends in false.
    std::error_code ec;
    fs::path dir = base.parent_path();
    // The whole last part of the path serves as the stem, even with a dot in it: "ui/icon.v2"
    // matches "icon.v2.png", since stem() drops only the final extension.
    std::string stem = base.filename().string();
    if (!fs::is_directory(dir, ec)) return false;
    // Exact name first, then the name with any one extension.
    fs::path found;
    if (fs::is_regular_file(base, ec)) {
        found = base;
    } else {
        // Does not descend into subdirectories. Directory order is unspecified, so among several
        // files with the same stem the first one met is taken.
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.is_regular_file(ec) && entry.path().stem().string() == stem) {
                found = entry.path();
                break;
            }
        }
    }
    if (found.empty()) return false;
    std::ifstream in(found, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    bytes = out.str();
    return true;
}

namespace {
std::atomic<int> gUnloadUnusedAssets{0};
int gUnloadGeneration = -1;
}  // namespace

void Resources::UnloadUnusedAssets() {
    // The count restarts lazily: the first call in a new generation clears what the former one
    // left, then counts itself as 1.
    if (gUnloadGeneration != Generation::current()) {
        gUnloadGeneration = Generation::current();
        gUnloadUnusedAssets = 0;
    }
    ++gUnloadUnusedAssets;
}

// A count from another generation reads as 0 and is not cleared here; that is left to the next
// UnloadUnusedAssets.
int Resources::unloadUnusedAssetsCount() { return gUnloadGeneration == Generation::current() ? gUnloadUnusedAssets.load() : 0; }

}  // namespace engine
