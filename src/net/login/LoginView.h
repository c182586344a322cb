#pragma once
// The dialog of "ui_login", the login screen. Stand-in (docs/stand-ins.md): an empty dialog, so
// that the view manager builds the view from its template; the screen's own logic comes with its
// feature.
#include "ui/framework/UIDialog.h"

namespace client {

class LoginView : public UIDialog {
public:
    LoginView();
};

}  // namespace client
