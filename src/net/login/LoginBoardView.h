#pragma once
// The dialog of "uilogin_board", the notice board of the login screens. Stand-in (docs/stand-
// ins.md): an empty dialog, so that the view manager builds the view from its template; the
// screen's own logic comes with its feature.
#include "ui/framework/UIDialog.h"

namespace client {

class LoginBoardView : public UIDialog {
public:
    LoginBoardView();
};

}  // namespace client
