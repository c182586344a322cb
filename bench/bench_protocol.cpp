// Our protocol codec against the reference protocol-buffer library, on the same records and the
// same bytes (bench/protocol/): a heartbeat envelope, a cafe of a few KB, a role notification
// with every field set. Encoding writes a fresh buffer from the record; decoding reads the bytes
// into a fresh record, which is freed again. After the run a table gives ours / reference per
// case and direction from the median times: below 1 means ours is faster.
//
// Other builds may share this machine: by default every benchmark is repeated 9 times with the
// repetitions of all benchmarks interleaved in random order, so that a burst of load does not
// fall on one side only. --benchmark_repetitions=N and the other flags override the defaults.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ProtocolSamples.h"
#include "net/protocol/Codec.h"

namespace {

using namespace tvrprotocol;

const char* const kCases[] = {"heartbeat", "cafe", "role"};

template <class Ours, class Reference>
void Register(const char* name, std::shared_ptr<Ours> (*ours)(), Reference (*reference)()) {
    const std::shared_ptr<Ours> record = ours();
    const auto message = std::make_shared<Reference>(reference());
    const auto bytes = std::make_shared<std::string>(message->SerializeAsString());
    const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    const auto size = static_cast<int64_t>(bytes->size());

    benchmark::RegisterBenchmark((std::string("encode/") + name + "/ours").c_str(), [record, size](benchmark::State& state) {
        for (auto _ : state) {
            EncodeResult encoded = Encode(*record);
            benchmark::DoNotOptimize(encoded.bytes.data());
        }
        state.SetBytesProcessed(state.iterations() * size);
    });
    benchmark::RegisterBenchmark((std::string("encode/") + name + "/reference").c_str(),
                                 [message, size](benchmark::State& state) {
                                     for (auto _ : state) {
                                         std::string encoded;
                                         message->SerializeToString(&encoded);
                                         benchmark::DoNotOptimize(encoded.data());
                                     }
                                     state.SetBytesProcessed(state.iterations() * size);
                                 });
    benchmark::RegisterBenchmark((std::string("decode/") + name + "/ours").c_str(),
                                 [bytes, span, size](benchmark::State& state) {
                                     for (auto _ : state) {
                                         DecodeResult<Ours> decoded = Decode<Ours>(span);
                                         benchmark::DoNotOptimize(decoded.value.get());
                                     }
                                     state.SetBytesProcessed(state.iterations() * size);
                                 });
    benchmark::RegisterBenchmark((std::string("decode/") + name + "/reference").c_str(),
                                 [bytes, size](benchmark::State& state) {
                                     for (auto _ : state) {
                                         Reference decoded;
                                         const bool ok = decoded.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()));
                                         benchmark::DoNotOptimize(ok);
                                         benchmark::DoNotOptimize(&decoded);
                                     }
                                     state.SetBytesProcessed(state.iterations() * size);
                                 });
    std::printf("%-10s %6zu bytes\n", name, bytes->size());
}

// The console report, and per benchmark its median time (its only time without repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.aggregate_name == "median") {
                mMedian[name] = run.GetAdjustedCPUTime();
            } else if (run.run_type == Run::RT_Iteration && !mMedian.count(name)) {
                mSingle[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nours / reference (median CPU time, ns; below 1: ours faster)\n");
        std::printf("%-10s | %9s %9s %6s | %9s %9s %6s\n", "case", "enc ours", "enc ref", "ratio", "dec ours",
                    "dec ref", "ratio");
        for (const char* c : kCases) {
            std::printf("%-10s", c);
            for (const char* direction : {"encode", "decode"}) {
                const std::string base = std::string(direction) + "/" + c;
                const double ours = Time(base + "/ours");
                const double reference = Time(base + "/reference");
                if (ours > 0 && reference > 0) {
                    std::printf(" | %9.1f %9.1f %6.3f", ours, reference, ours / reference);
                } else {
                    std::printf(" | %9s %9s %6s", "-", "-", "-");
                }
            }
            std::printf("\n");
        }
    }

private:
    double Time(const std::string& name) const {
        if (auto it = mMedian.find(name); it != mMedian.end()) return it->second;
        if (auto it = mSingle.find(name); it != mSingle.end()) return it->second;
        return 0;
    }

    std::map<std::string, double> mMedian;
    std::map<std::string, double> mSingle;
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
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    Register("heartbeat", &protocolsamples::OurHeartBeatEnvelope, &protocolsamples::ReferenceHeartBeatEnvelope);
    Register("cafe", &protocolsamples::OurCafe, &protocolsamples::ReferenceCafe);
    Register("role", &protocolsamples::OurRoleInfo, &protocolsamples::ReferenceRoleInfo);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
