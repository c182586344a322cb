#pragma once
// The 3D cafe under "SceneRoot": it registers the scene's lens cameras with the camera manager,
// builds one place item per decoration place, shows a lock model on each locked area (a tap
// offers the unlock), turns a spinnable camera on a horizontal drag and moves between part
// cameras on a horizontal swipe, decides when the place titles show, and shades the scene grey.
// The scene root belongs to the loaded scene; this view never destroys it.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Math.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "ui/widgets/GameActor.h"

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;
class CoffeeBuildAreaData;
class CoffeeBuildPlaceData;
class CoffeeBuildScenePlaceItem;
class CoffeeBuildSceneHudView;
class MouseOrTouch;

class CoffeeBuildSceneView : public GameActor {
public:
    static constexpr const char* UIShow = "UIShow";
    static inline const char* MainCamera = "MainCamera";
    static constexpr const char* kGreyProperty = "_GreyControl";
    static constexpr uint32_t kAreaLockedText = 316;

    CoffeeBuildSceneView(engine::GameObject* sceneRoot, UICoffeeBuild* root, engine::GameObject* titleHolder,
                         engine::GameObject* orderHolder);
    ~CoffeeBuildSceneView() override;
    void SetData();
    void SetCameraShow(uint32_t id);
    void SetCameraToPart(const std::string& posName);
    void SetCanSpinCamera(bool canSpin);
    bool GetCanSpinCamera();
    // A null lens means the camera manager's present one.
    void UpdatePlaceItemHud(std::shared_ptr<CoffeeBuildCameraInitData> lens, CameraChangeType type);
    void UpdatePlaceTitleShow(const std::vector<uint32_t>& placeIdList);
    void SetScenePlaceActive(bool active, const std::vector<uint32_t>& placeIds);
    std::shared_ptr<CoffeeBuildPlaceData> GetCoffeeBuildPlaceData(const std::string& nodeName);
    std::shared_ptr<CoffeeBuildAreaData> GetCoffeeBuildAreaData(const std::string& nodeName);
    bool IsCoffeeBuildAreaLocked(uint32_t areaId);
    // The node of the first place item of that place; none without one.
    engine::GameObject* GetPlaceNode(uint32_t placeId);
    void SetAreaStateShow(std::shared_ptr<CoffeeBuildAreaData> area);
    void SetSceneGray(bool isGray);
    void SetObjectGray(engine::GameObject* go, bool isGrey);
    static float NormalizeAngle(float angle);
    // The spin step after the camera's limits: left and right are its headings, cur its present
    // Y rotation. False (with an error) for a range over 360 degrees: no turn then.
    static bool ClampSpinStep(float left, float right, float cur, float& step);

    UICoffeeBuild* GetUICoffeeBuild();
    engine::GameObject* GetUIShowRoot();
    engine::Camera* GetUIShowCamera();
    CoffeeBuildSceneHudView* GetCoffeeBuildSceneHudView();
    engine::Camera* GetMainCamera();
    const std::vector<engine::Ref<engine::GameObject>>& GetGrayObjectList();
    const std::vector<std::shared_ptr<CoffeeBuildScenePlaceItem>>& GetPlaceItemList();
    // Called by the root dialog every frame after the updates.
    void LateUpdate();
    void Destory() override;

    void OnMouseTouchCallBack(MouseOrTouch* touch);
    void OnCameraChangeCallBack(CameraChangeType type, std::any arg);
    void OnCoffeeBuildAreaDataChange(int32_t type, std::any obj);
    void OnAreaButtonClick(engine::GameObject* go);

    // Raised with the place record when an unlocked place is tapped in arrangement mode.
    DelegateUtils::ObjectDelegate OnSceneObjectClick;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSceneView);

private:
    void OnAreaModelLoaded(std::weak_ptr<CoffeeBuildAreaData> area, int32_t assetId, engine::Object* asset);
    void OnUnlockConfirmed(bool confirmed);
    void Swipe();
    void Spin(MouseOrTouch* touch);
    void CollectGray(engine::Transform* node, const std::vector<std::string>& placeNames);

    UICoffeeBuild* uICoffeeBuild = nullptr;
    engine::Ref<engine::GameObject> sceneRootObj;
    std::vector<engine::Ref<engine::GameObject>> grayObjectList;
    engine::Ref<engine::GameObject> uIShow;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> hudTitle, orderHudContainer;
    std::unique_ptr<CoffeeBuildSceneHudView> coffeeBuildSceneHudView;
    std::vector<std::shared_ptr<CoffeeBuildScenePlaceItem>> placeItemList;
    std::shared_ptr<CoffeeBuildModule> module;
    std::vector<engine::Vector2> touchList;
    float mDeltaMagnitudeThreshold = 4;
    bool canSpinCamera = true;
    // The areas subscribed to, so that the tear-down reaches the same list.
    std::vector<std::shared_ptr<CoffeeBuildAreaData>> mAreas;
    std::shared_ptr<CoffeeBuildAreaData> mUnlockArea;
    // Load completions and input may come after the view is gone.
    std::shared_ptr<CoffeeBuildSceneView*> mAlive;
    CoffeeBuildCameraChangeDelegate mCameraDelegate;
};

}  // namespace client
