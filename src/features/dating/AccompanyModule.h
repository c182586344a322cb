#pragma once
// The outing's model: the server's last outing records, the client's copy of the outing status
// and of the time left, the countdown that ends an outing on the server even while no outing
// screen is open, and, while "uiaccompany" is open, the state machine of the outing's screens.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "engine/base/Object.h"
#include "features/dating/AccompanyTypes.h"
#include "config/assets/LoadAssetDesc.h"
#include "core/global/DelegateUtils.h"

namespace tvrprotocol {
struct PBGetAccompanyInfoACK;
struct PBRefreshEventACK;
struct PBAccompanySetoutACK;
struct PBEndMakeupACK;
struct PBEnterAccompanyACK;
struct PBAccompanyStatusNOTIFY;
struct PBEndAccompanyACK;
struct PBEndStoryFinishACK;
struct PBAccompanyBuyTimesACK;
}  // namespace tvrprotocol

namespace client {

class Bundle;
class BuyItemConfirmParam;
class SimpleStateMachine;
class UIAccompany;
struct DBItemDataBase;

class AccompanyModule : public IModel {
public:
    static constexpr uint32_t MODULE_ACCOMPANY = 5;

    AccompanyModule();
    ~AccompanyModule() override;

    // Asks for the outing info when the feature is open; `param` is the request's `reqfrom`.
    void Enter(uint32_t param, bool isClickUI);
    using IModel::Init;
    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(AccompanyModule);
    // Called by the root view at each initialisation; builds the machine when there is none.
    void Init(UIAccompany* view);
    void InitData();
    // The root view's close action: the machine is torn down.
    void Destory();
    UIAccompany* GetUIAccompany();
    std::shared_ptr<SimpleStateMachine> GetStateMachine();
    // Without a machine (no outing screen open): logged, nothing moves.
    void GotoState(int32_t stateID);
    void ResetBattleModule();
    std::vector<LoadAssetDesc> GetNeedPreloadResList();

    std::shared_ptr<tvrprotocol::PBGetAccompanyInfoACK> GetPBGetAccompanyInfoACK();
    std::shared_ptr<tvrprotocol::PBAccompanySetoutACK> GetPBAccompanySetoutACK();
    std::shared_ptr<tvrprotocol::PBEndStoryFinishACK> GetPBEndStoryFinishACK();
    std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> GetPBAccompanyStatusNOTIFY();
    uint32_t GetCurrentEventId();
    uint32_t GetCurrentState();
    uint32_t GetClientLefetime();
    // The outing status and the time left, as the lobby and the player's pushes read them.
    uint32_t GetCurStatus();
    uint32_t GetLeftTime();
    uint32_t GetAvailableTimes();
    uint32_t GetBuyTimes();
    uint32_t GetMaxCampanyTimes();
    uint32_t GetMaxCampanyBuyTimes();
    uint32_t GetCanBuyTimes();

    void SetCurrentState(uint32_t state);
    void SetCurrentStateForReward();
    // (Re)starts the countdown: one timer, which a new left time replaces.
    void OnLeftTimeUpdate(uint32_t leftTime);
    void OnClientLeftTimeTick(std::any time);
    void OnClientLeftTimeFinish();

    void TryBuyAccompanyTimes();
    void OnRefreshBuyItemCount(std::shared_ptr<BuyItemConfirmParam> param);
    void OnConfirmBuyItem(std::shared_ptr<BuyItemConfirmParam> param);
    uint32_t CalcCostItemCount(int32_t count);
    bool CheckItemEnough(std::shared_ptr<DBItemDataBase> item);

    void SetPBGetAccompanyInfoACK(std::shared_ptr<tvrprotocol::PBGetAccompanyInfoACK> ack);
    void SetPBRefreshEventACK(std::shared_ptr<tvrprotocol::PBRefreshEventACK> ack);
    void SetPBAccompanySetoutACK(std::shared_ptr<tvrprotocol::PBAccompanySetoutACK> ack);
    void SetPBEndMakeupACK(std::shared_ptr<tvrprotocol::PBEndMakeupACK> ack);
    void SetPBEnterAccompanyACK(std::shared_ptr<tvrprotocol::PBEnterAccompanyACK> ack);
    void SetPBAccompanyStatusNOTIFY(std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> notify);
    void SetPBEndAccompanyACK(std::shared_ptr<tvrprotocol::PBEndAccompanyACK> ack);
    void SetPBEndStoryFinishACK(std::shared_ptr<tvrprotocol::PBEndStoryFinishACK> ack);
    void OnAccompanyBuyTimesACK(std::shared_ptr<tvrprotocol::PBAccompanyBuyTimesACK> ack);

    // The feature unlocks, the story player, the dress-up and the gift packs stand above this
    // floor; the features install these.
    using ModuleOpenWithTipsHook = Hook<bool(uint32_t moduleId)>;
    static inline ModuleOpenWithTipsHook sIsModuleOpenWithTipsHook{"AccompanyModule:IsModuleOpenWithTips"};
    using ClickUIOnModuleOpenHook = Hook<void(bool isClickUI, uint32_t moduleId)>;
    static inline ClickUIOnModuleOpenHook sClickUIOnModuleOpenHook{"AccompanyModule:ClickUIOnModuleOpen"};
    // Plays a story (`StoryView::Show`); "storySource" is the source number (3 for an outing, 4 for an album replay).
    using ShowStoryHook = Hook<void(std::shared_ptr<Bundle> bundle)>;
    static inline ShowStoryHook sShowStoryHook{"AccompanyModule:ShowStory"};

private:
    void OpenRootView();
    DelegateUtils::VoidDelegate FinishDelegate();
    DelegateUtils::ObjectDelegate TickDelegate();

    // None once the view object is gone (a view under a full-screen one is released and made again).
    engine::Ref<UIAccompany> uIAccompany;
    std::shared_ptr<SimpleStateMachine> stateMachine;
    std::shared_ptr<tvrprotocol::PBGetAccompanyInfoACK> pBGetAccompanyInfoACK;
    std::shared_ptr<tvrprotocol::PBAccompanySetoutACK> pBAccompanySetoutACK;
    std::shared_ptr<tvrprotocol::PBEndStoryFinishACK> pBEndStoryFinishACK;
    std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> pBAccompanyStatusNOTIFY;
    uint32_t clientleftTime = 0;
    uint32_t currentState = 0;
};

}  // namespace client
