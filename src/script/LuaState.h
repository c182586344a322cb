#pragma once
// What the environment and every reference into it share: the Lua state, the environment's lock,
// the loaders and the bridges. Internal to src/script.
//
// The Lua runtime is its C++ build: a Lua error unwinds C++ frames as an exception, so the C
// functions here may hold objects with destructors. Program exceptions never cross Lua frames:
// every C function runs inside Guarded, which turns them into Lua errors, and every call from
// the program into Lua runs inside a protected call (Protected), which turns Lua errors back.
#include <lua.hpp>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "script/LuaEnv.h"

namespace lua {

class LuaBridge;

class LuaState : public std::enable_shared_from_this<LuaState> {
public:
    std::recursive_mutex mutex;  // held by every entry into Lua, for the whole call
    lua_State* L = nullptr;
    bool closing = false;
    std::vector<CustomLoader> loaders;
    std::vector<LuaBridge*> bridges;  // installed from this state; never freed
    size_t memoryUsed = 0;
    size_t memoryLimit = 0;

    static LuaState* Of(lua_State* L) { return *static_cast<LuaState**>(lua_getextraspace(L)); }
    std::optional<std::string> RunLoaders(const std::string& name);
};

// A value anchored in the registry, released (under the lock) when the last holder lets go.
class LuaRef {
public:
    // Anchors the value at `index` of L's stack.
    LuaRef(std::shared_ptr<LuaState> state, lua_State* L, int index);
    ~LuaRef();
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;

    void Push(lua_State* L) const;
    const std::shared_ptr<LuaState>& state() const { return mState; }

private:
    std::shared_ptr<LuaState> mState;
    int mRef;
};

// An error a C function raises for the script, reported with the script's position.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the exception being handled is the runtime's own error unwinding.
bool IsLuaUnwind();
// Inside a catch handler: pushes the error value for the exception being handled (a text for
// a ScriptError or a hotfix::UsageError, otherwise an object carrying the program's exception).
void PushCaught(lua_State* L);

template <lua_CFunction F>
int Guarded(lua_State* L) {
    try {
        return F(L);
    } catch (...) {
        if (IsLuaUnwind()) throw;
        PushCaught(L);
    }
    return lua_error(L);
}

// Runs `body` in a protected call on the state's main thread, under the lock, with the stack
// restored afterwards. A Lua error comes back as the program's exception it carries, or as
// LuaException with the error text; a program exception thrown by `body` comes back as itself.
void Protected(LuaState& state, const std::function<void(lua_State*)>& body);

}  // namespace lua
