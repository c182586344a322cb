#pragma once
// The call option view's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

// The model raises no change of its own.
enum class FaceTime_OptionsModelType : int32_t {};

class FaceTime_OptionsModel : public IModel {
public:
    FaceTime_OptionsModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(FaceTime_OptionsModel);
};

}  // namespace client
