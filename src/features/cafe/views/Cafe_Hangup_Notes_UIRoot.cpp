/*
 * Builds the node binding from the root object during construction and lends it out as a plain
 * pointer, which stays valid only as long as this object lives.
 */
#include "features/cafe/views/Cafe_Hangup_Notes_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

Cafe_Hangup_Notes_UIRoot::Cafe_Hangup_Notes_UIRoot(engine::GameObject* rootObject) : mCafe_Hangup_Notes_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(Cafe_Hangup_Notes_UIRoot, 0, rootObject);
}

Cafe_Hangup_Notes_UI_GameObjects* Cafe_Hangup_Notes_UIRoot::GetCafe_Hangup_Notes_UI_GameObjects() {
    HOTFIX_FN(Cafe_Hangup_Notes_UIRoot, GetCafe_Hangup_Notes_UI_GameObjects, 0);
    return &mCafe_Hangup_Notes_UI_GameObjects;
}

}  // namespace client
