/*
 * Turns a sign-in group's collected count into the next day to collect and a page index. The
 * constructor copies the count from the model and looks up the group's row, then InitCycleData
 * derives both values; later changes in the model do not reach an existing object.
 */
#include "features/shop/SignInData.h"

#include <algorithm>
#include <map>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/RecordBounds.h"
#include "features/shop/SignInModel.h"

namespace client {

SignInData::SignInData(SignInModel* model, uint32_t groupId) : mBonusGroupID(groupId) {
    if (model) {
        const auto& records = model->DictCheckInRecord();
        auto it = records.find(groupId);
        // A group the model has no record of counts as nothing collected.
        mBonusTimes = it == records.end() ? 0 : it->second;
    }
    mBonusGroup = TemplateManager::GetInstance()->GetBonusGroupByID(groupId);
    InitCycleData();
    HOTFIX_CTOR(SignInData, 0, model, groupId);
}

void SignInData::InitCycleData() {
    HOTFIX_VOID(SignInData, InitCycleData, 0);
    // The model keeps times within kMaxSignedCount; a value set another way is held there too.
    const int32_t times = static_cast<int32_t>(std::min<uint32_t>(mBonusTimes, records::kMaxSignedCount));
    // A missing row gives 0 for both lengths and so takes the one-time path below, on page 0.
    const int32_t cycle = mBonusGroup ? static_cast<int32_t>(mBonusGroup->cycle) : 0;
    const int32_t cycleShow = mBonusGroup ? static_cast<int32_t>(mBonusGroup->cycle_show) : 0;
    if (cycle != 0) {
        // With a cycle of 7, 6 collected days give day 7 on page 0, and 7 give day 1 on page 1.
        mCurrentDay = times % cycle + 1;
        mPageIndex = times / cycle;
        return;
    }
    // Without a cycle the day keeps counting: 7 collected days with cycle_show 7 give day 8 on
    // page 1.
    mCurrentDay = times + 1;
    // A one-time group without a page size (or without its row) stays on its first page.
    mPageIndex = cycleShow > 0 && mCurrentDay != 0 ? times / cycleShow : 0;
}

uint32_t SignInData::BonusGroupID() {
    HOTFIX_FN(SignInData, get_BonusGroupID, 0);
    return mBonusGroupID;
}

uint32_t SignInData::BonusTimes() {
    HOTFIX_FN(SignInData, get_BonusTimes, 0);
    return mBonusTimes;
}

const tvrtemplate::BONUS_GROUP* SignInData::BonusGroup() {
    HOTFIX_FN(SignInData, get_BonusGroup, 0);
    return mBonusGroup;
}

int32_t SignInData::CurrentDay() {
    HOTFIX_FN(SignInData, get_CurrentDay, 0);
    return mCurrentDay;
}

int32_t SignInData::PageIndex() {
    HOTFIX_FN(SignInData, get_PageIndex, 0);
    return mPageIndex;
}

}  // namespace client
