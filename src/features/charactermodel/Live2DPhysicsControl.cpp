#include "features/charactermodel/Live2DPhysicsControl.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

Live2DPhysicsControl::Live2DPhysicsControl() { HOTFIX_CTOR(Live2DPhysicsControl, 0); }

void Live2DPhysicsControl::Init(platform::Model2D* model, std::shared_ptr<engine::TextAsset> physics) {
    HOTFIX_VOID(Live2DPhysicsControl, Init, 0, model, physics);
    mLive2DModel = model;
    StandIn::Record(std::string("Live2DPhysicsControl.Init(") + (model ? "model" : "no model") + ", " +
                    (physics ? physics->name() : std::string("no physics")) + ")");
}

void Live2DPhysicsControl::Update() {
    HOTFIX_VOID(Live2DPhysicsControl, Update, 0);
    ++mUpdateCount;
}

int32_t Live2DPhysicsControl::StandInUpdateCount() const {
    HOTFIX_FN(Live2DPhysicsControl, StandInUpdateCount, 0);
    return mUpdateCount;
}

}  // namespace client
