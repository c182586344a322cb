/*
 * Passes Reset straight to the base model, since this class adds no state that would need
 * clearing.
 */
#include "features/phone/FaceTime_OptionsModel.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_OptionsModel, BaseProxy_Reset);

FaceTime_OptionsModel::FaceTime_OptionsModel() { HOTFIX_CTOR(FaceTime_OptionsModel, 0); }

void FaceTime_OptionsModel::Reset() {
    HOTFIX_VOID(FaceTime_OptionsModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
