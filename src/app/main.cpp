// The client executable: builds the engine, starts the game and runs frames in real time until
// the frame limit or a stop signal.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Options.h"
#include "app/Snapshot.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "engine/base/Application.h"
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

// Text to standard output ("-") or into a file; `what` names it when the file cannot be written.
void WriteOut(const std::string& target, const std::string& text, const char* what) {
    if (target == "-") {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return;
    }
    std::ofstream out(target, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "client: cannot write %s to %s\n", what, target.c_str());
}

// What the views built, for a developer to read.
void DumpScene(const std::string& target) { WriteOut(target, engine::SceneDump::Text(), "the scene dump"); }

// The texts the screen shows and where, for a test or a developer to hold against the screen.
void DumpTexts(const std::string& target) {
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
    WriteOut(target, out, "the texts");
}
}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (!app::ParseOptions(argc, argv, options)) return 2;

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
        next += frameTime;
        std::this_thread::sleep_until(next);
    }
    // A run stopped by a signal still leaves a picture of where it was.
    if (gStop) app::SnapshotFrame(true);
#ifdef QVN_DEV_CONSOLE
    console.Stop();
#endif
    if (!options.dumpScene.empty()) DumpScene(options.dumpScene);
    if (!options.dumpTexts.empty()) DumpTexts(options.dumpTexts);
    engine::Engine::Quit();
    // Every object goes now, while the services its destruction calls on (schedulers, asset
    // stores, the log) still live; left to static destruction, their order is unspecified.
    engine::Engine::Reset(engine::ClockMode::Real);
    app::StopGame();
    return 0;
}
