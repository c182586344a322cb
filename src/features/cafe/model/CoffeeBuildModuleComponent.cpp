/*
 * Gives the cafe model's components their shared base: the pointer to the model and a default for
 * each lifecycle step that has no work beyond its hotfix entry. The pointer is stored unchecked,
 * so the model has to pass a valid one.
 */
#include "features/cafe/model/CoffeeBuildModuleComponent.h"

#include "core/Hotfix.h"

namespace client {

CoffeeBuildModuleComponent::CoffeeBuildModuleComponent(CoffeeBuildModule* module) : coffeeBuildModule(module) {
    HOTFIX_CTOR(CoffeeBuildModuleComponent, 0, module);
}

CoffeeBuildModuleComponent::~CoffeeBuildModuleComponent() = default;

void CoffeeBuildModuleComponent::Initialize() { HOTFIX_VOID(CoffeeBuildModuleComponent, Initialize, 0); }

void CoffeeBuildModuleComponent::AfterInitialize() { HOTFIX_VOID(CoffeeBuildModuleComponent, AfterInitialize, 0); }

void CoffeeBuildModuleComponent::CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
    // Leaves the list as it came; entries of components called earlier must survive.
    HOTFIX_VOID(CoffeeBuildModuleComponent, CollectPreloadAssets, 0, HOTFIX_OUT(assetList));
}

void CoffeeBuildModuleComponent::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleComponent, SetPBCafeData, 0, data);
}

void CoffeeBuildModuleComponent::Cleanup() { HOTFIX_VOID(CoffeeBuildModuleComponent, Cleanup, 0); }

}  // namespace client
