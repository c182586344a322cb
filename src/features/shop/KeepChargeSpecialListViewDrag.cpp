/*
 * Relays drag events from a nested object to the list view above it in the scene tree. Start looks
 * that view up once, and the three drag handlers then pass their events on unchanged.
 */
#include "features/shop/KeepChargeSpecialListViewDrag.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/shop/ChargeSpecialListView.h"

namespace client {

HOTFIX_EXPOSE(KeepChargeSpecialListViewDrag, view);

KeepChargeSpecialListViewDrag::KeepChargeSpecialListViewDrag() { HOTFIX_CTOR(KeepChargeSpecialListViewDrag, 0); }

void KeepChargeSpecialListViewDrag::RegisterComponent() {
    HOTFIX_STATIC_VOID(KeepChargeSpecialListViewDrag, RegisterComponent, 0);
    engine::ComponentFactory::Register<KeepChargeSpecialListViewDrag>("KeepChargeSpecialListViewDrag");
}

void KeepChargeSpecialListViewDrag::Start() {
    HOTFIX_VOID(KeepChargeSpecialListViewDrag, Start, 0);
    // The climb begins at this object's own transform, so a list view on the same object is taken
    // first, then the nearest ancestor's. It is not repeated, so moving the object under another
    // list later does not change view.
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        if (auto* found = t->gameObject()->GetComponent<ChargeSpecialListView>()) {
            view = found;
            return;
        }
    }
    Log::LogError("KeepChargeSpecialListVIewDrag: cannot find ChargeSpecialListView in parent.");
}

void KeepChargeSpecialListViewDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(KeepChargeSpecialListViewDrag, OnBeginDrag, 0, eventData);
    // Covers a drag that comes while view is unset, as after a failed search; it is then dropped.
    if (view) view->OnBeginDrag(eventData);
}

void KeepChargeSpecialListViewDrag::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(KeepChargeSpecialListViewDrag, OnDrag, 0, eventData);
    if (view) view->OnDrag(eventData);
}

void KeepChargeSpecialListViewDrag::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(KeepChargeSpecialListViewDrag, OnEndDrag, 0, eventData);
    if (view) view->OnEndDrag(eventData);
}

}  // namespace client
