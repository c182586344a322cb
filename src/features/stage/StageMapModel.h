#pragma once
// The model of the 2D chapter map: it holds nothing and never notifies; the map listens to it
// only while it is active. Chapters and stages come from TollgateModel.
#include "core/IModel.h"

namespace client {

enum class StageMapModelType : int32_t {};

class StageMapModel : public IModel {
public:
    StageMapModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(StageMapModel);
};

}  // namespace client
