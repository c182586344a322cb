#pragma once
// The model of the message thread view: holds nothing; the view works with FaceTimeModel.
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class Message_ConversationModel : public IModel {
public:
    Message_ConversationModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    HOTFIX_EXPOSED(Message_ConversationModel);
};

}  // namespace client
