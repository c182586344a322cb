#pragma once
// "uiitemtip": one item's icon, name, kind and description, with a get button that leads to the
// list of the places the item comes from. The background closes it like the back button.
#include <any>
#include <memory>

#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

class ItemTipView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiitemtip";

    ItemTipView();
    // Nothing without an item.
    static void Show(std::shared_ptr<ItemTipParam> tipParam);
    // The parameter is a std::shared_ptr<ItemTipParam>; anything else counts as none.
    void Init(std::any param) override;
    void OnOKClick(engine::GameObject* go);
    // Closes the tip first, then opens the link list; nothing without an item or a path.
    void OnGetClick(engine::GameObject* go);

    engine::Ref<engine::GameObject> nameText;
    engine::Ref<engine::GameObject> typeText;
    engine::Ref<engine::GameObject> descText;
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> getButton;
    engine::Ref<ItemNode> itemNode;
    std::shared_ptr<DBItemDataBase> itemData;
    std::shared_ptr<ItemTipParam> m_tipParam;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(ItemTipView);

protected:
    void Awake() override;
};

}  // namespace client
