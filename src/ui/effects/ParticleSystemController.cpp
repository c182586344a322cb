/*
 * Saves the base values of a particle effect and rescales its live systems from them. The codecs
 * at the top let the saved records be loaded, copied and printed as a component field; a component
 * that wakes without a list builds one through Init. CreateScaleParticleInfo decides which values
 * of a system take part and marks them with flags, and UpdateScale follows those flags. mOldScale
 * is the scale applied last: Update compares mScale with it, and UpdateScale returns to it when
 * mScale cannot be used.
 */
#include "ui/effects/ParticleSystemController.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/scene/ComponentFactory.h"

namespace engine {

namespace particle_scale_codec {

// Reads the keys of `v` into the named members of `out`; any other key is refused.
template <class R, class... Tables>
bool ReadRecord(const JsonView& v, R& out, FieldReadContext& ctx, const Tables&... tables) {
    for (const std::string& key : v.keys()) {
        bool known = false;
        // Looks for the key in one table. It answers false only when a matching member could not
        // be read; a key that is not in the table answers true and leaves known unset, so the
        // search goes on in the next table.
        const auto look = [&](const auto& table) {
            for (const auto& [name, member] : table) {
                if (key != name) continue;
                known = true;
                using F = std::remove_reference_t<decltype(out.*member)>;
                if (FieldCodec<F>::Read(*v.find(key), out.*member, ctx)) return true;
                // The message is taken before it is cleared, then reported again with the key in
                // front. Nested records build up a path this way: a bad key foo inside startSpeed
                // reads as startSpeed: unknown key "foo".
                const std::string why = ctx.error();
                ctx.ClearError();
                return ctx.Fail(key + ": " + why);
            }
            return true;
        };
        // The fold stops at the first table that fails, so the error set there is the one the
        // caller sees.
        if (!(look(tables) && ...)) return false;
        if (!known) return ctx.Fail("unknown key \"" + key + "\"");
    }
    return true;
}

}  // namespace particle_scale_codec

// A saved particle value: {"mode": 3, "constantMin": 1, "constantMax": 2} (keys left out are 0).
template <>
struct FieldCodec<std::shared_ptr<client::SaveMinMaxCurve>> {
    using R = client::SaveMinMaxCurve;
    using T = std::shared_ptr<R>;
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        if (!v.isObject()) return ctx.Fail("expects {\"mode\", \"constant\", ...} or null");
        static const std::pair<const char*, float R::*> kSaveCurveFloats[] = {{"constant", &R::constant},
                                                                              {"constantMax", &R::constantMax},
                                                                              {"constantMin", &R::constantMin},
                                                                              {"curveMultiplier", &R::curveMultiplier}};
        static const std::pair<const char*, int R::*> kSaveCurveInts[] = {{"mode", &R::mode}};
        // Filled on the side and moved into out only after every key was read, so a failed read
        // leaves the old value of out in place.
        auto record = std::make_shared<R>();
        if (!particle_scale_codec::ReadRecord(v, *record, ctx, kSaveCurveFloats, kSaveCurveInts)) return false;
        out = std::move(record);
        return true;
    }
    // The record holds plain numbers and no object references, so copying it whole is enough and
    // the remap is not needed. The copy gets its own record, not a second pointer to the same one.
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src ? std::make_shared<R>(*src) : nullptr; }
    static std::string Dump(const T& v) {
        if (!v) return "null";
        return "{mode " + std::to_string(v->mode) + ": " + field_detail::FormatNumber(v->constant) + " [" +
               field_detail::FormatNumber(v->constantMin) + ", " + field_detail::FormatNumber(v->constantMax) + "] x " +
               field_detail::FormatNumber(v->curveMultiplier) + "}";
    }
};

// One particle system's saved values: {"particle": {"path": "Sparks"}, "startSpeed": {...}, ...}.
template <>
struct FieldCodec<std::shared_ptr<client::ScaleParticleInfo>> {
    using R = client::ScaleParticleInfo;
    using T = std::shared_ptr<R>;
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        if (!v.isObject()) return ctx.Fail("expects {\"particle\", \"startSpeed\", ...} or null");
        // The names in these tables are the keys of the saved data. Since ReadRecord refuses
        // unknown keys, renaming or dropping one makes data that still uses it fail to load.
        static const std::pair<const char*, Ref<ParticleSystem> R::*> kScaleInfoRefs[] = {{"particle", &R::particle}};
        static const std::pair<const char*, bool R::*> kScaleInfoFlags[] = {
            {"isNeedChangeStartSize", &R::isNeedChangeStartSize},
            {"isNeedOpenArRotation", &R::isNeedOpenArRotation},
            {"isNeedTransformScale", &R::isNeedTransformScale},
            {"isNeedChangeSizeOverLifetime", &R::isNeedChangeSizeOverLifetime},
            {"isNeedChangeVelocityOverLifeTime", &R::isNeedChangeVelocityOverLifeTime},
            {"isNeedChangeLimitVelocityOverLifetime", &R::isNeedChangeLimitVelocityOverLifetime},
            {"isNeedChangeRoteOverDistance", &R::isNeedChangeRoteOverDistance}};
        static const std::pair<const char*, float R::*> kScaleInfoFloats[] = {
            {"xScale", &R::xScale}, {"yScale", &R::yScale}, {"zScale", &R::zScale}, {"dampen", &R::dampen}};
        static const std::pair<const char*, R::Curve R::*> kScaleInfoCurves[] = {
            {"startSpeed", &R::startSpeed},
            {"startSize", &R::startSize},
            {"gravityModifier", &R::gravityModifier},
            {"startRotationConstant", &R::startRotationConstant},
            {"sizeOfLeftTimeSize", &R::sizeOfLeftTimeSize},
            {"sizeOfLeftTimeSizeX", &R::sizeOfLeftTimeSizeX},
            {"sizeOfLeftTimeSizeY", &R::sizeOfLeftTimeSizeY},
            {"sizeOfLeftTimeSizeZ", &R::sizeOfLeftTimeSizeZ},
            {"xVelocityOverLifeTime", &R::xVelocityOverLifeTime},
            {"yVelocityOverLifeTime", &R::yVelocityOverLifeTime},
            {"zVelocityOverLifeTime", &R::zVelocityOverLifeTime},
            {"rateOverDistance", &R::rateOverDistance}};
        auto record = std::make_shared<R>();
        if (!particle_scale_codec::ReadRecord(v, *record, ctx, kScaleInfoRefs, kScaleInfoFlags, kScaleInfoFloats,
                                              kScaleInfoCurves))
            return false;
        out = std::move(record);
        return true;
    }
    // A copy's record names the copy's particle system and owns its saved values.
    static void Copy(const T& src, T& dst, const ObjectRemap& remap) {
        if (!src) {
            dst.reset();
            return;
        }
        // This copy still shares the source's curve records and names its particle system; the
        // steps below replace both. A curve member left out of the list would stay shared, so a
        // new one belongs here as well as in the table that Read uses.
        auto record = std::make_shared<R>(*src);
        FieldCodec<Ref<ParticleSystem>>::Copy(src->particle, record->particle, remap);
        using CurveCodec = FieldCodec<R::Curve>;
        for (R::Curve R::*curve :
             {&R::startSpeed, &R::startSize, &R::gravityModifier, &R::startRotationConstant, &R::sizeOfLeftTimeSize,
              &R::sizeOfLeftTimeSizeX, &R::sizeOfLeftTimeSizeY, &R::sizeOfLeftTimeSizeZ, &R::xVelocityOverLifeTime,
              &R::yVelocityOverLifeTime, &R::zVelocityOverLifeTime, &R::rateOverDistance})
            CurveCodec::Copy((*src).*curve, (*record).*curve, remap);
        dst = std::move(record);
    }
    static std::string Dump(const T& v) {
        if (!v) return "null";
        return "{particle " + FieldCodec<Ref<ParticleSystem>>::Dump(v->particle) + "}";
    }
};

}  // namespace engine

namespace client {

ParticleSystemController::ParticleSystemController() { HOTFIX_CTOR(ParticleSystemController, 0); }

void ParticleSystemController::RegisterComponent() {
    HOTFIX_STATIC_VOID(ParticleSystemController, RegisterComponent, 0);
    engine::ComponentFactory::Register<ParticleSystemController>("ParticleSystemController")
        .Field("mScale", &ParticleSystemController::mScale)
        .Field("mArray", &ParticleSystemController::mArray);
}

void ParticleSystemController::Awake() {
    HOTFIX_VOID(ParticleSystemController, Awake, 0);
    // A list that was loaded with the component is kept, together with its mScale. Init would set
    // the scale back to 1.
    if (!mArray) Init();
}

void ParticleSystemController::Update() {
    HOTFIX_VOID(ParticleSystemController, Update, 0);
    // Catches writes to mScale that did not go through SetScale. A loaded scale is applied here
    // too: mOldScale is not a registered field and starts at 1, so a loaded 1.5 differs at the
    // first update.
    if (!Global::IsEqual(mOldScale, mScale, 0.00001f)) UpdateScale();
}

void ParticleSystemController::Reset() {
    HOTFIX_VOID(ParticleSystemController, Reset, 0);
    Init();
}

void ParticleSystemController::SetScale(float scale) {
    HOTFIX_VOID(ParticleSystemController, SetScale, 0, scale);
    if (scale == mScale) return;
    // Written as a negated test so that NaN is refused too, as every comparison with NaN is false.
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
        // Going back to the applied scale also makes the two fields equal again, so Update does
        // not repeat the error each frame.
        mScale = mOldScale;
        return;
    }
    const float s = mScale;
    if (mArray) {
        for (const std::shared_ptr<ScaleParticleInfo>& info : *mArray) {
            // A record may be null or have lost its particle system; it is passed over and the
            // others are still scaled.
            engine::ParticleSystem* ps = info ? info->particle.get() : nullptr;
            if (!ps) continue;
            // Takes the saved numbers times the factor, while the live value lends its curves. A
            // value that has no saved form stays as it is.
            const auto write = [](const std::shared_ptr<SaveMinMaxCurve>& saved, engine::MinMaxCurve& live, float by) {
                if (saved) live = saved->GetToScaleMinMaxCurve(by, live);
            };
            write(info->startSpeed, ps->main.startSpeed, s);
            write(info->gravityModifier, ps->main.gravityModifier, s);
            // Starts from the saved scale, not the current one: a saved (1, 2, 1) at scale 1.5
            // gives (1.5, 3, 1.5) however often this runs.
            if (info->isNeedTransformScale)
                ps->transform()->SetLocalScale({info->xScale * s, info->yScale * s, info->zScale * s});
            if (info->isNeedChangeSizeOverLifetime) {
                auto& size = ps->sizeOverLifetime;
                // Both forms were saved, so the live setting can pick the one in use at this
                // moment.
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
            // Divided because a larger effect covers more distance: 10 particles per unit become 5
            // at scale 2, so a path twice as long still emits the same number.
            if (info->isNeedChangeRoteOverDistance) write(info->rateOverDistance, ps->emission.rateOverDistance, 1 / s);
        }
    }
    // Set even when there is no list, or Update would call this again every frame.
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
        // Systems already playing are left alone, so a second call does not disturb them.
        if (ps && !ps->isPlaying()) ps->Play();
    }
}

std::vector<engine::ParticleSystem*> ParticleSystemController::CollectParticleSystems() {
    HOTFIX_FN(ParticleSystemController, CollectParticleSystems, 0);
    if (!gameObject()) return {};
    // Inactive objects are included, so a part of the effect that is hidden now is saved and
    // scaled with the rest.
    return gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
}

// Takes the live values as the new base without undoing a scale in force: a start speed of 5 shown
// at scale 2 is saved as 10, and that now counts as scale 1.
void ParticleSystemController::Init() {
    HOTFIX_VOID(ParticleSystemController, Init, 0);
    mArray.reset();
    const std::vector<engine::ParticleSystem*> systems = CollectParticleSystems();
    // An effect without particle systems keeps mArray unset instead of empty, which is what Awake
    // and Play test for.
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
    // With nothing saved there is nothing to compare, so the answer is whether Init found any
    // system.
    if (!mArray || mArray->empty()) {
        Init();
        return mArray && !mArray->empty();
    }
    // Keyed by particle system, so a mere change of order in the subtree does not cause a new
    // save. These records serve the comparison only; Init builds its own.
    std::unordered_map<engine::ParticleSystem*, std::shared_ptr<ScaleParticleInfo>> fresh;
    for (engine::ParticleSystem* ps : CollectParticleSystems()) fresh[ps] = CreateScaleParticleInfo(ps);
    // A differing count means systems were added or removed. If all of them are gone, Init leaves
    // no list and the answer is still true.
    if (fresh.size() != mArray->size()) {
        Init();
        return true;
    }
    for (const std::shared_ptr<ScaleParticleInfo>& saved : *mArray) {
        // With equal counts, a replaced system shows up here: the saved record names one that is
        // no longer in the subtree, or names none, and the lookup fails.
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
        // The minimum goes first, as the constructor with two floats expects.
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
    // Without a system the record stays empty, and UpdateScale and Play skip it.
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
    // A module that is off leaves its flag unset and its values unsaved. UpdateScale goes by the
    // flag, so a module switched on later is not scaled until the values are saved again.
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
    // Only a system that draws with a material of its own has its transform scaled. The name is
    // searched, not compared whole, so a longer name that contains Default-Particle is left out
    // too.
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
    // The start size is saved for every system below, but UpdateScale writes it only under this
    // flag: for an animated texture sheet, or for a stretched billboard whose renderer is on.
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
