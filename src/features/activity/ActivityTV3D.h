#pragma once
// The activity TV in the cafe and the lobby. Stand-in (docs/stand-ins.md): InitCam and OnClickMe
// are recorded; a test raises the zoom event with StandInZoom.
#include <string>

#include "core/global/DelegateUtils.h"
#include "engine/scene/Component.h"

namespace client {

class ActivityTV3D : public engine::Behaviour {
public:
    ActivityTV3D();
    void InitCam(const std::string& cameraPath, const std::string& camAnimation);
    void OnClickMe();
    void StandInZoom(bool zoomIn);

    // Raised when the TV zooms in and when it zooms out.
    DelegateUtils::BoolDelegate OnCameraZoomIn;
};

}  // namespace client
