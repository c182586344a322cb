/*
 * Looks up the banner's nodes by name at construction and keeps them as references, which the view
 * reads through its root object. The two Set overloads change none of them.
 */
#include "features/phone/MessageReceive_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

MessageReceive_UI_GameObjects::MessageReceive_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(MessageReceive_UI_GameObjects, 0, root);
}

void MessageReceive_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(MessageReceive_UI_GameObjects, Init, 0, root);
    // A null or destroyed root is logged and leaves the references as they were, which at
    // construction means empty.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // These strings must match the node names in the layout. A mismatch leaves that reference
    // empty, and its get() then gives null to the view.
    Parent = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Parent"));
    Bg = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Bg"));
    BgImage = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "BgImage"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "NameText"));
    RecordText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "RecordText"));
}

void MessageReceive_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(MessageReceive_UI_GameObjects, Set, 0, obj); }

void MessageReceive_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(MessageReceive_UI_GameObjects, Set, 1, objs); }

}  // namespace client
