#pragma once
// The model of the stage result views: it holds nothing and never notifies; the view listens to it only while
// it is active.
#include "core/IModel.h"

namespace client {

enum class StageResultModelType : int32_t {};

class StageResultModel : public IModel {
public:
    StageResultModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(StageResultModel);
};

}  // namespace client
