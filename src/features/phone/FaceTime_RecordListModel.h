#pragma once
// The model of the call record list: holds nothing; the view works with FaceTimeModel.
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class FaceTime_RecordListModel : public IModel {
public:
    FaceTime_RecordListModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    HOTFIX_EXPOSED(FaceTime_RecordListModel);
};

}  // namespace client
