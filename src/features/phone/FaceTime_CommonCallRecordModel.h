#pragma once
// The voice call's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class FaceTime_CommonCallRecordModel : public IModel {
public:
    FaceTime_CommonCallRecordModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(FaceTime_CommonCallRecordModel);
};

}  // namespace client
