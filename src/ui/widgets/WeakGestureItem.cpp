/*
 * Turns pointer enter and exit events into calls of one callback: both handlers stamp the time
 * first and then go through Excute, which does the reporting.
 */
#include "ui/widgets/WeakGestureItem.h"

#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

WeakGestureItem::WeakGestureItem() { HOTFIX_CTOR(WeakGestureItem, 0); }

int32_t WeakGestureItem::ID() {
    HOTFIX_FN(WeakGestureItem, get_ID, 0);
    return mID;
}

void WeakGestureItem::SetID(int32_t value) {
    HOTFIX_VOID(WeakGestureItem, set_ID, 0, value);
    mID = value;
}

void WeakGestureItem::OnPointerEnter(engine::PointerEventData& eventData) {
    HOTFIX_VOID(WeakGestureItem, OnPointerEnter, 0, eventData);
    // Stamped before the callback runs, so a listener that reads time from the item it is given
    // sees this event's moment.
    time = engine::Time::time();
    Excute(eventData.pointerId);
}

void WeakGestureItem::OnPointerExit(engine::PointerEventData& eventData) {
    HOTFIX_VOID(WeakGestureItem, OnPointerExit, 0, eventData);
    time = engine::Time::time();
    Excute(eventData.pointerId);
}

void WeakGestureItem::Excute(int32_t pointerId) {
    HOTFIX_VOID(WeakGestureItem, Excute, 0, pointerId);
    // With no callback set, an event leaves only the new time behind.
    if (OnPointEnterCallback) Global::SafelyInvoke(OnPointEnterCallback, this, pointerId);
}

void WeakGestureItem::RegisterComponent() {
    HOTFIX_STATIC_VOID(WeakGestureItem, RegisterComponent, 0);
    engine::ComponentFactory::Register<WeakGestureItem>("WeakGestureItem");
}

}  // namespace client
