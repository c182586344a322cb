// The cost of one client log line on the main thread (the console hook, its stack trace and the
// file entry) against a plain write of the same bytes to a file, in one run. The two are timed in
// alternating turns, so that a change of the machine's speed weighs on both alike; the figure is
// the median of the per-round ratios, and what 1,000 lines cost against a 60 fps frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Log.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/Engine.h"
#include "engine/base/StackTrace.h"
#include "engine/base/Thread.h"

namespace {

namespace fs = std::filesystem;

// What a server sending garbage makes the client log, line after line.
const std::string kLine = "===ClientSocket:Receive error, an envelope that does not decode: 48 bytes from the game server";

fs::path gDir;
fs::path gPlainFile;
std::string gEntry;  // the bytes one log line adds to the log file

void SetUp() {
    gDir = fs::temp_directory_path() / ("qvn_bench_log_" + std::to_string(::getpid()));
    fs::create_directories(gDir);
    gPlainFile = gDir / "plain.txt";
    engine::Engine::Reset(engine::ClockMode::Manual);  // this thread becomes the main thread
    engine::Debug::SetSink([](engine::LogType, const std::string&, const engine::Object*) {});
    client::Log::Init(engine::CurrentThreadId(), (gDir / "client.log").string(), gDir.string(), " \r\n",
                      client::Log::EClientLogType::Log, client::Log::EClientLogType::Log);
    client::Log::SetLimits(0, uint64_t(1) << 40);  // no turning of the file during the run
    const fs::path file = gDir / "client.log";
    const auto before = fs::file_size(file);
    client::Log::log(kLine);
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(before));
    gEntry.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LogLine(benchmark::State& state) {
    for (auto _ : state) client::Log::log(kLine);
}

// The bytes of one line's file entry (its trace included), written the way the log writes: open,
// append, close.
void PlainWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::ofstream out(gPlainFile, std::ios::binary | std::ios::app);
        out << gEntry;
        out.flush();
        benchmark::DoNotOptimize(out.good());
    }
}

// The part of a line that its trace takes.
void RawTrace(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::CaptureRawStackTrace());
}

constexpr int kRounds = 9;
constexpr double kMinSecondsPerTurn = 0.05;

void RegisterInterleaved() {
    for (int round = 0; round < kRounds; ++round) {
        std::pair<const char*, void (*)(benchmark::State&)> turns[] = {{"PlainWrite", PlainWrite}, {"LogLine", LogLine}};
        if (round % 2 == 1) std::swap(turns[0], turns[1]);
        for (const auto& [name, fn] : turns) {
            const std::string full = std::string(name) + "/" + std::to_string(round);
            benchmark::RegisterBenchmark(full.c_str(), fn)->MinTime(kMinSecondsPerTurn);
        }
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const size_t slash = name.find('/');
            if (slash != std::string::npos)
                mTimes[name.substr(0, slash)][std::stoi(name.substr(slash + 1))] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const {
        auto plain = mTimes.find("PlainWrite");
        auto line = mTimes.find("LogLine");
        if (plain == mTimes.end() || line == mTimes.end()) return;
        std::vector<double> ratios, lineTimes;
        for (const auto& [round, time] : plain->second) {
            auto other = line->second.find(round);
            if (other == line->second.end() || time <= 0) continue;
            ratios.push_back(other->second / time);
            lineTimes.push_back(other->second);
        }
        if (ratios.empty()) return;
        const double perLineNs = Median(lineTimes);
        std::printf("log line / plain write of the same bytes: %.2f, median of %zu interleaved rounds (%.2f to %.2f); "
                    "1,000 lines: %.2f ms (a 60 fps frame: 16.7 ms)\n",
                    Median(ratios), ratios.size(), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()), perLineNs * 1000 / 1e6);
    }

private:
    std::map<std::string, std::map<int, double>> mTimes;  // name -> round -> ns per line
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SetUp();
    benchmark::RegisterBenchmark("RawTrace", RawTrace)->MinTime(kMinSecondsPerTurn);
    RegisterInterleaved();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    client::Log::Final();
    engine::Debug::SetSink(nullptr);
    std::error_code ec;
    fs::remove_all(gDir, ec);
    benchmark::Shutdown();
    return 0;
}
