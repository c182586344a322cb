/*
 * Builds the node binding in its initialiser list and hands out a pointer to that member, so the
 * pointer is valid only while this root lives.
 */
#include "features/phone/PhoneSystem_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

PhoneSystem_UIRoot::PhoneSystem_UIRoot(engine::GameObject* rootObject) : mPhoneSystem_UI_GameObjects(rootObject) { HOTFIX_CTOR(PhoneSystem_UIRoot, 0, rootObject); }

PhoneSystem_UI_GameObjects* PhoneSystem_UIRoot::GetPhoneSystem_UI_GameObjects() {
    HOTFIX_FN(PhoneSystem_UIRoot, GetPhoneSystem_UI_GameObjects, 0);
    return &mPhoneSystem_UI_GameObjects;
}

}  // namespace client
