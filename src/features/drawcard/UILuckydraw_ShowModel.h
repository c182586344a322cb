#pragma once
// The new-card show's own model: it holds nothing; the show listens to it while active.
#include "core/IModel.h"

namespace client {

class UILuckydraw_ShowModel : public IModel {
public:
    UILuckydraw_ShowModel();
    void Reset() override;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(UILuckydraw_ShowModel);
};

}  // namespace client
