/*
 * Works out what the groups on an object and its ancestors add up to by climbing the transforms on
 * every call; no result is cached, so a changed setting counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) { mAlpha = std::clamp(value, 0.0f, 1.0f); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return mBlocksRaycasts; }

float CanvasGroup::GetInheritedAlpha(const GameObject* go) {
    float alpha = 1;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            alpha *= g->mAlpha;
            // The climb stops only after this object's other groups have counted, so their order
            // doesn't matter. Alphas 0.5 here and 0.5 on the parent give 0.25, or 0.5 if this
            // group ignores its parents.
            if (g->mIgnoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->mInteractable) return false;
            if (g->mIgnoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
