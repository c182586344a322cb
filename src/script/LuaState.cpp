#include "script/LuaState.h"

#include <cxxabi.h>

#include <cstring>
#include <typeinfo>

#include "script/LuaValue.h"

namespace lua {

std::optional<std::string> LuaState::RunLoaders(const std::string& name) {
    for (const CustomLoader& loader : loaders) {
        std::string arg = name;
        if (auto bytes = loader(arg)) return bytes;
    }
    return std::nullopt;
}

LuaRef::LuaRef(std::shared_ptr<LuaState> state, lua_State* L, int index) : mState(std::move(state)) {
    lua_pushvalue(L, index);
    mRef = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaRef::~LuaRef() {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    // Unreferencing writes into existing registry slots only, so it cannot raise.
    if (mState->L && !mState->closing) luaL_unref(mState->L, LUA_REGISTRYINDEX, mRef);
}

void LuaRef::Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, mRef); }

bool IsLuaUnwind() {
    // The runtime's C++ build throws a pointer to its internal jump record.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type && std::strcmp(type->name(), "P11lua_longjmp") == 0;
}

void PushCaught(lua_State* L) {
    try {
        throw;
    } catch (const ScriptError& e) {
        luaL_where(L, 1);
        lua_pushstring(L, e.what());
        lua_concat(L, 2);
    } catch (const hotfix::UsageError& e) {
        luaL_where(L, 1);
        lua_pushstring(L, e.what());
        lua_concat(L, 2);
    } catch (...) {
        LuaValue::PushException(L, std::current_exception());
    }
}

namespace {

struct ProtectedCall {
    const std::function<void(lua_State*)>* body;
    std::exception_ptr error;
};

int RunProtected(lua_State* L) {
    auto* call = static_cast<ProtectedCall*>(lua_touserdata(L, 1));
    lua_remove(L, 1);
    try {
        (*call->body)(L);
    } catch (...) {
        if (IsLuaUnwind()) throw;
        call->error = std::current_exception();
    }
    return 0;
}

}  // namespace

void Protected(LuaState& state, const std::function<void(lua_State*)>& body) {
    std::lock_guard<std::recursive_mutex> guard(state.mutex);
    lua_State* L = state.L;
    if (!L || state.closing) throw hotfix::PatchError("the Lua environment is closed");
    const int top = lua_gettop(L);
    if (!lua_checkstack(L, 8)) throw LuaException("Lua stack overflow");
    ProtectedCall call{&body, {}};
    lua_pushcfunction(L, RunProtected);
    lua_pushlightuserdata(L, &call);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        std::exception_ptr carried = LuaValue::ToException(L, -1);
        std::string message;
        if (!carried) {
            if (lua_type(L, -1) == LUA_TSTRING) {
                size_t len = 0;
                const char* s = lua_tolstring(L, -1, &len);
                message.assign(s, len);
            } else {
                message = std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
            }
        }
        lua_settop(L, top);
        if (carried) std::rethrow_exception(carried);
        throw LuaException(message);
    }
    lua_settop(L, top);
    if (call.error) std::rethrow_exception(call.error);
}

}  // namespace lua
