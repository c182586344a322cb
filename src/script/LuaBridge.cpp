#include "script/LuaBridge.h"

#include <map>
#include <mutex>
#include <set>

#include "script/LuaValue.h"

namespace lua {

namespace {

struct Owners {
    std::mutex lock;
    std::map<hotfix::Slot*, std::shared_ptr<LuaBridge>> bySlot;
};

// Never destroyed: environments closing during the program's exit still find it.
Owners& O() {
    static Owners* owners = new Owners();
    return *owners;
}

}  // namespace

std::shared_ptr<LuaBridge> LuaBridge::Create(std::shared_ptr<LuaRef> fn) {
    return std::shared_ptr<LuaBridge>(new LuaBridge(std::move(fn)));
}

std::vector<hotfix::Value> LuaBridge::Call(const std::vector<hotfix::Value>& args) {
    try {
        return LuaValue::Call(*mFn, args, BudgetKind::Call);
    } catch (const BudgetExceeded& e) {
        if (!e.own) throw;  // an enclosing script's budget ran out: that script is ended, not this patch
        Withdraw();
        throw hotfix::PatchError(std::string(e.what()) + "; the patch is removed");
    }
}

void LuaBridge::Fill(hotfix::Slot* slot) {
    std::shared_ptr<LuaBridge> previous;  // freed after the lock is let go
    {
        std::lock_guard<std::mutex> guard(O().lock);
        std::shared_ptr<LuaBridge>& owner = O().bySlot[slot];
        previous = std::move(owner);
        owner = std::static_pointer_cast<LuaBridge>(shared_from_this());
        slot->Set(this);
    }
}

void LuaBridge::Clear(hotfix::Slot* slot) {
    std::shared_ptr<LuaBridge> previous;
    {
        std::lock_guard<std::mutex> guard(O().lock);
        auto it = O().bySlot.find(slot);
        if (it != O().bySlot.end()) {
            previous = std::move(it->second);
            O().bySlot.erase(it);
        }
        slot->Set(nullptr);
    }
}

void LuaBridge::Withdraw() {
    std::vector<std::shared_ptr<LuaBridge>> released;
    {
        std::lock_guard<std::mutex> guard(O().lock);
        for (auto it = O().bySlot.begin(); it != O().bySlot.end();) {
            if (it->second.get() == this) {
                if (it->first->Get() == this) it->first->Set(nullptr);
                released.push_back(std::move(it->second));
                it = O().bySlot.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void LuaBridge::CloseState(const LuaState& state) {
    std::vector<std::shared_ptr<LuaBridge>> released;
    {
        std::lock_guard<std::mutex> guard(O().lock);
        for (auto it = O().bySlot.begin(); it != O().bySlot.end();) {
            if (it->second->mFn->state().get() == &state) {
                if (it->first->Get() == it->second.get()) it->first->Set(nullptr);
                released.push_back(std::move(it->second));
                it = O().bySlot.erase(it);
            } else {
                ++it;
            }
        }
    }
}

size_t LuaBridge::Count() {
    std::lock_guard<std::mutex> guard(O().lock);
    std::set<const LuaBridge*> live;
    for (const auto& [slot, bridge] : O().bySlot) live.insert(bridge.get());
    return live.size();
}

}  // namespace lua
