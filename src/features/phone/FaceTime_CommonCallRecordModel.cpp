/*
 * Leaves its behaviour to IModel: construction adds no set-up, and Reset just passes the call up.
 */
#include "features/phone/FaceTime_CommonCallRecordModel.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_CommonCallRecordModel, BaseProxy_Reset);

FaceTime_CommonCallRecordModel::FaceTime_CommonCallRecordModel() { HOTFIX_CTOR(FaceTime_CommonCallRecordModel, 0); }

void FaceTime_CommonCallRecordModel::Reset() {
    HOTFIX_VOID(FaceTime_CommonCallRecordModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
