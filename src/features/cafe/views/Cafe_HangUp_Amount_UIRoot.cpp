/*
 * Builds the node binding of the amount view from the window's root object and lends it to the
 * view.
 */
#include "features/cafe/views/Cafe_HangUp_Amount_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

Cafe_HangUp_Amount_UIRoot::Cafe_HangUp_Amount_UIRoot(engine::GameObject* rootObject) : mCafe_HangUp_Amount_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(Cafe_HangUp_Amount_UIRoot, 0, rootObject);
}

// Points to a member, so the pointer must not outlive this root.
Cafe_HangUp_Amount_UI_GameObjects* Cafe_HangUp_Amount_UIRoot::GetCafe_HangUp_Amount_UI_GameObjects() {
    HOTFIX_FN(Cafe_HangUp_Amount_UIRoot, GetCafe_HangUp_Amount_UI_GameObjects, 0);
    return &mCafe_HangUp_Amount_UI_GameObjects;
}

}  // namespace client
