/*
 * Fetches the component's transform and scene object on the first request and keeps them in Ref
 * members, fetching again only when a Ref tests empty.
 */
#include "core/MonoBase.h"

#include "core/Hotfix.h"

namespace client {

MonoBase::MonoBase() { HOTFIX_CTOR(MonoBase, 0); }

engine::Transform* MonoBase::cachedTransform() {
    HOTFIX_FN(MonoBase, get_cachedTransform, 0);
    if (!mTrans) mTrans = engine::Ref<engine::Transform>(transform());
    return mTrans.get();
}

engine::GameObject* MonoBase::cachedSceneObject() {
    HOTFIX_FN(MonoBase, get_cachedSceneObject, 0);
    if (!mGo) mGo = engine::Ref<engine::GameObject>(gameObject());
    return mGo.get();
}

}  // namespace client
