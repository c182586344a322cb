/*
 * Forwards start and stop requests to the platform agent and tells the listeners the new status as
 * a number. Each step first tests or sets mStatus, so the agent and the listeners see a start and
 * its stop in turn.
 */
#include "net/sdk/RecordingModel.h"

#include "core/Hotfix.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

RecordingModel::RecordingModel() { HOTFIX_CTOR(RecordingModel, 0); }

bool RecordingModel::IsRecordingAvailable() {
    HOTFIX_STATIC_FN(RecordingModel, IsRecordingAvailable, 0);
    return false;
}

void RecordingModel::StartRecording() {
    HOTFIX_VOID(RecordingModel, StartRecording, 0);
    // A second start while recording is dropped, so the listeners hear no repeated 1.
    if (mStatus != RecordingStatus::Unstarted) return;
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->StartRecord();
    // Set before the listeners run, so one that calls GetStatus sees the new state. It changes
    // without an agent too.
    mStatus = RecordingStatus::Recording;
    InvokeDelegates(static_cast<int32_t>(mStatus));
}

void RecordingModel::StopRecording() {
    HOTFIX_VOID(RecordingModel, StopRecording, 0);
    if (mStatus != RecordingStatus::Recording) return;
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->StopRecord();
    mStatus = RecordingStatus::Unstarted;
    InvokeDelegates(static_cast<int32_t>(mStatus));
}

void RecordingModel::OnRecordingSaveSuccess() {
    HOTFIX_VOID(RecordingModel, OnRecordingSaveSuccess, 0);
    // Accepted in whatever state the model is: after a start, a stop and a save the listeners have
    // heard 1, 0, 3.
    mStatus = RecordingStatus::SaveSuccess;
    InvokeDelegates(static_cast<int32_t>(mStatus));
    // Reset without an event. Left at SaveSuccess, the model would refuse the next StartRecording.
    mStatus = RecordingStatus::Unstarted;
}

RecordingModel::RecordingStatus RecordingModel::GetStatus() {
    HOTFIX_FN(RecordingModel, GetStatus, 0);
    return mStatus;
}

}  // namespace client
