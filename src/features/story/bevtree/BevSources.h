#pragma once
// What the timed and weighted nodes read of the platform: a millisecond clock (steady, so that a
// change of the wall clock neither stretches nor cuts a wait) and a uniform draw from 0 to 1.
// Tests put in their own.
#include <cstdint>
#include <functional>

namespace client::BevTree {

class BevSources {
public:
    // Milliseconds; by default the engine's real time since start-up.
    static int64_t NowMs();
    // A uniform value from 0 to 1; by default the engine's shared random source.
    static float RandomValue();

    // An empty function puts the default back.
    static void SetClock(std::function<int64_t()> clock);
    static void SetRandom(std::function<float()> random);
};

// The library's own pseudo-random sequence, the same in every run (seed 3695).
class RandomGen {
public:
    static constexpr uint32_t kSeed = 3695;
    // From min to max, both included.
    static int32_t RandInt(int32_t min, int32_t max);
    // At least 0 and below 1.
    static float RandFloat();
    // From -1 to 1.
    static float RandClamp();
    // Starts the sequence again from the seed.
    static void Reseed();
};

}  // namespace client::BevTree
