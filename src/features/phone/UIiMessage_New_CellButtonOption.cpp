/*
 * Binds one row's child nodes by name at construction and exposes them as public references; a
 * dead root leaves the children unbound.
 */
#include "features/phone/UIiMessage_New_CellButtonOption.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

UIiMessage_New_CellButtonOption::UIiMessage_New_CellButtonOption(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(UIiMessage_New_CellButtonOption, 0, root);
}

void UIiMessage_New_CellButtonOption::Init(engine::GameObject* root) {
    HOTFIX_VOID(UIiMessage_New_CellButtonOption, Init, 0, root);
    // Tested before anything is assigned, so a dead root leaves Text and Image untouched.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // Both children go through the NoErrorLog lookup, so check either reference before using it.
    Text = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Text"));
    Image = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "Image"));
}

void UIiMessage_New_CellButtonOption::Set(engine::GameObject* obj) { HOTFIX_VOID(UIiMessage_New_CellButtonOption, Set, 0, obj); }

void UIiMessage_New_CellButtonOption::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UIiMessage_New_CellButtonOption, Set, 1, objs);
}

}  // namespace client
