#pragma once
// "uispirit_purchase": buys the day's next lot of spirit for cash, at the price of that
// purchase, as many times a day as the spirit price list is long.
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

class BuySpiritView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uispirit_purchase";

    BuySpiritView();
    // The confirmation's answer; refers to no dialog, so it buys even after the dialog closed.
    static void OnConfirmBuy(bool yes);

    void Refresh();
    void OnClickBuy(engine::GameObject* go);
    void OnClickBg(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BuySpiritView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _costText;
};

}  // namespace client
