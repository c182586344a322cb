#pragma once
// Favour values to favour levels over the thresholds of GLOBAL row 14 (cumulative, increasing):
// level 1 lies below the first, level n+1 (full) from the last up. The row is read on each call.
#include <cstdint>

namespace client {

class ItemUtility {
public:
    // 0 (logged) without the row.
    static uint32_t ToFavorLevel(uint32_t favorValue);
    // The favour a level spans; 0 past the last threshold and for level 0.
    static uint32_t GetSingleFavorTotalByLevel(uint32_t level);
    static bool IsFullFavorLevel(uint32_t level);
    // The favour gained within the level; 0 past the last threshold and for level 0.
    static uint32_t GetExpValueByLevelAndFavor(uint32_t level, uint32_t favor);
    // The span of the band and the progress in it; the last band again from the last threshold
    // up. Both 0 without the row or without thresholds.
    static void GetToNextFavorLevelInfo(uint32_t totalFavorValue, uint32_t& max, uint32_t& value);
};

}  // namespace client
