#pragma once
// What the environment and every reference into it share: the Lua state, the environment's lock,
// its thread, the loaders and the time budgets. Internal to src/script.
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
#include <thread>
#include <vector>

#include "core/Hotfix.h"
#include "core/ScriptMemory.h"
#include "script/LuaEnv.h"

namespace lua {

class LuaBridge;

class LuaState : public std::enable_shared_from_this<LuaState> {
public:
    std::recursive_mutex mutex;  // held by every entry into Lua, for the whole call
    lua_State* L = nullptr;
    bool closing = false;
    std::thread::id thread;  // the thread that made the state: the only one that runs it
    std::vector<CustomLoader> loaders;
    // The ceiling of the Lua heap and of the program objects the scripts make.
    std::shared_ptr<hotfix::ScriptMemory> memory;

    // ---- time budgets
    // One per entry from the program into Lua, innermost last. A nested entry's deadlines are its
    // own budgets or the enclosing one's, whichever ends first. Two deadlines: the script's own
    // time (on `clock`, moved on by the program calls it makes) and the entry's whole time (on
    // `wallClock`, program calls included), so that a script cannot run on by calling slow program code.
    struct Limit {
        int64_t deadline = INT64_MAX;  // nanoseconds; INT64_MAX without a budget
        int64_t budget = 0;            // the budget the deadline comes from, nanoseconds (0: none)
        bool own = true;               // the deadline is this entry's own, not an enclosing one's
    };
    struct Frame {
        Limit script;         // the script's own time
        Limit total;          // the whole entry, program calls included
        bool spent = false;   // a deadline passed: the entry is being ended
        bool ownSpent = true; // the deadline that passed was this entry's own
        std::string text;     // the error that ends it
        std::string message;  // the same with the script's position, once raised
    };
    LuaEnv::Budget budget;
    std::function<int64_t()> clock;      // nanoseconds; the thread's processor time by default
    std::function<int64_t()> wallClock;  // nanoseconds; the monotonic clock by default
    std::vector<Frame> frames;

    // References let go on another thread, released by the next entry on the state's thread.
    std::mutex pendingLock;
    std::vector<int> pendingUnrefs;

    static LuaState* Of(lua_State* L) { return *static_cast<LuaState**>(lua_getextraspace(L)); }
    std::optional<std::string> RunLoaders(const std::string& name);
    int64_t Now() const { return clock(); }
    int64_t WallNow() const { return wallClock(); }
    // When the innermost entry's deadline has passed: marks it spent and gives the error text.
    std::optional<std::string> Overrun();
    // Raises the error that ends the innermost entry: `where` (the script's position) and `text`
    // the first time, the same error again after that.
    [[noreturn]] void RaiseOverrun(lua_State* co, const std::string& where, const std::string& text);
    // Overrun and its error, for C functions that run long (the string patterns).
    void CheckBudget(lua_State* co);
    // Releases the references let go on other threads (on the state's thread, under the lock).
    void ReleasePending();
    // Whether the innermost entry is being ended by its budget (a pcall must not swallow that).
    bool Spent() const { return !frames.empty() && frames.back().spent; }
};

// The budget of an entry into Lua: the start-up script's (chunks) or a patch call's.
enum class BudgetKind { Chunk, Call };

// An entry's frame on the state's budget stack, for the duration of the entry.
class BudgetFrame {
public:
    BudgetFrame(LuaState& state, BudgetKind kind);
    ~BudgetFrame();
    BudgetFrame(const BudgetFrame&) = delete;
    BudgetFrame& operator=(const BudgetFrame&) = delete;
    const LuaState::Frame& frame() const { return mState.frames[mIndex]; }

private:
    LuaState& mState;
    size_t mIndex = 0;
};

// While program code called from a script runs: its time is not the script's, so every open
// entry's own-time deadline moves by it (the whole-time deadlines stay).
class ProgramTime {
public:
    explicit ProgramTime(lua_State* L);
    ~ProgramTime();
    ProgramTime(const ProgramTime&) = delete;
    ProgramTime& operator=(const ProgramTime&) = delete;

private:
    LuaState* mState;
    int64_t mStart;
};

// The error of an entry ended by its time budget. `own`: its own budget ran out (not an
// enclosing entry's).
class BudgetExceeded : public LuaException {
public:
    BudgetExceeded(const std::string& message, bool ownBudget) : LuaException(message), own(ownBudget) {}
    bool own;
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

// Runs `body` in a protected call on the state's main thread, under the lock and within the
// time budget of `kind`, with the stack restored afterwards. A Lua error comes back as the
// program's exception it carries, as BudgetExceeded when the budget ended it, or as LuaException
// with the error text; a program exception thrown by `body` comes back as itself. Called off the
// state's thread it runs nothing and throws LuaException.
void Protected(LuaState& state, const std::function<void(lua_State*)>& body, BudgetKind kind = BudgetKind::Call);

}  // namespace lua
