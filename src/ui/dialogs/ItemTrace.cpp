/*
 * Copies one node's placement onto another whenever their positions differ. SetSrcGobj supplies
 * the source; without one, Update and RefreshPosition do nothing.
 */
#include "ui/dialogs/ItemTrace.h"

#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"

namespace client {

namespace {

// Positions that differ by no more than float noise count as the same place.
bool SamePlace(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    // Comparing squares avoids a square root: the limit of 1e-10 means 0.00001 units apart.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

ItemTrace::ItemTrace() { HOTFIX_CTOR(ItemTrace, 0); }

void ItemTrace::SetSrcGobj(engine::GameObject* gobj) {
    HOTFIX_VOID(ItemTrace, SetSrcGobj, 0, gobj);
    if (!engine::IsAlive(gobj)) {
        Log::LogError("ItemTrace src gobj is null.");
        return;
    }
    m_Trans = gobj->transform();
}

void ItemTrace::RefreshPosition() {
    HOTFIX_VOID(ItemTrace, RefreshPosition, 0);
    if (!m_Trans) return;
    engine::Transform* self = cachedTransform();
    self->SetPosition(m_Trans->position());
    self->SetRotation(m_Trans->rotation());
    engine::RectTransform* source = m_Trans->asRect();
    engine::RectTransform* own = self->asRect();
    // Size is held by RectTransform, so both nodes must have one.
    if (source && own) own->SetSizeDelta(source->sizeDelta());
}

void ItemTrace::Update() {
    HOTFIX_VOID(ItemTrace, Update, 0);
    if (!m_Trans) return;
    // Only a difference in position starts a copy; a source that turns or resizes in place is
    // followed at its next move or RefreshPosition call.
    if (!SamePlace(m_Trans->position(), cachedTransform()->position())) RefreshPosition();
}

void ItemTrace::RegisterComponent() {
    HOTFIX_STATIC_VOID(ItemTrace, RegisterComponent, 0);
    engine::ComponentFactory::Register<ItemTrace>("ItemTrace");
}

}  // namespace client
