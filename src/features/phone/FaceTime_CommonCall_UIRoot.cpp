/*
 * Owns the incoming call's node binding by value, built from the view's root, and lends it out by
 * pointer; callers must not delete it or keep it longer than this object.
 */
#include "features/phone/FaceTime_CommonCall_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

FaceTime_CommonCall_UIRoot::FaceTime_CommonCall_UIRoot(engine::GameObject* rootObject) : mFaceTime_CommonCall_UI_GameObjects(rootObject) { HOTFIX_CTOR(FaceTime_CommonCall_UIRoot, 0, rootObject); }

FaceTime_CommonCall_UI_GameObjects* FaceTime_CommonCall_UIRoot::GetFaceTime_CommonCall_UI_GameObjects() {
    HOTFIX_FN(FaceTime_CommonCall_UIRoot, GetFaceTime_CommonCall_UI_GameObjects, 0);
    return &mFaceTime_CommonCall_UI_GameObjects;
}

}  // namespace client
