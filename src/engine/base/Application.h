#pragma once
// Process-wide values the engine gives the game: folders, platform, main thread, the
// log-message hook, device values and a few display settings.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"

namespace engine {

class Object;
enum class AssetKind : int;

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, WindowsEditor, OSXEditor, OSXPlayer };

// How the device reaches the internet: not at all, over a carrier's data network (which may cost
// the player money), or over a local network (Wi-Fi, cable).
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // The persistent (writable) data folder, the packaged read-only data folder and the temporary
    // folder. Set from the command line or by a test; empty until set.
    static void SetPaths(std::string persistent, std::string packaged, std::string temporary);
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& temporaryCachePath();

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();

    static int mainThreadId();
    static bool IsMainThread();

    // Headless: a local network unless a test sets another; read from any thread.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static bool runInBackground();
    static void SetRunInBackground(bool value);

    // Opens an address in the system browser. Headless: the address is only remembered, in order.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> openedURLs();

    // Receives every console message raised on the main thread. Returns a token for removal.
    using LogHandler = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    static int AddLogMessageReceived(LogHandler handler);
    static void RemoveLogMessageReceived(int token);
    static int logMessageReceivedCount();

private:
    friend class Engine;
    friend class Debug;
    static void SetMainThread();
    static void RaiseLogMessage(const std::string& condition, const std::string& stackTrace, LogType type);
};

class SystemInfo {
public:
    static const std::string& deviceUniqueIdentifier();
    static const std::string& deviceModel();
    static int systemMemorySize();  // megabytes
    static void Set(std::string uniqueIdentifier, std::string model, int memoryMB);
    // Megabytes of graphics memory: a setting of the desktop build (it draws on no card of its
    // own), 1024 unless set.
    static int graphicsMemorySize();
    static void SetGraphicsMemorySize(int memoryMB);
};

// The physical screen's orientation (a headless screen starts in portrait and turns only when told).
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    // Turning between portrait and landscape swaps width and height, as a device's screen does.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    // The size an engine reset brings back: a portrait phone screen at the design's 9:16,
    // 720 × 1280, unless set.
    static void SetDefaultResolution(int width, int height);
    // Back to the default size, in portrait.
    static void Reset();
};

class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
};

// Packaged resources: files under <packaged>/Resources, named without their extension
// ("Configs/core_version" finds "Configs/core_version.txt"), and the assets built into the
// application, found by their resource path in the asset manifest (AssetManifest.h).
class Resources {
public:
    static bool LoadBytes(const std::string& path, std::string& bytes);
    // The built-in asset of that path ("UI/UIDebugCmd": a template's inert root), loaded once and
    // kept for the run; nullptr when the manifest has no such path or its file cannot be loaded.
    static Object* Load(const std::string& path);
    static Object* Load(const std::string& path, AssetKind kind);
    // Frees loaded assets that nothing references. Assets held by their loaders are freed when
    // released and built-in resources stay, so this only counts the requests
    // (unloadUnusedAssetsCount, since the last Engine::Reset).
    static void UnloadUnusedAssets();
    static int unloadUnusedAssetsCount();
};

}  // namespace engine
