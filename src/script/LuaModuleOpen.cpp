#include "script/LuaModuleOpen.h"

namespace client {

LuaModuleOpen::LuaModuleOpen() { HOTFIX_CTOR(LuaModuleOpen, 0); }

void LuaModuleOpen::Awake() {
    HOTFIX_VOID(LuaModuleOpen, Awake, 0);
    LuaBehaviour::Awake();
}

HOTFIX_EXPOSE(LuaModuleOpen, BaseProxy_Awake);

}  // namespace client
