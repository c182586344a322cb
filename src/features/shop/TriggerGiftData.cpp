/*
 * Works out an offer's remaining seconds from its row and start; the result turns negative once
 * the end has passed.
 */
#include "features/shop/TriggerGiftData.h"

#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"

namespace client {

TriggerGiftData::TriggerGiftData() { HOTFIX_CTOR(TriggerGiftData, 0); }

int32_t TriggerGiftData::GetRemainSeconds() {
    HOTFIX_FN(TriggerGiftData, GetRemainSeconds, 0);
    const int64_t time = template_ ? template_->time : 0;
    // A time of 3600 and a start 600 seconds ago leave 3000.
    return static_cast<int32_t>(time + beginTime - TimeUtil::GetUtcNowTimestamp());
}

}  // namespace client
