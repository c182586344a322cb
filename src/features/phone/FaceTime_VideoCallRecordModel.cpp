/*
 * Leaves resetting to IModel, since there is no state here to clear; BaseProxy_Reset runs the base
 * version directly.
 */
#include "features/phone/FaceTime_VideoCallRecordModel.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_VideoCallRecordModel, BaseProxy_Reset);

FaceTime_VideoCallRecordModel::FaceTime_VideoCallRecordModel() { HOTFIX_CTOR(FaceTime_VideoCallRecordModel, 0); }

void FaceTime_VideoCallRecordModel::Reset() {
    HOTFIX_VOID(FaceTime_VideoCallRecordModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
