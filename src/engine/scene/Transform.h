#pragma once
// Position, rotation and scale in a parent-child hierarchy. The hierarchy of scene objects is
// the hierarchy of their transforms; children are kept in sibling order. A UI object's transform
// is a RectTransform (RectTransform.h), whose local position follows from its anchors.
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Transform : public Component {
public:
    Transform* parent() const { return mParent; }
    // Moves this transform under `parent` (nullptr: to the scene root) as its last child.
    // With worldPositionStays the world position, rotation and scale are kept; without, the
    // local ones (for a RectTransform: its anchored position and size). Refused, with an error,
    // when it would make a cycle or join a template to the scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Every child to the scene root, keeping its world placement.
    void DetachChildren();

    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return mChildren; }
    // A direct child by exact name, or a path of names joined by '/'; inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // The top-most ancestor (itself when it has no parent).
    Transform* root();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q) { mLocalRotation = q; }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { mLocalRotation = Quaternion::Euler(degrees); }
    // Turns by the Euler angles about the object's own axes (after its present rotation).
    void Rotate(Vector3 eulerDegrees) { mLocalRotation = mLocalRotation * Quaternion::Euler(eulerDegrees); }
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s) { mLocalScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    // The local axes in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // This transform as a RectTransform, or nullptr.
    RectTransform* asRect();
    const RectTransform* asRect() const;

    virtual ~Transform() override = default;

protected:
    friend class GameObject;
    friend class EngineCore;
    friend class RectTransform;
    void DetachFromParent();
    std::vector<Transform*>& siblings();

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vector3 mLocalPosition;  // a RectTransform keeps only z here
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::one();
    bool mIsRect = false;
};

}  // namespace engine
