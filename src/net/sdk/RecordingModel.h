#pragma once
// The state of a screen recording that the platform SDK makes for the dress-up screen. The
// listeners hear the new state as the event: 1 started, 0 stopped, 3 saved.
#include <cstdint>

#include "core/IModel.h"

namespace client {

class RecordingModel : public IModel {
public:
    enum class RecordingStatus : int32_t { Unstarted = 0, Recording = 1, Finished = 2, SaveSuccess = 3 };

    RecordingModel();
    // No platform records here, so the recording controls stay hidden.
    static bool IsRecordingAvailable();
    // Only from Unstarted.
    void StartRecording();
    // Only while recording.
    void StopRecording();
    // The SDK saved the recording: SaveSuccess is told, then the model is Unstarted again.
    void OnRecordingSaveSuccess();
    RecordingStatus GetStatus();

private:
    RecordingStatus mStatus = RecordingStatus::Unstarted;
};

}  // namespace client
