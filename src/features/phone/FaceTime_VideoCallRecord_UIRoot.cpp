/*
 * Keeps the node binding by value inside the root, so it is resolved at construction and the
 * pointer handed out must not be used after this object is destroyed.
 */
#include "features/phone/FaceTime_VideoCallRecord_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

FaceTime_VideoCallRecord_UIRoot::FaceTime_VideoCallRecord_UIRoot(engine::GameObject* rootObject) : mFaceTime_VideoCallRecord_UI_GameObjects(rootObject) { HOTFIX_CTOR(FaceTime_VideoCallRecord_UIRoot, 0, rootObject); }

FaceTime_VideoCallRecord_UI_GameObjects* FaceTime_VideoCallRecord_UIRoot::GetFaceTime_VideoCallRecord_UI_GameObjects() {
    HOTFIX_FN(FaceTime_VideoCallRecord_UIRoot, GetFaceTime_VideoCallRecord_UI_GameObjects, 0);
    return &mFaceTime_VideoCallRecord_UI_GameObjects;
}

}  // namespace client
