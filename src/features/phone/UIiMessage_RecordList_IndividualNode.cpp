/*
 * Resolves the nodes of one record row by child name at construction and holds them in public
 * references for the code that fills the row.
 */
#include "features/phone/UIiMessage_RecordList_IndividualNode.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

UIiMessage_RecordList_IndividualNode::UIiMessage_RecordList_IndividualNode(engine::GameObject* root) : BaseComponent(root) {
    // Binding runs ahead of the constructor hook, so the hook finds the references already
    // assigned.
    Init(root);
    HOTFIX_CTOR(UIiMessage_RecordList_IndividualNode, 0, root);
}

void UIiMessage_RecordList_IndividualNode::Init(engine::GameObject* root) {
    HOTFIX_VOID(UIiMessage_RecordList_IndividualNode, Init, 0, root);
    // Every lookup below starts from root, so a dead one is logged and the child references stay
    // untouched.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // These strings must match the node names in the row's layout; renaming a node there needs the
    // same change here.
    ButtonInfo = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonInfo"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NameText"));
    RecordText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "RecordText"));
    ExclamationIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ExclamationIcon"));
    Text_num = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Text_num"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadNode"));
}

void UIiMessage_RecordList_IndividualNode::Set(engine::GameObject* obj) { HOTFIX_VOID(UIiMessage_RecordList_IndividualNode, Set, 0, obj); }

void UIiMessage_RecordList_IndividualNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(UIiMessage_RecordList_IndividualNode, Set, 1, objs); }

}  // namespace client
