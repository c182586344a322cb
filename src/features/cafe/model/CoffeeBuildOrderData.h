#pragma once
// One customer order: the server's order joined with its CAFEORDER, CAFEGUEST and PEOPLE rows.
// The reward grade follows the customer's wait; while the order is open the record checks it again
// every second until its timer is stopped (the order component stops it when it drops the record).
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/DBItemDataBase.h"
#include "features/cafe/model/IOrderData.h"

namespace tvrprotocol {
struct PBFoodGroup;
struct PBItem;
struct PBOrderData;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct CAFEGUEST;
struct CAFEORDER;
struct FGROUP;
struct PEOPLE;
}  // namespace tvrtemplate

namespace client {

class CoffeeBuildOrderData : public IOrderData {
public:
    using OrderRewardState = IOrderData::OrderRewardState;
    // The change types told to OnDataChange.
    struct CoffeeBuildOrderDataChangeType {
        static constexpr int32_t updateServerData = 1;   // payload: the new PBOrderData
        static constexpr int32_t rewardStateChange = 2;  // payload: the new OrderRewardState
    };
    // The order of a served order is complete; it is graded from its end time.
    static constexpr uint32_t kStateComplete = 2;

    explicit CoffeeBuildOrderData(std::shared_ptr<tvrprotocol::PBOrderData> order);
    ~CoffeeBuildOrderData() override;

    uint32_t GetLevel() override;
    uint32_t GetStatus() override;
    uint32_t GetServerEndTime() override;
    OrderRewardState GetCurrentRewardState() override;
    // Tells OnDataChange only when the grade changes.
    void SetCurrentRewardState(OrderRewardState value) override;
    DelegateUtils::IntObjDelegate GetOnDataChange() override;
    void SetOnDataChange(DelegateUtils::IntObjDelegate value) override;
    std::string GetSId() override;

    void SetServerData(std::shared_ptr<tvrprotocol::PBOrderData> order);
    // Grades the order from its wait and, unless it is complete, checks again in a second.
    void CalcultateRewardState();
    // Stops the one-second check (the record stays readable).
    void StopRewardStateTimer();

    std::shared_ptr<tvrprotocol::PBOrderData> GetPBOrderData();
    std::vector<std::shared_ptr<tvrprotocol::PBFoodGroup>> GetPBFoodGroupList();
    uint32_t GetServerPrice();
    float GetServerCoin();
    uint32_t GetServerGenTime();
    bool IsOrderInOperate();
    uint32_t GetPeopleIcon();
    uint32_t GetPeoplePicture();
    uint32_t GetPeopleName();
    bool GetIsModel();
    bool GetIsPopularity();
    // 0 without the CAFEGUEST row.
    uint32_t GetTalkNormalTextId();
    uint32_t GetTalkCompleteTextId();
    uint32_t GetOrderRarity();
    uint32_t GetOrderRarityAssetId();
    uint32_t GetOrderFamiliar();
    uint32_t GetRewardFoodExp();
    // The extra drops of the current grade; lists of unequal length give as many as the shortest.
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> GetDropShowItemData();
    uint32_t GetOrderAddCafeExp();
    uint32_t GetFinishTip();
    // The coin (type 6, id 4) and the tip (type 74, id 24).
    std::vector<std::shared_ptr<DBItemDataBase>> GetRewardDBItemDataBaseList();
    // One item per ordered dish whose FGROUP row exists, in order.
    std::vector<std::shared_ptr<DBItemDataBase>> GetDBItemDataBaseList();
    static uint32_t GetFGroupFirstFoodId(tvrtemplate::FGROUP* group);
    // The food cabinet holds every ordered dish in the asked number.
    bool IsOrderCanFinish();

private:
    // The sum over the ordered dishes of a dish value times the asked number.
    uint32_t SumOverDishes(bool tip);

    tvrtemplate::CAFEORDER* templeteData = nullptr;
    tvrtemplate::CAFEGUEST* cafeTemplateData = nullptr;
    tvrtemplate::PEOPLE* peopleData = nullptr;
    std::vector<std::shared_ptr<tvrprotocol::PBFoodGroup>> fGroupDataList;
    std::shared_ptr<tvrprotocol::PBOrderData> serverData;
    OrderRewardState orderRewardState = OrderRewardState::High;
    DelegateUtils::IntObjDelegate onDataChange;
    // Read by the timer, which may fire after the record is gone; made once so that the same
    // callback is added and removed.
    std::shared_ptr<CoffeeBuildOrderData*> mSelf;
    DelegateUtils::VoidDelegate mRecheck;
};

}  // namespace client
