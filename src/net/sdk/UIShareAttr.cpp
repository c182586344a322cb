/*
 * Looks up the elements of the share view by name and keeps a reference to each. The constructor
 * runs the whole lookup once, and a missing element is logged and left empty, so users must test a
 * reference before use.
 */
#include "net/sdk/UIShareAttr.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Debug.h"

namespace client {

namespace {

engine::Ref<engine::GameObject> Find(engine::GameObject* root, const char* name) {
    engine::GameObject* go = Global::GetGameObject(root, name);
    if (!go) Log::LogError(std::string("=== UIShareAttr:InitUIAttr error, cannot find ") + name + "!");
    return engine::Ref<engine::GameObject>(go);
}

// "Text" under the named info node of the player's information.
engine::Ref<engine::GameObject> InfoText(engine::GameObject* playerInfo, const char* node) {
    // A missing player node was logged when it was looked up, so its texts stay empty without four
    // more errors.
    if (!playerInfo) return {};
    // Two steps are needed because the four texts share the name "Text": only the info node, such
    // as "InfoNodeLevel", tells them apart.
    engine::GameObject* holder = Find(playerInfo, node).get();
    return holder ? Find(holder, "Text") : engine::Ref<engine::GameObject>();
}

}  // namespace

UIShareAttr::UIShareAttr(engine::GameObject* root) : mRoot(root) {
    if (!root) {
        engine::Debug::Log("Create_Script_Name gameObject is null");
    } else {
        InitUIAttr();
    }
    // Comes after the lookup, so the elements are bound by then.
    HOTFIX_CTOR(UIShareAttr, 0, root);
}

engine::GameObject* UIShareAttr::gameObject() {
    HOTFIX_FN(UIShareAttr, gameObject, 0);
    return mRoot.get();
}

void UIShareAttr::InitUIAttr() {
    HOTFIX_VOID(UIShareAttr, InitUIAttr, 0);
    engine::GameObject* root = mRoot.get();
    image_picture = Find(root, kPicture);
    button_weixin_friend = Find(root, kWeChatFriend);
    button_weixin = Find(root, kWeChatMoments);
    button_weibo = Find(root, kWeibo);
    button_back = Find(root, kBack);
    // Must be bound before the four texts below, which are searched under it.
    playerInfo = Find(root, kPlayerInfo);
    text_name = InfoText(playerInfo.get(), "InfoNodeName");
    text_level = InfoText(playerInfo.get(), "InfoNodeLevel");
    text_uid = InfoText(playerInfo.get(), "InfoNodeUID");
    text_server = InfoText(playerInfo.get(), "InfoNodeServer");
    // The composer shows and hides these: bound like the others.
    image_logo = Find(root, kLogo);
    image_mask = Find(root, kMask);
    image_code = Find(root, kCode);
    search = Find(root, kSearch);
}

}  // namespace client
