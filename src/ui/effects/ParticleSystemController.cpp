#include "ui/effects/ParticleSystemController.h"

#include <string>
#include <unordered_map>

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ParticleSystemController::ParticleSystemController() { HOTFIX_CTOR(ParticleSystemController, 0); }

void ParticleSystemController::RegisterComponent() {
    HOTFIX_STATIC_VOID(ParticleSystemController, RegisterComponent, 0);
    engine::ComponentFactory::Register<ParticleSystemController>("ParticleSystemController")
        .Field("mScale", &ParticleSystemController::mScale);
}

void ParticleSystemController::Awake() {
    HOTFIX_VOID(ParticleSystemController, Awake, 0);
    if (!mArray) Init();
}

void ParticleSystemController::Update() {
    HOTFIX_VOID(ParticleSystemController, Update, 0);
    if (!Global::IsEqual(mOldScale, mScale, 0.00001f)) UpdateScale();
}

void ParticleSystemController::Reset() {
    HOTFIX_VOID(ParticleSystemController, Reset, 0);
    Init();
}

void ParticleSystemController::SetScale(float scale) {
    HOTFIX_VOID(ParticleSystemController, SetScale, 0, scale);
    if (scale == mScale) return;
    if (!(scale > 0)) {
        Log::LogError("ParticleSystemController:SetScale error, the scale must be above 0: " + std::to_string(scale));
        return;
    }
    mScale = scale;
    UpdateScale();
}

void ParticleSystemController::UpdateScale() {
    HOTFIX_VOID(ParticleSystemController, UpdateScale, 0);
    if (!(mScale > 0)) {
        // The rate over distance is divided by the scale: keep the last one that was applied.
        Log::LogError("ParticleSystemController:UpdateScale error, the scale must be above 0: " + std::to_string(mScale));
        mScale = mOldScale;
        return;
    }
    const float s = mScale;
    if (mArray) {
        for (const std::shared_ptr<ScaleParticleInfo>& info : *mArray) {
            engine::ParticleSystem* ps = info ? info->particle.get() : nullptr;
            if (!ps) continue;
            const auto write = [](const std::shared_ptr<SaveMinMaxCurve>& saved, engine::MinMaxCurve& live, float by) {
                if (saved) live = saved->GetToScaleMinMaxCurve(by, live);
            };
            write(info->startSpeed, ps->main.startSpeed, s);
            write(info->gravityModifier, ps->main.gravityModifier, s);
            if (info->isNeedTransformScale)
                ps->transform()->SetLocalScale({info->xScale * s, info->yScale * s, info->zScale * s});
            if (info->isNeedChangeSizeOverLifetime) {
                auto& size = ps->sizeOverLifetime;
                if (size.separateAxes) {
                    write(info->sizeOfLeftTimeSizeX, size.x, s);
                    write(info->sizeOfLeftTimeSizeY, size.y, s);
                    write(info->sizeOfLeftTimeSizeZ, size.z, s);
                } else {
                    write(info->sizeOfLeftTimeSize, size.size, s);
                }
            }
            if (info->isNeedChangeVelocityOverLifeTime) {
                write(info->xVelocityOverLifeTime, ps->velocityOverLifetime.x, s);
                write(info->yVelocityOverLifeTime, ps->velocityOverLifetime.y, s);
                write(info->zVelocityOverLifeTime, ps->velocityOverLifetime.z, s);
            }
            if (info->isNeedChangeLimitVelocityOverLifetime) ps->limitVelocityOverLifetime.dampen = info->dampen * s;
            if (info->isNeedChangeStartSize) write(info->startSize, ps->main.startSize, s);
            if (info->isNeedChangeRoteOverDistance) write(info->rateOverDistance, ps->emission.rateOverDistance, 1 / s);
        }
    }
    mOldScale = mScale;
}

void ParticleSystemController::Play() {
    HOTFIX_VOID(ParticleSystemController, Play, 0);
    if (!mArray) {
        Log::LogError("mArray is NULL!!");
        return;
    }
    for (const std::shared_ptr<ScaleParticleInfo>& info : *mArray) {
        engine::ParticleSystem* ps = info ? info->particle.get() : nullptr;
        if (ps && !ps->isPlaying()) ps->Play();
    }
}

std::vector<engine::ParticleSystem*> ParticleSystemController::CollectParticleSystems() {
    HOTFIX_FN(ParticleSystemController, CollectParticleSystems, 0);
    if (!gameObject()) return {};
    return gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void ParticleSystemController::Init() {
    HOTFIX_VOID(ParticleSystemController, Init, 0);
    mArray.reset();
    const std::vector<engine::ParticleSystem*> systems = CollectParticleSystems();
    if (!systems.empty()) {
        mArray.emplace();
        mArray->reserve(systems.size());
        for (engine::ParticleSystem* ps : systems) mArray->push_back(CreateScaleParticleInfo(ps));
    }
    mScale = 1;
    mOldScale = 1;
}

bool ParticleSystemController::Fix() {
    HOTFIX_FN(ParticleSystemController, Fix, 0);
    if (!mArray || mArray->empty()) {
        Init();
        return mArray && !mArray->empty();
    }
    std::unordered_map<engine::ParticleSystem*, std::shared_ptr<ScaleParticleInfo>> fresh;
    for (engine::ParticleSystem* ps : CollectParticleSystems()) fresh[ps] = CreateScaleParticleInfo(ps);
    if (fresh.size() != mArray->size()) {
        Init();
        return true;
    }
    for (const std::shared_ptr<ScaleParticleInfo>& saved : *mArray) {
        auto it = saved ? fresh.find(saved->particle.get()) : fresh.end();
        if (it == fresh.end() || !it->second->IsEqual(*saved)) {
            Init();
            return true;
        }
    }
    return false;
}

std::shared_ptr<SaveMinMaxCurve> ParticleSystemController::GetSaveMinMaxCurve(const engine::MinMaxCurve& curve) {
    HOTFIX_FN(ParticleSystemController, GetSaveMinMaxCurve, 0, curve);
    switch (curve.mode) {
        case engine::ParticleSystemCurveMode::Constant:
            return std::make_shared<SaveMinMaxCurve>(curve.constant);
        case engine::ParticleSystemCurveMode::TwoConstants:
            return std::make_shared<SaveMinMaxCurve>(curve.constantMin, curve.constantMax);
        case engine::ParticleSystemCurveMode::Curve:
            return std::make_shared<SaveMinMaxCurve>(curve.curveMultiplier, curve.curve());
        case engine::ParticleSystemCurveMode::TwoCurves:
            return std::make_shared<SaveMinMaxCurve>(curve.curveMultiplier, curve.curveMin, curve.curveMax);
    }
    return nullptr;
}

std::shared_ptr<ScaleParticleInfo> ParticleSystemController::CreateScaleParticleInfo(engine::ParticleSystem* particle) {
    HOTFIX_FN(ParticleSystemController, CreateScaleParticleInfo, 0, particle);
    auto info = std::make_shared<ScaleParticleInfo>();
    if (!particle) return info;
    info->particle = particle;
    info->startSpeed = GetSaveMinMaxCurve(particle->main.startSpeed);
    info->gravityModifier = GetSaveMinMaxCurve(particle->main.gravityModifier);
    // A system without its renderer counts as one whose renderer is off.
    auto* renderer = particle->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
    const bool rendererOn = renderer && renderer->enabled();
    info->isNeedOpenArRotation = renderer && renderer->renderMode == engine::ParticleSystemRenderMode::HorizontalBillboard &&
                                 particle->main.startRotation.mode == engine::ParticleSystemCurveMode::Constant;
    info->startRotationConstant = GetSaveMinMaxCurve(particle->main.startRotation);
    const auto& size = particle->sizeOverLifetime;
    if (size.enabled) {
        info->isNeedChangeSizeOverLifetime = true;
        info->sizeOfLeftTimeSize = GetSaveMinMaxCurve(size.size);
        info->sizeOfLeftTimeSizeX = GetSaveMinMaxCurve(size.x);
        info->sizeOfLeftTimeSizeY = GetSaveMinMaxCurve(size.y);
        info->sizeOfLeftTimeSizeZ = GetSaveMinMaxCurve(size.z);
    }
    const auto& velocity = particle->velocityOverLifetime;
    if (velocity.enabled) {
        info->isNeedChangeVelocityOverLifeTime = true;
        info->xVelocityOverLifeTime = GetSaveMinMaxCurve(velocity.x);
        info->yVelocityOverLifeTime = GetSaveMinMaxCurve(velocity.y);
        info->zVelocityOverLifeTime = GetSaveMinMaxCurve(velocity.z);
    }
    const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (rendererOn && material && material->name().find("Default-Particle") == std::string::npos) {
        info->isNeedTransformScale = true;
        const engine::Vector3 scale = particle->transform()->localScale();
        info->xScale = scale.x;
        info->yScale = scale.y;
        info->zScale = scale.z;
    }
    if (particle->limitVelocityOverLifetime.enabled) {
        info->isNeedChangeLimitVelocityOverLifetime = true;
        info->dampen = particle->limitVelocityOverLifetime.dampen;
    }
    info->isNeedChangeStartSize = particle->textureSheetAnimation.enabled ||
                                  (rendererOn && renderer->renderMode == engine::ParticleSystemRenderMode::Stretch);
    info->startSize = GetSaveMinMaxCurve(particle->main.startSize);
    if (particle->emission.enabled) {
        info->isNeedChangeRoteOverDistance = true;
        info->rateOverDistance = GetSaveMinMaxCurve(particle->emission.rateOverDistance);
    }
    return info;
}

HOTFIX_EXPOSE(ParticleSystemController, mScale, mOldScale, SetScale, UpdateScale, Play, Init, Fix);

}  // namespace client
