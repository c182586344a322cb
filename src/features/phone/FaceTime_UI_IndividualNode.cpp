/*
 * Finds a row's child nodes by name and keeps a Ref to each, so that row code reads fields instead
 * of searching. The constructor does all the binding through Init; both Set overloads change
 * nothing. The record list view builds a binder for each cell it sets up or fills, so the searches
 * run each time.
 */
#include "features/phone/FaceTime_UI_IndividualNode.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

FaceTime_UI_IndividualNode::FaceTime_UI_IndividualNode(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(FaceTime_UI_IndividualNode, 0, root);
}

void FaceTime_UI_IndividualNode::Init(engine::GameObject* root) {
    HOTFIX_VOID(FaceTime_UI_IndividualNode, Init, 0, root);
    // A root that is not alive is logged and leaves the fields as they were, which means empty
    // when the constructor made the call.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NameText"));
    RecordText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "RecordText"));
    Text_num = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Text_num"));
    ExclamationIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ExclamationIcon"));
    ButtonInfo = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonInfo"));
    Line = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Line"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadNode"));
}

void FaceTime_UI_IndividualNode::Set(engine::GameObject* obj) { HOTFIX_VOID(FaceTime_UI_IndividualNode, Set, 0, obj); }

void FaceTime_UI_IndividualNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(FaceTime_UI_IndividualNode, Set, 1, objs); }

}  // namespace client
