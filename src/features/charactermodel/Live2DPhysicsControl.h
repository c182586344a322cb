#pragma once
// The physics and pose control of a model. Stand-in (docs/stand-ins.md): Init keeps the model
// and Update does nothing yet.
#include <cstdint>
#include <memory>

#include "engine/TextAsset.h"
#include "features/charactermodel/Live2DControl.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DPhysicsControl : public Live2DControl {
public:
    Live2DPhysicsControl();
    // `physics` may be none.
    void Init(platform::Model2D* model, std::shared_ptr<engine::TextAsset> physics);
    void Update();
    // Test hook of the stand-in: how many updates it has had.
    int32_t StandInUpdateCount() const;

private:
    platform::Model2D* mLive2DModel = nullptr;
    int32_t mUpdateCount = 0;
};

}  // namespace client
