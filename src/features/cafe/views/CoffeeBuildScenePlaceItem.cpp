#include "features/cafe/views/CoffeeBuildScenePlaceItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"

namespace client {

namespace {
std::string Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

CoffeeBuildScenePlaceItem::CoffeeBuildScenePlaceItem(engine::GameObject* node, std::shared_ptr<CoffeeBuildPlaceData> place,
                                                     CoffeeBuildSceneView* sceneView)
    : GameActor(node), placeData(std::move(place)) {
    StandIn::Record("CoffeeBuildScenePlaceItem(" + (node ? node->name() : std::string("none")) + ", " +
                    std::to_string(placeData ? placeData->GetTId() : 0) + ")");
    HOTFIX_CTOR(CoffeeBuildScenePlaceItem, 0, node, placeData, sceneView);
}

void CoffeeBuildScenePlaceItem::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, SetActive, 0, isActive);
    StandIn::Record("CoffeeBuildScenePlaceItem.SetActive(" + std::to_string(GetPlaceId()) + ", " + Bool(isActive) + ")");
    GameActor::SetActive(isActive);
}

void CoffeeBuildScenePlaceItem::SetCoffeeBuildSceneHudItemActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, SetCoffeeBuildSceneHudItemActive, 0, isActive);
    StandIn::Record("CoffeeBuildScenePlaceItem.SetCoffeeBuildSceneHudItemActive(" + std::to_string(GetPlaceId()) + ", " +
                    Bool(isActive) + ")");
}

void CoffeeBuildScenePlaceItem::Destory() {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, Destory, 0);
    StandIn::Record("CoffeeBuildScenePlaceItem.Destory(" + std::to_string(GetPlaceId()) + ")");
}

std::shared_ptr<CoffeeBuildPlaceData> CoffeeBuildScenePlaceItem::GetCoffeeBuildPlaceData() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetCoffeeBuildPlaceData, 0);
    return placeData;
}

uint32_t CoffeeBuildScenePlaceItem::GetPlaceId() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetPlaceId, 0);
    return placeData ? placeData->GetTId() : 0;
}

HOTFIX_EXPOSE(CoffeeBuildScenePlaceItem, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
