#include "features/activity/ActivityTV3D.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

ActivityTV3D::ActivityTV3D() { HOTFIX_CTOR(ActivityTV3D, 0); }

void ActivityTV3D::InitCam(const std::string& cameraPath, const std::string& camAnimation) {
    HOTFIX_VOID(ActivityTV3D, InitCam, 0, cameraPath, camAnimation);
    StandIn::Record("ActivityTV3D.InitCam(" + cameraPath + ", " + camAnimation + ")");
}

void ActivityTV3D::OnClickMe() {
    HOTFIX_VOID(ActivityTV3D, OnClickMe, 0);
    StandIn::Record("ActivityTV3D.OnClickMe");
}

void ActivityTV3D::StandInZoom(bool zoomIn) {
    HOTFIX_VOID(ActivityTV3D, StandInZoom, 0, zoomIn);
    if (OnCameraZoomIn) Global::SafelyInvoke(OnCameraZoomIn, zoomIn);
}

}  // namespace client
