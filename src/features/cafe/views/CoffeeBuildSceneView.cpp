#include "features/cafe/views/CoffeeBuildSceneView.h"

#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/rendering/Camera.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace client {

CoffeeBuildSceneView::CoffeeBuildSceneView(engine::GameObject* sceneRoot, UICoffeeBuild* root,
                                           engine::GameObject* titleHolder, engine::GameObject* orderHolder)
    : sceneRootObj(sceneRoot) {
    StandIn::Record("CoffeeBuildSceneView(" + (sceneRoot ? sceneRoot->name() : std::string("none")) + ")");
    if (sceneRoot) {
        std::vector<engine::GameObject*> cameras;
        sceneRoot->VisitDepthFirst([&](engine::GameObject* go) {
            if (go->GetComponent<engine::Camera>()) cameras.push_back(go);
            return false;
        });
        CoffeeBuildCameraManager* manager = CoffeeBuildCameraManager::GetInstance();
        for (engine::GameObject* go : cameras) {
            manager->AddCoffeeBuildCameraInitData(std::make_shared<CoffeeBuildCameraInitData>(go));
            go->SetActive(false);
        }
        if (engine::Transform* show = GameActor::FindChildTransform(sceneRoot->transform(), "UIShow"))
            uiShowRoot = show->gameObject();
    }
    HOTFIX_CTOR(CoffeeBuildSceneView, 0, sceneRoot, root, titleHolder, orderHolder);
}

void CoffeeBuildSceneView::SetData() {
    HOTFIX_VOID(CoffeeBuildSceneView, SetData, 0);
    StandIn::Record("CoffeeBuildSceneView.SetData");
    CoffeeBuildCameraManager::GetInstance()->SetCameraShow(CoffeeBuildConfig::GetDefaultCameraId(), false);
}

void CoffeeBuildSceneView::SetCameraShow(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetCameraShow, 0, id);
    StandIn::Record("CoffeeBuildSceneView.SetCameraShow(" + std::to_string(id) + ")");
    CoffeeBuildCameraManager::GetInstance()->SetCameraShow(id, false);
}

void CoffeeBuildSceneView::SetCanSpinCamera(bool canSpin) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetCanSpinCamera, 0, canSpin);
    StandIn::Record(std::string("CoffeeBuildSceneView.SetCanSpinCamera(") + (canSpin ? "true" : "false") + ")");
}

void CoffeeBuildSceneView::SetScenePlaceActive(bool active, const std::vector<uint32_t>& placeIds) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetScenePlaceActive, 0, active, placeIds);
    if (placeIds.empty()) return;
    std::string ids;
    for (uint32_t id : placeIds) ids += (ids.empty() ? "" : " ") + std::to_string(id);
    StandIn::Record(std::string("CoffeeBuildSceneView.SetScenePlaceActive(") + (active ? "true" : "false") + "; " + ids + ")");
}

void CoffeeBuildSceneView::UpdatePlaceItemHud(std::shared_ptr<CoffeeBuildCameraInitData> lens, CameraChangeType type) {
    HOTFIX_VOID(CoffeeBuildSceneView, UpdatePlaceItemHud, 0, lens, type);
    StandIn::Record("CoffeeBuildSceneView.UpdatePlaceItemHud(" + std::to_string(lens ? lens->GetCameraTid() : 0) + ", " +
                    std::to_string(static_cast<int32_t>(type)) + ")");
}

void CoffeeBuildSceneView::Destory() {
    HOTFIX_VOID(CoffeeBuildSceneView, Destory, 0);
    StandIn::Record("CoffeeBuildSceneView.Destory");
    CoffeeBuildCameraManager::GetInstance()->Clear();
}

engine::GameObject* CoffeeBuildSceneView::GetUIShowRoot() {
    HOTFIX_FN(CoffeeBuildSceneView, GetUIShowRoot, 0);
    return uiShowRoot.get();
}

engine::Camera* CoffeeBuildSceneView::GetUIShowCamera() {
    HOTFIX_FN(CoffeeBuildSceneView, GetUIShowCamera, 0);
    return CoffeeBuildCameraManager::GetInstance()->GetUIShowCamera();
}

}  // namespace client
