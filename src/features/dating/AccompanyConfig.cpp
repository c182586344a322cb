/*
 * Maps an event quality to sprite ids and works out what the next board refresh costs. The four
 * frame getters hand their own constants to one shared switch, so they differ in the ids alone.
 * The refresh price comes from three parallel lists in the global table, read at one common index
 * and packed into a bundle.
 */
#include "features/dating/AccompanyConfig.h"

#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

// The three rows are parallel lists: the entries at one index together make one price, so they
// have to be edited in step.
constexpr uint32_t kAccompanyRefreshTypeRow = 41;
constexpr uint32_t kAccompanyRefreshIdRow = 42;
constexpr uint32_t kAccompanyRefreshNumRow = 43;

int32_t AccompanyFrameOf(uint32_t quality, int32_t q1, int32_t q2, int32_t q3, int32_t q4) {
    switch (quality) {
        case 1: return q1;
        case 2: return q2;
        case 3: return q3;
        case 4: return q4;
        default: return 0;
    }
}

// A missing row gives an empty list, which AccompanyListAt then reads as zeros. The result is a
// copy, independent of the table row.
std::vector<uint32_t> AccompanyGlobalList(uint32_t row) {
    tvrtemplate::GLOBAL* global = TemplateManager::GetInstance()->GetGlobal(row);
    return global ? global->repeatedvalue : std::vector<uint32_t>{};
}

uint32_t AccompanyListAt(const std::vector<uint32_t>& list, size_t index) { return index < list.size() ? list[index] : 0; }

}  // namespace

int32_t AccompanyConfig::GetRarityFrame(uint32_t quality) {
    HOTFIX_STATIC_FN(AccompanyConfig, GetRarityFrame, 0, quality);
    return AccompanyFrameOf(quality, RarityQuality1, RarityQuality2, RarityQuality3, RarityQuality4);
}

int32_t AccompanyConfig::GetRarityPhotoFrame(uint32_t quality) {
    HOTFIX_STATIC_FN(AccompanyConfig, GetRarityPhotoFrame, 0, quality);
    return AccompanyFrameOf(quality, RarityPhotoQuality1, RarityPhotoQuality2, RarityPhotoQuality3, RarityPhotoQuality4);
}

int32_t AccompanyConfig::GetDialogFrame(uint32_t quality) {
    HOTFIX_STATIC_FN(AccompanyConfig, GetDialogFrame, 0, quality);
    return AccompanyFrameOf(quality, RarityDialogFrameQuality1, RarityDialogFrameQuality2, RarityDialogFrameQuality3,
                            RarityDialogFrameQuality4);
}

int32_t AccompanyConfig::GetArrowFrame(uint32_t quality) {
    HOTFIX_STATIC_FN(AccompanyConfig, GetArrowFrame, 0, quality);
    return AccompanyFrameOf(quality, RarityArrowQuality1, RarityArrowQuality2, RarityArrowQuality3, RarityArrowQuality4);
}

std::shared_ptr<Bundle> AccompanyConfig::GetCostItemDataByTimes(uint32_t times) {
    HOTFIX_STATIC_FN(AccompanyConfig, GetCostItemDataByTimes, 0, times);
    const std::vector<uint32_t> types = AccompanyGlobalList(kAccompanyRefreshTypeRow);
    const std::vector<uint32_t> ids = AccompanyGlobalList(kAccompanyRefreshIdRow);
    const std::vector<uint32_t> nums = AccompanyGlobalList(kAccompanyRefreshNumRow);
    size_t index = times;
    // The limit is the length of types alone: with 3 types, times 7 reads entry 2 of the three
    // lists. The empty check keeps size() - 1 from wrapping round.
    if (index >= types.size()) index = types.empty() ? 0 : types.size() - 1;
    const uint32_t type = AccompanyListAt(types, index);
    const uint32_t id = AccompanyListAt(ids, index);
    const uint32_t num = AccompanyListAt(nums, index);
    auto bundle = std::make_shared<Bundle>();
    std::shared_ptr<DBItemDataBase> item;
    // The keys below are set even when item stays null, so the bundle has the same shape in either
    // case.
    if (type != 0 && id != 0) item = ItemDataManager::GetInstance()->GetItem(type, id, num);
    bundle->SetValue("itemData", item);
    bundle->SetValue("itemNum", num);
    return bundle;
}

}  // namespace client
