/*
 * Plays the camera move between lobby and phone, and keeps track of the current phone. A tap leads
 * to ZoomIn, which plays the clip forwards, tells the listeners and starts a timed routine that
 * opens the home screen; ZoomOut plays the same clip backwards. InitCam has to come before the
 * first zoom, since it supplies both the clip name and the animation.
 */
#include "features/phone/Phone3D.h"

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Routine.h"
#include "features/phone/PhoneSystemModel.h"
#include "features/phone/PhoneSystemView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// One slot, created on first use and shared by Awake, OnDestroy and Current.
engine::Ref<Phone3D>& LobbyPhone3D() {
    static engine::Ref<Phone3D> phone;
    return phone;
}

engine::Routine Phone3DShowUIPhone(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The enter state is set before Show, so whatever runs during the opening already finds it
    // true.
    ModelManager::GetRequired<PhoneSystemModel>()->SetEnterState(true);
    UIManager::GetInstance()->Show(PhoneSystemView::VIEW_NAME, {});
}

}  // namespace

HOTFIX_EXPOSE(Phone3D, camMoveAnimName, isCameraZoomedIn);

Phone3D::Phone3D() { HOTFIX_CTOR(Phone3D, 0); }

void Phone3D::RegisterComponent() {
    HOTFIX_STATIC_VOID(Phone3D, RegisterComponent, 0);
    engine::ComponentFactory::Register<Phone3D>("Phone3D");
}

Phone3D* Phone3D::Current() {
    HOTFIX_STATIC_FN(Phone3D, Current, 0);
    return LobbyPhone3D().get();
}

void Phone3D::Awake() {
    HOTFIX_VOID(Phone3D, Awake, 0);
    LobbyPhone3D() = engine::Ref<Phone3D>(this);
}

void Phone3D::OnDestroy() {
    HOTFIX_VOID(Phone3D, OnDestroy, 0);
    // Only the registered phone empties the slot. If a second phone woke before the first was
    // destroyed, the slot already holds the second and must keep it.
    if (LobbyPhone3D().get() == this) LobbyPhone3D() = engine::Ref<Phone3D>();
}

void Phone3D::InitCam(const std::string& camPath, const std::string& animName) {
    HOTFIX_VOID(Phone3D, InitCam, 0, camPath, animName);
    // Stored before the camera search, so the name is kept even when no camera is found.
    camMoveAnimName = animName;
    engine::GameObject* cam = engine::GameObject::Find(camPath, true);
    if (!cam) {
        Log::LogError("Phone3D.InitCam: canot find " + camPath);
        return;
    }
    cameraAnimation = engine::Ref<engine::Animation>(cam->GetComponent<engine::Animation>());
}

void Phone3D::OnClickPhone3D() {
    HOTFIX_VOID(Phone3D, OnClickPhone3D, 0);
    // Further taps are ignored until ZoomOut clears the flag. The check is only here: a direct
    // ZoomIn call is not held back.
    if (!isCameraZoomedIn) ZoomIn();
}

void Phone3D::ZoomIn() {
    HOTFIX_VOID(Phone3D, ZoomIn, 0);
    // Changed before the listeners run, so they read the new state.
    isCameraZoomedIn = true;
    PlayCameraAnimation(false);
    if (OnCameraZoomIn) Global::SafelyInvoke(OnCameraZoomIn, true);
    PlayControllerUIAnimation(false);
}

void Phone3D::ZoomOut() {
    HOTFIX_VOID(Phone3D, ZoomOut, 0);
    isCameraZoomedIn = false;
    PlayCameraAnimation(true);
    if (OnCameraZoomIn) Global::SafelyInvoke(OnCameraZoomIn, false);
    PlayControllerUIAnimation(true);
}

void Phone3D::PlayCameraAnimation(bool inverse) {
    HOTFIX_VOID(Phone3D, PlayCameraAnimation, 0, inverse);
    engine::Animation* animation = cameraAnimation.get();
    if (!animation) {
        // No camera: the zoom is skipped; the home screen keeps its own timings.
        return;
    }
    engine::AnimationState* state = animation->GetState(camMoveAnimName);
    if (!state) return;
    // Backwards play must start at the end. With a clip of 2 seconds, zooming out starts at 2 with
    // speed -1 and runs to 0, while zooming in starts at 0 with speed 1.
    state->time = inverse ? state->length() : 0;
    state->speed = inverse ? -1.0f : 1.0f;
    animation->Play(camMoveAnimName);
}

void Phone3D::PlayControllerUIAnimation(bool inverse) {
    HOTFIX_VOID(Phone3D, PlayControllerUIAnimation, 0, inverse);
    // Zooming out returns here, so the gyroscope stop and the delayed opening belong to the zoom
    // in alone.
    if (inverse) {
        sSetLobbyEnterStateHook("");
        return;
    }
    sStopGyroHook();
    ShowUIPhone(TemplateManager::GetInstance()->GetGlobalValueFloat(kOpenDelayGlobal));
}

void Phone3D::ShowUIPhone(float seconds) {
    HOTFIX_VOID(Phone3D, ShowUIPhone, 0, seconds);
    StartCoroutine(Phone3DShowUIPhone(seconds));
}

}  // namespace client
