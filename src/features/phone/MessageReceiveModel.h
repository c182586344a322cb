#pragma once
// The incoming message banner's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class MessageReceiveModel : public IModel {
public:
    MessageReceiveModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(MessageReceiveModel);
};

}  // namespace client
