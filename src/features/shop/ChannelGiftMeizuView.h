#pragma once
// The carousel's Meizu page "Meizu": the daily ("GiftNode1") and weekly ("GiftNode2") store VIP
// gifts and the deposit gift ("GiftNode3", with its tier text under "ResetInfo"), each with its
// items under "Content" and the buttons "ButtonCollect", "CannotCollect" and "Collected".
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/shop/ChannelGiftPage.h"

namespace tvrtemplate {
struct CHANNEL_GIFT;
}

namespace client {

class ChannelGiftMeizuView : public ChannelGiftPage {
public:
    ChannelGiftMeizuView(ChargeSpecialListView* view, engine::GameObject* pageNode);
    void Init(std::any param) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshTopButton() override;
    void RefreshAll() override;
    void RefreshDaily();
    void RefreshWeekly();
    void RefreshDeposit();
    void OnClickDaily(engine::GameObject* go);
    void OnClickWeekly(engine::GameObject* go);
    void OnClickDeposit(engine::GameObject* go);
    void OnButtonBack(engine::GameObject* go);
    void ChannelGiftRefresh(int32_t code, std::any param) override;
    void FillItems(engine::GameObject* block, const std::shared_ptr<tvrtemplate::CHANNEL_GIFT>& row);
    // The three buttons of a block: collect when it may, collected, or cannot.
    void ShowButtons(engine::GameObject* block, bool shown, bool enough, bool received);

    engine::Ref<engine::GameObject> mDailyNode, mWeeklyNode, mDepositNode;

    void BaseProxy_Init(std::any param) { ChargePage::Init(param); }
    void BaseProxy_OnEnable() { ChargePage::OnEnable(); }
    void BaseProxy_OnDisable() { ChargePage::OnDisable(); }
    HOTFIX_EXPOSED(ChannelGiftMeizuView);
};

}  // namespace client
