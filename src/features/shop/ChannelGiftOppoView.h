#pragma once
// The carousel's Oppo page "Oppo": the seven-day sign-in gift ("GiftNode1"), the game-centre
// launch gift ("GiftNode2") and the store VIP gift ("GiftNode3"), each with its items under
// "Content" and the buttons "ButtonCollect", "CannotCollect" and "Collected".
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

class ChannelGiftOppoView : public ChannelGiftPage {
public:
    ChannelGiftOppoView(ChargeSpecialListView* view, engine::GameObject* pageNode);
    void Init(std::any param) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshTopButton() override;
    void RefreshAll() override;
    void RefreshSevenDays();
    void RefreshGameCenter();
    void RefreshVip();
    void OnClickSevenDays(engine::GameObject* go);
    void OnClickGameCenter(engine::GameObject* go);
    void OnClickGotoGameCenter(engine::GameObject* go);
    void OnClickVip(engine::GameObject* go);
    void OnButtonBack(engine::GameObject* go);
    void ChannelGiftRefresh(int32_t code, std::any param) override;
    // One item node per entry of the row's lists under the block's "Content".
    void FillItems(engine::GameObject* block, const std::shared_ptr<tvrtemplate::CHANNEL_GIFT>& row);

    engine::Ref<engine::GameObject> mSevenDayNode, mGameCenterNode, mVipNode;

    void BaseProxy_Init(std::any param) { ChargePage::Init(param); }
    void BaseProxy_OnEnable() { ChargePage::OnEnable(); }
    void BaseProxy_OnDisable() { ChargePage::OnDisable(); }
    HOTFIX_EXPOSED(ChannelGiftOppoView);
};

}  // namespace client
