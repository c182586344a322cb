#pragma once
// The layer of the titles over the cafe's places, on the root dialog's title layer "HudTitle":
// it makes each place's title and, each late step while its node is shown, places them over
// their places in the coordinates of the interface root "UI" scaled to its reference height.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace client {

class CoffeeBuildSceneView;
class CoffeeBuildSceneHudItem;
class CoffeeBuildScenePlaceItem;

class CoffeeBuildSceneHudView : public GameActor {
public:
    static constexpr const char* kInterfaceRootName = "UI";

    CoffeeBuildSceneHudView(engine::GameObject* hudTitle, CoffeeBuildSceneView* sceneView);
    ~CoffeeBuildSceneHudView() override;
    std::shared_ptr<CoffeeBuildSceneHudItem> CreateWarChessPieceHpProgressItem(CoffeeBuildScenePlaceItem* placeItem);
    const std::vector<std::shared_ptr<CoffeeBuildSceneHudItem>>& GetCoffeeBuildSceneHudItemList();
    CoffeeBuildSceneView* GetCoffeeBuildSceneView();
    engine::Canvas* GetThiscanvas();
    engine::CanvasScaler* GetThisCanvasScaller();
    // The scene view's main camera; none without a scene view.
    engine::Camera* GetMainCamera();
    // Called by the scene view every frame after all updates.
    void LateUpdate();
    // Every title (with its copies); the title layer, the dialog's, stays.
    void Destory() override;

    // The canvas's size in screen pixels: its rectangle times its scale factor.
    static engine::Vector2 CanvasPixelSize(engine::Canvas* canvas);

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSceneHudView);

private:
    engine::Ref<engine::GameObject> hudTitle;
    CoffeeBuildSceneView* coffeeBuildSceneView = nullptr;
    engine::Ref<engine::Canvas> thiscanvas;
    engine::Ref<engine::CanvasScaler> thisCanvasScaller;
    std::vector<std::shared_ptr<CoffeeBuildSceneHudItem>> coffeeBuildSceneHudItemList;
};

}  // namespace client
