/*
 * Resolves the named nodes of the report dialog into references during construction; the view and
 * its UI root read them from there. Two value texts share one name and are told apart by their
 * parent node.
 */
#include "features/cafe/views/Cafe_Hangup_OpenData_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_Hangup_OpenData_UI_GameObjects::Cafe_Hangup_OpenData_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Cafe_Hangup_OpenData_UI_GameObjects, 0, root);
}

void Cafe_Hangup_OpenData_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_Hangup_OpenData_UI_GameObjects, Init, 0, root);
    // A root that is not alive is logged and nothing is looked up, which leaves the fields of a
    // new binding empty.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    EmptyText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "EmptyText"));
    ButtonRecord = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonRecord"));
    ButtonCollect = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonCollect"));
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Scroll View"));
    GainTextNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "GainTextNode"));
    // "ValueText" also exists below OfflineTextNode, so the search starts at the gain node; from
    // the root it could find the wrong one. A missing parent gives an empty reference.
    GainTextNode_ValueText = engine::Ref<engine::GameObject>(GainTextNode ? Global::GetGameObject(GainTextNode.get(), "ValueText") : nullptr);
    OfflineTextNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "OfflineTextNode"));
    // Same scoped search for the duration text, which needs OfflineTextNode assigned first.
    OfflineTextNode_ValueText = engine::Ref<engine::GameObject>(OfflineTextNode ? Global::GetGameObject(OfflineTextNode.get(), "ValueText") : nullptr);
}

void Cafe_Hangup_OpenData_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_Hangup_OpenData_UI_GameObjects, Set, 0, obj); }

void Cafe_Hangup_OpenData_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_Hangup_OpenData_UI_GameObjects, Set, 1, objs); }

}  // namespace client
