#pragma once
// The touch, drag and gaze control of a model. Stand-in (docs/stand-ins.md): Init keeps the
// model and Update does nothing yet.
#include <cstdint>

#include "features/charactermodel/Live2DControl.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DTouchControl : public Live2DControl {
public:
    Live2DTouchControl();
    void Init(platform::Model2D* model);
    void Update();
    // Test hook of the stand-in: how many updates it has had.
    int32_t StandInUpdateCount() const;

    // Input is taken from the pointer.
    bool EnableTouchCtrlInput = true;

private:
    platform::Model2D* mLive2DModel = nullptr;
    int32_t mUpdateCount = 0;
};

}  // namespace client
