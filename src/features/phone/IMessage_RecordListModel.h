#pragma once
// The model of the message record list: holds nothing; the view works with FaceTimeModel.
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class IMessage_RecordListModel : public IModel {
public:
    IMessage_RecordListModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    HOTFIX_EXPOSED(IMessage_RecordListModel);
};

}  // namespace client
