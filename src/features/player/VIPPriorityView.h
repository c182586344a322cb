#pragma once
// "uiVIP": one VIP level at a time — its privileges, its one-time reward with the collect button,
// the player's money against the level's — browsed by the side buttons or by dragging the primary
// pointer half a screen width per page. Redraws on every VIP model event while shown.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItemDis;
}

namespace client {

class VIPModel;

class VIPPriorityView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiVIP";
    static constexpr int32_t MaxPrivilegeShowNum = 4;

    VIPPriorityView();
    void Init(std::any param) override;

    void InitProtoNodes();
    void VIPRefresh(int32_t ty, std::any param);
    void RefreshView(uint32_t level);
    void RefreshView_Privilege(uint32_t level);
    void RefreshView_Reward(uint32_t level);
    void RefreshView_Purchase(uint32_t level);
    void RefreshView_Common(uint32_t level);
    void OnButtonPrev(engine::GameObject* go);
    void OnButtonNext(engine::GameObject* go);
    void OnButtonBack(engine::GameObject* go);
    void OnButtonBuy(engine::GameObject* go);
    void OnButtonReward(engine::GameObject* go);
    void OnClickNode(int32_t disIndex);

    // The buy button opens the shop's cash page on a sub-category (ShopModel::Enter); the shop
    // lies above the player data.
    using EnterCashShopHook = Hook<void(uint32_t subCategory)>;
    static inline EnterCashShopHook sEnterCashShopHook{"VIPPriorityView:EnterCashShop"};

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(VIPPriorityView);

    std::shared_ptr<VIPModel> mModel;
    uint32_t ViewVIPlevel = 0;
    bool IsButtonDown = false;
    float ButtonDownStartPosX = 0;
    float ButtonDownEndPosX = 0;
    float MaxDragX = 0.5f;
    float MaxScreenX = 0;

    engine::Ref<engine::GameObject> mButtonBack, mButtonBuy, mButtonReward, mRedDot, mButtonLeft, mButtonRight, mHintText,
        mProgressText, mProgressSlider, mDescriptionPrivilegeText, mDescriptionRewardText, mPrivilegeRoot,
        mPrivilegeNodeProto, mRewardRoot, mRewardMain, mRewardViceNodeProto;
    std::vector<engine::Ref<engine::GameObject>> mListPrivilegeGobj;
    std::vector<engine::Ref<engine::GameObject>> mListRewardViceGobj;
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> mListRewardDis;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows the reward on the node's "ItemNode" and makes a click on the node open its tip; false
    // when the node has no item node.
    bool ShowReward(engine::GameObject* node, uint32_t type, uint32_t id, uint32_t num, int32_t disIndex);
};

}  // namespace client
