#pragma once
// The model of the quick finish view: it holds nothing and never notifies; the view listens to it only while
// it is active.
#include "core/IModel.h"

namespace client {

enum class StageQuickFinshModelType : int32_t {};

class StageQuickFinshModel : public IModel {
public:
    StageQuickFinshModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(StageQuickFinshModel);
};

}  // namespace client
