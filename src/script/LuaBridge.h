#pragma once
// An installed patch: the binding of one script function to the slots it fills. Internal to
// src/script.
//
// The slots' owners are kept here: a slot holds a bridge by plain pointer, and this table holds
// it by std::shared_ptr, so a bridge is freed as soon as no slot holds it any more (its patch
// replaced or cleared, removed for running past its budget, or its environment closed). Bridges
// are filled, emptied and freed on the script thread only, the one thread that follows a slot
// to its bridge (core/Hotfix.h).
#include <cstddef>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "script/LuaState.h"

namespace lua {

class LuaBridge : public hotfix::Bridge {
public:
    static std::shared_ptr<LuaBridge> Create(std::shared_ptr<LuaRef> fn);

    // A patch call, within the patch-call budget. One that runs past its own budget removes the
    // patch from every slot it fills and fails with a PatchError that says so.
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override;
    // Fills `slot` with this bridge; the bridge that held it before is freed once no slot holds it.
    void Fill(hotfix::Slot* slot);
    // Empties every slot that holds this bridge.
    void Withdraw();

    // Empties `slot` (the method's own body again).
    static void Clear(hotfix::Slot* slot);
    // Empties the slots of every bridge of `state` and frees those bridges.
    static void CloseState(const LuaState& state);
    // The bridges that fill at least one slot.
    static size_t Count();

private:
    explicit LuaBridge(std::shared_ptr<LuaRef> fn) : mFn(std::move(fn)) {}

    std::shared_ptr<LuaRef> mFn;
};

}  // namespace lua
