#pragma once
// The 3D phone lying in the lobby scene. A tap zooms the lobby camera onto it and, after
// GLOBAL 182 seconds, opens the phone's home screen "uiphone"; the home screen's close zooms
// back out. Without a camera (InitCam found none) the zooms play no camera clip and go straight
// to the home screen's own animation and timings. The lobby's gyroscope view and enter state
// stand on the same floor as the phone: they are reached through the hooks below.
#include <cstdint>
#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Animation;
}

namespace client {

class Phone3D : public engine::Behaviour {
public:
    static constexpr const char* CAMERA_PATH = "SceneRoot/camer/center_Camera";
    static constexpr const char* CAMERA_CLIP = "New Animation_Phone";
    // Seconds from the zoom in to the opening of the home screen.
    static constexpr uint32_t kOpenDelayGlobal = 182;

    // LobbyModel: stop and start its gyroscope view, set its enter animation name.
    using GyroHook = Hook<void()>;
    static inline GyroHook sStopGyroHook{"Phone3D:StopGyro"};
    static inline GyroHook sStartGyroHook{"Phone3D:StartGyro"};
    using EnterStateHook = Hook<void(const std::string& state)>;
    static inline EnterStateHook sSetLobbyEnterStateHook{"Phone3D:SetEnterState"};

    Phone3D();
    static void RegisterComponent();
    // The lobby's phone, while one is in the scene.
    static Phone3D* Current();

    void InitCam(const std::string& camPath, const std::string& animName);
    void OnClickPhone3D();
    void ZoomIn();
    void ZoomOut();
    void PlayCameraAnimation(bool inverse);
    void PlayControllerUIAnimation(bool inverse);
    // Opens the home screen after the delay (a routine of this component).
    void ShowUIPhone(float seconds);

    Delegate<void(bool)> OnCameraZoomIn;
    std::string camMoveAnimName;
    engine::Ref<engine::Animation> cameraAnimation;
    bool isCameraZoomedIn = false;

    HOTFIX_EXPOSED(Phone3D);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace client
