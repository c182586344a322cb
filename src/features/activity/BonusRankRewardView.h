#pragma once
// "uievent_rewardslist": the reward tiers of the activity ranking the bonus model last received,
// each with its rank range, its rewards and the marks that it can be or has been claimed; a tap on
// the claimable tier claims the group's reward.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct RANKING_GROUP;
}

namespace client {

class BonusRankReward_UIRoot;

class BonusRankRewardView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uievent_rewardslist";

    // Sends the reward claim of a ranking group (the ranking proxy, on the same floor).
    using SendRankRewardHook = Hook<void(uint32_t)>;
    static inline SendRankRewardHook sSendRankRewardHook{"BonusRankRewardView:SendPBRankRewardREQ"};

    BonusRankRewardView();
    ~BonusRankRewardView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnInitRankCellCallback(engine::GameObject* obj);
    void OnRefreshRankCellCallback(engine::GameObject* obj, int32_t index);
    void OnInitRewardCellCallback(engine::GameObject* obj);
    void OnRefreshRewardCellCallback(engine::GameObject* parent, engine::GameObject* obj, int32_t index);
    void ReceiveRewardCallback(engine::GameObject* obj);
    void GetReward(engine::GameObject* obj);
    void OnBgCallBack(engine::GameObject* obj);
    void BonusRankRewardModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BonusRankRewardView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitData = false;
    std::unique_ptr<BonusRankReward_UIRoot> mBonusRankReward_UIRoot;
    uint32_t rankId = 0;
    uint32_t activityId = 0;
    tvrtemplate::RANKING_GROUP* templateRANKING_GROUP = nullptr;
};

}  // namespace client
