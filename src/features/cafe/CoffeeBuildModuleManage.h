#pragma once
// The management component of the cafe model. Stand-in (docs/stand-ins.md): the cafe level only.
#include <cstdint>

namespace client {

class CoffeeBuildModule;

class CoffeeBuildModuleManage {
public:
    // The model that owns the component (and outlives it).
    explicit CoffeeBuildModuleManage(CoffeeBuildModule* module);
    // The cafe data's level, 0 without cafe data.
    int32_t GetCafeLevel();

private:
    CoffeeBuildModule* mModule;
};

}  // namespace client
