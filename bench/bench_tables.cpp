// The launch's tables against the reference protocol-buffer library, on the same bytes.
//
// Two packages, each of the 148 table files that the launch loads, generated from the row types
// by one generator with a fixed seed of its own, so that every run and every machine measures the
// same bytes. Row counts differ per table as in a live game (a few large tables, many small ones,
// 200,000 rows in all); lists hold 0 to 8 elements. Numbers that handlers use as keys follow the
// row (so that indexes see no repeats and log nothing per row); the others are random. The sets
// differ in their texts:
//   tables        0 to 40 characters, about a third of them with multi-byte characters (Latin
//                 accents, CJK);
//   short tables  what a live game's tables mostly hold: short ASCII, often empty, numbers
//                 written as text ("0" to "200"), ids, short labels ("Cafe text 12").
// Before any timing, each set's files are checked: every row read alone by our codec equals the
// reference's parse of it, column by column (its texts made well-formed, as ours are), and our
// decode of the whole file holds those rows.
//
// The reference side parses the same files with messages generated for every row type by
// tables/TableProtoGen.cpp (table_rows.proto), on the heap and on an arena.
//
// tables/codec  ours (the table codec: TovarinTemplSerializer::Decode of each file) against the
//               reference's ParseFromArray of each file, in alternating batches of all 148
//               files; each side keeps what it read until the batch ends, and freeing it is
//               timed apart (free_ms).
// tables/load   the launch's whole path through TemplateManager (the loader's frame-spread
//               reads, decoding, every handler) against the reference parsing the same bytes,
//               alternating; the previous manager's teardown is timed apart (teardown_ms).
//
// Memory: the bytes the heap holds for the read tables, per row, beside the reference's: after
// the codec (the decoded containers) and after the load (the manager and its indexes).
//
// The short set's benchmarks are tables_short/codec and tables_short/load. --one-side (below)
// runs one side of one set alone, for a profiler.
//
// A ratio is the median over the rounds of ours / reference in one round; below 1: ours faster.
// --check: the exit status is 1 when a ratio of either set is above its goal, and the summary
// names each.
#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "BenchCheck.h"
#include "config/TemplateManager.h"
#include "config/launch/FileUtility.h"
#include "config/tables/ColumnLookup.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "core/GameCore.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/scene/GameObject.h"
#include "protocol/wire/Utf8.h"
#include "table_rows.pb.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tvrtemplate::Column;
using tvrtemplate::TovarinTemplSerializer;

// Goals: the codec alone at most two thirds of the reference's parse (heap and arena), the whole
// load at most 0.90 of it.
constexpr double kGoalCodec = 0.67;
constexpr double kGoalLoad = 0.90;

// A fixed sequence (splitmix64), the same on every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : mState(seed) {}
    uint64_t Next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }

private:
    uint64_t mState;
};

// 0 to 40 characters; a third of the texts mix in two- and three-byte characters.
std::string Text(Random& random) {
    static constexpr const char* kWide[] = {"é", "ü", "ñ", "咖", "啡", "馆", "星", "光", "店", "长", "今", "天"};
    static constexpr char kAscii[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ ";
    const uint32_t length = random.Below(41);
    const bool wide = random.OneIn(3);
    std::string text;
    for (uint32_t i = 0; i < length; ++i) {
        if (wide && random.OneIn(2)) {
            text += kWide[random.Below(std::size(kWide))];
        } else {
            text += kAscii[random.Below(sizeof kAscii - 1)];
        }
    }
    return text;
}

// Short ASCII as a live game's tables mostly hold: empty three times in eight, numbers written as
// text ("0" to "200"), ids of five or six digits, names of assets ("gift_1203") and short labels
// ("Cafe text 12").
std::string ShortText(Random& random) {
    static constexpr const char* kWords[] = {"Cafe", "text", "Tea", "cake", "gift", "star", "shop", "name"};
    auto word = [&] { return std::string(kWords[random.Below(std::size(kWords))]); };
    switch (random.Below(8)) {
        case 0:
        case 1:
        case 2:
            return {};
        case 3:
        case 4:
            return std::to_string(random.Below(201));
        case 5:
            return std::to_string(10000 + random.Below(990000));
        case 6:
            return word() + "_" + std::to_string(random.Below(2000));
        default:
            return word() + " " + word() + " " + std::to_string(random.Below(100));
    }
}

// A set of tables: its name in the summary, its seed and its texts.
struct Shape {
    const char* name;
    uint64_t seed;
    std::string (*text)(Random&);
};

constexpr Shape kShapes[] = {
    {"tables", 0x5EED'7AB1'E5u, &Text},
    {"short tables", 0x5EED'5407'0E73u, &ShortText},
};
constexpr size_t kSetCount = std::size(kShapes);

// The columns that handlers use as keys or parse: kept unique per row or well-formed (a tutorial's
// steps too, which its handler orders within each of its orders).
bool IsKeyColumn(std::string_view name) {
    return name == "id" || name.ends_with("_id") || name.ends_with("id") || name == "key" || name.ends_with("_key") ||
           name == "type" || name == "level" || name == "group" || name == "node" || name == "step";
}

void FillRow(const std::vector<Column>& columns, uint32_t row, Random& random, const Shape& shape) {
    for (const Column& c : columns) {
        const uint32_t keyed = c.name == "id" ? row : c.name == "desc_type" ? 1 + row % 10 : row * 7 + c.number;
        std::visit(
            [&](auto member) {
                using M = std::remove_pointer_t<decltype(member)>;
                if constexpr (std::is_same_v<M, std::monostate>) {
                    return;
                } else if constexpr (std::is_same_v<M, uint32_t>) {
                    *member = IsKeyColumn(c.name) || c.name == "desc_type" || random.OneIn(2)
                                  ? keyed
                                  : (random.OneIn(4) ? 0 : random.Below(random.OneIn(2) ? 100 : 1000000));
                } else if constexpr (std::is_same_v<M, float>) {
                    *member = random.OneIn(4) ? 0.0f : static_cast<float>(random.Below(100000)) * 0.01f;
                } else if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, tvrtemplate::NullableString>) {
                    // Keys and numeric parameters as the handlers expect them.
                    if (c.name == "param") {
                        *member = std::to_string(keyed);
                    } else if (IsKeyColumn(c.name)) {
                        *member = "k" + std::to_string(keyed) + "_" + shape.text(random).substr(0, 8);
                    } else {
                        *member = shape.text(random);
                    }
                } else if constexpr (std::is_same_v<M, std::vector<uint32_t>>) {
                    const uint32_t n = random.Below(9);
                    for (uint32_t i = 0; i < n; ++i) member->push_back(random.Below(random.OneIn(2) ? 100 : 1000000));
                } else if constexpr (std::is_same_v<M, std::vector<float>>) {
                    const uint32_t n = random.Below(9);
                    for (uint32_t i = 0; i < n; ++i) member->push_back(static_cast<float>(random.Below(10000)) * 0.5f);
                } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
                    const uint32_t n = random.Below(9);
                    for (uint32_t i = 0; i < n; ++i) member->push_back(shape.text(random));
                }
            },
            c.ref);
    }
}

void AppendVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>(v | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

struct Table {
    std::string file;
    int32_t key = 0;  // the container's
    const google::protobuf::Message* prototype = nullptr;
    std::string bytes;
    size_t rows = 0;
};

// Row counts: four large tables, sixteen of middle size, the rest small; 200,000 rows in all.
std::vector<size_t> RowCounts(size_t tables, Random& random) {
    constexpr size_t kAll = 200000;
    std::vector<size_t> counts(tables);
    std::vector<size_t> order(tables);
    for (size_t i = 0; i < tables; ++i) order[i] = i;
    for (size_t i = tables; i > 1; --i) std::swap(order[i - 1], order[random.Below(static_cast<uint32_t>(i))]);
    size_t sum = 0;
    for (size_t k = 0; k < tables; ++k) {
        const size_t i = order[k];
        counts[i] = k < 4 ? 0 : k < 20 ? 1500 + random.Below(4000) : 5 + random.Below(random.OneIn(3) ? 800 : 120);
        sum += counts[i];
    }
    // The large tables share what remains.
    const size_t large = sum < kAll ? (kAll - sum) / 4 : 1000;
    for (size_t k = 0; k < 4; ++k) counts[order[k]] = large;
    return counts;
}

std::span<const uint8_t> Span(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

std::string WellFormed(const std::string& text) { return tvrprotocol::utf8::WellFormed(text); }

// Whether our row holds, column by column, what the reference's message holds; names the first
// column that differs in why.
bool SameRow(tvrtemplate::TableRecord& ours, int32_t rowKey, const google::protobuf::Message& reference,
             std::string& why) {
    const google::protobuf::Descriptor* descriptor = reference.GetDescriptor();
    const google::protobuf::Reflection* reflection = reference.GetReflection();
    for (const Column& c : TovarinTemplSerializer::Columns(rowKey, ours)) {
        const google::protobuf::FieldDescriptor* field = descriptor->FindFieldByNumber(static_cast<int>(c.number));
        if (field == nullptr) {
            why = "no reference field for column " + std::string(c.name);
            return false;
        }
        const bool has = !field->is_repeated() && reflection->HasField(reference, field);
        const int size = field->is_repeated() ? reflection->FieldSize(reference, field) : 0;
        const bool same = std::visit(
            [&](auto member) {
                using M = std::remove_pointer_t<decltype(member)>;
                if constexpr (std::is_same_v<M, std::monostate>) {
                    return false;
                } else if constexpr (std::is_same_v<M, uint32_t>) {
                    return *member == (has ? reflection->GetUInt32(reference, field) : 0u);
                } else if constexpr (std::is_same_v<M, float>) {
                    return std::bit_cast<uint32_t>(*member) ==
                           std::bit_cast<uint32_t>(has ? reflection->GetFloat(reference, field) : 0.0f);
                } else if constexpr (std::is_same_v<M, std::string>) {
                    return *member == (has ? WellFormed(reflection->GetString(reference, field)) : std::string());
                } else if constexpr (std::is_same_v<M, tvrtemplate::NullableString>) {
                    return member->has_value() == has &&
                           (!has || **member == WellFormed(reflection->GetString(reference, field)));
                } else {
                    if (member->size() != static_cast<size_t>(size)) return false;
                    for (int i = 0; i < size; ++i) {
                        const auto& element = (*member)[static_cast<size_t>(i)];
                        using E = std::decay_t<decltype(element)>;
                        bool equal = false;
                        if constexpr (std::is_same_v<E, uint32_t>) {
                            equal = element == reflection->GetRepeatedUInt32(reference, field, i);
                        } else if constexpr (std::is_same_v<E, float>) {
                            equal = std::bit_cast<uint32_t>(element) ==
                                    std::bit_cast<uint32_t>(reflection->GetRepeatedFloat(reference, field, i));
                        } else {
                            equal = element == WellFormed(reflection->GetRepeatedString(reference, field, i));
                        }
                        if (!equal) return false;
                    }
                    return true;
                }
            },
            c.ref);
        if (!same) {
            why = "column " + std::string(c.name) + " differs";
            return false;
        }
    }
    return true;
}

struct Package {
    const Shape& shape;
    fs::path root;
    std::vector<Table> tables;
    size_t bytes = 0;
    size_t rows = 0;

    explicit Package(const Shape& s) : shape(s) {
        root = fs::temp_directory_path() /
               ("qvn_bench_tables_" + std::to_string(::getpid()) + "_" + std::to_string(&s - kShapes));
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        fs::create_directories(root / "persistent");
        Random random(shape.seed);
        TovarinTemplSerializer model;
        const auto files = TemplateManager().GetAllConfigsData();
        const std::vector<size_t> counts = RowCounts(files.size(), random);
        for (size_t t = 0; t < files.size(); ++t) {
            Table table;
            table.file = files[t].first;
            table.key = files[t].second;
            const std::string name = "qvnrows." + std::string(TovarinTemplSerializer::TypeName(table.key));
            const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
            if (descriptor == nullptr) {
                std::fprintf(stderr, "bench_tables: no reference message %s\n", name.c_str());
                std::exit(1);
            }
            table.prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
            std::vector<std::pair<size_t, size_t>> rowBytes;  // each row's place in the file
            for (size_t i = 0; i < counts[t]; ++i) {
                tvrprotocol::WireReader empty(std::span<const uint8_t>{});
                auto row = model.Deserialize(table.key - 1, nullptr, empty);
                FillRow(TovarinTemplSerializer::Columns(table.key - 1, *row), static_cast<uint32_t>(i + 1), random,
                        shape);
                const auto encoded = model.Encode(table.key - 1, *row);
                table.bytes += '\x0A';
                AppendVarint(table.bytes, encoded.bytes.size());
                rowBytes.emplace_back(table.bytes.size(), encoded.bytes.size());
                table.bytes.append(encoded.bytes.begin(), encoded.bytes.end());
            }
            table.rows = counts[t];
            Check(table, rowBytes);
            std::ofstream(root / "templates" / table.file, std::ios::binary) << table.bytes;
            bytes += table.bytes.size();
            rows += table.rows;
            tables.push_back(std::move(table));
        }
    }
    ~Package() { fs::remove_all(root); }

    // The measured sides read the same: each row read alone by our codec equals the reference's
    // parse of that row in the file (its texts made well-formed, as ours are; the reference keeps
    // bytes as they come), and our decode of the whole file holds those rows (written back, it
    // gives the rows read alone, written back one after the other).
    void Check(const Table& table, const std::vector<std::pair<size_t, size_t>>& rowBytes) const {
        TovarinTemplSerializer model;
        auto fail = [&](const std::string& why) {
            std::fprintf(stderr, "bench_tables: %s, %s: %s\n", shape.name, table.file.c_str(), why.c_str());
            std::exit(1);
        };
        std::unique_ptr<google::protobuf::Message> reference(table.prototype->New());
        if (!reference->ParseFromString(table.bytes)) fail("the reference cannot parse it");
        const google::protobuf::FieldDescriptor* items = reference->GetDescriptor()->FindFieldByNumber(1);
        const google::protobuf::Reflection* reflection = reference->GetReflection();
        if (static_cast<size_t>(reflection->FieldSize(*reference, items)) != rowBytes.size()) fail("row count");
        std::string rowsWritten;
        for (size_t i = 0; i < rowBytes.size(); ++i) {
            const auto [at, size] = rowBytes[i];
            const auto row = model.Decode(table.key - 1, Span(table.bytes).subspan(at, size));
            if (!row.Ok()) fail(row.error.Message());
            std::string why;
            if (!SameRow(*row.value, table.key - 1,
                         reflection->GetRepeatedMessage(*reference, items, static_cast<int>(i)), why))
                fail("row " + std::to_string(i) + ": " + why);
            const auto written = model.Encode(table.key - 1, *row.value);
            rowsWritten += '\x0A';
            AppendVarint(rowsWritten, written.bytes.size());
            rowsWritten.append(written.bytes.begin(), written.bytes.end());
        }
        const auto decoded = model.Decode(table.key, Span(table.bytes));
        if (!decoded.Ok()) fail(decoded.error.Message());
        const auto written = model.Encode(table.key, *decoded.value);
        if (std::string(written.bytes.begin(), written.bytes.end()) != rowsWritten)
            fail("the file's rows differ from the rows read alone");
    }
};

Package& ThePackage(size_t set) {
    static std::unique_ptr<Package> packages[kSetCount];
    if (!packages[set]) packages[set] = std::make_unique<Package>(kShapes[set]);
    return *packages[set];
}


double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Bytes the heap holds now, small blocks and mapped ones.
size_t HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Every table decoded by our codec, kept.
std::vector<std::shared_ptr<tvrtemplate::TableRecord>> DecodeOurs(const Package& package) {
    TovarinTemplSerializer model;
    std::vector<std::shared_ptr<tvrtemplate::TableRecord>> out;
    out.reserve(package.tables.size());
    for (const Table& t : package.tables) {
        auto decoded = model.Decode(t.key, Span(t.bytes));
        if (!decoded.Ok()) {
            std::fprintf(stderr, "bench_tables: %s: %s\n", t.file.c_str(), decoded.error.Message().c_str());
            std::exit(1);
        }
        out.push_back(std::move(decoded.value));
    }
    return out;
}

// Every table parsed by the reference library, kept; on the arena when one is given.
std::vector<std::unique_ptr<google::protobuf::Message>> ParseReference(const Package& package,
                                                                       google::protobuf::Arena* arena) {
    std::vector<std::unique_ptr<google::protobuf::Message>> out;
    out.reserve(package.tables.size());
    for (const Table& t : package.tables) {
        google::protobuf::Message* message = t.prototype->New(arena);
        if (!message->ParseFromArray(t.bytes.data(), static_cast<int>(t.bytes.size()))) {
            std::fprintf(stderr, "bench_tables: the reference cannot parse %s\n", t.file.c_str());
            std::exit(1);
        }
        out.emplace_back(arena == nullptr ? message : nullptr);
    }
    return out;
}

// Each set's figures by name.
std::map<std::string, double> gResults[kSetCount];

void BM_Codec(benchmark::State& state, size_t set) {
    const Package& package = ThePackage(set);
    // Memory first, each side alone.
    size_t before = HeapBytes();
    auto ours = DecodeOurs(package);
    const double oursBytes = static_cast<double>(HeapBytes() - before);
    ours.clear();
    before = HeapBytes();
    auto reference = ParseReference(package, nullptr);
    const double referenceBytes = static_cast<double>(HeapBytes() - before);
    reference.clear();

    std::vector<double> oursTimes, referenceTimes, arenaTimes, ratios, arenaRatios, oursFree, referenceFree;
    int round = 0;
    for (auto _ : state) {
        double t[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const int side = (round + k) % 3;
            auto start = Clock::now();
            if (side == 0) {
                auto kept = DecodeOurs(package);
                t[0] = Seconds(start);
                start = Clock::now();
                kept.clear();
                oursFree.push_back(Seconds(start));
            } else if (side == 1) {
                auto kept = ParseReference(package, nullptr);
                t[1] = Seconds(start);
                start = Clock::now();
                kept.clear();
                referenceFree.push_back(Seconds(start));
            } else {
                auto arena = std::make_unique<google::protobuf::Arena>();
                auto kept = ParseReference(package, arena.get());
                t[2] = Seconds(start);
                arena.reset();
            }
        }
        ++round;
        oursTimes.push_back(t[0]);
        referenceTimes.push_back(t[1]);
        arenaTimes.push_back(t[2]);
        ratios.push_back(t[0] / t[1]);
        arenaRatios.push_back(t[0] / t[2]);
    }
    const double rows = static_cast<double>(package.rows);
    auto& r = gResults[set];
    r["codec_ms"] = Median(oursTimes) * 1e3;
    r["codec_ref_ms"] = Median(referenceTimes) * 1e3;
    r["codec_arena_ms"] = Median(arenaTimes) * 1e3;
    r["codec_ratio"] = Median(ratios);
    r["codec_ratio_arena"] = Median(arenaRatios);
    r["codec_free_ms"] = Median(oursFree) * 1e3;
    r["codec_ref_free_ms"] = Median(referenceFree) * 1e3;
    r["codec_bytes_per_row"] = oursBytes / rows;
    r["codec_ref_bytes_per_row"] = referenceBytes / rows;
    for (const auto& [name, value] : r) state.counters[name] = value;
}

void StartEngine(const Package& package) {
    engine::Engine::Reset(engine::ClockMode::Manual);
    engine::Application::SetPaths((package.root / "persistent").string(), package.root.string(),
                                  (package.root / "persistent").string());
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    engine::GameObject::Create("FileUtility")->AddComponent<client::FileUtility>();
    engine::Engine::Step(1.0f / 30.0f);
}

// The launch's load into a fresh manager, until its completion.
void LoadAll() {
    bool done = false;
    TemplateManager::GetInstance()->SetLoadFinishedCallback(client::ResultDelegate([&done](bool) { done = true; }));
    TemplateManager::GetInstance()->Init();
    while (!done) engine::Engine::Step(1.0f / 30.0f);
    benchmark::DoNotOptimize(TemplateManager::GetInstance()->GetFileCount());
}

void BM_Load(benchmark::State& state, size_t set) {
    const Package& package = ThePackage(set);
    StartEngine(package);
    TemplateManager::DeleteSelf();
    size_t before = HeapBytes();
    LoadAll();
    const double loadBytes = static_cast<double>(HeapBytes() - before);
    std::vector<double> loadTimes, teardownTimes, referenceTimes, ratios;
    int round = 0;
    for (auto _ : state) {
        double load = 0, reference = 0;
        for (int k = 0; k < 2; ++k) {
            if ((round + k) % 2 == 0) {
                auto start = Clock::now();
                TemplateManager::DeleteSelf();
                teardownTimes.push_back(Seconds(start));
                start = Clock::now();
                LoadAll();
                load = Seconds(start);
            } else {
                auto start = Clock::now();
                auto kept = ParseReference(package, nullptr);
                reference = Seconds(start);
            }
        }
        ++round;
        loadTimes.push_back(load);
        referenceTimes.push_back(reference);
        ratios.push_back(load / reference);
    }
    TemplateManager::DeleteSelf();
    engine::Engine::Reset(engine::ClockMode::Manual);
    auto& r = gResults[set];
    r["load_ms"] = Median(loadTimes) * 1e3;
    r["load_ref_ms"] = Median(referenceTimes) * 1e3;
    r["load_ratio"] = Median(ratios);
    r["teardown_ms"] = Median(teardownTimes) * 1e3;
    r["load_bytes_per_row"] = loadBytes / static_cast<double>(package.rows);
    for (const char* name : {"load_ms", "load_ref_ms", "load_ratio", "teardown_ms", "load_bytes_per_row"})
        state.counters[name] = r[name];
}
BENCHMARK_CAPTURE(BM_Codec, tables, size_t{0})->Name("tables/codec")->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, tables, size_t{0})->Name("tables/load")->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Codec, short, size_t{1})
    ->Name("tables_short/codec")
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, short, size_t{1})->Name("tables_short/load")->Iterations(9)->Unit(benchmark::kMillisecond);

// The summary, one line a ratio, each set's in turn; gives the names of the ratios above their goals.
std::vector<std::string> PrintSummary() {
    std::vector<std::string> over;
    auto judge = [&](const std::string& name, double ratio, double goal) {
        if (ratio <= goal) return "ok  ";
        char line[96];
        std::snprintf(line, sizeof line, "%s (goal %.2f)", name.c_str(), goal);
        over.push_back(line);
        return "OVER";
    };
    for (size_t set = 0; set < kSetCount; ++set) {
        auto& r = gResults[set];
        if (r.empty()) continue;
        const Package& package = ThePackage(set);
        const std::string name = package.shape.name;
        auto get = [&](const char* value) { return r.count(value) ? r[value] : 0.0; };
        // "ratio <set> codec vs heap", the names of the ratios aligned across the sets.
        auto label = [&](const char* what) {
            char line[64];
            std::snprintf(line, sizeof line, "%-26s", (name + " " + what).c_str());
            return std::string(line);
        };
        std::printf("\n%s: %zu files, %zu rows, %.1f MB, seed %llx; medians; below 1: ours faster\n", name.c_str(),
                    package.tables.size(), package.rows, static_cast<double>(package.bytes) / 1e6,
                    static_cast<unsigned long long>(package.shape.seed));
        if (r.count("codec_ratio")) {
            std::printf("ratio %s  %6.3f  %s  (ours %.1f ms, ref %.1f ms; goal <= %.2f)\n",
                        label("codec vs heap").c_str(), get("codec_ratio"),
                        judge(name + " codec vs heap", get("codec_ratio"), kGoalCodec), get("codec_ms"),
                        get("codec_ref_ms"), kGoalCodec);
            std::printf("ratio %s  %6.3f  %s  (ours %.1f ms, ref %.1f ms; goal <= %.2f)\n",
                        label("codec vs arena").c_str(), get("codec_ratio_arena"),
                        judge(name + " codec vs arena", get("codec_ratio_arena"), kGoalCodec), get("codec_ms"),
                        get("codec_arena_ms"), kGoalCodec);
            std::printf("%s free after the codec: ours %.1f ms, ref %.1f ms\n", name.c_str(), get("codec_free_ms"),
                        get("codec_ref_free_ms"));
            std::printf("%s bytes per row after the codec: ours %.0f, ref %.0f\n", name.c_str(),
                        get("codec_bytes_per_row"), get("codec_ref_bytes_per_row"));
        }
        if (r.count("load_ratio")) {
            std::printf("ratio %s  %6.3f  %s  (ours %.1f ms, ref parse %.1f ms; goal <= %.2f)\n",
                        label("load  vs heap").c_str(), get("load_ratio"),
                        judge(name + " load vs heap", get("load_ratio"), kGoalLoad), get("load_ms"),
                        get("load_ref_ms"), kGoalLoad);
            std::printf("%s teardown of the previous manager: %.1f ms\n", name.c_str(), get("teardown_ms"));
            std::printf("%s bytes per row after the load: ours %.0f, ref %.0f (parsed only)\n", name.c_str(),
                        get("load_bytes_per_row"), get("codec_ref_bytes_per_row"));
        }
    }
    return over;
}

// One side of one set alone, rounds times, for a profiler: `--one-side=<set>,<side>,<rounds>`, set
// 0 (tables) or 1 (short tables), side ours (the codec), ref, arena or load. Each round is timed as
// the benchmarks time it: freeing what it read, and the teardown of the manager before a load,
// come after the clock stops. Prints the fastest and the median round. Under callgrind,
// --toggle-collect='*RunOneSide*' leaves out the making of the package.
[[gnu::noinline]] void RunOneSide(const Package& package, std::string_view side, std::vector<double>& times) {
    for (double& t : times) {
        if (side == "load") TemplateManager::DeleteSelf();
        const auto start = Clock::now();
        if (side == "ours") {
            auto kept = DecodeOurs(package);
            t = Seconds(start);
        } else if (side == "ref" || side == "arena") {
            auto arena = side == "arena" ? std::make_unique<google::protobuf::Arena>() : nullptr;
            auto kept = ParseReference(package, arena.get());
            t = Seconds(start);
        } else {
            LoadAll();
            t = Seconds(start);
        }
    }
}

int OneSide(const char* spec) {
    unsigned set = 0;
    char side[16] = {};
    int rounds = 0;
    const auto known = [&] {
        for (const char* name : {"ours", "ref", "arena", "load"})
            if (std::strcmp(side, name) == 0) return true;
        return false;
    };
    if (std::sscanf(spec, "%u,%15[a-z],%d", &set, side, &rounds) != 3 || set >= kSetCount || rounds <= 0 ||
        !known()) {
        std::fprintf(stderr, "bench_tables: --one-side=<set>,<ours|ref|arena|load>,<rounds>\n");
        return 2;
    }
    const Package& package = ThePackage(set);
    if (std::string_view(side) == "load") StartEngine(package);
    std::vector<double> times(static_cast<size_t>(rounds));
    RunOneSide(package, side, times);
    const double fastest = *std::min_element(times.begin(), times.end());
    std::printf("%s, %s: fastest %.2f ms, median %.2f ms of %d rounds\n", package.shape.name, side, fastest * 1e3,
                Median(times) * 1e3, rounds);
    TemplateManager::DeleteSelf();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--one-side=", 11) == 0) return OneSide(argv[i] + 11);
    bool check = false;
    std::vector<char*> args = benchcheck::TakeCheckFlag(argc, argv, check);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    const std::vector<std::string> over = PrintSummary();
    benchmark::Shutdown();
    for (const std::string& name : over) std::printf("over its goal: %s\n", name.c_str());
    return check && !over.empty() ? 1 : 0;
}
