// Our protocol codec against the reference protocol-buffer library, on the same records and the
// same bytes (bench/protocol/): a heartbeat envelope, a cafe of a few KB, a role notification
// with every field set. Encoding writes a fresh buffer from the record; decoding reads the bytes
// into a fresh record, which is freed again.
//
// Other builds share this machine, and its load changes from one second to the next. So each
// benchmark times both sides in turn, in rounds: a batch of ours, then a batch of the
// reference (the other order in every other round), about 20 us each. A round gives the ratio
// ours / reference of that moment; the benchmark reports the medians over its rounds of the
// time per operation of each side (ours_ns, ref_ns) and of the ratio. With repetitions (9 by
// default; --benchmark_repetitions=N to change), the table after the run gives the median of
// each over the repetitions. A ratio below 1 means ours is faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

#include "ProtocolSamples.h"
#include "protocol/Codec.h"

namespace {

using namespace tvrprotocol;
using Clock = std::chrono::steady_clock;

const char* const kCases[] = {"heartbeat", "cafe", "role"};
const char* const kDirections[] = {"encode", "decode"};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// Nanoseconds per operation of count runs of op.
template <class Op>
double TimeBatch(Op& op, int count) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) op();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count;
}

template <class Ours, class Reference>
void Pair(benchmark::State& state, Ours ours, Reference reference, int64_t bytes) {
    // A batch of about 20 us of the faster side, the same count for both.
    ours();
    reference();
    const double single = std::min(TimeBatch(ours, 20), TimeBatch(reference, 20));
    const int batch = std::clamp(static_cast<int>(20000.0 / std::max(single, 1.0)), 1, 10000);
    std::vector<double> oursTimes, referenceTimes, ratios;
    bool oursFirst = true;
    for (auto _ : state) {
        double o = 0, r = 0;
        if (oursFirst) {
            o = TimeBatch(ours, batch);
            r = TimeBatch(reference, batch);
        } else {
            r = TimeBatch(reference, batch);
            o = TimeBatch(ours, batch);
        }
        oursFirst = !oursFirst;
        oursTimes.push_back(o);
        referenceTimes.push_back(r);
        ratios.push_back(o / r);
    }
    state.counters["ours_ns"] = Median(oursTimes);
    state.counters["ref_ns"] = Median(referenceTimes);
    state.counters["ratio"] = Median(ratios);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["batch"] = batch;
}

template <class Ours, class Reference>
void Register(const char* name, std::shared_ptr<Ours> (*ours)(), Reference (*reference)()) {
    const std::shared_ptr<Ours> record = ours();
    const auto message = std::make_shared<Reference>(reference());
    const auto bytes = std::make_shared<std::string>(message->SerializeAsString());
    const auto size = static_cast<int64_t>(bytes->size());

    benchmark::RegisterBenchmark((std::string("encode/") + name).c_str(), [=](benchmark::State& state) {
        Pair(
            state,
            [&] {
                EncodeResult encoded = Encode(*record);
                benchmark::DoNotOptimize(encoded.bytes.data());
            },
            [&] {
                std::string encoded;
                message->SerializeToString(&encoded);
                benchmark::DoNotOptimize(encoded.data());
            },
            size);
    });
    benchmark::RegisterBenchmark((std::string("decode/") + name).c_str(), [=](benchmark::State& state) {
        const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        Pair(
            state,
            [&] {
                DecodeResult<Ours> decoded = Decode<Ours>(span);
                benchmark::DoNotOptimize(decoded.value.get());
            },
            [&] {
                Reference decoded;
                const bool ok = decoded.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()));
                benchmark::DoNotOptimize(ok);
                benchmark::DoNotOptimize(&decoded);
            },
            size);
    });
}

// The console report, and per benchmark the medians of its counters over the repetitions (its
// only values without repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.aggregate_name == "median") {
                mMedian[name] = Values(run);
            } else if (run.run_type == Run::RT_Iteration && !mMedian.count(name)) {
                mSingle[name] = Values(run);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nours / reference: medians, ns per operation; below 1: ours faster\n");
        std::printf("%-10s %6s | %9s %9s %6s | %9s %9s %6s\n", "case", "bytes", "enc ours", "enc ref", "ratio",
                    "dec ours", "dec ref", "ratio");
        for (const char* c : kCases) {
            double bytes = 0;
            std::string line;
            for (const char* direction : kDirections) {
                char cell[64];
                const Counters* v = Find(std::string(direction) + "/" + c);
                if (v != nullptr) {
                    bytes = v->bytes;
                    std::snprintf(cell, sizeof cell, " | %9.1f %9.1f %6.3f", v->ours, v->reference, v->ratio);
                } else {
                    std::snprintf(cell, sizeof cell, " | %9s %9s %6s", "-", "-", "-");
                }
                line += cell;
            }
            std::printf("%-10s %6.0f%s\n", c, bytes, line.c_str());
        }
    }

private:
    struct Counters {
        double ours = 0, reference = 0, ratio = 0, bytes = 0;
    };

    static Counters Values(const Run& run) {
        auto get = [&](const char* key) {
            auto it = run.counters.find(key);
            return it == run.counters.end() ? 0.0 : it->second.value;
        };
        return {get("ours_ns"), get("ref_ns"), get("ratio"), get("bytes")};
    }

    const Counters* Find(const std::string& name) const {
        if (auto it = mMedian.find(name); it != mMedian.end()) return &it->second;
        if (auto it = mSingle.find(name); it != mSingle.end()) return &it->second;
        return nullptr;
    }

    std::map<std::string, Counters> mMedian;
    std::map<std::string, Counters> mSingle;
};

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    Register("heartbeat", &protocolsamples::OurHeartBeatEnvelope, &protocolsamples::ReferenceHeartBeatEnvelope);
    Register("cafe", &protocolsamples::OurCafe, &protocolsamples::ReferenceCafe);
    Register("role", &protocolsamples::OurRoleInfo, &protocolsamples::ReferenceRoleInfo);

    RatioReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
