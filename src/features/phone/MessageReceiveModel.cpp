/*
 * Hands Reset straight on to IModel, since this class adds no state that would need clearing.
 */
#include "features/phone/MessageReceiveModel.h"

namespace client {

HOTFIX_EXPOSE(MessageReceiveModel, BaseProxy_Reset);

MessageReceiveModel::MessageReceiveModel() { HOTFIX_CTOR(MessageReceiveModel, 0); }

void MessageReceiveModel::Reset() {
    HOTFIX_VOID(MessageReceiveModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
