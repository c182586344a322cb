#pragma once
// The environment table of a Lua-driven component or view (LuaBehaviour, LuaModuleOpen,
// LuaView): a new table whose metatable sends the names it lacks to the global table, so the
// script reads the globals while every global it assigns lands in its own table; "self" is the
// owner. Internal to src/script.
#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "script/LuaEnv.h"

namespace lua {

class ScriptEnv {
public:
    // `self` is the owner as a script value; it reaches the script watched by the owner's
    // lifetime, so a script that keeps it past the owner's destruction meets a script error.
    static LuaTable Make(LuaEnv& env, hotfix::Value self, const engine::Object& owner);
};

}  // namespace lua
