#pragma once
// The card-show view "uiluckydraw_show": presents new cards one by one, closes, then calls the
// bundle's "ShowNewCardFinishCallback" with its "bundle" entry. Stand-in (docs/stand-ins.md):
// nothing is presented; StandInFinish plays the end of the show.
#include <memory>

#include "ui/framework/Bundle.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UILuckydraw_ShowView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiluckydraw_show";

    UILuckydraw_ShowView();
    void Init(std::any param) override;
    // Closes the open view and calls its callback; false when none is open.
    static bool StandInFinish();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UILuckydraw_ShowView);

};

}  // namespace client
