/*
 * Resolves the nodes of the choice view by name and keeps references to them. The constructor runs
 * Init, so a binding is ready for use once built; the view then reads the public references
 * directly. Nodes that repeat a name are looked up below their own parent.
 */
#include "features/cafe/views/Cafe_HangUp_Choose_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_HangUp_Choose_UI_GameObjects::Cafe_HangUp_Choose_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Cafe_HangUp_Choose_UI_GameObjects, 0, root);
}

// A dead root is logged and leaves the references untouched, which on construction means empty.
// Code that uses the binding must therefore expect empty references.
void Cafe_HangUp_Choose_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_HangUp_Choose_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    CabineAmountNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "CabineAmountNode"));
    // Three parents have a child named CountValueText, so a search from the root could not tell
    // them apart. The parent has to be resolved first; if it is missing, the reference stays empty
    // and no search is made.
    CabineAmountNode_CountValueText = engine::Ref<engine::GameObject>(CabineAmountNode ? Global::GetGameObject(CabineAmountNode.get(), "CountValueText") : nullptr);
    ImageIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ImageIcon"));
    BlackBg = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BlackBg"));
    ButtonYes = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonYes"));
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollView"));
    Num = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Num"));
    PriceNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "PriceNode"));
    PriceNode_CountValueText = engine::Ref<engine::GameObject>(PriceNode ? Global::GetGameObject(PriceNode.get(), "CountValueText") : nullptr);
    AmountNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "AmountNode"));
    AmountNode_CountValueText = engine::Ref<engine::GameObject>(AmountNode ? Global::GetGameObject(AmountNode.get(), "CountValueText") : nullptr);
    Bottom = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Bottom"));
}

void Cafe_HangUp_Choose_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_HangUp_Choose_UI_GameObjects, Set, 0, obj); }

void Cafe_HangUp_Choose_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_HangUp_Choose_UI_GameObjects, Set, 1, objs); }

}  // namespace client
