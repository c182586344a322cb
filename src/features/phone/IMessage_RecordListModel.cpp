/*
 * Hands Reset straight to the base model; the class adds no state that would need clearing of its
 * own.
 */
#include "features/phone/IMessage_RecordListModel.h"

namespace client {

IMessage_RecordListModel::IMessage_RecordListModel() { HOTFIX_CTOR(IMessage_RecordListModel, 0); }

void IMessage_RecordListModel::Reset() {
    HOTFIX_VOID(IMessage_RecordListModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(IMessage_RecordListModel, BaseProxy_Reset);

}  // namespace client
