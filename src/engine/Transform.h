#pragma once
// Position, rotation and scale in a parent-child hierarchy. The hierarchy of scene objects is
// the hierarchy of their transforms; children are kept in sibling order.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform* parent() const { return mParent; }
    // Moves this transform under `parent` (nullptr: to the scene root) as its last child.
    // With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return mChildren; }
    // A direct child by exact name, or a path of names joined by '/'; inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    Transform* root();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 p) { mLocalPosition = p; }
    Quaternion localRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q) { mLocalRotation = q; }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { mLocalRotation = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s) { mLocalScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    virtual ~Transform() override = default;

private:
    friend class GameObject;
    friend class EngineCore;
    void DetachFromParent();
    std::vector<Transform*>& siblings();

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::one();
};

}  // namespace engine
