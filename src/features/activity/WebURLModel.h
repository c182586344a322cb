#pragma once
// The in-game web page screen. Stand-in (docs/stand-ins.md): CloseView and ShowSpritePage are
// recorded.
#include "core/IModel.h"

namespace client {

class WebURLModel : public IModel {
public:
    WebURLModel();
    // Hides the in-game web view and closes the view "uiwebmain".
    void CloseView();
    // Opens the sprite page (the friend list's NPC row) in the in-game web view.
    void ShowSpritePage();
};

}  // namespace client
