/*
 * Reads a model's pendulums from its physics file in Init and steps them in Update; without a
 * file, Update does nothing.
 */
#include "features/charactermodel/Live2DPhysicsControl.h"

#include "platform/model2d/ModelClock.h"

namespace client {

Live2DPhysicsControl::Live2DPhysicsControl() { HOTFIX_CTOR(Live2DPhysicsControl, 0); }

void Live2DPhysicsControl::Init(platform::Model2D* model, std::shared_ptr<engine::TextAsset> physics) {
    HOTFIX_VOID(Live2DPhysicsControl, Init, 0, model, physics);
    mLive2DModel = model;
    if (physics) mPhysicsHair = PhysicsData::Load(physics->bytes());
}

void Live2DPhysicsControl::Update() {
    HOTFIX_VOID(Live2DPhysicsControl, Update, 0);
    if (!mPhysicsHair) return;
    // The clock is read once, so the pendulums of one step share the same time.
    const int64_t t = platform::ModelClock::nowMs() - mPhysicsHair->mStartTime;
    for (const std::unique_ptr<platform::Pendulum>& p : mPhysicsHair->mPhysicsList) p->update(mLive2DModel, t);
}

}  // namespace client
