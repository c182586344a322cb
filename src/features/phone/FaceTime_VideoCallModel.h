#pragma once
// The incoming video call's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class FaceTime_VideoCallModel : public IModel {
public:
    FaceTime_VideoCallModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(FaceTime_VideoCallModel);
};

}  // namespace client
