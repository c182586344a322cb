#pragma once
// "uievent_pointsleaderboard": the points leaderboard of an activity ranking, as the bonus model
// last received it, with the player's own row; its button opens the reward tiers.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBRoleRank;
}

namespace client {

class BonusRank_ItemNode;
class BonusRank_UIRoot;

class BonusRankView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uievent_pointsleaderboard";
    static constexpr const char* REWARD_VIEW_NAME = "uievent_rewardslist";
    // Rows kept above the player's own when the list is brought to it.
    static constexpr int32_t kRowsAboveSelf = 6;

    BonusRankView();
    ~BonusRankView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void SetSelfData();
    void OnRefreshRankCellCallback(engine::GameObject* obj, int32_t index);
    void OnInitRankCellCallback(engine::GameObject* obj);
    void OnMineNodeCallBack(engine::GameObject* obj);
    void OnButtonCallBack(engine::GameObject* obj);
    void OnButtonBackCallBack(engine::GameObject* obj);
    void BonusRankModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BonusRankView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitData = false;
    std::unique_ptr<BonusRank_UIRoot> mBonusRank_UIRoot;
    uint32_t activityId = 0;
};

}  // namespace client
