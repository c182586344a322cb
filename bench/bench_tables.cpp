// Loading every table at launch from files the size a live game ships: 200,000 rows over the 148
// tables, every column of every row filled. BM_LoadAllTables runs the launch's whole path (the
// loader's frame-spread reads, decoding, every handler) and reports it against reading the same
// files whole (ratio "x_read"); BM_LoadTable/<n> gives one table's decode and handler.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "config/TemplateManager.h"
#include "config/launch/FileUtility.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "core/GameCore.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Thread.h"
#include "support/TableEncoder.h"

namespace {

namespace fs = std::filesystem;
constexpr size_t kRowsInAll = 200000;

// One row with every column set: numbers from the row's id, short texts, lists of three. The
// make-up rows get a valid category and a numeric part, as real files have, so that loading is
// measured without a log line per row.
void FillRow(testsupport::TableRowBytes& row, const std::vector<tvrtemplate::Column>& columns, uint32_t id) {
    for (const tvrtemplate::Column& c : columns) {
        const uint32_t v = c.name == "id" ? id : c.name == "desc_type" ? 1 + id % 10 : id * 7 + c.number;
        if (c.name == "param" && std::holds_alternative<std::string*>(c.ref)) {
            row.String(c.number, std::to_string(v));
            continue;
        }
        std::visit(
            [&](auto member) {
                using M = std::remove_pointer_t<decltype(member)>;
                if constexpr (std::is_same_v<M, std::monostate>) return;
                else if constexpr (std::is_same_v<M, uint32_t>) row.UInt32(c.number, v);
                else if constexpr (std::is_same_v<M, float>) row.Float(c.number, static_cast<float>(v) * 0.25f);
                else if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, tvrtemplate::NullableString>)
                    row.String(c.number, "text_" + std::to_string(v));
                else if constexpr (std::is_same_v<M, std::vector<uint32_t>>) row.UInt32List(c.number, {v, v + 1, v + 2});
                else if constexpr (std::is_same_v<M, std::vector<float>>) row.FloatList(c.number, {0.5f, 1.5f, 2.5f});
                else if constexpr (std::is_same_v<M, std::vector<std::string>>) row.StringList(c.number, {"a", "b", "c"});
            },
            c.ref);
    }
}

struct Package {
    fs::path root;
    std::vector<std::pair<std::string, int32_t>> files;  // name, container key
    size_t bytes = 0;

    Package() {
        root = fs::temp_directory_path() / ("qvn_bench_tables_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        fs::create_directories(root / "persistent");
        files = TemplateManager().GetAllConfigsData();
        const size_t perTable = kRowsInAll / files.size() + 1;
        tvrtemplate::TovarinTemplSerializer model;
        for (const auto& [name, key] : files) {
            tvrprotocol::WireReader empty(std::span<const uint8_t>{});
            auto row = model.Deserialize(key - 1, nullptr, empty);
            auto columns = tvrtemplate::TovarinTemplSerializer::Columns(key - 1, *row);
            testsupport::TableEncoder file;
            for (size_t i = 0; i < perTable; ++i) FillRow(file.AddRow(), columns, static_cast<uint32_t>(i + 1));
            file.Save(root / "templates" / name);
            bytes += fs::file_size(root / "templates" / name);
        }
    }
    ~Package() { fs::remove_all(root); }
};

Package& ThePackage() {
    static Package package;
    return package;
}

void StartEngine(const Package& package) {
    engine::Engine::Reset(engine::ClockMode::Manual);
    engine::Application::SetPaths((package.root / "persistent").string(), package.root.string(),
                                  (package.root / "persistent").string());
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    engine::GameObject::Create("FileUtility")->AddComponent<client::FileUtility>();
    engine::Engine::Step(1.0f / 30.0f);
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_LoadAllTables(benchmark::State& state) {
    Package& package = ThePackage();
    StartEngine(package);
    double loadSeconds = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        TemplateManager::DeleteSelf();
        bool done = false;
        TemplateManager::GetInstance()->SetLoadFinishedCallback(client::ResultDelegate([&done](bool) { done = true; }));
        TemplateManager::GetInstance()->Init();
        while (!done) engine::Engine::Step(1.0f / 30.0f);
        benchmark::DoNotOptimize(TemplateManager::GetInstance()->GetFileCount());
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    loadSeconds /= static_cast<double>(state.iterations());
    TemplateManager::DeleteSelf();
    // The reference: the same files read whole, nothing decoded.
    auto start = std::chrono::steady_clock::now();
    const int readRounds = 5;
    for (int r = 0; r < readRounds; ++r)
        for (const auto& [name, key] : package.files)
            benchmark::DoNotOptimize(ReadWhole(package.root / "templates" / name).size());
    double readSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / readRounds;
    state.counters["rows"] = static_cast<double>(kRowsInAll);
    state.counters["MB"] = static_cast<double>(package.bytes) / 1e6;
    state.counters["read_ms"] = readSeconds * 1e3;
    state.counters["per_table_ms"] = loadSeconds * 1e3 / static_cast<double>(package.files.size());
    state.counters["x_read"] = loadSeconds / readSeconds;
    engine::Engine::Reset(engine::ClockMode::Manual);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One table: its file read, decoded and handed to its handler in a fresh manager.
void BM_LoadTable(benchmark::State& state) {
    Package& package = ThePackage();
    const auto& [name, key] = package.files[static_cast<size_t>(state.range(0))];
    const fs::path path = package.root / "templates" / name;
    tvrtemplate::TovarinTemplSerializer model;
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<TemplateManager>();
        state.ResumeTiming();
        std::string bytes = ReadWhole(path);
        auto decoded =
            model.Decode(key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        manager->OnLoadDataFinish(path.string(), std::move(decoded.value));
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    state.SetLabel(name);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_LoadTable)->DenseRange(0, 147)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
