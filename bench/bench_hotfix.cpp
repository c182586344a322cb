// The cost of an empty patch slot: the same method with and without its entry check, in one run.
// Prints the ratio of each pair at the end (goal: within 5% for a small method).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/Hotfix.h"

namespace client {

class HotfixBench {
public:
    // A small method: a hash of a short text.
    [[gnu::noinline]] int Small(const std::string& text, int seed) const {
        HOTFIX_FN(HotfixBench, Small, 0, text, seed);
        return Hash(text, seed);
    }
    [[gnu::noinline]] int SmallPlain(const std::string& text, int seed) const { return Hash(text, seed); }

    // The smallest method there is: one multiply-add.
    [[gnu::noinline]] int Tiny(int a, int b) const {
        HOTFIX_FN(HotfixBench, Tiny, 0, a, b);
        return a * b + mBias;
    }
    [[gnu::noinline]] int TinyPlain(int a, int b) const { return a * b + mBias; }

private:
    static int Hash(const std::string& text, int seed) {
        unsigned h = static_cast<unsigned>(seed);
        for (char c : text) h = h * 31u + static_cast<unsigned char>(c);
        return static_cast<int>(h);
    }
    int mBias = 3;
};

}  // namespace client

namespace {

client::HotfixBench gTarget;
const std::string gText = "client.GameCore.CompareCoreVersion";

void SmallPlain(benchmark::State& state) {
    int seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(seed = gTarget.SmallPlain(gText, seed));
    }
}
void SmallChecked(benchmark::State& state) {
    int seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(seed = gTarget.Small(gText, seed));
    }
}
void TinyPlain(benchmark::State& state) {
    int a = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a = gTarget.TinyPlain(a, 7));
    }
}
void TinyChecked(benchmark::State& state) {
    int a = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a = gTarget.Tiny(a, 7));
    }
}

BENCHMARK(SmallPlain)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(SmallChecked)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(TinyPlain)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(TinyChecked)->Repetitions(7)->ReportAggregatesOnly(true);

// The console report, and the medians kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median") mMedian[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        for (const char* pair : {"Small", "Tiny"}) {
            auto plain = mMedian.find(std::string(pair) + "Plain");
            auto checked = mMedian.find(std::string(pair) + "Checked");
            if (plain == mMedian.end() || checked == mMedian.end() || plain->second <= 0) continue;
            std::printf("%s method, empty slot / no check: %.3f (%.2f ns vs %.2f ns)\n", pair,
                        checked->second / plain->second, checked->second, plain->second);
        }
    }

private:
    std::map<std::string, double> mMedian;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
