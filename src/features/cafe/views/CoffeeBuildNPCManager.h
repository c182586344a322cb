#pragma once
// The cafe's walking customers. Stand-in (docs/stand-ins.md): OnEnter, Clear and SetNPCVisible
// are recorded.
#include "core/Singleton.h"

namespace client {

class CoffeeBuildSceneView;

class CoffeeBuildNPCManager : public Singleton<CoffeeBuildNPCManager> {
public:
    CoffeeBuildNPCManager();
    void Init() override;
    void Final() override;
    void SetNPCVisible(bool visible);
    void OnEnter(CoffeeBuildSceneView* sceneView);
    void Clear();
};

}  // namespace client
