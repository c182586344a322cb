// The card bag's red dot on a large bag: for each card at its top level it scans the bag again
// for star-up materials, so its cost grows with the square of the cards. The benchmark times the
// search over a bag of N cards and of 2N cards in alternating turns of one run (no card can pay
// its star-up, so every card is scanned) and reports the median ratio, near 4 for a square law.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "features/FeatureHooks.h"
#include "features/card/CardBagModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kSmallBag = 400;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Prepare(testsupport::TempDir& dir) {
    engine::Engine::Reset(engine::ClockMode::Manual);
    engine::Application::SetPaths((dir.path() / "persistent").string(), (dir.path() / "packaged").string(),
                                  (dir.path() / "temp").string());
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    client::FeatureHooks::Install();
    testsupport::TableFixture tables((dir.path() / "packaged").string());
    // One card template with a level curve, quality 4, star 1; star-up costs 100 coins.
    tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 100).UInt32(7, 4).UInt32(8, 1).UInt32(16, 10).UInt32(51, 1);
    tables.Table("charalvcurve.bytes").AddRow().UInt32(1, 1).UInt32(2, 1).UInt32(3, 10);
    tables.Table("global.bytes").AddRow({{2, 12u}, {5, testsupport::UInt32s{100, 200, 300, 400, 500}}});
    tables.Table("global.bytes").AddRow({{2, 111u}, {5, testsupport::UInt32s{3, 4, 5, 6}}});
    tables.Load(60);
}

// A bag of n cards, each at the top level of star 1, and no coin.
void FillBag(uint32_t n) {
    client::ModelManager::ClearAll();
    auto user = client::ModelManager::GetRequired<client::UserDataModel>();
    user->OnPBRoleInfoNOTIFY(std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>());
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> items;
    for (uint32_t sid = 1; sid <= n; ++sid) {
        auto item = std::make_shared<tvrprotocol::PBItem>();
        item->sid = sid;
        item->itemType = 1;
        item->id = 100;
        item->num = 1;
        item->itemCard = std::make_shared<tvrprotocol::PBItemCard>();
        item->itemCard->star = 1;
        item->itemCard->level = 10;
        items.push_back(item);
    }
    user->OnPBItemAdd(items);
}

double TimeRedDot(uint32_t n) {
    FillBag(n);
    auto bag = client::ModelManager::GetRequired<client::CardBagModel>();
    auto start = Clock::now();
    benchmark::DoNotOptimize(bag->IsShowBagRedDot());
    return Seconds(start);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_RedDot(benchmark::State& state) {
    testsupport::TempDir dir;
    Prepare(dir);
    std::vector<double> small, large, ratios;
    int round = 0;
    for (auto _ : state) {
        double t[2];
        // The order of the two turns swaps every round, so a change of the machine's speed weighs on both.
        if (round++ % 2 == 0) {
            t[0] = TimeRedDot(kSmallBag);
            t[1] = TimeRedDot(2 * kSmallBag);
        } else {
            t[1] = TimeRedDot(2 * kSmallBag);
            t[0] = TimeRedDot(kSmallBag);
        }
        small.push_back(t[0]);
        large.push_back(t[1]);
        if (t[0] > 0) ratios.push_back(t[1] / t[0]);
    }
    client::ModelManager::ClearAll();
    state.counters["n_ms"] = Median(small) * 1e3;
    state.counters["2n_ms"] = Median(large) * 1e3;
    state.counters["ratio_2n_to_n"] = Median(ratios);
}
BENCHMARK(BM_RedDot)->Name("cardbag/reddot")->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
