#pragma once
// The time-limited gift groups the server pushed, by group id, and one timer that refreshes
// every group's time left about once a second. Updates (GiftModelRefreshType): 0 a claim
// succeeded (GiftBagRefreshParam), 1 a group's gift is claimable, 2 a group still counts down
// (both with the group id), 3 a later push added groups (their ids). Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/global/DelegateUtils.h"

namespace tvrprotocol {
struct PBGiftBagNOTIFY;
struct PBGiftBagGetACK;
}  // namespace tvrprotocol

namespace client {

class GiftBagData;

class GiftBagModel : public IModel {
public:
    enum GiftModelRefreshType : int32_t {
        UpdateCollected = 0,
        UpdateReadyToCollect = 1,
        UpdateLeftTime = 2,
        UpdateNewBag = 3,
    };
    struct GiftBagRefreshParam {
        bool AllCollected = false;
        uint32_t GroupID = 0;
    };
    static constexpr float MaxTimer = 200000.0f;
    static constexpr const char* kGiftBagEndedText = "该限时活动礼包已结束";

    GiftBagModel();
    // The timer goes with the model (models are cleared at every login).
    ~GiftBagModel() override;
    void Init() override;

    // Groups in the order they arrived; entries are never removed.
    const std::vector<std::pair<uint32_t, std::shared_ptr<GiftBagData>>>& DictGiftBagData();
    std::shared_ptr<GiftBagData> GetGiftBagData(uint32_t groupId);
    void OnPBGiftBagNOTIFY(std::shared_ptr<tvrprotocol::PBGiftBagNOTIFY> notify);
    void OnPBGiftBagGetACK(std::shared_ptr<tvrprotocol::PBGiftBagGetACK> ack);
    void OnClientLeftTimeTick(std::any time);
    void OnClientLeftTimeFinish(std::any param);
    bool IsGiftBagTimerAvalible(uint32_t groupId);
    // Claims the group's current gift; a group of a closed time window is refused here.
    void SendPBGiftBagGetREQ(uint32_t groupId);
    bool IsInit();

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(GiftBagModel);

private:
    void RestartTimer();
    void RemoveTimer();

    bool isInit = false;
    // A vector keeps the arrival order the tick and the lobby's buttons follow.
    std::vector<std::pair<uint32_t, std::shared_ptr<GiftBagData>>> mGiftBagData;
    DelegateUtils::ObjectDelegate mFinish;
    DelegateUtils::ObjectDelegate mTick;
};

}  // namespace client
