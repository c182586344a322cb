#pragma once
// The first-purchase bonus: whether a first cash purchase made it available and whether it was
// collected, as the server last said, and its rewards from configuration lists 120 and 121
// (triples of category, id, amount). Views hear 0 when it becomes available and 1 when it is
// collected. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBItemDis;
struct PBFirstPurchaseNOTIFY;
struct PBGetFirstPurchaseRewardACK;
}  // namespace tvrprotocol

namespace client {

class FirstPurchaseModel : public IModel {
public:
    static constexpr int32_t kEventAvailable = 0;
    static constexpr int32_t kEventCollected = 1;
    static constexpr uint32_t kRewardListIds[2] = {120, 121};

    FirstPurchaseModel();
    void Init() override;
    bool IsInit();
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& RewardList();
    void OnPBFirstPurchaseNOTIFY(std::shared_ptr<tvrprotocol::PBFirstPurchaseNOTIFY> notify);
    void OnPBGetFirstPurchaseRewardACK(std::shared_ptr<tvrprotocol::PBGetFirstPurchaseRewardACK> ack);
    // Only while the bonus is available and not collected.
    void SendGetFirstPurchaseRewardREQ();
    // The cash shop on its moonstone page.
    void ShowYueGuangShiShop();
    void ShowRewardCollection();

    bool isInit = false;
    bool reward_avalible = false;
    bool reward_get = false;
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> rewardList;

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(FirstPurchaseModel);
};

}  // namespace client
