// Our protocol codec against the reference protocol-buffer library, on the same records and the
// same bytes (bench/protocol/): a heartbeat envelope, a cafe of a few KB, a role notification
// with every field set, and a friend list of several hundred entries. Encoding writes a fresh
// buffer from the record; decoding reads the bytes into a fresh record, which is freed again.
// The reference runs twice: with its messages on the heap, and with each decode's messages on a
// fresh arena (google::protobuf::Arena, default options) that goes with the message; encoding
// on the arena side writes a message that lives on an arena.
//
// Other builds share this machine, and its load changes from one second to the next. So each
// benchmark times the three sides in turn, in rounds: a batch of ours, then a batch of each
// reference (the order rotated every round), about 20 us each, all three with the stack at a
// depth of the round's own (see TimeBatchAtDepth). A round gives the ratios ours / reference of
// that moment; the benchmark reports the medians over its rounds of the time per operation of
// each side (ours_ns, ref_ns, arena_ns) and of the ratios (ratio, ratio_arena). With repetitions (9 by default; --benchmark_repetitions=N to change), the
// summary after the run gives the median of each over the repetitions, one ratio a line.
// A ratio below 1 means ours is faster.
//
// --check: the exit status is 1 when a ratio is above its goal, and the summary names each.
#include <benchmark/benchmark.h>
#include <alloca.h>
#include <google/protobuf/arena.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

#include "BenchCheck.h"
#include "ProtocolSamples.h"
#include "protocol/Codec.h"

namespace {

using namespace tvrprotocol;
using Clock = std::chrono::steady_clock;

const char* const kCases[] = {"heartbeat", "cafe", "role", "friends"};
// The goal for every ratio, against the heap and the arena: ours takes at most 0.60 of the
// reference's time.
constexpr double kGoal = 0.60;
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

// The same with the stack moved down by depth bytes first. Where a side's buffers on the heap and
// its values on the stack fall against each other within 4 KB decides whether the processor takes
// some loads for dependent on earlier stores (the same low twelve address bits): a fixed depth can
// slow one side by half, and the depth is set by the size of the environment and the program's
// name. So each round takes another depth, the same for its three batches, and the medians over
// the rounds are not one depth's.
template <class Op>
[[gnu::noinline]] double TimeBatchAtDepth(Op& op, int count, size_t depth) {
    volatile char* pad = static_cast<char*>(alloca(depth + 1));
    pad[0] = 0;
    pad[depth] = 0;
    return TimeBatch(op, count);
}

size_t DepthOfRound(int round) { return 16 * static_cast<size_t>((round * 97) % 256); }

template <class Ours, class Reference, class Arena>
void Compare(benchmark::State& state, Ours ours, Reference reference, Arena arena, int64_t bytes) {
    // A batch of about 20 us of the fastest side, the same count for all.
    ours();
    reference();
    arena();
    const double single = std::min({TimeBatch(ours, 20), TimeBatch(reference, 20), TimeBatch(arena, 20)});
    const int batch = std::clamp(static_cast<int>(20000.0 / std::max(single, 1.0)), 1, 10000);
    std::vector<double> oursTimes, referenceTimes, arenaTimes, ratios, arenaRatios;
    int round = 0;
    for (auto _ : state) {
        double t[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const size_t depth = DepthOfRound(round);
            switch ((round + k) % 3) {
                case 0: t[0] = TimeBatchAtDepth(ours, batch, depth); break;
                case 1: t[1] = TimeBatchAtDepth(reference, batch, depth); break;
                default: t[2] = TimeBatchAtDepth(arena, batch, depth); break;
            }
        }
        ++round;
        oursTimes.push_back(t[0]);
        referenceTimes.push_back(t[1]);
        arenaTimes.push_back(t[2]);
        ratios.push_back(t[0] / t[1]);
        arenaRatios.push_back(t[0] / t[2]);
    }
    state.counters["ours_ns"] = Median(oursTimes);
    state.counters["ref_ns"] = Median(referenceTimes);
    state.counters["arena_ns"] = Median(arenaTimes);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_arena"] = Median(arenaRatios);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["batch"] = batch;
}

template <class Ours, class Reference>
void Register(const char* name, std::shared_ptr<Ours> (*ours)(), Reference (*reference)()) {
    const std::shared_ptr<Ours> record = ours();
    const auto message = std::make_shared<Reference>(reference());
    const auto arena = std::make_shared<google::protobuf::Arena>();
    Reference* arenaMessage = google::protobuf::Arena::CreateMessage<Reference>(arena.get());
    *arenaMessage = *message;
    const auto bytes = std::make_shared<std::string>(message->SerializeAsString());
    const auto size = static_cast<int64_t>(bytes->size());

    benchmark::RegisterBenchmark((std::string("encode/") + name).c_str(), [=](benchmark::State& state) {
        const auto keepArena = arena;  // the arena message lives as long as the benchmark
        Compare(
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
            [&] {
                std::string encoded;
                arenaMessage->SerializeToString(&encoded);
                benchmark::DoNotOptimize(encoded.data());
            },
            size);
    });
    benchmark::RegisterBenchmark((std::string("decode/") + name).c_str(), [=](benchmark::State& state) {
        const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        Compare(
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
            [&] {
                google::protobuf::Arena pool;
                Reference* decoded = google::protobuf::Arena::CreateMessage<Reference>(&pool);
                const bool ok = decoded->ParseFromArray(bytes->data(), static_cast<int>(bytes->size()));
                benchmark::DoNotOptimize(ok);
                benchmark::DoNotOptimize(decoded);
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

    // One line per ratio, so that the figures read at a glance; gives the names of the ratios
    // above the goal.
    std::vector<std::string> PrintRatios() const {
        std::vector<std::string> over;
        std::printf("\nours / libprotobuf, medians over the repetitions; below 1: ours faster; goal <= %.2f\n", kGoal);
        for (const char* direction : kDirections) {
            for (const char* c : kCases) {
                const Counters* v = Find(std::string(direction) + "/" + c);
                if (v == nullptr) continue;
                const struct {
                    const char* against;
                    double reference, ratio;
                } sides[] = {{"heap ", v->reference, v->ratio}, {"arena", v->arena, v->arenaRatio}};
                for (const auto& side : sides) {
                    const bool ok = side.ratio <= kGoal;
                    std::printf("ratio record %-6s %-9s vs %s %6.3f  %s  (ours %.0f ns, ref %.0f ns, %.0f bytes)\n",
                                direction, c, side.against, side.ratio, ok ? "ok  " : "OVER", v->ours,
                                side.reference, v->bytes);
                    if (!ok) {
                        std::string name = std::string("record ") + direction + " " + c + " vs " + side.against;
                        while (name.back() == ' ') name.pop_back();
                        over.push_back(name);
                    }
                }
            }
        }
        return over;
    }

private:
    struct Counters {
        double ours = 0, reference = 0, arena = 0, ratio = 0, arenaRatio = 0, bytes = 0;
    };

    static Counters Values(const Run& run) {
        auto get = [&](const char* key) {
            auto it = run.counters.find(key);
            return it == run.counters.end() ? 0.0 : it->second.value;
        };
        return {get("ours_ns"), get("ref_ns"), get("arena_ns"), get("ratio"), get("ratio_arena"), get("bytes")};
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
    bool check = false;
    std::vector<char*> args = benchcheck::TakeCheckFlag(argc, argv, check);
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
    Register("friends", &protocolsamples::OurFriendList, &protocolsamples::ReferenceFriendList);

    RatioReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::vector<std::string> over = reporter.PrintRatios();
    benchmark::Shutdown();
    for (const std::string& name : over) std::printf("over its goal of %.2f: %s\n", kGoal, name.c_str());
    return check && !over.empty() ? 1 : 0;
}
