#pragma once
// The video call's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class FaceTime_VideoCallRecordModel : public IModel {
public:
    FaceTime_VideoCallRecordModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(FaceTime_VideoCallRecordModel);
};

}  // namespace client
