/*
 * Finds the ringing screen's nodes by name under the view's root and holds a reference to each for
 * the view to use. Construction runs Init, which can also be called again to bind another root. A
 * name that is not found gives an empty reference without an error log, so the view's button and
 * text code meets the gap later.
 */
#include "features/phone/FaceTime_CommonCall_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

FaceTime_CommonCall_UI_GameObjects::FaceTime_CommonCall_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(FaceTime_CommonCall_UI_GameObjects, 0, root);
}

void FaceTime_CommonCall_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(FaceTime_CommonCall_UI_GameObjects, Init, 0, root);
    // With a dead root nothing is looked up, and references from an earlier Init stay in place.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ButtonAccept = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonAccept"));
    ButtonCancel = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonCancel"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "NameText"));
    CallingText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "CallingText"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadNode"));
}

void FaceTime_CommonCall_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(FaceTime_CommonCall_UI_GameObjects, Set, 0, obj); }

void FaceTime_CommonCall_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(FaceTime_CommonCall_UI_GameObjects, Set, 1, objs); }

}  // namespace client
