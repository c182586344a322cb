/*
 * Passes Reset on to IModel; the thread's progress is kept elsewhere, so nothing more is cleared
 * here.
 */
#include "features/phone/Message_ConversationModel.h"

namespace client {

Message_ConversationModel::Message_ConversationModel() { HOTFIX_CTOR(Message_ConversationModel, 0); }

void Message_ConversationModel::Reset() {
    HOTFIX_VOID(Message_ConversationModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(Message_ConversationModel, BaseProxy_Reset);

}  // namespace client
