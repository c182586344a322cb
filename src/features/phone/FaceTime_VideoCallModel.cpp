/*
 * Adds no state to IModel: Reset runs the base reset, and BaseProxy_Reset calls that base code
 * directly.
 */
#include "features/phone/FaceTime_VideoCallModel.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_VideoCallModel, BaseProxy_Reset);

FaceTime_VideoCallModel::FaceTime_VideoCallModel() { HOTFIX_CTOR(FaceTime_VideoCallModel, 0); }

void FaceTime_VideoCallModel::Reset() {
    HOTFIX_VOID(FaceTime_VideoCallModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
