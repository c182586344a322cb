/*
 * Owns the ringing screen's node binding as a plain member: both are created and destroyed
 * together, which limits how long the returned pointer may be kept.
 */
#include "features/phone/FaceTime_VideoCall_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

FaceTime_VideoCall_UIRoot::FaceTime_VideoCall_UIRoot(engine::GameObject* rootObject) : mFaceTime_VideoCall_UI_GameObjects(rootObject) { HOTFIX_CTOR(FaceTime_VideoCall_UIRoot, 0, rootObject); }

FaceTime_VideoCall_UI_GameObjects* FaceTime_VideoCall_UIRoot::GetFaceTime_VideoCall_UI_GameObjects() {
    HOTFIX_FN(FaceTime_VideoCall_UIRoot, GetFaceTime_VideoCall_UI_GameObjects, 0);
    return &mFaceTime_VideoCall_UI_GameObjects;
}

}  // namespace client
