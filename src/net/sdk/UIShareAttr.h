#pragma once
// The elements of the share view, found under the view's root when the binder is made: the three
// target buttons and the back button, the player's name, level, uid and server texts, and the
// picture with what the share picture shows around it (logo, QR code, search hint) and the mask
// behind it. A missing element is logged by the lookup and stays empty; without a root nothing is
// bound.
#include "engine/scene/GameObject.h"

namespace client {

class UIShareAttr {
public:
    // The children the binder looks for; the player's texts are "Text" under their info nodes.
    static constexpr const char* kPicture = "ShareImage";
    static constexpr const char* kWeChatFriend = "Button_WeChat";
    static constexpr const char* kWeChatMoments = "Button_WeChatMoments";
    static constexpr const char* kWeibo = "Button_Weibo";
    static constexpr const char* kBack = "ButtonInteraction";
    static constexpr const char* kPlayerInfo = "UserInfoNode";
    static constexpr const char* kLogo = "ShareLogo";
    static constexpr const char* kMask = "ShareMask";
    static constexpr const char* kCode = "ShareCode";
    static constexpr const char* kSearch = "ShareSearch";

    explicit UIShareAttr(engine::GameObject* root);
    engine::GameObject* gameObject();

    engine::Ref<engine::GameObject> button_weibo;
    engine::Ref<engine::GameObject> button_weixin_friend;
    engine::Ref<engine::GameObject> button_weixin;
    engine::Ref<engine::GameObject> button_back;
    engine::Ref<engine::GameObject> playerInfo;
    engine::Ref<engine::GameObject> text_name;
    engine::Ref<engine::GameObject> text_level;
    engine::Ref<engine::GameObject> text_uid;
    engine::Ref<engine::GameObject> text_server;
    engine::Ref<engine::GameObject> image_logo;
    engine::Ref<engine::GameObject> image_picture;
    engine::Ref<engine::GameObject> image_mask;
    engine::Ref<engine::GameObject> image_code;
    engine::Ref<engine::GameObject> search;

private:
    void InitUIAttr();

    engine::Ref<engine::GameObject> mRoot;
};

}  // namespace client
