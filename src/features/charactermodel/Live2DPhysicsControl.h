#pragma once
// The physics of a model: its physics file's pendulums, stepped every frame on the model clock
// from the moment the file was read, so every model's simulation starts at time 0.
#include <memory>

#include "engine/assets/TextAsset.h"
#include "features/charactermodel/Live2DControl.h"
#include "features/charactermodel/PhysicsData.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DPhysicsControl : public Live2DControl {
public:
    Live2DPhysicsControl();
    // `physics` may be none: then the model has no physics.
    void Init(platform::Model2D* model, std::shared_ptr<engine::TextAsset> physics);
    // One step of every pendulum, in file order.
    void Update();

    platform::Model2D* mLive2DModel = nullptr;
    std::shared_ptr<PhysicsData> mPhysicsHair;
};

}  // namespace client
