/*
 * Ties an object's life to a watched transform: Awake records the parent and starts a routine that
 * polls the reference, and SetOriginalParent can replace it while the routine runs.
 */
#include "ui/input/LinkParent4AutoDestroy.h"

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Routine.h"

namespace client {

namespace {

// At the end of every frame: the object goes once the watched parent has.
engine::Routine WatchParent(LinkParent4AutoDestroy* self) {
    // Its own reference to the object, so that after each wait the routine can tell the object is
    // gone before it touches self.
    engine::Ref<engine::GameObject> go(self->gameObject());
    while (go) {
        co_await engine::WaitForEndOfFrame();
        if (!go) co_return;
        // An object created without a parent needs SetOriginalParent before the first check, or it
        // is destroyed here.
        if (!self->originalParent) {
            engine::Destroy(go.get());
            co_return;
        }
    }
}

}  // namespace

LinkParent4AutoDestroy::LinkParent4AutoDestroy() { HOTFIX_CTOR(LinkParent4AutoDestroy, 0); }

void LinkParent4AutoDestroy::Awake() {
    HOTFIX_VOID(LinkParent4AutoDestroy, Awake, 0);
    originalParent = transform()->parent();
    StartCoroutine(WatchParent(this));
}

void LinkParent4AutoDestroy::SetOriginalParent(engine::GameObject* parent) {
    HOTFIX_VOID(LinkParent4AutoDestroy, SetOriginalParent, 0, parent);
    // A null or destroyed parent leaves the earlier one watched.
    if (engine::IsAlive(parent)) originalParent = parent->transform();
}

void LinkParent4AutoDestroy::RegisterComponent() {
    HOTFIX_STATIC_VOID(LinkParent4AutoDestroy, RegisterComponent, 0);
    engine::ComponentFactory::Register<LinkParent4AutoDestroy>("LinkParent4AutoDestroy");
}

}  // namespace client
