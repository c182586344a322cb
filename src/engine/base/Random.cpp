/*
 * Draws all numbers from one shared generator, which is seeded with 1 again when the engine's
 * generation number has changed since the last use.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Generation.h"

namespace engine {

namespace {

struct RandomState {
    int generation = -1;
    std::mt19937 generator{1};
};

std::mt19937& G() {
    static RandomState s;
    if (s.generation != Generation::current()) {
        s.generation = Generation::current();
        s.generator.seed(1);
    }
    return s.generator;
}

}  // namespace

// G() handles a pending generation change first, so the next draw does not overwrite this seed.
void Random::InitState(uint32_t seed) { G().seed(seed); }

float Random::value() {
    // 24 bits: every value a float can hold exactly, 0 and 1 included.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(G()() & kSteps) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(3, 6) gives 3, 4 or 5.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(G());
}

}  // namespace engine
