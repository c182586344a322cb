/*
 * Converts between total favour and favour levels by walking one list of cumulative thresholds.
 * Thresholds fetches that list for each method, and level L begins at entry L-2 and ends before
 * entry L-1, with level 1 starting from 0. The examples below use the thresholds 100, 300 and 600.
 */
#include "features/player/ItemUtility.h"

#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "engine/base/Debug.h"

namespace client {

namespace {

constexpr uint32_t kFavorThresholdsRow = 14;

// Points into the table's row instead of copying it; null without the table manager or the row.
const std::vector<uint32_t>* Thresholds() {
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::GLOBAL* row = tables ? tables->GetGlobal(kFavorThresholdsRow) : nullptr;
    return row ? &row->repeatedvalue : nullptr;
}

}  // namespace

uint32_t ItemUtility::ToFavorLevel(uint32_t favorValue) {
    HOTFIX_STATIC_FN(ItemUtility, ToFavorLevel, 0, favorValue);
    const std::vector<uint32_t>* t = Thresholds();
    if (!t) {
        engine::Debug::LogError("ItemUtility.ToFavorLevel:Invalid favorValue " + std::to_string(favorValue));
        return 0;
    }
    // The comparison is strict, so reaching a threshold already gives the next level: 99 is level
    // 1, 100 is level 2, and 600 passes the loop and gives level 4.
    for (size_t i = 0; i < t->size(); ++i)
        if (favorValue < (*t)[i]) return static_cast<uint32_t>(i + 1);
    return static_cast<uint32_t>(t->size() + 1);
}

uint32_t ItemUtility::GetSingleFavorTotalByLevel(uint32_t level) {
    HOTFIX_STATIC_FN(ItemUtility, GetSingleFavorTotalByLevel, 0, level);
    const std::vector<uint32_t>* t = Thresholds();
    if (!t || level == 0 || level > t->size()) return 0;
    if (level == 1) return (*t)[0];
    // Level 2 spans 300 - 100 = 200.
    return (*t)[level - 1] - (*t)[level - 2];
}

bool ItemUtility::IsFullFavorLevel(uint32_t level) {
    HOTFIX_STATIC_FN(ItemUtility, IsFullFavorLevel, 0, level);
    const std::vector<uint32_t>* t = Thresholds();
    return t && static_cast<uint64_t>(level) == t->size() + 1;
}

uint32_t ItemUtility::GetExpValueByLevelAndFavor(uint32_t level, uint32_t favor) {
    HOTFIX_STATIC_FN(ItemUtility, GetExpValueByLevelAndFavor, 0, level, favor);
    const std::vector<uint32_t>* t = Thresholds();
    if (!t || level == 0) return 0;
    if (level == 1) return favor;
    if (level > t->size()) return 0;
    // With level 2 and favour 150 this gives 50. The favour must have reached the level's start,
    // since the subtraction is unsigned.
    return favor - (*t)[level - 2];
}

void ItemUtility::GetToNextFavorLevelInfo(uint32_t totalFavorValue, uint32_t& max, uint32_t& value) {
    HOTFIX_STATIC_VOID(ItemUtility, GetToNextFavorLevelInfo, 0, totalFavorValue, HOTFIX_OUT(max), HOTFIX_OUT(value));
    max = 0;
    value = 0;
    const std::vector<uint32_t>* t = Thresholds();
    if (!t || t->empty()) return;
    // Starts at the last band, which stays chosen when no threshold exceeds the total. 150 picks k
    // = 2 and gives max 200, value 50; 700 keeps k = 3 and gives max 300, value 400, so value can
    // be greater than max.
    size_t k = t->size();
    for (size_t i = 0; i < t->size(); ++i) {
        if (totalFavorValue < (*t)[i]) {
            k = i + 1;
            break;
        }
    }
    const uint32_t base = k == 1 ? 0 : (*t)[k - 2];
    max = (*t)[k - 1] - base;
    value = totalFavorValue - base;
}

}  // namespace client
