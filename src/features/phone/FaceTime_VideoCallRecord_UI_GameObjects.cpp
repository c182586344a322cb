/*
 * Looks up the nodes of the video call screen by name and keeps them as references for the view to
 * use. Construction runs Init, so the lookup is already done when the constructor returns. Nodes
 * added or renamed after that are not noticed until Init runs again.
 */
#include "features/phone/FaceTime_VideoCallRecord_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

// The constructor hook comes after Init, so it sees the fields already filled.
FaceTime_VideoCallRecord_UI_GameObjects::FaceTime_VideoCallRecord_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(FaceTime_VideoCallRecord_UI_GameObjects, 0, root);
}

void FaceTime_VideoCallRecord_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(FaceTime_VideoCallRecord_UI_GameObjects, Init, 0, root);
    // With a root that is not alive, Init logs and leaves before any lookup. The node fields then
    // keep their former values, which on construction means empty, so users must expect empty
    // references.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // The strings have to match the node names in the layout; renaming a node there leaves its
    // field empty here.
    Bg = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Bg"));
    ButtonCancel = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonCancel"));
    ResetButton = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ResetButton"));
    SelfChatNode = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "SelfChatNode"));
    ChatNode = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ChatNode"));
    ReplyText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ReplyText"));
    CallingText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "CallingText"));
    bkg_name = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "bkg_name"));
    m_text_name = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "m_text_name"));
    bkg_name_me = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "bkg_name_me"));
    m_text_name_me = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "m_text_name_me"));
    live2DHead_Male = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "live2DHead_Male"));
    live2DHead_Self = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "live2DHead_Self"));
}

// The hook's number tells the two overloads apart: 0 for a single object, 1 for the list.
void FaceTime_VideoCallRecord_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(FaceTime_VideoCallRecord_UI_GameObjects, Set, 0, obj); }

void FaceTime_VideoCallRecord_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(FaceTime_VideoCallRecord_UI_GameObjects, Set, 1, objs); }

}  // namespace client
