#pragma once
// Values between Lua and the program. Program objects become userdata that scripts read and
// write through the members their type exposes (obj.field, obj.field = v, obj:Method(...));
// program callables become Lua functions and Lua functions program callables; tables go by
// value. Internal to src/script.
#include <exception>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "script/LuaState.h"

namespace lua {

class LuaValue {
public:
    // Metatables of objects, program functions and carried exceptions.
    static void Open(lua_State* L);

    static void Push(lua_State* L, const hotfix::Value& value, int depth = 0);
    static hotfix::Value Read(lua_State* L, int index, int depth = 0);

    static const hotfix::ObjectRef* ToObject(lua_State* L, int index);  // null unless a program object
    static void PushException(lua_State* L, std::exception_ptr e);
    static std::exception_ptr ToException(lua_State* L, int index);  // null unless a carried exception

    // Calls the function held by `fn` under the environment's lock, within the budget of `kind`.
    static std::vector<hotfix::Value> Call(const LuaRef& fn, const std::vector<hotfix::Value>& args,
                                           BudgetKind kind = BudgetKind::Call);
    // Calls an exposed method or static method for a script: its time is the program's, not the
    // script's, and a missing or wrongly typed argument is a script error naming the argument
    // and `name` ("client.ClientExtensions.ExToInt").
    static std::vector<hotfix::Value> CallProgram(lua_State* L, const hotfix::MethodInfo& method, void* self,
                                                  const std::vector<hotfix::Value>& args, const std::string& name);
    // The results of a program call, pushed; their count.
    static int PushAll(lua_State* L, const std::vector<hotfix::Value>& values);
    // Arguments first..top of the stack.
    static std::vector<hotfix::Value> ReadArgs(lua_State* L, int first);
};

}  // namespace lua
