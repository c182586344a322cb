#pragma once
// What a rescale of one particle system touches, as saved when the effect's controller was set up.
#include <memory>

#include "core/Hotfix.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/effects/SaveMinMaxCurve.h"

namespace client {

class ScaleParticleInfo {
public:
    using Curve = std::shared_ptr<SaveMinMaxCurve>;

    ScaleParticleInfo();

    // Every field, exactly (floats too), in the order they are listed.
    bool IsEqual(const ScaleParticleInfo& other);
    // Two missing records are equal, one missing is not; otherwise all five numbers must match.
    static bool IsTwoMinMaxCurveEqual(const Curve& a, const Curve& b);
    static bool IsTwoAnimationCurveEqual(const engine::AnimationCurve* a, const engine::AnimationCurve* b);

    engine::Ref<engine::ParticleSystem> particle;
    Curve startSpeed = std::make_shared<SaveMinMaxCurve>();
    bool isNeedChangeStartSize = false;
    Curve startSize = std::make_shared<SaveMinMaxCurve>();
    Curve gravityModifier = std::make_shared<SaveMinMaxCurve>();
    bool isNeedOpenArRotation = false;
    Curve startRotationConstant = std::make_shared<SaveMinMaxCurve>();
    bool isNeedTransformScale = false;
    float xScale = 1;
    float yScale = 1;
    float zScale = 1;
    bool isNeedChangeSizeOverLifetime = false;
    Curve sizeOfLeftTimeSize = std::make_shared<SaveMinMaxCurve>();
    Curve sizeOfLeftTimeSizeX = std::make_shared<SaveMinMaxCurve>();
    Curve sizeOfLeftTimeSizeY = std::make_shared<SaveMinMaxCurve>();
    Curve sizeOfLeftTimeSizeZ = std::make_shared<SaveMinMaxCurve>();
    bool isNeedChangeVelocityOverLifeTime = false;
    Curve xVelocityOverLifeTime = std::make_shared<SaveMinMaxCurve>();
    Curve yVelocityOverLifeTime = std::make_shared<SaveMinMaxCurve>();
    Curve zVelocityOverLifeTime = std::make_shared<SaveMinMaxCurve>();
    bool isNeedChangeLimitVelocityOverLifetime = false;
    float dampen = 1;
    bool isNeedChangeRoteOverDistance = false;
    Curve rateOverDistance = std::make_shared<SaveMinMaxCurve>();

    HOTFIX_EXPOSED(ScaleParticleInfo);
};

}  // namespace client
