#pragma once
// "UICard_Tips": a friend's pray card with its name and pray description; a tap closes it.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class ItemNode;

class CoffeeBuildPlayerCardTips : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICard_Tips";

    CoffeeBuildPlayerCardTips();
    // Takes the card's item record; anything else closes the view.
    void Init(std::any param) override;
    void SetData(std::shared_ptr<tvrprotocol::PBItem> item);
    void OnButtonClick(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerCardTips);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> allBg, textName, textDes;
    engine::Ref<ItemNode> item;
};

}  // namespace client
