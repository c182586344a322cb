/*
 * Registers the cafe cameras by name and moves the view from one to another, telling subscribers
 * about each change. SetCameraShow does the work: the first camera is put in place at once, while
 * a later one starts from the pose of the current camera and is tweened to its own end pose.
 * PreMove is raised as a flight starts and MoveFinish when it ends, and only then does the target
 * become the current camera. SetCameraBack finds the main lens of a second lens and goes through
 * the same path.
 */
#include "features/cafe/views/CoffeeBuildCameraManager.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SoundUtil.h"
#include "core/global/Global.h"
#include "features/audio/AudioManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "ui/tween/DoTweenUtil.h"

namespace client {

CoffeeBuildCameraManager::CoffeeBuildCameraManager() { HOTFIX_CTOR(CoffeeBuildCameraManager, 0); }

void CoffeeBuildCameraManager::Init() { HOTFIX_VOID(CoffeeBuildCameraManager, Init, 0); }

void CoffeeBuildCameraManager::Final() { HOTFIX_VOID(CoffeeBuildCameraManager, Final, 0); }

void CoffeeBuildCameraManager::Clear() {
    HOTFIX_VOID(CoffeeBuildCameraManager, Clear, 0);
    cameraIsMoving = false;
    currentShowCameraInitData.reset();
    mDicCamera = {};
    // Tweens already running are not stopped here, so their finish callback can still come. A
    // flight begun at generation 3 then finds 4 in OnFlightFinished and is dropped, instead of
    // bringing back a cleared camera.
    ++flightGeneration;
}

void CoffeeBuildCameraManager::AddCoffeeBuildCameraInitData(std::shared_ptr<CoffeeBuildCameraInitData> data) {
    HOTFIX_VOID(CoffeeBuildCameraManager, AddCoffeeBuildCameraInitData, 0, data);
    const std::string key = data ? data->GetCameraName() : std::string();
    if (key.empty()) {
        Log::LogError("----------相机名字为null-------------");
        return;
    }
    // A repeated name is only warned about: the later record replaces the earlier one.
    if (mDicCamera.Contains(key)) Log::LogWarning("--------已经包含的相机---------");
    mDicCamera.Set(key, std::move(data));
}

std::shared_ptr<CoffeeBuildCameraInitData> CoffeeBuildCameraManager::GetCoffeeBuildCameraInitDataById(uint32_t id) {
    HOTFIX_FN(CoffeeBuildCameraManager, GetCoffeeBuildCameraInitDataById, 0, id);
    // Searches by row id, since the map is keyed by name. Records without a row report 0, so an id
    // of 0 can match one of them.
    for (const auto& [name, data] : mDicCamera)
        if (data->GetCameraTid() == id) return data;
    return nullptr;
}

engine::GameObject* CoffeeBuildCameraManager::GetCameraGameObject(const std::string& cameraName) {
    HOTFIX_FN(CoffeeBuildCameraManager, GetCameraGameObject, 0, cameraName);
    const auto* data = mDicCamera.Find(cameraName);
    if (!data) {
        Log::LogError("------------@策划 找不到相机----------------- " + cameraName);
        return nullptr;
    }
    return (*data)->GetCameraObject();
}

engine::Camera* CoffeeBuildCameraManager::GetUIShowCamera() {
    HOTFIX_FN(CoffeeBuildCameraManager, GetUIShowCamera, 0);
    // Unlike GetCameraGameObject, a missing camera is not logged here; the caller just gets null.
    const auto* data = mDicCamera.Find(UIShow_Camera);
    engine::GameObject* go = data ? (*data)->GetCameraObject() : nullptr;
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

bool CoffeeBuildCameraManager::GetCameraIsMoving() {
    HOTFIX_FN(CoffeeBuildCameraManager, GetCameraIsMoving, 0);
    return cameraIsMoving;
}

std::shared_ptr<CoffeeBuildCameraInitData> CoffeeBuildCameraManager::GetCurrentShowCameraInitData() {
    HOTFIX_FN(CoffeeBuildCameraManager, GetCurrentShowCameraInitData, 0);
    return currentShowCameraInitData;
}

void CoffeeBuildCameraManager::SetCurrentCameraShow(bool isShow) {
    HOTFIX_VOID(CoffeeBuildCameraManager, SetCurrentCameraShow, 0, isShow);
    // During a flight this still acts on the camera being left, because the current record changes
    // only at the finish.
    if (!currentShowCameraInitData) return;
    if (engine::GameObject* go = currentShowCameraInitData->GetCameraObject()) go->SetActive(isShow);
}

void CoffeeBuildCameraManager::SetCameraShow(uint32_t id, bool isBack) {
    HOTFIX_VOID(CoffeeBuildCameraManager, SetCameraShow, 0, id, isBack);
    std::shared_ptr<CoffeeBuildCameraInitData> target = GetCoffeeBuildCameraInitDataById(id);
    // A visited cafe shows its main lenses only.
    if (target && target->GetCameraLensType() == 1 &&
        ModelManager::GetRequired<CoffeeBuildModule>()->GetVisitState() == CoffeeBuildVisitState::Friend) {
        return;
    }
    // Set before the remaining checks, so each early return below has to clear it again, or the
    // manager would go on reporting a moving camera.
    cameraIsMoving = true;
    if (!target) {
        cameraIsMoving = false;
        Log::LogError("----------------场景中没有对应的相机------------------ " + std::to_string(id));
        return;
    }
    engine::GameObject* targetObj = target->GetCameraObject();
    engine::GameObject* currentObj = currentShowCameraInitData ? currentShowCameraInitData->GetCameraObject() : nullptr;
    // With no camera shown yet, or its object gone, there is no pose to fly from. The target is
    // set to its registered pose and MoveFinish is raised at once, without a PreMove.
    if (!currentObj) {
        currentShowCameraInitData = target;
        if (targetObj) {
            targetObj->transform()->SetLocalPosition(target->GetInitLocalPositon());
            targetObj->transform()->SetLocalEulerAngles(target->GetInitRotation());
            targetObj->SetActive(true);
        }
        cameraIsMoving = false;
        RaiseCameraChange(CameraChangeType::MoveFinish, target);
        return;
    }
    if (!targetObj) {
        // A registered record whose camera has gone: nothing to fly.
        cameraIsMoving = false;
        Log::LogError("----------------场景中没有对应的相机------------------ " + std::to_string(id));
        return;
    }

    currentObj->SetActive(false);
    engine::Vector3 endPosition = target->GetInitLocalPositon();
    engine::Vector3 endRotation = target->GetInitRotation();
    // A flight back ends where the target stands now, which differs from the registered pose if it
    // was moved since. This must be read before the lines below overwrite the target's pose with
    // the starting one.
    if (isBack) {
        endPosition = targetObj->transform()->localPosition();
        endRotation = targetObj->transform()->localEulerAngles();
    }
    // The target takes over the current pose while the old camera is already off, so the picture
    // continues from the same spot. Local values are copied, which matches only if the parents of
    // both cameras have the same transform.
    targetObj->transform()->SetLocalPosition(currentObj->transform()->localPosition());
    targetObj->transform()->SetLocalRotation(currentObj->transform()->localRotation());
    targetObj->SetActive(true);
    if (AudioManager* audio = AudioManager::GetInstance()) audio->Play(SoundGroupType::Effect, kMoveSoundId, 0.0f, 0.0f);
    RaiseCameraChange(CameraChangeType::PreMove, target);

    const uint32_t generation = flightGeneration;
    // The weak pointer keeps a running tween from holding the manager alive; the target record is
    // held by the callback until the flight ends.
    std::weak_ptr<CoffeeBuildCameraManager> self = GetShared();
    // Carries no callback of its own: both tweens get the same duration, and the finish of the
    // move stands for the whole flight.
    DoTweenUtil::DOLocalRotate(targetObj, endRotation, kMoveSeconds, nullptr);
    DoTweenUtil::MoveLocalMoveTo(
        targetObj, endPosition, kMoveSeconds,
        [self, target, generation] {
            std::shared_ptr<CoffeeBuildCameraManager> manager = self.lock();
            if (!manager) return;
            manager->OnFlightFinished(target, generation);
        },
        false);
}

void CoffeeBuildCameraManager::OnFlightFinished(const std::shared_ptr<CoffeeBuildCameraInitData>& target,
                                                uint32_t generation) {
    HOTFIX_VOID(CoffeeBuildCameraManager, OnFlightFinished, 0, target, generation);
    if (generation != flightGeneration) return;
    // The record and the flag are settled before subscribers are told, so one that queries the
    // manager or starts another flight from the notice finds the finished state.
    currentShowCameraInitData = target;
    cameraIsMoving = false;
    RaiseCameraChange(CameraChangeType::MoveFinish, currentShowCameraInitData);
}

bool CoffeeBuildCameraManager::SetCameraBack() {
    HOTFIX_FN(CoffeeBuildCameraManager, SetCameraBack, 0);
    // A main lens has nothing to go back to. False tells the caller that no move was requested and
    // that it has to leave by itself, as CoffeeBuildArrangeView does by hiding.
    if (!currentShowCameraInitData || currentShowCameraInitData->GetCameraLensType() == 0) return false;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CAMERALENS* mainLens =
        tables ? tables->GetMainCameraBySceondCameraId(currentShowCameraInitData->GetCameraTid()) : nullptr;
    if (!mainLens) {
        Log::LogWarning("CoffeeBuildCameraManager.SetCameraBack: no main lens lists lens " +
                        std::to_string(currentShowCameraInitData->GetCameraTid()));
        return false;
    }
    // Passing true makes the main lens end in the pose it was left in. The result reports the
    // request, not the end of the flight.
    SetCameraShow(mainLens->id, true);
    return true;
}

void CoffeeBuildCameraManager::AddOnCameraChange(const CoffeeBuildCameraChangeDelegate& callback) {
    HOTFIX_VOID(CoffeeBuildCameraManager, AddOnCameraChange, 0, callback);
    // Removing first keeps a callback in the list once, so adding it again does not make it hear
    // each change twice; it only moves to the end.
    RemoveOnCameraChange(callback);
    if (callback) OnCameraChange.push_back(callback);
}

void CoffeeBuildCameraManager::RemoveOnCameraChange(const CoffeeBuildCameraChangeDelegate& callback) {
    HOTFIX_VOID(CoffeeBuildCameraManager, RemoveOnCameraChange, 0, callback);
    std::erase_if(OnCameraChange, [&](const CoffeeBuildCameraChangeDelegate& d) { return d == callback; });
}

size_t CoffeeBuildCameraManager::OnCameraChangeCount() {
    HOTFIX_FN(CoffeeBuildCameraManager, OnCameraChangeCount, 0);
    return OnCameraChange.size();
}

void CoffeeBuildCameraManager::RaiseCameraChange(CameraChangeType type,
                                                 const std::shared_ptr<CoffeeBuildCameraInitData>& data) {
    HOTFIX_VOID(CoffeeBuildCameraManager, RaiseCameraChange, 0, type, data);
    // A subscriber may subscribe or leave while it is told.
    const std::vector<CoffeeBuildCameraChangeDelegate> subscribers = OnCameraChange;
    // Since the copy is walked, a callback removed during the round is still called in it, and one
    // added waits for the next. The any holds a shared_ptr to CoffeeBuildCameraInitData, and
    // subscribers must cast to exactly that type.
    for (const auto& callback : subscribers) Global::SafelyInvoke(callback, type, std::any(data));
}

}  // namespace client
