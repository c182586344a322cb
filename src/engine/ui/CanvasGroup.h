#pragma once
// Settings for every graphic and control below an object: an alpha multiplied into their
// drawing, whether the controls take input (interactable), whether the graphics can be hit by
// pointers (blocksRaycasts). Groups combine with the groups above them unless ignoreParentGroups.
#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    CanvasGroup() = default;

    float alpha() const { return mAlpha; }
    void SetAlpha(float value);
    bool interactable() const { return mInteractable; }
    void SetInteractable(bool value) { mInteractable = value; }
    bool blocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { mBlocksRaycasts = value; }
    bool ignoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { mIgnoreParentGroups = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The product of the alphas of the enabled groups on the object and above it (up to and
    // including the first that ignores its parents).
    static float GetInheritedAlpha(const GameObject* go);
    // Whether every enabled group on the object and above it (likewise) lets controls take input.
    static bool AllowsInteraction(const GameObject* go);

private:
    friend struct BuiltinComponents;
    float mAlpha = 1;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

}  // namespace engine
