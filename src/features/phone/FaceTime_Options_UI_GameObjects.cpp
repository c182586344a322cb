/*
 * Binds the four answer buttons with their love mark and label, and wraps that binding in a root
 * that owns it by value. Slot 0 of each array belongs to ButtonOption1, slot 3 to ButtonOption4.
 */
#include "features/phone/FaceTime_Options_UI_GameObjects.h"

#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

// A dead parent gives an empty reference instead of a lookup, so a missing button leaves its mark
// and label empty too.
engine::Ref<engine::GameObject> CallOptionNode(engine::GameObject* root, const std::string& name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(root) ? Global::GetGameObjectNoErrorLog(root, name) : nullptr);
}

}  // namespace

FaceTime_Options_UI_GameObjects::FaceTime_Options_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    for (int i = 0; i < kOptionCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        ButtonOption[at] = CallOptionNode(root, "ButtonOption" + std::to_string(i + 1));
        // Searched below its own button, since the same child names are used for all four; a
        // search from root could not tell them apart.
        Image_love[at] = CallOptionNode(ButtonOption[at].get(), "Image_love");
        Text[at] = CallOptionNode(ButtonOption[at].get(), "Text");
    }
    HOTFIX_CTOR(FaceTime_Options_UI_GameObjects, 0, root);
}

void FaceTime_Options_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(FaceTime_Options_UI_GameObjects, Set, 0, obj); }

void FaceTime_Options_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(FaceTime_Options_UI_GameObjects, Set, 1, objs);
}

FaceTime_Options_UIRoot::FaceTime_Options_UIRoot(engine::GameObject* rootObject) : mFaceTime_Options_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(FaceTime_Options_UIRoot, 0, rootObject);
}

// The pointer refers to a member and ends with this root.
FaceTime_Options_UI_GameObjects* FaceTime_Options_UIRoot::GetFaceTime_Options_UI_GameObjects() {
    HOTFIX_FN(FaceTime_Options_UIRoot, GetFaceTime_Options_UI_GameObjects, 0);
    return &mFaceTime_Options_UI_GameObjects;
}

}  // namespace client
