#include "features/cafe/views/CoffeeBuildNPCManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildNPCManager::CoffeeBuildNPCManager() { HOTFIX_CTOR(CoffeeBuildNPCManager, 0); }

void CoffeeBuildNPCManager::Init() { HOTFIX_VOID(CoffeeBuildNPCManager, Init, 0); }

void CoffeeBuildNPCManager::Final() { HOTFIX_VOID(CoffeeBuildNPCManager, Final, 0); }

void CoffeeBuildNPCManager::SetNPCVisible(bool visible) {
    HOTFIX_VOID(CoffeeBuildNPCManager, SetNPCVisible, 0, visible);
    StandIn::Record(std::string("CoffeeBuildNPCManager.SetNPCVisible(") + (visible ? "true" : "false") + ")");
}

void CoffeeBuildNPCManager::OnEnter(CoffeeBuildSceneView* sceneView) {
    HOTFIX_VOID(CoffeeBuildNPCManager, OnEnter, 0, sceneView);
    StandIn::Record("CoffeeBuildNPCManager.OnEnter");
}

void CoffeeBuildNPCManager::Clear() {
    HOTFIX_VOID(CoffeeBuildNPCManager, Clear, 0);
    StandIn::Record("CoffeeBuildNPCManager.Clear");
}

}  // namespace client
