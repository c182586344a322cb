/*
 * Keeps the tree of transforms and converts between local and world space. Position, rotation and
 * scale are stored as local values, so a world value is worked out on each call by walking up
 * through mParent, and the world setters convert back through the parent. siblings() picks the
 * list that holds this transform, either the parent's children or a root list. SetParent and
 * SetSiblingIndex edit that list first and tell the UI afterwards.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/UIHooks.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return mChildren[static_cast<size_t>(index)];
}

// Among children of equal name the first live one in sibling order is taken, and a failure further
// down does not go back to try another. "a/b" looks for "a", then for "b" inside it; "a/" gives
// the same as "a", and an empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->mChildren)
            if (child->gameObject()->IsAlive() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->mParent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->mParent) t = t->mParent;
    return t;
}

RectTransform* Transform::asRect() { return mIsRect ? static_cast<RectTransform*>(this) : nullptr; }
const RectTransform* Transform::asRect() const { return mIsRect ? static_cast<const RectTransform*>(this) : nullptr; }

// Templates (mInert) and scene objects have separate root lists. The result depends on mParent, so
// fetch it again after changing the parent.
std::vector<Transform*>& Transform::siblings() {
    if (mParent) return mParent->mChildren;
    return gameObject()->mInert ? EngineCore::InertRoots() : EngineCore::Roots();
}

// The list must be fetched before mParent is cleared, or the search would run on a root list.
// Afterwards the transform is in no list until the caller adds it to one.
void Transform::DetachFromParent() {
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    mParent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (parent && parent->gameObject()->mInert != go->mInert) {
        Debug::LogError("SetParent of \"" + go->name() + "\" refused: a template and a scene object cannot be joined.");
        return;
    }
    if (parent == mParent) {
        SetAsLastSibling();
        return;
    }
    Transform* oldParent = mParent;
    // Without this test a loop in the parent chain would make root() and the recursive world
    // getters run without end.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent of \"" + go->name() + "\" refused: the new parent is inside it.");
        return;
    }
    // The active state and world placement depend on the old parent, so they are read before the
    // detach.
    bool wasActive = go->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    mParent = parent;
    siblings().push_back(this);
    if (parent) go->mDontDestroyOnLoad = false;

    if (worldPositionStays) {
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // The new local scale is the world scale divided by the parent's, axis by axis: 6 under a
        // parent of 2 gives 3. On an axis where the parent's scale is 0 the world value is taken
        // as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        mLocalScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        SetPosition(worldPos);
    }
    EngineCore::ActiveChanged(go, wasActive);
    ui_hooks::HierarchyChanged(this, oldParent);
}

void Transform::DetachChildren() {
    // Works on a copy, because each SetParent erases the child from mChildren.
    std::vector<Transform*> children = mChildren;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->siblings();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts places after this transform has been taken out. With three siblings, index 3 is
// clamped to 2, the end of the remaining two, which is why SetAsLastSibling can pass the full
// size.
void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    ui_hooks::HierarchyChanged(this, mParent);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

Vector3 Transform::localPosition() const {
    if (!mIsRect) return mLocalPosition;
    const auto* r = static_cast<const RectTransform*>(this);
    Vector2 p = r->anchorReference() + r->anchoredPosition();
    return {p.x, p.y, mLocalPosition.z};
}

void Transform::SetLocalPosition(Vector3 p) {
    if (mIsRect) {
        auto* r = static_cast<RectTransform*>(this);
        r->SetAnchoredPosition(p.xy() - r->anchorReference());
    }
    mLocalPosition = p;
}

Quaternion Transform::rotation() const {
    return mParent ? mParent->rotation() * mLocalRotation : mLocalRotation;
}

// Undoes the parent's world rotation on the left, so that rotation(), which multiplies by it on
// the left, gives `world` again.
void Transform::SetRotation(Quaternion world) {
    mLocalRotation = mParent ? mParent->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    return mParent ? mParent->lossyScale().Scale(mLocalScale) : mLocalScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = mLocalRotation * local.Scale(mLocalScale) + localPosition();
    return mParent ? mParent->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down: subtract the position, turn back, then divide by the
// scale. With position 10, scale 2 and no turn, 3 maps to 16 and 16 back to 3. An axis of scale 0
// gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = mParent ? mParent->InverseTransformPoint(world) : world;
    p = mLocalRotation.Inverse() * (p - localPosition());
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(p.x, mLocalScale.x), div(p.y, mLocalScale.y), div(p.z, mLocalScale.z)};
}

Vector3 Transform::position() const { return mParent ? mParent->TransformPoint(localPosition()) : localPosition(); }

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(world) : world);
}

}  // namespace engine
