#pragma once
// A component base that caches its transform and scene object.
#include "engine/scene/GameObject.h"

namespace client {

class MonoBase : public engine::Behaviour {
public:
    MonoBase();
    engine::Transform* cachedTransform();
    engine::GameObject* cachedSceneObject();

protected:
    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::GameObject> mGo;
};

}  // namespace client
