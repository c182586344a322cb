/*
 * Hands Reset straight on to IModel, with no state or logic added for the incoming call.
 */
#include "features/phone/FaceTime_CommonCallModel.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_CommonCallModel, BaseProxy_Reset);

FaceTime_CommonCallModel::FaceTime_CommonCallModel() { HOTFIX_CTOR(FaceTime_CommonCallModel, 0); }

void FaceTime_CommonCallModel::Reset() {
    HOTFIX_VOID(FaceTime_CommonCallModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
