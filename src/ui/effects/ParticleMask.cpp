/*
 * Clips the particles below a UI mask by giving their materials the mask's rectangle in world
 * space. Start runs the base mask's own start and then RefreshCullMaskRange, which measures the
 * rectangle once and writes it to the particle renderers found.
 */
#include "ui/effects/ParticleMask.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace client {

ParticleMask::ParticleMask() { HOTFIX_CTOR(ParticleMask, 0); }

void ParticleMask::RegisterComponent() {
    HOTFIX_STATIC_VOID(ParticleMask, RegisterComponent, 0);
    engine::ComponentFactory::Register<ParticleMask>("ParticleMask");
}

void ParticleMask::Start() {
    HOTFIX_VOID(ParticleMask, Start, 0);
    engine::Mask::Start();
    RefreshCullMaskRange();
}

void ParticleMask::RefreshCullMaskRange() {
    HOTFIX_VOID(ParticleMask, RefreshCullMaskRange, 0);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // Without a RectTransform there is no rectangle to measure, so the materials keep the limits
    // they had.
    if (!rect) return;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are the bottom-left and top-right ones, so together they give both limits on
    // each axis.
    const engine::Vector3 min = corners[0], max = corners[2];
    // Passing true also finds particle systems that are inactive now, so they are already limited
    // when they are shown later.
    for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto* renderer = ps->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer || !renderer->sharedMaterial()) continue;
        // The renderer's own copy: a material shared with particles under another mask (or none)
        // would clip them to this rectangle too.
        const std::shared_ptr<engine::Material> material = renderer->material();
        material->SetFloat("_MinX", min.x);
        material->SetFloat("_MinY", min.y);
        material->SetFloat("_MaxX", max.x);
        material->SetFloat("_MaxY", max.y);
    }
}

HOTFIX_EXPOSE(ParticleMask, RefreshCullMaskRange, BaseProxy_Start);

}  // namespace client
