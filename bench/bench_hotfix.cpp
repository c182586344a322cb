// The cost of an empty patch slot: the same method with and without its entry check, in one run.
// The two of a pair are timed in alternating turns (rounds of plain then checked, then checked
// then plain), so that a change of the machine's speed during the run weighs on both alike; the
// figure of a pair is the median of its per-round ratios (goal: within 5% for a small method).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

constexpr int kRounds = 15;
constexpr double kMinSecondsPerTurn = 0.05;

struct Pair {
    const char* name;
    void (*plain)(benchmark::State&);
    void (*checked)(benchmark::State&);
};
const Pair kPairs[] = {{"Small", SmallPlain, SmallChecked}, {"Tiny", TinyPlain, TinyChecked}};

// Registration order is run order: round r times each pair's two methods, in turn.
void RegisterInterleaved() {
    for (int round = 0; round < kRounds; ++round) {
        for (const Pair& pair : kPairs) {
            std::pair<const char*, void (*)(benchmark::State&)> turns[] = {{"Plain", pair.plain}, {"Checked", pair.checked}};
            if (round % 2 == 1) std::swap(turns[0], turns[1]);
            for (const auto& [variant, fn] : turns) {
                char name[64];
                std::snprintf(name, sizeof name, "%s%s/%d", pair.name, variant, round);
                benchmark::RegisterBenchmark(name, fn)->MinTime(kMinSecondsPerTurn);
            }
        }
    }
}

// The console report, and each turn's time kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;  // "SmallPlain/3"
            size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            mTimes[name.substr(0, slash)][std::stoi(name.substr(slash + 1))] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        for (const Pair& pair : kPairs) {
            auto plain = mTimes.find(std::string(pair.name) + "Plain");
            auto checked = mTimes.find(std::string(pair.name) + "Checked");
            if (plain == mTimes.end() || checked == mTimes.end()) continue;
            std::vector<double> ratios, plainTimes, checkedTimes;
            for (const auto& [round, time] : plain->second) {
                auto other = checked->second.find(round);
                if (other == checked->second.end() || time <= 0) continue;
                ratios.push_back(other->second / time);
                plainTimes.push_back(time);
                checkedTimes.push_back(other->second);
            }
            if (ratios.empty()) continue;
            std::printf("%s method, empty slot / no check: %.3f, median of %zu interleaved rounds (%.3f to %.3f; "
                        "%.2f ns vs %.2f ns)\n",
                        pair.name, Median(ratios), ratios.size(), *std::min_element(ratios.begin(), ratios.end()),
                        *std::max_element(ratios.begin(), ratios.end()), Median(checkedTimes), Median(plainTimes));
        }
    }

private:
    static double Median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, std::map<int, double>> mTimes;  // "SmallPlain" -> round -> ns per call
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterInterleaved();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
