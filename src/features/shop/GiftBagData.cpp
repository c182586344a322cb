/*
 * Holds the client's state of one gift group: the table rows that belong to it, the current gift
 * and the times of its count-down. The end time and readiness are worked out on each call from the
 * rows and the start time, whereas the left time is a stored value that the caller has to renew. A
 * group that is all collected has no end time and is not claimable.
 */
#include "features/shop/GiftBagData.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

HOTFIX_EXPOSE(GiftBagData, mGiftBagGroupID, mGiftMaxNum, mCurrentGiftID, mCurrentStartTime, mCurrentLeftTime, mIsAllGet);

GiftBagData::GiftBagData(std::shared_ptr<tvrprotocol::PBGiftBag> bag) : mPBGiftBag(bag) {
    // The rows have to be collected first: InitData computes the left time through CurrentEndTime,
    // which looks the current gift up in them.
    InitTemplate();
    InitData();
    HOTFIX_CTOR(GiftBagData, 0, bag);
}

void GiftBagData::InitTemplate() {
    HOTFIX_VOID(GiftBagData, InitTemplate, 0);
    if (!mPBGiftBag) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    mGiftGroup = tables ? tables->GetGiftGroupByID(mPBGiftBag->groupId) : nullptr;
    mGiftBagGroupID = mPBGiftBag->groupId;
    const int32_t count = tables ? tables->GetGiftsCount() : 0;
    // Ids are tried from 1 to the row count, so the list comes out in ascending id order and a gap
    // is skipped. This relies on no gift having an id above the count.
    for (int32_t id = 1; id <= count; ++id) {
        const tvrtemplate::GIFT* gift = tables->GetGiftByID(static_cast<uint32_t>(id));
        if (gift && gift->giftgroupid == mGiftBagGroupID) mListAllGifts.push_back(gift);
    }
    mGiftMaxNum = static_cast<int32_t>(mListAllGifts.size());
}

void GiftBagData::InitData() {
    HOTFIX_VOID(GiftBagData, InitData, 0);
    if (!mPBGiftBag) return;
    mCurrentGiftID = mPBGiftBag->giftId;
    mCurrentStartTime = static_cast<int64_t>(mPBGiftBag->startTime);
    // With start 1000, a gift time of 300 and now 1100, this is 1300 - 1100 = 200. A count-down
    // already over gives a negative value, which the model's next tick replaces with 0.
    mCurrentLeftTime = CurrentEndTime() - TimeUtil::GetUtcNowTimestamp();
}

const tvrtemplate::GIFTGROUP* GiftBagData::GiftGroupTemplate() {
    HOTFIX_FN(GiftBagData, get_GiftGroupTemplate, 0);
    return mGiftGroup;
}

uint32_t GiftBagData::GiftBagGroupID() {
    HOTFIX_FN(GiftBagData, get_GiftBagGroupID, 0);
    return mGiftBagGroupID;
}

int32_t GiftBagData::GiftMaxNum() {
    HOTFIX_FN(GiftBagData, get_GiftMaxNum, 0);
    return mGiftMaxNum;
}

uint32_t GiftBagData::CurrentGiftID() {
    HOTFIX_FN(GiftBagData, get_CurrentGiftID, 0);
    return mCurrentGiftID;
}

// The end time moves with the id, as the gift's time is looked up by it; the stored left time
// stays until it is set as well.
void GiftBagData::SetCurrentGiftID(uint32_t id) {
    HOTFIX_VOID(GiftBagData, set_CurrentGiftID, 0, id);
    mCurrentGiftID = id;
}

const tvrtemplate::GIFT* GiftBagData::CurrentGiftNode() {
    HOTFIX_FN(GiftBagData, get_CurrentGiftNode, 0);
    for (const tvrtemplate::GIFT* gift : mListAllGifts)
        if (gift->id == mCurrentGiftID) return gift;
    return nullptr;
}

int32_t GiftBagData::CurrentGiftListIndex() {
    HOTFIX_FN(GiftBagData, get_CurrentGiftListIndex, 0);
    if (mListAllGifts.empty()) return 0;
    const tvrtemplate::GIFT* current = CurrentGiftNode();
    // A current gift outside the group reads as the first.
    if (!current) return 0;
    // The position is derived from the sn distance: first sn 1 and current sn 3 give index 2. This
    // holds while sn rises by one along the list. Both are cast to signed first, so a smaller sn
    // gives a negative index and does not wrap.
    return static_cast<int32_t>(current->sn) - static_cast<int32_t>(mListAllGifts.front()->sn);
}

int64_t GiftBagData::CurrentStartTime() {
    HOTFIX_FN(GiftBagData, get_CurrentStartTime, 0);
    return mCurrentStartTime;
}

void GiftBagData::SetCurrentStartTime(int64_t start) {
    HOTFIX_VOID(GiftBagData, set_CurrentStartTime, 0, start);
    mCurrentStartTime = start;
}

int64_t GiftBagData::CurrentEndTime() {
    HOTFIX_FN(GiftBagData, get_CurrentEndTime, 0);
    if (mIsAllGet) return 0;
    const int32_t index = CurrentGiftListIndex();
    // An index off the list (tables out of step with the server) counts no time.
    if (index < 0 || static_cast<size_t>(index) >= mListAllGifts.size()) return mCurrentStartTime;
    // Only the current gift's time is added, because the start time is that of its own count-down
    // and not of the group.
    return mCurrentStartTime + static_cast<int64_t>(mListAllGifts[static_cast<size_t>(index)]->time);
}

int64_t GiftBagData::CurrentLeftTime() {
    HOTFIX_FN(GiftBagData, get_CurrentLeftTime, 0);
    return mCurrentLeftTime;
}

void GiftBagData::SetCurrentLeftTime(int64_t left) {
    HOTFIX_VOID(GiftBagData, set_CurrentLeftTime, 0, left);
    mCurrentLeftTime = left;
}

bool GiftBagData::IsAllGet() {
    HOTFIX_FN(GiftBagData, get_IsAllGet, 0);
    return mIsAllGet;
}

void GiftBagData::SetIsAllGet(bool all) {
    HOTFIX_VOID(GiftBagData, set_IsAllGet, 0, all);
    mIsAllGet = all;
}

bool GiftBagData::IsAvalibleGet() {
    HOTFIX_FN(GiftBagData, get_IsAvalibleGet, 0);
    // Needed before the comparison: a collected group's end time is 0, which any present time
    // would pass.
    if (mIsAllGet) return false;
    const int64_t now = static_cast<int64_t>(static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp()));
    // The end second itself counts as ready: with an end of 1300, now 1300 is claimable and 1299
    // is not.
    return now >= CurrentEndTime();
}

const std::vector<const tvrtemplate::GIFT*>& GiftBagData::ListAllGifts() {
    HOTFIX_FN(GiftBagData, get_ListAllGifts, 0);
    return mListAllGifts;
}

// Adds up the times of all gifts in the group, whatever has been claimed; an empty group gives 0.
float GiftBagData::GetMaxCountDownSum() {
    HOTFIX_FN(GiftBagData, GetMaxCountDownSum, 0);
    float sum = 0;
    for (const tvrtemplate::GIFT* gift : mListAllGifts) sum += static_cast<float>(gift->time);
    return sum;
}

// Returns 0 when no gift of the group has this sn; the table scan starts at id 1, so 0 cannot be a
// listed gift's id.
uint32_t GiftBagData::GetIDFromSN(uint32_t sn) {
    HOTFIX_FN(GiftBagData, GetIDFromSN, 0, sn);
    for (const tvrtemplate::GIFT* gift : mListAllGifts)
        if (gift->sn == sn) return gift->id;
    return 0;
}

uint32_t GiftBagData::GetSNFromID(uint32_t id) {
    HOTFIX_FN(GiftBagData, GetSNFromID, 0, id);
    for (const tvrtemplate::GIFT* gift : mListAllGifts)
        if (gift->id == id) return gift->sn;
    return 0;
}

}  // namespace client
