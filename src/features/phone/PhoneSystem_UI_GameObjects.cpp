/*
 * Resolves the home screen's nodes by name, once, when the binding is constructed, and keeps them
 * as references for the view to use. The lookup does not log a missing node, so a renamed node
 * shows up only as an empty reference.
 */
#include "features/phone/PhoneSystem_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

PhoneSystem_UI_GameObjects::PhoneSystem_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(PhoneSystem_UI_GameObjects, 0, root);
}

void PhoneSystem_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(PhoneSystem_UI_GameObjects, Init, 0, root);
    // A dead root is logged and ends the lookup, which leaves all the node fields below empty
    // after construction.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    Company_Album = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Company_Album"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonBack"));
    ButtonMakeup = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonMakeup"));
    ButtoniMessage = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtoniMessage"));
    ButtonFacetime = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonFacetime"));
    ButtonAchievement = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonAchievement"));
    // The lookup string has to match the node's name in the layout, not the field's: this node is
    // called ButtonWeibo while the field is ButtonBlog.
    ButtonBlog = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonWeibo"));
    ButtonProtagonist = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonProtagonist"));
    Screen = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Screen"));
    PhoneBg = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "PhoneBg"));
    ButtonAddressList = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonAddressList"));
}

// Both Set overloads do nothing beyond their hotfix hook; the nodes come from Init alone.
void PhoneSystem_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(PhoneSystem_UI_GameObjects, Set, 0, obj); }

void PhoneSystem_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(PhoneSystem_UI_GameObjects, Set, 1, objs); }

}  // namespace client
