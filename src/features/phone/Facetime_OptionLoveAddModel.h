#pragma once
// The affection gain view's own model: nothing but the subscriptions of the base.
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class Facetime_OptionLoveAddModel : public IModel {
public:
    Facetime_OptionLoveAddModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(Facetime_OptionLoveAddModel);
};

}  // namespace client
