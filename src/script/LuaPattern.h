#pragma once
// string.find, string.match, string.gmatch and string.gsub for the scripts, with Lua's pattern
// language, that keep to the environment's time budget: a pattern that backtracks without end
// ("a.-a.-a.-a.-b" against a long text without a "b") is ended with the budget's error like a
// script loop, which the runtime's own matcher (C code the instruction-count hook never sees)
// could not be. Internal to src/script.
#include "script/LuaState.h"

namespace lua {

class LuaPattern {
public:
    // Sets the four functions in the string library table at `stringTable`.
    static void Open(lua_State* L, int stringTable);
};

}  // namespace lua
