#pragma once
// One slice of the cafe model. The model builds its ten components in a fixed order and calls
// these in that order; every override calls the base version first.
#include <memory>
#include <vector>

#include "config/assets/LoadAssetDesc.h"

namespace tvrprotocol {
struct PBCafeData;
}

namespace client {

class CoffeeBuildModule;

class CoffeeBuildModuleComponent {
public:
    // The model that owns the component (and outlives it).
    explicit CoffeeBuildModuleComponent(CoffeeBuildModule* module);
    virtual ~CoffeeBuildModuleComponent();
    CoffeeBuildModuleComponent(const CoffeeBuildModuleComponent&) = delete;
    CoffeeBuildModuleComponent& operator=(const CoffeeBuildModuleComponent&) = delete;

    virtual void Initialize();
    virtual void AfterInitialize();
    virtual void CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList);
    virtual void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data);
    virtual void Cleanup();

protected:
    CoffeeBuildModule* coffeeBuildModule;
};

}  // namespace client
