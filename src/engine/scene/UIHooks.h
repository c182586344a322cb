#pragma once
// Internal: what the hierarchy and the rect transforms tell the UI (layout rebuilds and the
// drawing order of canvases). Not for game code.
namespace engine {

class Transform;
class RectTransform;

namespace ui_hooks {
// The transform's parent, sibling place or active flag changed (or it is being destroyed).
void HierarchyChanged(Transform* transform, Transform* oldParent);
// A rect transform's size or pivot changed.
void RectChanged(RectTransform* rect);
}  // namespace ui_hooks

}  // namespace engine
