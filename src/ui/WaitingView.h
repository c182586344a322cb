#pragma once
// The waiting overlay. Stand-in (docs/stand-ins.md): Show and Hide are recorded.
namespace client {

class WaitingView {
public:
    // Opens "ui_waiting"; with autoHide it closes by itself.
    static void Show(bool autoHide);
    // Asks the waiting overlay to close.
    static void Hide();
};

}  // namespace client
