/*
 * Builds the node binding as a by-value member from the view's root object and returns a pointer
 * to it, so that pointer is valid only while this root object lives.
 */
#include "features/phone/FaceTime_CommonCallRecord_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

FaceTime_CommonCallRecord_UIRoot::FaceTime_CommonCallRecord_UIRoot(engine::GameObject* rootObject) : mFaceTime_CommonCallRecord_UI_GameObjects(rootObject) { HOTFIX_CTOR(FaceTime_CommonCallRecord_UIRoot, 0, rootObject); }

FaceTime_CommonCallRecord_UI_GameObjects* FaceTime_CommonCallRecord_UIRoot::GetFaceTime_CommonCallRecord_UI_GameObjects() {
    HOTFIX_FN(FaceTime_CommonCallRecord_UIRoot, GetFaceTime_CommonCallRecord_UI_GameObjects, 0);
    return &mFaceTime_CommonCallRecord_UI_GameObjects;
}

}  // namespace client
