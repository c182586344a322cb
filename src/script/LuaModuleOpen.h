#pragma once
// LuaBehaviour under a second name, for the templates that attach it as "LuaModuleOpen".
#include "core/Hotfix.h"
#include "script/LuaBehaviour.h"

namespace client {

class LuaModuleOpen : public LuaBehaviour {
public:
    LuaModuleOpen();
    void BaseProxy_Awake() { LuaBehaviour::Awake(); }

protected:
    void Awake() override;

    HOTFIX_EXPOSED(LuaModuleOpen);
};

}  // namespace client
