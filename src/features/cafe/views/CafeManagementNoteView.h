#pragma once
// "UICafe_Management_Note": a note showing the one text it is opened with; a tap on the mask
// closes it.
#include <any>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CafeManagementNoteView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_Management_Note";

    CafeManagementNoteView();
    // Takes the note as a std::string.
    void Init(std::any param) override;
    void OnMaskClick(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(CafeManagementNoteView);
};

}  // namespace client
