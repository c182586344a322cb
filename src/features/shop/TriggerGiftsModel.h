#pragma once
// The live trigger-gift offers the server pushed, most time left first. Updates: 0 offers added,
// 1 an offer bought (its gift id), 2 an offer expired or gone (its gift id).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class TriggerGiftData;

// The trigger kinds the client reports to the server.
enum class GiftTrigger2 : int32_t {
    None = 0,
    FirstShortOf_Stamina = 1,
    FirstShortOf_Spirit = 2,
    FirstShortOf_Coin = 3,
    FirstShortOf_Cash = 4,
    FirstShortOf_Exp = 5,
    FirstGetSSR = 6,
};

class TriggerGiftsModel : public IModel {
public:
    static constexpr int32_t UPDATE_ADDED = 0;
    static constexpr int32_t UPDATE_BOUGHT = 1;
    static constexpr int32_t UPDATE_GONE = 2;

    TriggerGiftsModel();
    void Init() override;
    void Reset() override;

    bool HasGiftData();
    // The offer with the most time left, after the expired ones are dropped; none without one.
    std::shared_ptr<TriggerGiftData> TryGetGiftData();
    void ValidateData();
    void AddGift(uint32_t id, uint32_t beginTime);
    // A second offer of the same row is logged and dropped; the first keeps its start.
    void InsertGiftData(std::shared_ptr<TriggerGiftData> data);
    void RemoveGift(uint32_t id);
    void SortDataList();
    void OnBuyGift(uint32_t id);
    void OnCountDownTimeOut(uint32_t id);
    // Tells the server the player met the trigger; it decides whether an offer follows.
    void CheckTrigger(GiftTrigger2 kind);
    void AddGiftData_Debug(uint32_t templateId);

    std::vector<std::shared_ptr<TriggerGiftData>> giftDataList;

    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(TriggerGiftsModel);

private:
    std::function<bool(const std::shared_ptr<TriggerGiftData>&, const std::shared_ptr<TriggerGiftData>&)> mCompare;
};

}  // namespace client
