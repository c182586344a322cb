#include "script/LuaBridge.h"

#include <mutex>

#include "script/LuaValue.h"

namespace lua {

struct BridgeKeeper {
    std::mutex lock;
    std::vector<std::unique_ptr<LuaBridge>> bridges;
    ~BridgeKeeper() {
        for (auto& b : bridges) b->Withdraw();
    }
};

namespace {
BridgeKeeper& Keeper() {
    static BridgeKeeper keeper;
    return keeper;
}
}  // namespace

LuaBridge* LuaBridge::Create(std::shared_ptr<LuaRef> fn) {
    BridgeKeeper& keeper = Keeper();
    std::lock_guard<std::mutex> guard(keeper.lock);
    keeper.bridges.push_back(std::unique_ptr<LuaBridge>(new LuaBridge(std::move(fn))));
    return keeper.bridges.back().get();
}

std::vector<hotfix::Value> LuaBridge::Call(const std::vector<hotfix::Value>& args) { return LuaValue::Call(*mFn, args); }

void LuaBridge::Fill(hotfix::Slot* slot) {
    mSlots.push_back(slot);
    slot->Set(this);
}

void LuaBridge::Withdraw() {
    for (hotfix::Slot* slot : mSlots)
        if (slot->Get() == this) slot->Set(nullptr);
}

}  // namespace lua
