#pragma once
// The 3D cafe under "SceneRoot". Stand-in (docs/stand-ins.md): construction registers every camera
// under the root with the camera manager (each hidden), SetData shows the default lens, the other
// calls are recorded, OnSceneObjectClick is raised by tests; the preview root "UIShow" and the
// preview camera are handed out; no ornaments, areas, labels or customers.
#include <cstdint>
#include <vector>

#include "core/global/DelegateUtils.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"

namespace client {

class UICoffeeBuild;

class CoffeeBuildSceneView {
public:
    CoffeeBuildSceneView(engine::GameObject* sceneRoot, UICoffeeBuild* root, engine::GameObject* titleHolder,
                         engine::GameObject* orderHolder);
    void SetData();
    void SetCameraShow(uint32_t id);
    void SetCanSpinCamera(bool canSpin);
    void SetScenePlaceActive(bool active, const std::vector<uint32_t>& placeIds);
    // Recorded with the lens id (0 for none) and the change type.
    void UpdatePlaceItemHud(std::shared_ptr<CoffeeBuildCameraInitData> lens, CameraChangeType type);
    // Raised with the place record when a place is tapped (tests raise it).
    DelegateUtils::ObjectDelegate OnSceneObjectClick;
    // Clears the camera manager.
    void Destory();
    // "UIShow" under the scene root, where previews stand; none without one.
    engine::GameObject* GetUIShowRoot();
    // The camera "UIShow_Camera" that draws the previews; none without one.
    engine::Camera* GetUIShowCamera();

private:
    engine::Ref<engine::GameObject> sceneRootObj;
    engine::Ref<engine::GameObject> uiShowRoot;
};

}  // namespace client
