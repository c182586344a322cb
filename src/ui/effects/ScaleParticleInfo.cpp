/*
 * Compares two saved rescale records field by field. IsEqual is the entry point: it checks the
 * particle reference, the flags and the plain floats directly, and hands each curve record to
 * IsTwoMinMaxCurveEqual. IsTwoAnimationCurveEqual is a separate static helper for keyframed
 * curves, and IsEqual does not go through it. All three only read their arguments and stop at the
 * first difference.
 */
#include "ui/effects/ScaleParticleInfo.h"

namespace client {

ScaleParticleInfo::ScaleParticleInfo() { HOTFIX_CTOR(ScaleParticleInfo, 0); }

// Compares what the pointers refer to, so two separate records holding the same five values are
// equal.
bool ScaleParticleInfo::IsTwoMinMaxCurveEqual(const Curve& a, const Curve& b) {
    HOTFIX_STATIC_FN(ScaleParticleInfo, IsTwoMinMaxCurveEqual, 0, a, b);
    if (!a && !b) return true;
    // Both being null was answered above, so this catches exactly one null and makes the
    // dereferences below valid.
    if (!a || !b) return false;
    return a->constant == b->constant && a->constantMax == b->constantMax && a->constantMin == b->constantMin &&
           a->curveMultiplier == b->curveMultiplier && a->mode == b->mode;
}

bool ScaleParticleInfo::IsTwoAnimationCurveEqual(const engine::AnimationCurve* a, const engine::AnimationCurve* b) {
    HOTFIX_STATIC_FN(ScaleParticleInfo, IsTwoAnimationCurveEqual, 0, a, b);
    if (!a && !b) return true;
    if (!a || !b) return false;
    // The key counts must match before the loop, which uses a's count to index b's keys as well.
    if (a->length() != b->length() || a->postWrapMode != b->postWrapMode || a->preWrapMode != b->preWrapMode ||
        a->keys().size() != b->keys().size())
        return false;
    for (size_t i = 0; i < a->keys().size(); ++i) {
        const engine::Keyframe& x = a->keys()[i];
        const engine::Keyframe& y = b->keys()[i];
        // Exact float comparison: a key at time 1.0 differs from one at 1.0001, and a NaN makes
        // even a curve compared with itself unequal.
        if (x.inTangent != y.inTangent || x.outTangent != y.outTangent || x.tangentMode != y.tangentMode ||
            x.time != y.time || x.value != y.value)
            return false;
    }
    return true;
}

bool ScaleParticleInfo::IsEqual(const ScaleParticleInfo& other) {
    HOTFIX_FN(ScaleParticleInfo, IsEqual, 0, other);
    const auto same = [](const Curve& a, const Curve& b) { return IsTwoMinMaxCurveEqual(a, b); };
    // The particle is compared by identity: two different systems with the same settings are not
    // equal.
    return particle.get() == other.particle.get() && same(startSpeed, other.startSpeed) &&
           same(gravityModifier, other.gravityModifier) && isNeedOpenArRotation == other.isNeedOpenArRotation &&
           same(startRotationConstant, other.startRotationConstant) &&
           isNeedTransformScale == other.isNeedTransformScale && xScale == other.xScale && yScale == other.yScale &&
           zScale == other.zScale && isNeedChangeSizeOverLifetime == other.isNeedChangeSizeOverLifetime &&
           same(sizeOfLeftTimeSize, other.sizeOfLeftTimeSize) && same(sizeOfLeftTimeSizeX, other.sizeOfLeftTimeSizeX) &&
           same(sizeOfLeftTimeSizeY, other.sizeOfLeftTimeSizeY) && same(sizeOfLeftTimeSizeZ, other.sizeOfLeftTimeSizeZ) &&
           isNeedChangeVelocityOverLifeTime == other.isNeedChangeVelocityOverLifeTime &&
           same(xVelocityOverLifeTime, other.xVelocityOverLifeTime) &&
           same(yVelocityOverLifeTime, other.yVelocityOverLifeTime) &&
           same(zVelocityOverLifeTime, other.zVelocityOverLifeTime) &&
           isNeedChangeLimitVelocityOverLifetime == other.isNeedChangeLimitVelocityOverLifetime &&
           dampen == other.dampen && isNeedChangeStartSize == other.isNeedChangeStartSize &&
           same(startSize, other.startSize) && isNeedChangeRoteOverDistance == other.isNeedChangeRoteOverDistance &&
           same(rateOverDistance, other.rateOverDistance);
}

// The list covers the flags, the three scales, dampen and IsEqual; the particle reference and the
// curve records are not in it.
HOTFIX_EXPOSE(ScaleParticleInfo, isNeedChangeStartSize, isNeedOpenArRotation, isNeedTransformScale, xScale, yScale,
              zScale, isNeedChangeSizeOverLifetime, isNeedChangeVelocityOverLifeTime,
              isNeedChangeLimitVelocityOverLifetime, dampen, isNeedChangeRoteOverDistance, IsEqual);

}  // namespace client
