#pragma once
// The outings' fixed values: the kinds of outing event, the frame sprites by event quality and
// the price of the next board refresh.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/charactermodel/AccompanyEventType.h"

namespace client {

class Bundle;

class AccompanyConfig {
public:
    using AccompanyEventType = ::client::AccompanyEventType;

    static constexpr int32_t RarityQuality1 = 2979;
    static constexpr int32_t RarityQuality2 = 2980;
    static constexpr int32_t RarityQuality3 = 2981;
    static constexpr int32_t RarityQuality4 = 2982;
    static constexpr int32_t RarityPhotoQuality1 = 3202;
    static constexpr int32_t RarityPhotoQuality2 = 3197;
    static constexpr int32_t RarityPhotoQuality3 = 3203;
    static constexpr int32_t RarityPhotoQuality4 = 3198;
    static constexpr int32_t RarityDialogFrameQuality1 = 3201;
    static constexpr int32_t RarityDialogFrameQuality2 = 3199;
    static constexpr int32_t RarityDialogFrameQuality3 = 3200;
    static constexpr int32_t RarityDialogFrameQuality4 = 3196;
    static constexpr int32_t RarityArrowQuality1 = 3258;
    static constexpr int32_t RarityArrowQuality2 = 3260;
    static constexpr int32_t RarityArrowQuality3 = 3257;
    static constexpr int32_t RarityArrowQuality4 = 3259;

    // Each gives 0 for a quality outside 1 to 4.
    static int32_t GetRarityFrame(uint32_t quality);
    static int32_t GetRarityPhotoFrame(uint32_t quality);
    static int32_t GetDialogFrame(uint32_t quality);
    static int32_t GetArrowFrame(uint32_t quality);
    // "itemData" (the item, none when its type or id is 0) and "itemNum": the price of the
    // refresh after `times` refreshes; past the lists' end, their last entry.
    static std::shared_ptr<Bundle> GetCostItemDataByTimes(uint32_t times);
};

}  // namespace client
