#pragma once
// An installed patch: the binding of one script function to the slots it fills. Internal to
// src/script.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "script/LuaState.h"

namespace lua {

class LuaBridge : public hotfix::Bridge {
public:
    // A new bridge, kept for the life of the process, so that a slot read just before the slot is
    // emptied never points at freed memory.
    static LuaBridge* Create(std::shared_ptr<LuaRef> fn);

    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override;
    void Fill(hotfix::Slot* slot);
    // Empties every slot that still holds this bridge.
    void Withdraw();

private:
    explicit LuaBridge(std::shared_ptr<LuaRef> fn) : mFn(std::move(fn)) {}
    friend struct BridgeKeeper;

    std::shared_ptr<LuaRef> mFn;
    std::vector<hotfix::Slot*> mSlots;
};

}  // namespace lua
