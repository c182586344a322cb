#pragma once
// One decoration place of the cafe scene on its place node. Stand-in (docs/stand-ins.md):
// construction ("CoffeeBuildScenePlaceItem(node, place id)"), SetActive (which also shows or hides
// the node), SetCoffeeBuildSceneHudItemActive and Destory are recorded; no decoration model, no
// title, no taps.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildPlaceData;
class CoffeeBuildSceneView;

class CoffeeBuildScenePlaceItem : public GameActor {
public:
    CoffeeBuildScenePlaceItem(engine::GameObject* node, std::shared_ptr<CoffeeBuildPlaceData> place, CoffeeBuildSceneView* sceneView);
    void SetActive(bool isActive) override;
    void SetCoffeeBuildSceneHudItemActive(bool isActive);
    // Recorded; the place node belongs to the scene and stays.
    void Destory() override;
    std::shared_ptr<CoffeeBuildPlaceData> GetCoffeeBuildPlaceData();
    uint32_t GetPlaceId();

    void BaseProxy_SetActive(bool isActive) { GameActor::SetActive(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildScenePlaceItem);

private:
    std::shared_ptr<CoffeeBuildPlaceData> placeData;
};

}  // namespace client
