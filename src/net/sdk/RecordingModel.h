#pragma once
// Screen recording of the dress-up screen. Stand-in (docs/stand-ins.md): the SDK's saved
// recording is recorded.
#include "core/IModel.h"

namespace client {

class RecordingModel : public IModel {
public:
    RecordingModel();
    // The SDK saved the recording.
    void OnRecordingSaveSuccess();
};

}  // namespace client
