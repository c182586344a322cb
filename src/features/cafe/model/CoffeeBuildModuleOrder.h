#pragma once
// The cafe model's component of orders: the server's snapshot of the order system, the order
// records by id in order of arrival, the order count last reported and the refresh countdown.
// Every reply and notice updates them and is told to the cafe model's listeners (26 to 34).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBEnterOrderSysACK;
struct PBOrderBuyTimesACK;
struct PBOrderData;
struct PBOrderInfoNotify;
struct PBOrderNumNOtify;
struct PBOrderRefreshACK;
struct PBOrderRewardACK;
struct PBOrderStateACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildOrderData;

class CoffeeBuildModuleOrder : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleOrder(CoffeeBuildModule* module);
    ~CoffeeBuildModuleOrder() override;

    void Initialize() override;
    void AfterInitialize() override;
    void CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) override;
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    // Empties the record list (their timers stopped) and stops the countdown.
    void Cleanup() override;
    void BaseProxy_Initialize() { CoffeeBuildModuleComponent::Initialize(); }
    void BaseProxy_AfterInitialize() { CoffeeBuildModuleComponent::AfterInitialize(); }
    void BaseProxy_CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
        CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
    }
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }
    void BaseProxy_Cleanup() { CoffeeBuildModuleComponent::Cleanup(); }

    void OnPBEnterOrderSysACK(std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> record);
    // Replaces the snapshot; the records stay.
    void OnPBOrderInfoNotify(std::shared_ptr<tvrprotocol::PBOrderInfoNotify> record);
    // Without a snapshot the order still reaches the records and 33 is raised (logged).
    void OnPBOrderRefreshACK(std::shared_ptr<tvrprotocol::PBOrderRefreshACK> record);
    // An order added (28, the PBOrderData) or removed (29, the id).
    void OnModifyPBOrder(int32_t type, std::any value);
    void OnPBOrderNumNOtify(std::shared_ptr<tvrprotocol::PBOrderNumNOtify> record);
    void OnPBOrderStateACK(std::shared_ptr<tvrprotocol::PBOrderStateACK> record);
    // A record of the served order, told (32) and not kept.
    void OnPBOrderRewardACK(std::shared_ptr<tvrprotocol::PBOrderRewardACK> record);
    void OnPBOrderBuyTimesACK(std::shared_ptr<tvrprotocol::PBOrderBuyTimesACK> record);
    // The record of that id takes the order; a new id appends a record.
    void AddOrderDataList(std::shared_ptr<tvrprotocol::PBOrderData> order);
    void UpdateCurrentRefreshTime(uint32_t seconds);
    // The countdown's tick: the seconds still left.
    void OnRefreshTimeTick(std::any remaining);

    // Opens "UICafe_OrderReward" with the reward view's data; closes it.
    void EnterOrderRewardUI(std::any data);
    void ExitOrderRewardUI();

    std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> GetPBEnterOrderSysACK();
    std::shared_ptr<tvrprotocol::PBOrderNumNOtify> GetPBOrderNumNOtify();
    const std::vector<std::shared_ptr<CoffeeBuildOrderData>>& GetCoffeeBuildOrderDataList();
    // Extra orders still purchasable at the cafe level; 0 without a snapshot or a level row.
    int32_t GetMaxBuyCount();
    uint32_t GetCurrentRefreshCount();
    uint32_t GetCurrentRefreshTime();
    bool IsHaveOrderToFinish();

    HOTFIX_EXPOSED(CoffeeBuildModuleOrder);

private:
    std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> pBEnterOrderSysACK;
    std::shared_ptr<tvrprotocol::PBOrderNumNOtify> pBOrderNumNOtify;
    std::vector<std::shared_ptr<CoffeeBuildOrderData>> coffeeBuildOrderDataList;
    float currentRefreshTime = 0.0f;
    // Made once so that the same callbacks are added and removed.
    DelegateUtils::VoidDelegate mRefreshDone;
    DelegateUtils::ObjectDelegate mRefreshTick;
};

}  // namespace client
