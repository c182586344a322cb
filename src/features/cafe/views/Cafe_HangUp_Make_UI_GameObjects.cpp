/*
 * Resolves the cooking view's nodes by name once, at construction, and keeps them as references
 * for the view to read. Value texts share one name, so they are looked up below their own parent
 * node, which therefore has to be resolved first.
 */
#include "features/cafe/views/Cafe_HangUp_Make_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_HangUp_Make_UI_GameObjects::Cafe_HangUp_Make_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Cafe_HangUp_Make_UI_GameObjects, 0, root);
}

void Cafe_HangUp_Make_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_HangUp_Make_UI_GameObjects, Init, 0, root);
    // A dead root is logged and nothing is bound, so all node fields keep the value they had;
    // after construction that means empty references.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    NameNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NameNode"));
    // CountValueText occurs under several parents, so a search from the root could not tell them
    // apart. If NameNode is missing, the text becomes an empty reference without a search. The
    // same pattern repeats for the level, type, sale, label and amount nodes.
    NameNode_CountValueText = engine::Ref<engine::GameObject>(NameNode ? Global::GetGameObject(NameNode.get(), "CountValueText") : nullptr);
    LVNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LVNode"));
    LVNode_CountValueText = engine::Ref<engine::GameObject>(LVNode ? Global::GetGameObject(LVNode.get(), "CountValueText") : nullptr);
    TypeNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "TypeNode"));
    TypeNode_CountValueText = engine::Ref<engine::GameObject>(TypeNode ? Global::GetGameObject(TypeNode.get(), "CountValueText") : nullptr);
    SaleNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "SaleNode"));
    SaleNode_CountValueText = engine::Ref<engine::GameObject>(SaleNode ? Global::GetGameObject(SaleNode.get(), "CountValueText") : nullptr);
    // SaleNode is the one group here with a second child, looked up under the same parent check.
    SaleNode_TextImage = engine::Ref<engine::GameObject>(SaleNode ? Global::GetGameObject(SaleNode.get(), "TextImage") : nullptr);
    LableNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LableNode"));
    LableNode_CountValueText = engine::Ref<engine::GameObject>(LableNode ? Global::GetGameObject(LableNode.get(), "CountValueText") : nullptr);
    AmountNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "AmountNode"));
    AmountNode_CountValueText = engine::Ref<engine::GameObject>(AmountNode ? Global::GetGameObject(AmountNode.get(), "CountValueText") : nullptr);
    // From here on each name is searched from the root directly, so none of these nodes depends on
    // another having been found.
    Item = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Item"));
    button_make = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "button_make"));
    TextTime = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "TextTime"));
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollView"));
    InfoNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "InfoNode"));
    BlackBg = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BlackBg"));
    // This node carries the portion counter; the button that starts cooking is button_make above.
    Button = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Button"));
    LabelsNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LabelsNode"));
    Property = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Property"));
}

void Cafe_HangUp_Make_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_HangUp_Make_UI_GameObjects, Set, 0, obj); }

void Cafe_HangUp_Make_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_HangUp_Make_UI_GameObjects, Set, 1, objs); }

}  // namespace client
