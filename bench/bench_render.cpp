// The screen's drawing: a frame step of the login screen that nobody reads costs what it costs
// without the renderer (the ratio of the two in the same run, expected at most 1.02), one frame of
// it drawn at 1280 x 720, and one frame of the lobby (its view over the room scene, seen through
// the UI camera and the room camera, the UI scaled from the 1080 x 1920 design) drawn at the phone's
// 720 x 1280 and at 1080 x 1920, with the same ratio for a lobby frame that nobody reads; and the
// digest of what the lobby's screen paints (what a driver waiting for a screen to settle reads every
// frame) against the frame step and against the drawing of its screen, in the same run.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <time.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAudit.h"

namespace {

// A file of the sample package without the components of the game's own types, which this
// program does not link: they draw nothing, and the engine's own components stay.
std::string EngineOnly(const std::string& file) {
    std::ifstream in(std::string(QVN_SOURCE_DIR) + "/data/Assets/" + file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return {};
    auto strip = [](auto&& self, nlohmann::json& node) -> void {
        if (node.contains("components")) {
            nlohmann::json kept = nlohmann::json::array();
            for (auto& c : node["components"])
                if (engine::ComponentFactory::Find(c.value("type", "")) != nullptr) kept.push_back(c);
            node["components"] = kept;
        }
        if (node.contains("children"))
            for (auto& child : node["children"]) self(self, child);
        if (node.contains("roots"))
            for (auto& root : node["roots"]) self(self, root);
    };
    strip(strip, doc);
    return doc.dump();
}

// A fresh engine on the sample package: its templates name their pictures by the package's asset
// manifest, read from the packaged folder.
void UsePackage() {
    engine::Debug::SetSink([](engine::LogType, const std::string&, const engine::Object*) {});
    const std::string temp = std::filesystem::temp_directory_path().string();
    engine::Application::SetPaths(temp, std::string(QVN_SOURCE_DIR) + "/data", temp);
    engine::Engine::Reset(engine::ClockMode::Manual);
}

// A fresh engine showing the sample package's login screen on an overlay canvas, on the
// 1280 x 720 screen of the first figures.
bool ShowLoginScreen() {
    UsePackage();
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject* tmpl = engine::Template::LoadText(EngineOnly("ui/ui_login.json"), "ui_login");
    if (!tmpl) return false;
    engine::GameObject* view = engine::Instantiate(tmpl);
    view->AddComponent<engine::Canvas>();
    engine::Engine::Step(1.0f / 30);
    return true;
}

// A fresh engine on a w x h screen showing the lobby: the start scene's UI root (its canvas seen
// through the UI camera, scaled to the screen), the lobby view under it and the room scene.
bool ShowLobby(int width, int height) {
    UsePackage();
    engine::Screen::SetResolution(width, height);
    std::vector<engine::GameObject*> start = engine::Template::LoadSceneText(EngineOnly("scenes/startup.json"), "startup");
    std::vector<engine::GameObject*> room = engine::Template::LoadSceneText(EngineOnly("scenes/lobby.json"), "lobby");
    engine::GameObject* lobby = engine::Template::LoadText(EngineOnly("ui/ui_lobby.json"), "ui_lobby");
    if (start.empty() || room.empty() || !lobby) return false;
    std::vector<engine::GameObject*> roots = engine::InstantiateRoots(start);
    engine::InstantiateRoots(room);
    engine::GameObject* view = engine::Instantiate(lobby, roots[0]->transform(), false);
    view->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
    engine::Engine::Step(1.0f / 30);
    return true;
}

void StepFrame() { engine::Engine::Step(1.0f / 30); }

// The thread's own processor time: a shared, busy machine does not count against either side.
int64_t ThreadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Steps with and without the renderer by turns; the counter is their ratio.
void FrameNoReader(benchmark::State& state) {
    int64_t with = 0, without = 0;
    bool withFirst = true;
    for (auto _ : state) {
        // Each goes first every other time, so that neither gains from the other's warm caches.
        for (int k = 0; k < 2; ++k) {
            const bool drawing = (k == 0) == withFirst;
            engine::ScreenDrawing::SetDrawer(drawing ? &engine::CanvasDrawing::Draw : nullptr);
            const int64_t t0 = ThreadNanoseconds();
            StepFrame();
            (drawing ? with : without) += ThreadNanoseconds() - t0;
        }
        withFirst = !withFirst;
    }
    engine::ScreenDrawing::SetDrawer(&engine::CanvasDrawing::Draw);
    state.counters["ratio_with_over_without"] =
        without > 0 ? static_cast<double>(with) / static_cast<double>(without) : 0.0;
    state.counters["drawn_frames"] = engine::ScreenDrawing::drawCount();
}

void BM_LoginFrameNoReader(benchmark::State& state) {
    if (!ShowLoginScreen()) {
        state.SkipWithError("the login template did not load");
        return;
    }
    FrameNoReader(state);
}
BENCHMARK(BM_LoginFrameNoReader)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameNoReader(benchmark::State& state) {
    if (!ShowLobby(720, 1280)) {
        state.SkipWithError("the lobby's files did not load");
        return;
    }
    FrameNoReader(state);
}
BENCHMARK(BM_LobbyFrameNoReader)->Unit(benchmark::kMicrosecond);

// A frame step, the digest of its screen, and the drawing of that screen, by turns; the counters
// are the digest's time over the step's and over the drawing's (expected at most 0.1: a driver
// that waits for a screen to settle reads the digest every frame, and draws only once it has).
void BM_LobbySignature(benchmark::State& state) {
    if (!ShowLobby(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the lobby's files did not load");
        return;
    }
    int64_t step = 0, digest = 0, drawing = 0;
    uint64_t last = 0;
    for (auto _ : state) {
        int64_t t0 = ThreadNanoseconds();
        StepFrame();
        step += ThreadNanoseconds() - t0;
        t0 = ThreadNanoseconds();
        last ^= engine::DrawAudit::Signature();
        digest += ThreadNanoseconds() - t0;
        t0 = ThreadNanoseconds();
        engine::ScreenDrawing::EnsureScreen();
        drawing += ThreadNanoseconds() - t0;
    }
    benchmark::DoNotOptimize(last);
    auto ratio = [](int64_t a, int64_t b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; };
    state.counters["ratio_signature_over_frame"] = ratio(digest, step);
    state.counters["ratio_signature_over_drawing"] = ratio(digest, drawing);
}
BENCHMARK(BM_LobbySignature)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

// One frame step and the drawing of its screen, each time.
void FramesDrawn(benchmark::State& state) {
    for (auto _ : state) {
        StepFrame();
        engine::ScreenDrawing::EnsureScreen();
    }
    state.counters["width"] = engine::Screen::width();
    state.counters["height"] = engine::Screen::height();
}

// The login screen at 1280 x 720.
void BM_LoginFrameDrawn(benchmark::State& state) {
    if (!ShowLoginScreen()) {
        state.SkipWithError("the login template did not load");
        return;
    }
    FramesDrawn(state);
}
BENCHMARK(BM_LoginFrameDrawn)->Unit(benchmark::kMillisecond);

// The lobby's screen, at the phone's size and at the design's.
void BM_LobbyFrameDrawn(benchmark::State& state) {
    if (!ShowLobby(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the lobby's files did not load");
        return;
    }
    FramesDrawn(state);
}
BENCHMARK(BM_LobbyFrameDrawn)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
