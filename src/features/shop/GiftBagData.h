#pragma once
// One time-limited gift group: its gifts in id order, the gift counting down or waiting to be
// claimed and when its count-down began. The rows are the tables' own.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"

namespace tvrprotocol {
struct PBGiftBag;
}
namespace tvrtemplate {
struct GIFT;
struct GIFTGROUP;
}  // namespace tvrtemplate

namespace client {

class GiftBagData {
public:
    explicit GiftBagData(std::shared_ptr<tvrprotocol::PBGiftBag> bag);

    const tvrtemplate::GIFTGROUP* GiftGroupTemplate();
    uint32_t GiftBagGroupID();
    int32_t GiftMaxNum();
    uint32_t CurrentGiftID();
    void SetCurrentGiftID(uint32_t id);
    // The group's row of the current gift; none when it is not in the group.
    const tvrtemplate::GIFT* CurrentGiftNode();
    int32_t CurrentGiftListIndex();
    int64_t CurrentStartTime();
    void SetCurrentStartTime(int64_t start);
    // 0 once all is collected.
    int64_t CurrentEndTime();
    int64_t CurrentLeftTime();
    void SetCurrentLeftTime(int64_t left);
    bool IsAllGet();
    void SetIsAllGet(bool all);
    bool IsAvalibleGet();
    const std::vector<const tvrtemplate::GIFT*>& ListAllGifts();
    float GetMaxCountDownSum();
    uint32_t GetIDFromSN(uint32_t sn);
    uint32_t GetSNFromID(uint32_t id);

    HOTFIX_EXPOSED(GiftBagData);

private:
    void InitData();
    void InitTemplate();

    std::shared_ptr<tvrprotocol::PBGiftBag> mPBGiftBag;
    const tvrtemplate::GIFTGROUP* mGiftGroup = nullptr;
    uint32_t mGiftBagGroupID = 0;
    int32_t mGiftMaxNum = 0;
    uint32_t mCurrentGiftID = 0;
    int64_t mCurrentStartTime = 0;
    int64_t mCurrentLeftTime = 0;
    bool mIsAllGet = false;
    std::vector<const tvrtemplate::GIFT*> mListAllGifts;
};

}  // namespace client
