/*
 * Builds the banner's node binding as a member on the given root object, so the pointer it hands
 * out lasts as long as this root.
 */
#include "features/phone/MessageReceive_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

MessageReceive_UIRoot::MessageReceive_UIRoot(engine::GameObject* rootObject) : mMessageReceive_UI_GameObjects(rootObject) { HOTFIX_CTOR(MessageReceive_UIRoot, 0, rootObject); }

MessageReceive_UI_GameObjects* MessageReceive_UIRoot::GetMessageReceive_UI_GameObjects() {
    HOTFIX_FN(MessageReceive_UIRoot, GetMessageReceive_UI_GameObjects, 0);
    return &mMessageReceive_UI_GameObjects;
}

}  // namespace client
