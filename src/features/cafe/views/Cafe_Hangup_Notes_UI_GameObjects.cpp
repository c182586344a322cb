/*
 * Finds the notes dialog's nodes by name as soon as the binding is constructed and keeps them as
 * references for the view to read.
 */
#include "features/cafe/views/Cafe_Hangup_Notes_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_Hangup_Notes_UI_GameObjects::Cafe_Hangup_Notes_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Cafe_Hangup_Notes_UI_GameObjects, 0, root);
}

void Cafe_Hangup_Notes_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_Hangup_Notes_UI_GameObjects, Init, 0, root);
    // With a root that is not alive no lookup runs, so after construction the node fields are
    // empty and readers have to test them.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    TextEmpty = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "TextEmpty"));
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Scroll View"));
    // Content is looked up below the scroll view, not below the root, so a node of that name
    // elsewhere isn't taken. Without a scroll view it stays empty.
    Content = engine::Ref<engine::GameObject>(ScrollView ? Global::GetGameObject(ScrollView.get(), "Content") : nullptr);
    Mask = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Mask"));
    Node = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Node"));
    GuestNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "GuestNode"));
}

void Cafe_Hangup_Notes_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_Hangup_Notes_UI_GameObjects, Set, 0, obj); }

void Cafe_Hangup_Notes_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_Hangup_Notes_UI_GameObjects, Set, 1, objs); }

}  // namespace client
