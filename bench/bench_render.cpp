// The screen's drawing: a frame step of the login screen that nobody reads costs what it costs
// without the renderer (the ratio of the two in the same run, expected at most 1.02), and one
// frame of it drawn at 1280 x 720.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"

namespace {

// A fresh engine showing the sample package's login screen on an overlay canvas.
bool ShowLoginScreen() {
    engine::Debug::SetSink([](engine::LogType, const std::string&, const engine::Object*) {});
    engine::Engine::Reset(engine::ClockMode::Manual);
    engine::GameObject* tmpl = engine::Template::LoadFile(std::string(QVN_SOURCE_DIR) + "/data/Assets/ui/ui_login.json");
    if (!tmpl) return false;
    engine::GameObject* view = engine::Instantiate(tmpl);
    view->AddComponent<engine::Canvas>();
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
void BM_LoginFrameNoReader(benchmark::State& state) {
    if (!ShowLoginScreen()) {
        state.SkipWithError("the login template did not load");
        return;
    }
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
BENCHMARK(BM_LoginFrameNoReader)->Unit(benchmark::kMicrosecond);

// One frame step and the drawing of its 1280 x 720 screen.
void BM_LoginFrameDrawn(benchmark::State& state) {
    if (!ShowLoginScreen()) {
        state.SkipWithError("the login template did not load");
        return;
    }
    for (auto _ : state) {
        StepFrame();
        engine::ScreenDrawing::EnsureScreen();
    }
    state.counters["width"] = engine::Screen::width();
    state.counters["height"] = engine::Screen::height();
}
BENCHMARK(BM_LoginFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
