// The client executable: builds the engine, starts the game and runs frames in real time until
// the frame limit or a stop signal.
#include <atomic>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Options.h"
#include "app/Snapshot.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "engine/base/FramePace.h"
#include "engine/base/Application.h"
#include "engine/rendering/TextureMemory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Text.h"
#ifdef QVN_DEV_CONSOLE
#include <unistd.h>

#include "features/debug/DebugConsoleInput.h"
#include "features/debug/DebugRegistration.h"
#endif

namespace {
std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

// Text to standard output ("-") or into a file; `what` names it when it cannot be written all
// (a full disk shows only as the buffered text is flushed): false then.
bool WriteOut(const std::string& target, const std::string& text, const char* what) {
    bool written;
    if (target == "-") {
        written = std::fputs(text.c_str(), stdout) >= 0;
        written = std::fflush(stdout) == 0 && written;
    } else {
        std::ofstream out(target, std::ios::binary);
        out << text;
        out.close();
        written = !out.fail();
    }
    if (!written) std::fprintf(stderr, "client: cannot write %s to %s\n", what, target.c_str());
    return written;
}

// The run's peak memory (resident, as the system counts it) and the most its textures' pixels
// held, at its end: what a memory budget is held against.
void ReportMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
    const double textures = static_cast<double>(engine::TextureMemory::peak()) / (1024.0 * 1024.0);
    std::printf("client: memory at its peak %.1f MB; textures held at most %.1f MB (budget %s)\n", peak, textures,
                engine::TextureMemory::Size(engine::TextureMemory::budget()).c_str());
    std::fflush(stdout);
}

// What the views built, for a developer to read.
bool DumpScene(const std::string& target) { return WriteOut(target, engine::SceneDump::Text(), "the scene dump"); }

// The texts the screen shows and where, for a test or a developer to hold against the screen.
bool DumpTexts(const std::string& target) {
    std::string out;
    for (const engine::CanvasDrawing::DrawnText& d : engine::CanvasDrawing::ScreenTexts()) {
        std::string path;
        for (const engine::Transform* t = d.text->transform(); t; t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        std::string text = d.text->text();
        for (size_t i = 0; (i = text.find('\n', i)) != std::string::npos; i += 2) text.replace(i, 1, "\\n");
        char box[96];
        std::snprintf(box, sizeof box, "%.1f %.1f %.1f %.1f ", d.rect.x, d.rect.y, d.rect.xMax(), d.rect.yMax());
        out += box + path + ": " + text + "\n";
    }
    return WriteOut(target, out, "the texts");
}
}  // namespace

int main(int argc, char** argv) {
    // Every line goes out as it is printed, into a pipe too (./dev's filter, a test reading the
    // answer to a console line while the client runs), not when a block fills.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    app::Options options;
    if (!app::ParseOptions(argc, argv, options)) return 2;
    // A run asked for pictures that it could not write is refused before it starts.
    if (const std::string fault = app::SnapshotFolderFault(options.snapshot); !fault.empty()) {
        std::fprintf(stderr, "client: cannot take snapshots into %s: %s\n", options.snapshot.c_str(), fault.c_str());
        return 1;
    }

    std::error_code ec;
    std::filesystem::create_directories(options.persistent, ec);
    std::filesystem::create_directories(options.temporary, ec);
    engine::Application::SetPaths(std::filesystem::absolute(options.persistent).string(),
                                  std::filesystem::absolute(options.packaged).string(),
                                  std::filesystem::absolute(options.temporary).string());
    engine::SystemInfo::Set(options.deviceId, options.deviceModel, options.memoryMB);
    engine::SystemInfo::SetGraphicsMemorySize(options.graphicsMemoryMB);
    engine::Engine::Reset(engine::ClockMode::Real);
    if (options.screenWidth > 0) engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    app::ApplySettings(options);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

#ifdef QVN_DEV_CONSOLE
    // A developer client: the console's views, and console lines typed on standard input.
    client::DebugRegistration::RegisterComponents();
    client::DebugConsoleInput console(STDIN_FILENO);
    console.Start();
#endif
    app::StartGame();
    app::StartSnapshots(options.snapshot);

    const auto frameTime = std::chrono::microseconds(1000000 / options.fps);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; !gStop && (options.frames == 0 || frame < options.frames); ++frame) {
        engine::Engine::Step(0);
#ifdef QVN_DEV_CONSOLE
        console.Pump();
#endif
        app::ReportState();
        app::SnapshotFrame(frame + 1 == options.frames);
        next = engine::NextFrameStart(next, frameTime, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }
    // A run stopped by a signal still leaves a picture of where it was.
    if (gStop) app::SnapshotFrame(true);
#ifdef QVN_DEV_CONSOLE
    console.Stop();
#endif
    // A dump that could not be written fails the run, after the teardown, as does a picture
    // asked for that could not be written.
    bool dumped = options.dumpScene.empty() || DumpScene(options.dumpScene);
    dumped = (options.dumpTexts.empty() || DumpTexts(options.dumpTexts)) && dumped;
    dumped = app::SnapshotsWritten() && dumped;
    ReportMemory();
    engine::Engine::Quit();
    // Every object goes now, while the services its destruction calls on (schedulers, asset
    // stores, the log) still live; left to static destruction, their order is unspecified.
    engine::Engine::Reset(engine::ClockMode::Real);
    app::StopGame();
    return dumped ? 0 : 1;
}
