// The make-up recolouring of one 1024 x 1024 texture (the largest the heroine's model carries),
// against a plain copy of the same pixels into the working texture, in alternating turns of one
// run. The figure is the median of the per-round ratios: what one applied colour costs on the
// main thread beyond the copy the working texture needs anyway.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/MakeupUtil.h"
#include "engine/Engine.h"
#include "engine/rendering/Texture2D.h"

namespace {

using MakeupClock = std::chrono::steady_clock;
constexpr int kMakeupSide = 1024;

double MakeupSeconds(MakeupClock::time_point start) {
    return std::chrono::duration<double>(MakeupClock::now() - start).count();
}

double MakeupMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A texture of every kind of pixel: greys, saturated and pale colours, by position.
std::shared_ptr<engine::Texture2D> MakeupSource() {
    auto tex = engine::Texture2D::Create(kMakeupSide, kMakeupSide);
    std::vector<engine::Color32> px(static_cast<size_t>(kMakeupSide) * kMakeupSide);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13 >> 3), static_cast<uint8_t>(i >> 11), 255};
    tex->SetPixels32(px);
    return tex;
}

double TimeCopy(const engine::Texture2D& src, engine::Texture2D& dest) {
    auto start = MakeupClock::now();
    dest.SetPixels32(src.GetPixels32());
    dest.Apply();
    return MakeupSeconds(start);
}

double TimeRecolour(const engine::Texture2D& src, engine::Texture2D& dest) {
    auto start = MakeupClock::now();
    Corvid::MakeupUtil::TexColorBlendHSB(src, dest, "40;30;-20");
    return MakeupSeconds(start);
}

void BM_Recolour(benchmark::State& state) {
    engine::Engine::Reset(engine::ClockMode::Manual);
    auto src = MakeupSource();
    auto dest = engine::Texture2D::Create(kMakeupSide, kMakeupSide);
    std::vector<double> copies, passes, ratios;
    int round = 0;
    for (auto _ : state) {
        double copy = 0, pass = 0;
        // The order swaps every round, so a change of the machine's speed weighs on both.
        if (round++ % 2 == 0) {
            copy = TimeCopy(*src, *dest);
            pass = TimeRecolour(*src, *dest);
        } else {
            pass = TimeRecolour(*src, *dest);
            copy = TimeCopy(*src, *dest);
        }
        copies.push_back(copy);
        passes.push_back(pass);
        if (copy > 0) ratios.push_back(pass / copy);
    }
    state.counters["copy_ms"] = MakeupMedian(copies) * 1e3;
    state.counters["recolour_ms"] = MakeupMedian(passes) * 1e3;
    state.counters["ratio_recolour_to_copy"] = MakeupMedian(ratios);
}
BENCHMARK(BM_Recolour)->Name("makeup/recolour_1024")->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
