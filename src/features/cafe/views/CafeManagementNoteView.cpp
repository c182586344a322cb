/*
 * Shows one note text in a dialog and closes it on a tap on the mask: Init fills the text and
 * wires the tap, and OnMaskClick closes the window.
 */
#include "features/cafe/views/CafeManagementNoteView.h"

#include <string>

#include "ui/framework/UIManager.h"

namespace client {

CafeManagementNoteView::CafeManagementNoteView() { HOTFIX_CTOR(CafeManagementNoteView, 0); }

void CafeManagementNoteView::Init(std::any param) {
    HOTFIX_VOID(CafeManagementNoteView, Init, 0, param);
    UIDialog::Init(param);
    // Another kind of parameter leaves the note as laid out.
    if (const auto* text = std::any_cast<std::string>(&param))
        if (engine::GameObject* note = GetItem("maintext_OK")) SetItemText(note, *text);
    if (engine::GameObject* mask = GetItem("image_mask"))
        RegisterButtonClick(mask, DelegateUtils::GameObjectDelegate::Method(this, &CafeManagementNoteView::OnMaskClick));
}

void CafeManagementNoteView::OnMaskClick(engine::GameObject* go) {
    HOTFIX_VOID(CafeManagementNoteView, OnMaskClick, 0, go);
    // Closes by the window's own name and falls back on VIEW_NAME when the window has none.
    UIManager::GetInstance()->Close(GetWindowName().empty() ? std::string(VIEW_NAME) : GetWindowName());
}

HOTFIX_EXPOSE(CafeManagementNoteView, BaseProxy_Init);

}  // namespace client
