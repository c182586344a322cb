#pragma once
// Jumps between screens by link parameter. Stand-in (docs/stand-ins.md): the web view's jump is
// recorded, no screen opens.
#include <string>

#include "core/IModel.h"

namespace client {

class InnerLinkModel : public IModel {
public:
    InnerLinkModel();
    // Jumps to the screen the parameter names, when the game state and the connection allow it.
    void WebViewLinkJumpTo(const std::string& param);
};

}  // namespace client
