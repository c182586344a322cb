/*
 * Keeps no state of its own: a reset goes straight to IModel, and BaseProxy_Reset reaches the same
 * base code.
 */
#include "features/phone/FaceTime_RecordListModel.h"

namespace client {

FaceTime_RecordListModel::FaceTime_RecordListModel() { HOTFIX_CTOR(FaceTime_RecordListModel, 0); }

void FaceTime_RecordListModel::Reset() {
    HOTFIX_VOID(FaceTime_RecordListModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(FaceTime_RecordListModel, BaseProxy_Reset);

}  // namespace client
