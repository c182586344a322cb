/*
 * Resolves the ringing screen's nodes by name when it is constructed and holds them for the view,
 * which reads its buttons, portrait, name and model slot from here.
 */
#include "features/phone/FaceTime_VideoCall_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

FaceTime_VideoCall_UI_GameObjects::FaceTime_VideoCall_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    // Runs before the constructor hook, which therefore finds the nodes already looked up.
    Init(root);
    HOTFIX_CTOR(FaceTime_VideoCall_UI_GameObjects, 0, root);
}

void FaceTime_VideoCall_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(FaceTime_VideoCall_UI_GameObjects, Init, 0, root);
    // Leaving here keeps the node fields untouched, so a binding built on a dead root has only
    // empty ones.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // This node is the parent the view passes when it loads the heroine's model.
    live2DHead_Self = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "live2DHead_Self"));
    ButtonAccept = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonAccept"));
    ButtonCancel = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonCancel"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "NameText"));
    CallingText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "CallingText"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadNode"));
}

void FaceTime_VideoCall_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(FaceTime_VideoCall_UI_GameObjects, Set, 0, obj); }

// Number 1 marks the list overload for the hook; the single-object one has 0.
void FaceTime_VideoCall_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(FaceTime_VideoCall_UI_GameObjects, Set, 1, objs); }

}  // namespace client
