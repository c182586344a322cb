/*
 * Looks up the call view's nodes by name under one root object and keeps a reference to each in
 * its own field. The constructor hands the root to the base and runs Init straight away, so a
 * caller can read the fields as soon as construction ends. The lookups leave no error log, so a
 * renamed node shows up only as an empty reference where it is used. Both Set overloads do nothing
 * beyond their hotfix hook.
 */
#include "features/phone/FaceTime_CommonCallRecord_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

// Init comes before the constructor's hook, so the hook is reached with the nodes already looked
// up.
FaceTime_CommonCallRecord_UI_GameObjects::FaceTime_CommonCallRecord_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(FaceTime_CommonCallRecord_UI_GameObjects, 0, root);
}

void FaceTime_CommonCallRecord_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(FaceTime_CommonCallRecord_UI_GameObjects, Init, 0, root);
    // A dead root is logged and the node fields keep what they held: empty on the first run, the
    // earlier nodes on a later one.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // The strings must match the node names in the view's layout exactly.
    Bg = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Bg"));
    ButtonCancel = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ButtonCancel"));
    ResetButton = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ResetButton"));
    bkg_words = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "bkg_words"));
    m_text_words = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "m_text_words"));
    TalkBoxClickArrow = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "TalkBoxClickArrow"));
    bkg_name = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "bkg_name"));
    m_text_name = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "m_text_name"));
    bkg_name_me = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "bkg_name_me"));
    m_text_name_me = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "m_text_name_me"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "NameText"));
    DialogBox = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "DialogBox"));
    CallingText = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "CallingText"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "HeadNode"));
}

void FaceTime_CommonCallRecord_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(FaceTime_CommonCallRecord_UI_GameObjects, Set, 0, obj); }

void FaceTime_CommonCallRecord_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(FaceTime_CommonCallRecord_UI_GameObjects, Set, 1, objs); }

}  // namespace client
