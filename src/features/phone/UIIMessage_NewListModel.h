#pragma once
// The new-message list's own model: nothing but the subscriptions of the base.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class UIIMessage_NewListModel : public IModel {
public:
    UIIMessage_NewListModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(UIIMessage_NewListModel);
};

}  // namespace client
