/*
 * Passes a renderer's visibility changes on to the callbacks in visibleCallBack. Awake subscribes
 * to the renderer on the same node, OnBecameVisible and OnBecameInvisible turn the two cases into
 * Raise, and OnDestroy takes the subscription back.
 */
#include "features/cafe/views/CoffeeBuildNPCVisibleListener.h"

#include "core/Hotfix.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"

namespace client {

CoffeeBuildNPCVisibleListener::CoffeeBuildNPCVisibleListener() { HOTFIX_CTOR(CoffeeBuildNPCVisibleListener, 0); }

void CoffeeBuildNPCVisibleListener::RegisterComponent() {
    HOTFIX_STATIC_VOID(CoffeeBuildNPCVisibleListener, RegisterComponent, 0);
    engine::ComponentFactory::Register<CoffeeBuildNPCVisibleListener>("CoffeeBuildNPCVisibleListener");
}

// Without a renderer on the node at this moment nothing is subscribed, and mListenerId stays 0.
void CoffeeBuildNPCVisibleListener::Awake() {
    HOTFIX_VOID(CoffeeBuildNPCVisibleListener, Awake, 0);
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    // The renderer's callback holds a Ref and tests it, so a call arriving after this component is
    // gone does nothing.
    engine::Ref<CoffeeBuildNPCVisibleListener> self(this);
    mListenerId = renderer->AddVisibilityListener([self](bool visible) {
        if (!self) return;
        if (visible)
            self->OnBecameVisible();
        else
            self->OnBecameInvisible();
    });
}

void CoffeeBuildNPCVisibleListener::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildNPCVisibleListener, OnDestroy, 0);
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    // An id of 0 means no subscription. It is set back to 0 afterwards, so a second run would not
    // remove it twice.
    if (renderer && mListenerId != 0) renderer->RemoveVisibilityListener(mListenerId);
    mListenerId = 0;
}

void CoffeeBuildNPCVisibleListener::OnBecameVisible() {
    HOTFIX_VOID(CoffeeBuildNPCVisibleListener, OnBecameVisible, 0);
    Raise(true);
}

void CoffeeBuildNPCVisibleListener::OnBecameInvisible() {
    HOTFIX_VOID(CoffeeBuildNPCVisibleListener, OnBecameInvisible, 0);
    Raise(false);
}

void CoffeeBuildNPCVisibleListener::Raise(bool visible) {
    HOTFIX_VOID(CoffeeBuildNPCVisibleListener, Raise, 0, visible);
    // A copy: a listener may change the list.
    const DelegateUtils::BoolDelegate callbacks = visibleCallBack;
    for (const auto& callable : callbacks.callables())
        if (callable.IsCallable()) callable.fn(visible);
}

}  // namespace client
