#include "net/sdk/RecordingModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

RecordingModel::RecordingModel() { HOTFIX_CTOR(RecordingModel, 0); }

void RecordingModel::OnRecordingSaveSuccess() {
    HOTFIX_VOID(RecordingModel, OnRecordingSaveSuccess, 0);
    StandIn::Record("RecordingModel.OnRecordingSaveSuccess");
}

}  // namespace client
