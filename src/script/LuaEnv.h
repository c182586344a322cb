#pragma once
// One Lua environment: a restricted Lua 5.4 state with the hot-patch binding, guarded by its
// own lock.
//
// Scripts come from downloaded files, so the state has no io, no debug, no os beyond clock,
// date, difftime and time, no C modules and no binary chunks, a ceiling on its memory (the
// program objects its scripts make included) and a time budget on every entry into it (Budget). It runs on the thread that made it (the main thread)
// and nowhere else. require, dofile and loadfile find scripts only through the environment's
// loaders (AddLoader), which confine them to the script folder.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Hotfix.h"

namespace lua {

class LuaState;
class LuaRef;

// Gives the bytes of a script by name, or none; the name is left unchanged.
using CustomLoader = std::function<std::optional<std::string>(std::string& name)>;

// A script error, with the script's error text as message.
class LuaException : public hotfix::PatchError {
public:
    using hotfix::PatchError::PatchError;
};

// A reference to a table of an environment; empty when default-constructed or disposed.
class LuaTable {
public:
    LuaTable() = default;
    explicit operator bool() const { return mRef != nullptr; }

    void Set(const std::string& key, const LuaTable& table);
    void Set(const std::string& key, const hotfix::Value& value);  // numbers, texts, program objects...
    hotfix::Value Get(const std::string& key) const;
    void SetMetaTable(const LuaTable& meta);
    // The function-valued field as a callable without arguments or results; empty when the field
    // holds no function. A script error in the call throws LuaException.
    std::function<void()> GetFunction(const std::string& key) const;
    void Dispose();

private:
    friend class LuaEnv;
    explicit LuaTable(std::shared_ptr<LuaRef> ref) : mRef(std::move(ref)) {}
    std::shared_ptr<LuaRef> mRef;
};

class LuaEnv {
public:
    static constexpr size_t kDefaultMemoryLimit = size_t(256) << 20;

    // How long a script may run before it is ended with an error: a chunk (DoString, and so the
    // start-up and patch scripts) and one call of a script function from the program (a patch
    // call, a script callback). Two limits each: the script's own time, in processor time of the
    // calling thread, which does not count the program code the script calls; and the entry's
    // total, in real time, program calls included, so that a script looping over slow program
    // calls still ends. Zero: no limit.
    struct Budget {
        std::chrono::microseconds chunk{std::chrono::milliseconds(300)};
        std::chrono::microseconds call{std::chrono::milliseconds(5)};
        std::chrono::microseconds chunkTotal{std::chrono::seconds(5)};
        std::chrono::microseconds callTotal{std::chrono::milliseconds(500)};
    };

    explicit LuaEnv(size_t memoryLimit = kDefaultMemoryLimit);
    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    // Loaders are asked in the order they were added.
    void AddLoader(CustomLoader loader);
    // Runs a text chunk under `chunkName`, in `env` when given (else the global environment).
    // Throws LuaException with the error text, or the program's own exception when program code
    // called by the chunk threw it.
    void DoString(const std::string& chunk, const std::string& chunkName = "chunk", const LuaTable* env = nullptr);
    LuaTable NewTable();
    LuaTable Global();

    void SetBudget(const Budget& budget);
    Budget GetBudget() const;
    // The clock the budgets are measured on, in nanoseconds (tests step their own); an empty
    // function restores the thread's processor time.
    void SetClock(std::function<int64_t()> nowNanoseconds);
    // The clock of the totals, in nanoseconds; an empty function restores the monotonic clock.
    void SetWallClock(std::function<int64_t()> nowNanoseconds);
    // The bytes the state holds now.
    size_t MemoryUsed() const;
    // The bytes the program objects that scripts made hold now; they count against the same
    // ceiling (core/ScriptMemory.h).
    size_t ProgramMemoryUsed() const;

    const std::shared_ptr<LuaState>& state() const { return mState; }

private:
    std::shared_ptr<LuaState> mState;
};

}  // namespace lua
