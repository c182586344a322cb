#pragma once
// "uistamina_purchase": buys the day's next lot of stamina for cash, at the price of that
// purchase, up to the daily limit; and uses stamina items from the bag, never more than the
// stamina cap needs. The counts, prices and requests are the quick-buy model's and proxy's.
#include <any>
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace client {

class BuyStaminaView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uistamina_purchase";
    static constexpr uint32_t StaminaItemType = 74;
    static constexpr uint32_t StaminaItemId = 12;

    BuyStaminaView();
    // The most stamina items worth using now: none at the cap, else what the cap still needs,
    // rounded up, within the items held.
    static int32_t GetMaxUseItemNum();
    // The confirmation's answer; refers to no dialog, so it buys even after the dialog closed.
    static void OnConfirmBuy(bool yes);

    void Refresh();
    void OnClickBuy(engine::GameObject* go);
    void OnClickMinus(engine::GameObject* go);
    void OnClickPlus(engine::GameObject* go);
    void OnClickUse(engine::GameObject* go);
    void OnClickBg(engine::GameObject* go);

    int32_t _inputNum = 1;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BuyStaminaView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Text> _inputNumText;
    engine::Ref<engine::Text> _itemCountText;
    engine::Ref<engine::GameObject> _itemIcon;
    engine::Ref<engine::Button> _minusButton;
    engine::Ref<engine::Button> _plusButton;
    engine::Ref<engine::Button> _useButton;
};

}  // namespace client
