#pragma once
// The model of the stage entry view: it holds nothing and never notifies; the view listens to it only while
// it is active.
#include "core/IModel.h"

namespace client {

enum class StageEntryModelType : int32_t {};

class StageEntryModel : public IModel {
public:
    StageEntryModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(StageEntryModel);
};

}  // namespace client
