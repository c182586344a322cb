#include "ui/DeviceUtil.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void DeviceUtil::SetNotchHeight(int32_t height) {
    HOTFIX_STATIC_VOID(DeviceUtil, SetNotchHeight, 0, height);
    StandIn::Record("DeviceUtil.SetNotchHeight(" + std::to_string(height) + ")");
    sNotchHeight = height;
}

int32_t DeviceUtil::GetNotchHeight() {
    HOTFIX_STATIC_FN(DeviceUtil, GetNotchHeight, 0);
    return sNotchHeight;
}

int32_t DeviceUtil::StandInNotchHeight() {
    HOTFIX_STATIC_FN(DeviceUtil, StandInNotchHeight, 0);
    return sNotchHeight;
}

}  // namespace client
