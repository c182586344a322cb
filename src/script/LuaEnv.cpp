#include "script/LuaEnv.h"

#include <cstdlib>
#include <ctime>
#include <thread>

#include "core/Log.h"
#include "script/EngineBinding.h"
#include "script/LuaBridge.h"
#include "script/LuaHotfix.h"
#include "script/LuaPattern.h"
#include "script/LuaState.h"
#include "script/LuaValue.h"

namespace lua {

namespace {

// Allocation with a ceiling, so that a runaway script meets a "not enough memory" error
// instead of exhausting the process. The program objects the scripts made count too.
void* LimitedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    hotfix::ScriptMemory& memory = *static_cast<hotfix::ScriptMemory*>(ud);
    const size_t old = ptr ? osize : 0;
    // Only this thread writes the heap's count: a plain load and store.
    const size_t used = memory.lua.load(std::memory_order_relaxed);
    if (nsize == 0) {
        std::free(ptr);
        memory.lua.store(used - old, std::memory_order_relaxed);
        return nullptr;
    }
    if (nsize > old && !memory.Fits(nsize - old)) return nullptr;
    void* p = std::realloc(ptr, nsize);
    if (!p) return nullptr;
    memory.lua.store(used - old + nsize, std::memory_order_relaxed);
    return p;
}

// The instruction-count hook's interval: rare enough to cost nothing measurable, often enough
// that an endless loop is met within microseconds of its deadline.
constexpr int kHookInstructions = 10000;

int64_t ThreadProcessorTime() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t MonotonicTime() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Ends the running entry once its time budget is spent; it keeps raising until the entry has
// ended, since a script may catch the first error.
void BudgetHook(lua_State* L, lua_Debug*) {
    LuaState* state = LuaState::Of(L);
    std::optional<std::string> text = state->Overrun();
    if (!text) return;
    lua_Debug ar;
    std::string where;
    if (lua_getstack(L, 0, &ar) && lua_getinfo(L, "Sl", &ar) && ar.currentline > 0)
        where = std::string(ar.short_src) + ":" + std::to_string(ar.currentline) + ": ";
    state->RaiseOverrun(L, where, *text);
}

// pcall, xpcall and coroutine.resume give a script its errors as results; the error that ends
// the entry on its budget goes on up instead.
int PassBudgetErrors(lua_State* L, int, lua_KContext) {
    LuaState* state = LuaState::Of(L);
    if (!lua_toboolean(L, 1) && state->Spent()) state->RaiseOverrun(L, "", "");
    return lua_gettop(L);
}

int BudgetCatch(lua_State* L) {
    const int n = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_callk(L, n, LUA_MULTRET, 0, PassBudgetErrors);
    return PassBudgetErrors(L, LUA_OK, 0);
}

void WrapCatch(lua_State* L, int table, const char* name) {
    lua_getfield(L, table, name);
    lua_pushcclosure(L, BudgetCatch, 1);
    lua_setfield(L, table, name);
}

// xpcall's message handler. An error raised by the budget's hook reaches it while the runtime
// runs no hooks, so it must not run script code then: it passes the error on unchanged.
int BudgetMessageHandler(lua_State* L) {
    if (LuaState::Of(L)->Spent()) return 1;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

int BudgetXpcall(lua_State* L) {
    luaL_checkany(L, 2);
    lua_pushvalue(L, 2);
    lua_pushcclosure(L, BudgetMessageHandler, 1);
    lua_replace(L, 2);
    const int n = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_callk(L, n, LUA_MULTRET, 0, PassBudgetErrors);
    return PassBudgetErrors(L, LUA_OK, 0);
}

// setmetatable without finalizers: the runtime runs a __gc function with no hooks at all, where
// no budget could end it.
int SafeSetMetatable(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        if (lua_rawget(L, 2) != LUA_TNIL)
            return luaL_error(L, "setmetatable: finalizers (__gc) are not available to scripts");
        lua_pop(L, 1);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// A script name argument, whole: a name with a NUL in it is refused rather than cut at the NUL,
// where it would name another script than the one the module table files it under.
std::string ScriptName(lua_State* L, int arg) {
    size_t len = 0;
    const char* s = luaL_checklstring(L, arg, &len);
    std::string name(s, len);
    if (name.find('\0') != std::string::npos) throw ScriptError("a script name holds no NUL character");
    return name;
}

// A script by name through the loaders, loaded as text.
bool LoadScript(lua_State* L, const std::string& name) {
    std::optional<std::string> bytes = LuaState::Of(L)->RunLoaders(name);
    if (!bytes) {
        lua_pushfstring(L, "cannot open script %s", name.c_str());
        return false;
    }
    std::string chunkName = "@" + name;
    return luaL_loadbufferx(L, bytes->data(), bytes->size(), chunkName.c_str(), "t") == LUA_OK;
}

int SafeDoFile(lua_State* L) {
    std::string name = ScriptName(L, 1);
    lua_settop(L, 1);
    if (!LoadScript(L, name)) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

int SafeLoadFile(lua_State* L) {
    std::string name = ScriptName(L, 1);
    const bool hasEnv = !lua_isnone(L, 3);
    if (!LoadScript(L, name)) {
        luaL_pushfail(L);
        lua_insert(L, -2);
        return 2;
    }
    if (hasEnv) {
        lua_pushvalue(L, 3);
        if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
    }
    return 1;
}

// load(chunk, chunkname, mode, env) with the mode always "t".
int SafeLoad(lua_State* L) {
    const int n = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    for (int arg = 1; arg <= 2; ++arg) {
        if (arg <= n)
            lua_pushvalue(L, arg);
        else
            lua_pushnil(L);
    }
    lua_pushliteral(L, "t");
    if (n >= 4) lua_pushvalue(L, 4);
    lua_call(L, n >= 4 ? 4 : 3, LUA_MULTRET);
    return lua_gettop(L) - n;
}

// require itself, with the name whole: Lua's require, its module table and its searchers take
// the name as a C string, cut at a NUL.
int SafeRequire(lua_State* L) {
    ScriptName(L, 1);
    lua_settop(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 1, LUA_MULTRET);
    return lua_gettop(L);
}

// require's one searcher besides preload: the environment's loaders.
int SearchScripts(lua_State* L) {
    std::string name = ScriptName(L, 1);
    std::optional<std::string> bytes = LuaState::Of(L)->RunLoaders(name);
    if (!bytes) {
        lua_pushfstring(L, "no script '%s' in the script folder", name.c_str());
        return 1;
    }
    std::string chunkName = "@" + name;
    if (luaL_loadbufferx(L, bytes->data(), bytes->size(), chunkName.c_str(), "t") != LUA_OK)
        return luaL_error(L, "error loading module '%s':\n\t%s", name.c_str(), lua_tostring(L, -1));
    lua_pushlstring(L, name.data(), name.size());
    return 2;
}

int Print(lua_State* L) {
    std::string line;
    const int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        size_t len = 0;
        const char* s = luaL_tolstring(L, i, &len);
        if (i > 1) line += '\t';
        line.append(s, len);
        lua_pop(L, 1);
    }
    client::Log::log(line);
    return 0;
}

void Require(lua_State* L, const char* name, lua_CFunction open, bool global) {
    luaL_requiref(L, name, open, global ? 1 : 0);
    lua_pop(L, 1);
}

void OpenRestricted(lua_State* L) {
    Require(L, LUA_GNAME, luaopen_base, true);
    Require(L, LUA_LOADLIBNAME, luaopen_package, true);
    Require(L, LUA_COLIBNAME, luaopen_coroutine, true);
    Require(L, LUA_TABLIBNAME, luaopen_table, true);
    Require(L, LUA_STRLIBNAME, luaopen_string, true);
    Require(L, LUA_MATHLIBNAME, luaopen_math, true);
    Require(L, LUA_UTF8LIBNAME, luaopen_utf8, true);

    // os: the clock and the calendar only.
    luaL_requiref(L, LUA_OSLIBNAME, luaopen_os, 0);
    lua_createtable(L, 0, 4);
    for (const char* keep : {"clock", "date", "difftime", "time"}) {
        lua_getfield(L, -2, keep);
        lua_setfield(L, -2, keep);
    }
    lua_pushvalue(L, -1);
    lua_setglobal(L, LUA_OSLIBNAME);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, LUA_OSLIBNAME);
    lua_pop(L, 3);

    // Base: file loading through the loaders, text chunks only, printing to the client log.
    lua_pushcfunction(L, Guarded<SafeDoFile>);
    lua_setglobal(L, "dofile");
    lua_pushcfunction(L, Guarded<SafeLoadFile>);
    lua_setglobal(L, "loadfile");
    lua_getglobal(L, "load");
    lua_pushcclosure(L, SafeLoad, 1);
    lua_setglobal(L, "load");
    lua_pushcfunction(L, Guarded<Print>);
    lua_setglobal(L, "print");
    lua_getglobal(L, "require");
    lua_pushcclosure(L, Guarded<SafeRequire>, 1);
    lua_setglobal(L, "require");

    lua_getglobal(L, LUA_STRLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    LuaPattern::Open(L, lua_gettop(L));  // patterns that keep to the time budget
    lua_pop(L, 1);

    lua_pushglobaltable(L);
    WrapCatch(L, lua_gettop(L), "pcall");
    lua_getfield(L, -1, "xpcall");
    lua_pushcclosure(L, BudgetXpcall, 1);
    lua_setfield(L, -2, "xpcall");
    lua_getfield(L, -1, "setmetatable");
    lua_pushcclosure(L, SafeSetMetatable, 1);
    lua_setfield(L, -2, "setmetatable");
    lua_pop(L, 1);
    lua_getglobal(L, LUA_COLIBNAME);
    WrapCatch(L, lua_gettop(L), "resume");
    lua_pop(L, 1);

    // package: no C loaders, no search of the file system.
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_createtable(L, 2, 0);
    lua_getfield(L, -2, "searchers");
    lua_rawgeti(L, -1, 1);  // preload
    lua_rawseti(L, -3, 1);
    lua_pop(L, 1);
    lua_pushcfunction(L, Guarded<SearchScripts>);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -2, "searchers");
    for (const char* drop : {"loadlib", "searchpath"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, drop);
    }
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "path");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    lua_pop(L, 1);
}

int Setup(lua_State* L) {
    OpenRestricted(L);
    LuaValue::Open(L);
    LuaHotfix::Open(L);
    return 0;
}

}  // namespace

LuaEnv::LuaEnv(size_t memoryLimit) : mState(std::make_shared<LuaState>()) {
    EngineBinding::Expose();
    mState->memory = std::make_shared<hotfix::ScriptMemory>(memoryLimit);
    mState->thread = std::this_thread::get_id();
    mState->clock = ThreadProcessorTime;
    mState->wallClock = MonotonicTime;
    lua_State* L = lua_newstate(LimitedAlloc, mState->memory.get());
    if (!L) throw LuaException("cannot create a Lua state");
    *static_cast<LuaState**>(lua_getextraspace(L)) = mState.get();
    mState->L = L;
    lua_pushcfunction(L, Guarded<Setup>);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
        std::string message = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "cannot set up the Lua state";
        lua_close(L);
        mState->L = nullptr;
        throw LuaException(message);
    }
    // Coroutines inherit the hook from the state that makes them.
    lua_sethook(L, BudgetHook, LUA_MASKCOUNT, kHookInstructions);
    hotfix::SetScriptThread(mState->thread);
}

LuaEnv::~LuaEnv() {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    // Nothing is installed from here on (hotfix.install refuses), and no slot keeps a patch of
    // this environment, neither one installed before nor one a finalizer tries during the close.
    mState->closing = true;
    LuaBridge::CloseState(*mState);
    {
        // Finalizers run now, within a script's budget.
        BudgetFrame frame(*mState, BudgetKind::Chunk);
        lua_close(mState->L);
    }
    mState->L = nullptr;
    LuaBridge::CloseState(*mState);
    mState->closing = false;
}

void LuaEnv::AddLoader(CustomLoader loader) {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    mState->loaders.push_back(std::move(loader));
}

void LuaEnv::DoString(const std::string& chunk, const std::string& chunkName, const LuaTable* env) {
    Protected(
        *mState,
        [&](lua_State* L) {
            if (luaL_loadbufferx(L, chunk.data(), chunk.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(L);
            if (env && *env) {
                env->mRef->Push(L);
                if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
            }
            lua_call(L, 0, 0);
        },
        BudgetKind::Chunk);
}

void LuaEnv::SetBudget(const Budget& budget) {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    mState->budget = budget;
}

LuaEnv::Budget LuaEnv::GetBudget() const {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    return mState->budget;
}

void LuaEnv::SetClock(std::function<int64_t()> nowNanoseconds) {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    mState->clock = nowNanoseconds ? std::move(nowNanoseconds) : std::function<int64_t()>(ThreadProcessorTime);
}

void LuaEnv::SetWallClock(std::function<int64_t()> nowNanoseconds) {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    mState->wallClock = nowNanoseconds ? std::move(nowNanoseconds) : std::function<int64_t()>(MonotonicTime);
}

size_t LuaEnv::MemoryUsed() const {
    std::lock_guard<std::recursive_mutex> guard(mState->mutex);
    return mState->memory->lua.load(std::memory_order_relaxed);
}

size_t LuaEnv::ProgramMemoryUsed() const { return mState->memory->program.load(std::memory_order_relaxed); }

LuaTable LuaEnv::NewTable() {
    std::shared_ptr<LuaRef> ref;
    Protected(*mState, [&](lua_State* L) {
        lua_newtable(L);
        ref = std::make_shared<LuaRef>(mState, L, -1);
    });
    return LuaTable(std::move(ref));
}

LuaTable LuaEnv::Global() {
    std::shared_ptr<LuaRef> ref;
    Protected(*mState, [&](lua_State* L) {
        lua_pushglobaltable(L);
        ref = std::make_shared<LuaRef>(mState, L, -1);
    });
    return LuaTable(std::move(ref));
}

// ---------------------------------------------------------------- LuaTable

void LuaTable::Set(const std::string& key, const LuaTable& table) {
    if (!mRef) return;
    Protected(*mRef->state(), [&](lua_State* L) {
        mRef->Push(L);
        lua_pushlstring(L, key.data(), key.size());
        if (table.mRef)
            table.mRef->Push(L);
        else
            lua_pushnil(L);
        lua_rawset(L, -3);
    });
}

void LuaTable::Set(const std::string& key, const hotfix::Value& value) {
    if (!mRef) return;
    Protected(*mRef->state(), [&](lua_State* L) {
        mRef->Push(L);
        lua_pushlstring(L, key.data(), key.size());
        LuaValue::Push(L, value);
        lua_rawset(L, -3);
    });
}

hotfix::Value LuaTable::Get(const std::string& key) const {
    hotfix::Value out;
    if (!mRef) return out;
    Protected(*mRef->state(), [&](lua_State* L) {
        mRef->Push(L);
        lua_pushlstring(L, key.data(), key.size());
        lua_rawget(L, -2);
        out = LuaValue::Read(L, -1);
    });
    return out;
}

void LuaTable::SetMetaTable(const LuaTable& meta) {
    if (!mRef) return;
    Protected(*mRef->state(), [&](lua_State* L) {
        mRef->Push(L);
        if (meta.mRef)
            meta.mRef->Push(L);
        else
            lua_pushnil(L);
        lua_setmetatable(L, -2);
    });
}

std::function<void()> LuaTable::GetFunction(const std::string& key) const {
    std::shared_ptr<LuaRef> fn;
    if (!mRef) return {};
    Protected(*mRef->state(), [&](lua_State* L) {
        mRef->Push(L);
        lua_pushlstring(L, key.data(), key.size());
        lua_rawget(L, -2);
        if (lua_isfunction(L, -1)) fn = std::make_shared<LuaRef>(mRef->state(), L, -1);
    });
    if (!fn) return {};
    return [fn] { (void)LuaValue::Call(*fn, {}, BudgetKind::Call); };
}

void LuaTable::Dispose() { mRef.reset(); }

}  // namespace lua
