/*
 * Passes drag events on to a receiver looked up by name. Each handler asks GetReceiver, which
 * searches the live receivers once and then answers from its stored reference.
 */
#include "ui/tween/DragSignalSender.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

DragSignalSender::DragSignalSender() { HOTFIX_CTOR(DragSignalSender, 0); }

void DragSignalSender::RegisterComponent() {
    HOTFIX_STATIC_VOID(DragSignalSender, RegisterComponent, 0);
    // The key is spelled like the member, which differs from the receiver's UniqueReceiverName.
    engine::ComponentFactory::Register<DragSignalSender>("DragSignalSender")
        .Field("UniqueRecevierName", &DragSignalSender::UniqueRecevierName);
}

DragSignalReceiver* DragSignalSender::GetReceiver() {
    HOTFIX_FN(DragSignalSender, GetReceiver, 0);
    // Name and activity are checked only during a search, not for a stored receiver.
    if (receiver) return receiver.get();
    for (DragSignalReceiver* r : DragSignalReceiver::LiveReceivers()) {
        // Empty names never match, so an unnamed sender cannot pair with an unnamed receiver.
        // Among duplicates the first created wins.
        if (!r->UniqueReceiverName.empty() && r->UniqueReceiverName == UniqueRecevierName) {
            receiver = r;
            return r;
        }
    }
    // A failure is not remembered, so the next event searches again.
    Log::LogError("DragSignalSender: cannot find DragSignalReceiver with name " + UniqueRecevierName);
    return nullptr;
}

void DragSignalSender::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(DragSignalSender, OnBeginDrag, 0, eventData);
    if (DragSignalReceiver* r = GetReceiver()) r->OnBeginDrag(eventData);
}

void DragSignalSender::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(DragSignalSender, OnDrag, 0, eventData);
    if (DragSignalReceiver* r = GetReceiver()) r->OnDrag(eventData);
}

void DragSignalSender::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(DragSignalSender, OnEndDrag, 0, eventData);
    if (DragSignalReceiver* r = GetReceiver()) r->OnEndDrag(eventData);
}

}  // namespace client
