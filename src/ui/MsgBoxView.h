#pragma once
// The two-button message box "ui_msgbox". Stand-in (docs/stand-ins.md): opened through the view
// manager with its parameter; StandInClose plays the player's answer.
#include <string>

#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MsgBoxView : public UIDialog {
public:
    struct Param {
        std::string msg;
        DelegateUtils::BoolDelegate callback;
        bool playAnimation = true;
        std::string btnYesStr;  // empty: the default text
        std::string btnNoStr;
    };

    static constexpr const char* VIEW_NAME = "ui_msgbox";

    MsgBoxView();

    // The callback gets true for the confirm button, false for the other.
    static void Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation,
                     const std::string& btnYesStr, const std::string& btnNoStr);
    // Closes the open box with the player's answer; false when none is open.
    static bool StandInClose(bool confirmed);
};

}  // namespace client
