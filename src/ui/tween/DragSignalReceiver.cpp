/*
 * Keeps a static list of receivers that senders search by name. Awake enters an object and
 * OnDestroy takes it out, so a derived class that overrides either must call the base version. The
 * drag handlers do nothing here beyond their hotfix hook.
 */
#include "ui/tween/DragSignalReceiver.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

DragSignalReceiver::DragSignalReceiver() { HOTFIX_CTOR(DragSignalReceiver, 0); }

void DragSignalReceiver::RegisterComponent() {
    HOTFIX_STATIC_VOID(DragSignalReceiver, RegisterComponent, 0);
    engine::ComponentFactory::Register<DragSignalReceiver>("DragSignalReceiver")
        .Field("UniqueReceiverName", &DragSignalReceiver::UniqueReceiverName);
}

// Returns a new list, so later changes to sReceivers do not disturb a caller's loop. Inactive
// objects stay registered but are left out.
std::vector<DragSignalReceiver*> DragSignalReceiver::LiveReceivers() {
    HOTFIX_STATIC_FN(DragSignalReceiver, LiveReceivers, 0);
    std::vector<DragSignalReceiver*> out;
    for (DragSignalReceiver* r : sReceivers)
        if (r->IsAlive() && r->gameObject()->activeInHierarchy()) out.push_back(r);
    return out;
}

void DragSignalReceiver::Awake() {
    HOTFIX_VOID(DragSignalReceiver, Awake, 0);
    if (std::find(sReceivers.begin(), sReceivers.end(), this) == sReceivers.end()) sReceivers.push_back(this);
}

void DragSignalReceiver::OnDestroy() {
    HOTFIX_VOID(DragSignalReceiver, OnDestroy, 0);
    // The list holds raw pointers, so a destroyed receiver left in it would dangle.
    std::erase(sReceivers, this);
}

void DragSignalReceiver::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(DragSignalReceiver, OnBeginDrag, 0, eventData);
}

void DragSignalReceiver::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(DragSignalReceiver, OnEndDrag, 0, eventData);
}

void DragSignalReceiver::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(DragSignalReceiver, OnDrag, 0, eventData);
}

}  // namespace client
