#pragma once
// The Lua host. Stand-in (docs/stand-ins.md): Init and Final only.
#include "core/Singleton.h"

namespace client {

class LuaManager : public Singleton<LuaManager> {
public:
    LuaManager();
    // Creates the Lua environment and installs the method replacements the scripts define.
    void Init() override;
    void Final() override;
};

}  // namespace client
