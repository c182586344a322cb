#include "script/ScriptEnv.h"

#include <atomic>
#include <memory>
#include <utility>
#include <variant>

namespace lua {

LuaTable ScriptEnv::Make(LuaEnv& env, hotfix::Value self, const engine::Object& owner) {
    if (auto* object = std::get_if<hotfix::ObjectRef>(&self.storage())) {
        const std::shared_ptr<engine::Lifetime>& life = owner.lifetime();
        object->alive = std::shared_ptr<const std::atomic<bool>>(life, &life->alive);
    }
    LuaTable table = env.NewTable();
    LuaTable meta = env.NewTable();
    meta.Set("__index", env.Global());
    table.SetMetaTable(meta);
    meta.Dispose();
    table.Set("self", self);
    return table;
}

}  // namespace lua
