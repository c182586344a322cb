/*
 * Supplies time and random numbers through replaceable functions, and keeps a separate seeded
 * generator. NowMs and RandomValue look for an installed function at each call and otherwise ask
 * the engine; the RandomGen methods share one mt19937, so a draw by one shifts what the others get
 * next.
 */
#include "features/story/bevtree/BevSources.h"

#include <cmath>
#include <random>
#include <utility>

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace client::BevTree {

namespace {

std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}

std::function<float()>& Draw() {
    static std::function<float()> draw;
    return draw;
}

std::mt19937& Generator() {
    static std::mt19937 rnd(RandomGen::kSeed);
    return rnd;
}

}  // namespace

int64_t BevSources::NowMs() {
    if (Clock()) return Clock()();
    return static_cast<int64_t>(std::floor(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0));
}

float BevSources::RandomValue() { return Draw() ? Draw()() : engine::Random::value(); }

void BevSources::SetClock(std::function<int64_t()> clock) { Clock() = std::move(clock); }
void BevSources::SetRandom(std::function<float()> random) { Draw() = std::move(random); }

int32_t RandomGen::RandInt(int32_t min, int32_t max) {
    // Returned without a draw, so the sequence does not advance; the distribution below needs min
    // <= max.
    if (max <= min) return min;
    std::uniform_int_distribution<int32_t> range(min, max);
    return range(Generator());
}

float RandomGen::RandFloat() {
    const auto n = static_cast<int64_t>(Generator()() % 0x7fffffffu);
    return static_cast<float>(static_cast<double>(n) * (1.0 / 2147483648.0));
}

// Takes two draws, and their difference falls near 0 more often than near either end.
float RandomGen::RandClamp() { return RandFloat() - RandFloat(); }

void RandomGen::Reseed() { Generator().seed(kSeed); }

}  // namespace client::BevTree
