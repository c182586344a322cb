#pragma once
// One decoration place of the cafe scene on its place node: it shows the place's ornament (a
// model put under the node, or a material on the node's children's renderers), reloads it on
// every ornament change (customers seated on the old model move to the same-named anchors of the
// new one), owns the place's title, and turns taps on the model or title into a camera move, an
// unlock prompt or, in arrangement, the scene's object click.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Renderer;
}

namespace client {

class CoffeeBuildPlaceData;
class CoffeeBuildSceneView;
class CoffeeBuildSceneHudItem;

class CoffeeBuildScenePlaceItem : public GameActor {
public:
    static constexpr const char* kHudSuffix = "_Hud";
    static constexpr const char* kHudLandscapeSuffix = "_HudLandscape";
    static constexpr uint32_t kPlaceLockedText = 316;

    CoffeeBuildScenePlaceItem(engine::GameObject* node, std::shared_ptr<CoffeeBuildPlaceData> place, CoffeeBuildSceneView* sceneView);
    ~CoffeeBuildScenePlaceItem() override;
    std::shared_ptr<CoffeeBuildPlaceData> GetCoffeeBuildPlaceData();
    uint32_t GetPlaceId();
    // The portrait anchor in portrait, the landscape one otherwise.
    engine::GameObject* GetHudAnchor();
    void SetCoffeeBuildSceneHudItemActive(bool isActive);
    void OnSelfVisible(bool isActive) override;
    // The title, the subscription and the children but the anchors go; the place node stays.
    void Destory() override;
    CoffeeBuildSceneHudItem* GetCoffeeBuildSceneHudItem();
    engine::GameObject* GetObjIns();

    void SetDecorateShow(std::shared_ptr<CoffeeBuildPlaceData> place);
    void OnCoffeeBuildPlaceDataChange(int32_t type, std::any obj);
    void OnPlaceButtonClick(engine::GameObject* go);
    void DestoryAllChild(engine::GameObject* parentObj, engine::GameObject* newObj);
    // A model's arrival: byPath for one asked for by asset name, else by show model id.
    void OnModelLoaded(std::weak_ptr<CoffeeBuildPlaceData> place, bool byPath, int32_t assetId, engine::Object* asset);
    void OnMaterialLoaded(engine::Ref<engine::Renderer> renderer, engine::Object* asset);

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildScenePlaceItem);

private:
    void InitAsset();
    void OnUnlockConfirmed(bool confirmed);
    void ShowUnlockOffer();

    engine::Ref<engine::GameObject> placeRoot, placeHud, placeHudLandscape, objIns;
    std::shared_ptr<CoffeeBuildPlaceData> coffeeBuildPlaceData;
    CoffeeBuildSceneView* coffeeBuildSceneView = nullptr;
    std::shared_ptr<CoffeeBuildSceneHudItem> coffeeBuildSceneHudItem;
    // Load completions may come after the item is gone.
    std::shared_ptr<CoffeeBuildScenePlaceItem*> mAlive;
};

}  // namespace client
