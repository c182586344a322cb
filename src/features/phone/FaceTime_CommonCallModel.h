#pragma once
// The incoming voice call's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class FaceTime_CommonCallModel : public IModel {
public:
    FaceTime_CommonCallModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(FaceTime_CommonCallModel);
};

}  // namespace client
