#pragma once
// The memory ceiling of a script environment, program side included. A script's Lua heap has a
// ceiling (lua::LuaEnv), but a script can also make the program allocate for it: records made
// with `New` or from a table, a helper's result. Those count against the same ceiling:
//
//   ScriptMemory      one environment's account: its Lua heap and the program objects charged to
//                     it. The script host makes it current on its thread for every entry into its
//                     scripts (ScriptMemoryScope), so program code a script calls finds it.
//   ReserveScriptMemory(bytes, what)
//                     for a helper about to allocate for the running script: refuses (logged, a
//                     UsageError) what would pass the ceiling, before anything is allocated.
//   ChargeToScript(object, type, fill)
//                     for an object just made for the running script: it counts, at what its type
//                     says it holds (TypeInfo::ownBytes), for as long as it lives; so do the objects
//                     made inside it while `fill` runs and while a script writes into it later
//                     (ObjectCharge::Count, called by the script host after each write).
//
// Outside a script's entry nothing is counted and nothing is refused.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/Hotfix.h"

namespace hotfix {

class ScriptMemory : public std::enable_shared_from_this<ScriptMemory> {
public:
    explicit ScriptMemory(size_t limitBytes) : limit(limitBytes) {}

    size_t Used() const { return lua.load(std::memory_order_relaxed) + program.load(std::memory_order_relaxed); }
    // Whether `more` bytes fit under the ceiling.
    bool Fits(size_t more) const { return more <= limit && Used() <= limit - more; }
    // Whether `more` bytes of program objects fit: they leave the Lua heap a reserve (a 16th of
    // the ceiling, at most 1 MiB), so that a script refused one still has room to handle the error.
    bool FitsProgram(size_t more) const {
        const size_t reserve = std::min(limit / 16, size_t(1) << 20);
        return more <= limit - reserve && Used() <= limit - reserve - more;
    }

    std::atomic<size_t> lua{0};      // the Lua heap; written on the script thread only
    std::atomic<size_t> program{0};  // charged program objects; given back on any thread
    size_t limit;
};

// The account of the script entry running on this thread; null outside one.
ScriptMemory* CurrentScriptMemory();

class ScriptMemoryScope {
public:
    explicit ScriptMemoryScope(ScriptMemory* memory);
    ~ScriptMemoryScope();
    ScriptMemoryScope(const ScriptMemoryScope&) = delete;
    ScriptMemoryScope& operator=(const ScriptMemoryScope&) = delete;

private:
    ScriptMemory* mPrevious;
    ObjectCharge* mPreviousCharge;
};

// Refuses, with a logged error and a UsageError naming `what`, `bytes` more than the running
// script's ceiling leaves room for.
void ReserveScriptMemory(size_t bytes, std::string_view what);

// The program objects one script-made object holds: itself, and the objects made inside it.
// Each is counted at its type's ownBytes while it lives; the bytes go back when the charge ends
// (the last reference to the object and to the charge is gone, on any thread).
class ObjectCharge {
public:
    explicit ObjectCharge(std::shared_ptr<ScriptMemory> account);
    ~ObjectCharge();
    ObjectCharge(const ObjectCharge&) = delete;
    ObjectCharge& operator=(const ObjectCharge&) = delete;

    // Counts `object` (kept alive by `owner`) at what it holds now. Refuses, with a logged error
    // and a UsageError naming the type, a growth past the ceiling; the count then stays as it was.
    // On the script thread.
    void Count(const std::shared_ptr<void>& owner, void* object, const TypeInfo& type);
    size_t Bytes() const { return mBytes; }

private:
    struct Part {
        std::weak_ptr<void> owner;
        size_t bytes;
    };
    void Prune();

    std::shared_ptr<ScriptMemory> mAccount;
    std::unordered_map<void*, Part> mParts;
    size_t mBytes = 0;
    size_t mPruneAt = 64;
};

// The charge that writes through `object` count against: its own, or the one of the object it
// was reached through; null when none.
std::shared_ptr<ObjectCharge> ChargeOf(const ObjectRef& object);

// While it lives, the objects made for a script on this thread (ChargeToScript) are parts of
// `charge` (null: each is a charge of its own).
class ChargeScope {
public:
    explicit ChargeScope(ObjectCharge* charge);
    ~ChargeScope();
    ChargeScope(const ChargeScope&) = delete;
    ChargeScope& operator=(const ChargeScope&) = delete;

private:
    ObjectCharge* mPrevious;
};

// `object` of `type`, just made for a script and filled by `fill`, counted against the running
// script's ceiling: a part of the current charge, or the first of a charge of its own that the
// returned owner carries (and every shared pointer made from it). Outside a script it is only
// filled. A refusal (or an error of `fill`) throws, and the object is let go.
std::shared_ptr<void> ChargeToScript(std::shared_ptr<void> object, const TypeInfo& type,
                                     const std::function<void(void*)>& fill);

}  // namespace hotfix
