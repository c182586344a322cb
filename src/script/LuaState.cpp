#include "script/LuaState.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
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

namespace {

std::string Duration(int64_t ns) {
    const int64_t ms = ns / 1000000;
    if (ms > 0) return std::to_string(ms) + " ms";
    return std::to_string(ns / 1000) + " us";
}

bool Passed(const LuaState::Limit& limit, int64_t now) { return limit.deadline != INT64_MAX && now > limit.deadline; }

// A nested entry's limit: its own budget, or the enclosing entry's deadline when that ends first.
LuaState::Limit Within(int64_t ownNs, int64_t now, const LuaState::Limit* enclosing) {
    LuaState::Limit limit;
    limit.budget = ownNs;
    if (ownNs > 0) limit.deadline = now > INT64_MAX - ownNs ? INT64_MAX : now + ownNs;
    if (enclosing && enclosing->deadline <= limit.deadline) {
        limit.deadline = enclosing->deadline;
        limit.budget = enclosing->budget;
        limit.own = false;
    }
    return limit;
}

}  // namespace

std::optional<std::string> LuaState::Overrun() {
    if (frames.empty()) return std::nullopt;
    Frame& f = frames.back();
    if (f.spent) return f.text;
    if (Passed(f.total, WallNow())) {
        f.ownSpent = f.total.own;
        f.text = "the script ran past its total time of " + Duration(f.total.budget) + " (its program calls included)";
    } else if (Passed(f.script, Now())) {
        f.ownSpent = f.script.own;
        f.text = "the script ran past its time budget of " + Duration(f.script.budget);
    } else {
        return std::nullopt;
    }
    f.spent = true;
    return f.text;
}

void LuaState::RaiseOverrun(lua_State* co, const std::string& where, const std::string& text) {
    if (!frames.empty() && frames.back().message.empty()) frames.back().message = where + text;
    const std::string& message = frames.empty() ? text : frames.back().message;
    lua_pushlstring(co, message.data(), message.size());
    lua_error(co);
    std::abort();  // lua_error does not return
}

void LuaState::CheckBudget(lua_State* co) {
    std::optional<std::string> text = Overrun();
    if (!text) return;
    luaL_where(co, 1);
    std::string where = lua_tostring(co, -1);
    lua_pop(co, 1);
    RaiseOverrun(co, where, *text);
}

void LuaState::ReleasePending() {
    std::vector<int> refs;
    {
        std::lock_guard<std::mutex> guard(pendingLock);
        refs.swap(pendingUnrefs);
    }
    if (!L || closing) return;
    for (int ref : refs) luaL_unref(L, LUA_REGISTRYINDEX, ref);
}

BudgetFrame::BudgetFrame(LuaState& state, BudgetKind kind) : mState(state) {
    const bool chunk = kind == BudgetKind::Chunk;
    const auto ns = [](std::chrono::microseconds us) { return std::chrono::duration_cast<std::chrono::nanoseconds>(us).count(); };
    const LuaState::Frame* enclosing = state.frames.empty() ? nullptr : &state.frames.back();
    LuaState::Frame f;
    f.script = Within(ns(chunk ? state.budget.chunk : state.budget.call), state.Now(), enclosing ? &enclosing->script : nullptr);
    f.total = Within(ns(chunk ? state.budget.chunkTotal : state.budget.callTotal), state.WallNow(),
                     enclosing ? &enclosing->total : nullptr);
    state.frames.push_back(std::move(f));
    mIndex = state.frames.size() - 1;
}

BudgetFrame::~BudgetFrame() { mState.frames.resize(mIndex); }

ProgramTime::ProgramTime(lua_State* L) : mState(LuaState::Of(L)), mStart(mState->frames.empty() ? 0 : mState->Now()) {}

ProgramTime::~ProgramTime() {
    if (mState->frames.empty()) return;
    const int64_t spent = mState->Now() - mStart;
    if (spent <= 0) return;
    for (LuaState::Frame& f : mState->frames) {
        int64_t& deadline = f.script.deadline;
        if (deadline != INT64_MAX) deadline = deadline > INT64_MAX - spent ? INT64_MAX : deadline + spent;
    }
}

LuaRef::LuaRef(std::shared_ptr<LuaState> state, lua_State* L, int index) : mState(std::move(state)) {
    lua_pushvalue(L, index);
    mRef = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaRef::~LuaRef() {
    if (std::this_thread::get_id() != mState->thread) {
        // Another thread never enters the state, nor waits for the thread that runs it.
        std::lock_guard<std::mutex> guard(mState->pendingLock);
        mState->pendingUnrefs.push_back(mRef);
        return;
    }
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

void Protected(LuaState& state, const std::function<void(lua_State*)>& body, BudgetKind kind) {
    if (std::this_thread::get_id() != state.thread)
        throw LuaException("the Lua environment runs on the main thread only; this call came from another thread");
    std::lock_guard<std::recursive_mutex> guard(state.mutex);
    lua_State* L = state.L;
    if (!L || state.closing) throw hotfix::PatchError("the Lua environment is closed");
    state.ReleasePending();
    const int top = lua_gettop(L);
    if (!lua_checkstack(L, 8)) throw LuaException("Lua stack overflow");
    BudgetFrame frame(state, kind);
    hotfix::ScriptMemoryScope memory(state.memory.get());
    ProtectedCall call{&body, {}};
    lua_pushcfunction(L, RunProtected);
    lua_pushlightuserdata(L, &call);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        std::exception_ptr carried = LuaValue::ToException(L, -1);
        std::string message;
        if (!carried || frame.frame().spent) {
            if (lua_type(L, -1) == LUA_TSTRING) {
                size_t len = 0;
                const char* s = lua_tolstring(L, -1, &len);
                message.assign(s, len);
            } else {
                message = std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
            }
        }
        lua_settop(L, top);
        if (frame.frame().spent)
            throw BudgetExceeded(frame.frame().message.empty() ? message : frame.frame().message, frame.frame().ownSpent);
        if (carried) std::rethrow_exception(carried);
        throw LuaException(message);
    }
    lua_settop(L, top);
    if (call.error) std::rethrow_exception(call.error);
}

}  // namespace lua
