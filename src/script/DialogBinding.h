#pragma once
// The dialog calls a Lua view needs to fill its texts and take its taps, for the views' script
// type (client.LuaView) while the dialog base has no text and click helpers of its own:
//
//     self:SetItemText("Text", "Hello")          -- a node or its name; numbers serve for texts
//     self:RegisterButtonClick("Button", function(node) self:CloseViewInstance() end)
//
// SetItemText: a missing node logs "SetItemText param obj is NULL!!!", a node without a text
// widget its name and " is not text!!!". RegisterButtonClick: a tap on the node calls the
// handler with the node; one handler per node, a new one replaces it and nil clears it; a
// missing node does nothing. By name, both look the node up with GetItem, which logs a name it
// does not know. An error in a handler comes out of the tap, which the engine logs.
// Internal to src/script.
#include "core/Hotfix.h"

namespace lua {

class DialogBinding {
public:
    // Adds the two methods to the type of client.LuaView.
    static void Expose(hotfix::TypeInfo& type);
};

}  // namespace lua
