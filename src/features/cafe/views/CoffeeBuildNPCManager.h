#pragma once
// The cafe's walking customers. Stand-in (docs/stand-ins.md): SetNPCVisible is recorded.
#include "core/Singleton.h"

namespace client {

class CoffeeBuildNPCManager : public Singleton<CoffeeBuildNPCManager> {
public:
    CoffeeBuildNPCManager();
    void Init() override;
    void Final() override;
    void SetNPCVisible(bool visible);
};

}  // namespace client
