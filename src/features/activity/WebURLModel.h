#pragma once
// The in-game web page screen. Stand-in (docs/stand-ins.md): CloseView is recorded.
#include "core/IModel.h"

namespace client {

class WebURLModel : public IModel {
public:
    WebURLModel();
    // Hides the in-game web view and closes the view "uiwebmain".
    void CloseView();
};

}  // namespace client
