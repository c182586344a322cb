/*
 * Binds the child nodes of one contacts cell to fields by looking up their names below the cell's
 * root. The constructor runs Init, so the fields can be read right after construction.
 */
#include "features/phone/UIContacts_MainList_IndividualNode.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

UIContacts_MainList_IndividualNode::UIContacts_MainList_IndividualNode(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(UIContacts_MainList_IndividualNode, 0, root);
}

void UIContacts_MainList_IndividualNode::Init(engine::GameObject* root) {
    HOTFIX_VOID(UIContacts_MainList_IndividualNode, Init, 0, root);
    // A null or destroyed root is logged and the fields are left untouched, empty on first
    // construction.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NameText"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadIcon"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadNode"));
    ExclamationIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ExclamationIcon"));
    Text_num = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Text_num"));
}

// Both Set overloads hold only their hotfix hook, so calling them changes no field here.
void UIContacts_MainList_IndividualNode::Set(engine::GameObject* obj) { HOTFIX_VOID(UIContacts_MainList_IndividualNode, Set, 0, obj); }

void UIContacts_MainList_IndividualNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(UIContacts_MainList_IndividualNode, Set, 1, objs); }

}  // namespace client
