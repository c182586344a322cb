#include "script/LuaManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

LuaManager::LuaManager() { HOTFIX_CTOR(LuaManager, 0); }

void LuaManager::Init() {
    HOTFIX_VOID(LuaManager, Init, 0);
    StandIn::Record("LuaManager.Init");
}

void LuaManager::Final() {
    HOTFIX_VOID(LuaManager, Final, 0);
    StandIn::Record("LuaManager.Final");
}

}  // namespace client
