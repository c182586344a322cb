/*
 * Shows a room scene and turns its camera with horizontal swipes. Awake wires the exit button and
 * subscribes to the touch events of the main camera; each touch then reaches OnMouseTouchCallBack,
 * which finds the room's camera when first needed and rotates it. Leaving runs through
 * OnClickExit, which informs RoleHomeModel, drops the touch subscription and closes the view.
 */
#include "features/lobby/UIRoleHome.h"

#include <cmath>

#include "core/ModelManager.h"
#include "engine/input/EventSystem.h"
#include "engine/rendering/Camera.h"
#include "features/player/RoleHomeModel.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/ScreenManager.h"
#include "ui/widgets/UICameraEvent.h"

namespace client {

namespace {

constexpr const char* kRoleHomeExit = "btn_exit";
constexpr const char* kRoleHomeTouchCamera = "MainCamera";
constexpr const char* kRoleHomeSceneCamera = "camer/center_Camera";

// Null when the camera object or its UICameraEvent is absent; both callers then skip the
// subscription step.
UICameraEvent* RoleHomeTouches() {
    engine::GameObject* camera = engine::GameObject::Find(kRoleHomeTouchCamera);
    return camera ? camera->GetComponent<UICameraEvent>() : nullptr;
}

}  // namespace

UIRoleHome::UIRoleHome() { HOTFIX_CTOR(UIRoleHome, 0); }

std::vector<LoadAssetDesc> UIRoleHome::GetPreloadList(std::any param) {
    HOTFIX_FN(UIRoleHome, GetPreloadList, 0, param);
    // The room scene is the whole list; the base class's list is not added.
    return {LoadAssetDesc(kRoomSceneAsset, engine::AssetKind::Scene)};
}

ClientOrientation UIRoleHome::GetRequireOrientation() {
    HOTFIX_FN(UIRoleHome, GetRequireOrientation, 0);
    // Answering with the current orientation means that opening the view asks for no rotation.
    return ScreenManager::GetInstance()->GetCurrentClientOrientation();
}

void UIRoleHome::Awake() {
    HOTFIX_VOID(UIRoleHome, Awake, 0);
    UIDialog::Awake();
    m_BtnExit = GetItem(kRoleHomeExit);
    RegisterButtonClick(m_BtnExit.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIRoleHome::OnClickExit));
    if (UICameraEvent* touches = RoleHomeTouches())
        touches->callbackProcessMouseTouch += UICameraEvent::OnProcessMouseTouch::Method(this, &UIRoleHome::OnMouseTouchCallBack);
}

void UIRoleHome::Init(std::any param) {
    HOTFIX_VOID(UIRoleHome, Init, 0, param);
    UIDialog::Init(param);
}

void UIRoleHome::OnEnable() {
    HOTFIX_VOID(UIRoleHome, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered on enable and removed on disable under the view's GUID, so a disabled view gets
    // no model refreshes.
    ModelManager::GetRequired<RoleHomeModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIRoleHome::TemplateSystemNameModelRefresh));
}

void UIRoleHome::OnDisable() {
    HOTFIX_VOID(UIRoleHome, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<RoleHomeModel>()->RemoveDelegate(GetGUID());
}

void UIRoleHome::OnMouseTouchCallBack(MouseOrTouch* touch) {
    HOTFIX_VOID(UIRoleHome, OnMouseTouchCallBack, 0, touch);
    // While a UI object is selected the swipe is ignored, so that using a control does not also
    // turn the room.
    if (!touch || engine::EventSystem::current()->currentSelectedGameObject()) return;
    // Only a strictly larger vertical part is dropped: a delta of (3, -8) ends here, while (5, 5)
    // still turns the camera by its x part.
    if (std::fabs(touch->delta.y) > std::fabs(touch->delta.x)) return;  // a vertical swipe
    if (!m_SceneCam) {
        engine::GameObject* holder = engine::GameObject::Find(kRoleHomeSceneCamera);
        auto* camera = holder ? holder->GetComponentInChildren<engine::Camera>() : nullptr;
        if (!camera) return;  // the room is not there yet: try again on the next touch
        // Kept for later touches, so the search by path runs only while no camera has been found.
        m_SceneCam = camera->gameObject();
    }
    // The factor is negative, so the camera turns against the sign of the swipe: a delta of 80
    // pixels gives 80 * -0.125 = -10 degrees about the vertical axis.
    m_SceneCam->transform()->Rotate({0, touch->delta.x * kTurnPerPixel, 0});
}

void UIRoleHome::OnClickExit(engine::GameObject* gobj) {
    HOTFIX_VOID(UIRoleHome, OnClickExit, 0, gobj);
    ModelManager::GetRequired<RoleHomeModel>()->Exit();
    if (UICameraEvent* touches = RoleHomeTouches())
        touches->callbackProcessMouseTouch -= UICameraEvent::OnProcessMouseTouch::Method(this, &UIRoleHome::OnMouseTouchCallBack);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void UIRoleHome::TemplateSystemNameModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(UIRoleHome, TemplateSystemNameModelRefresh, 0, ty, param);
    // Other notification types of the model are ignored.
    if (ty == RoleHomeModel::REFRESH_ASSET_ID) RefreshAssetIDs();
}

void UIRoleHome::RefreshAssetIDs() {
    HOTFIX_VOID(UIRoleHome, RefreshAssetIDs, 0);
    // The collected asset ids are not shown by this view.
}

// These proxies call UIDialog's versions directly, past the overrides of this class. A proxy added
// to the header belongs in this list too.
HOTFIX_EXPOSE(UIRoleHome, BaseProxy_GetPreloadList, BaseProxy_GetRequireOrientation, BaseProxy_Awake, BaseProxy_Init,
              BaseProxy_OnEnable, BaseProxy_OnDisable);

}  // namespace client
