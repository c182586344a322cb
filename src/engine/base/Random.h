#pragma once
// The engine's random numbers for game code (effects that scatter things). Each engine run starts
// from seed 1, so a headless run and its tests see the same numbers; InitState sets another seed.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // A float in [min, max], both ends included (min when max < min).
    static float Range(float min, float max);
    // An integer in [min, max): max itself is never given (min when max <= min).
    static int Range(int min, int max);
    // A float in [0, 1].
    static float value();
};

}  // namespace engine
