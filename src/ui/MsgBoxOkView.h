#pragma once
// The one-button message box "uimsgbox_ok". Stand-in (docs/stand-ins.md): opened through the
// view manager with its parameter, as an empty dialog; StandInClose plays the player's answer.
#include <cstdint>
#include <string>

#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MsgBoxOkView : public UIDialog {
public:
    // What the view is opened with.
    struct Param {
        std::string msg;
        DelegateUtils::BoolDelegate callback;
        bool playAnimation = true;
        uint32_t btnTextId = 0;
    };

    static constexpr const char* VIEW_NAME = "uimsgbox_ok";

    MsgBoxOkView();

    // An empty message opens nothing and answers false at once.
    static void Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation, uint32_t btnTextId);
    // The box with the localized text of `key`, without a closing action.
    static void Show(uint32_t key, bool escape);
    // Closes the open box; its callback gets `confirmed` (true for the OK button). False when no
    // box is open.
    static bool StandInClose(bool confirmed);
};

}  // namespace client
