/*
 * Shows the captured picture and sends it to the target whose button is tapped. Init unpacks the
 * picture, binds the elements and buttons on the first call and gives the picture to the composer.
 * A tap goes through ShareByPlatformType, which picks the social target, has the share picture
 * composed if needed and then runs one callback that serves both SDKs. A success reported by the
 * social SDK goes back to ShareModel, which closes the view.
 */
#include "net/sdk/ShareView.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/rendering/Texture2D.h"
#include "net/sdk/CombineTextureLogic.h"
#include "net/sdk/ShareModel.h"
#include "net/sdk/UIShareAttr.h"
#include "platform/share/SocialShareSDK.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/ScreenManager.h"

namespace client {

ShareView::ShareView() { HOTFIX_CTOR(ShareView, 0); }

ClientOrientation ShareView::GetRequireOrientation() {
    HOTFIX_FN(ShareView, GetRequireOrientation, 0);
    // Answers with the current orientation in place of the dialog's own.
    return ScreenManager::GetInstance()->GetCurrentClientOrientation();
}

void ShareView::Init(std::any param) {
    HOTFIX_VOID(ShareView, Init, 0, param);
    UIDialog::Init(param);
    std::shared_ptr<engine::Texture2D> picture;
    // The pointer form of any_cast gives null for another type instead of throwing, so the two
    // forms can be tried in turn. They match the two Enter methods of ShareModel.
    if (auto* texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&param)) {
        picture = *texture;
    } else if (auto* input = std::any_cast<std::shared_ptr<ShareModel::InputParam>>(&param); input && *input) {
        picture = (*input)->texture2D;
    } else {
        engine::Debug::LogError("ShareView  param is not Texture2D || param is InputParam");
        return;
    }
    // Only logged: the view is still set up, and the composer is given the empty picture.
    if (!picture) engine::Debug::Log("ShareView param texture2D is null");

    // Binding and button registration are done once per view. A later Init only replaces the
    // picture, so the click handlers are not registered twice.
    if (!isInitData) {
        isInitData = true;
        uiShareAttr = std::make_shared<UIShareAttr>(gameObject());
        engine::GameObject* pictureElement = uiShareAttr->image_picture.get();
        combineTextureLogic = pictureElement ? pictureElement->GetComponent<CombineTextureLogic>() : nullptr;
        if (!combineTextureLogic) {
            engine::Debug::LogError("CombineTextureLogic is null");
            return;
        }
        // The composer gets the elements before its first picture.
        combineTextureLogic->SetUIShareAttrParam(uiShareAttr);
        RegisterEvent();
    }
    if (combineTextureLogic) combineTextureLogic->SetTexture2D(picture);
}

// Needs uiShareAttr, so Init calls it after the binding.
void ShareView::RegisterEvent() {
    HOTFIX_VOID(ShareView, RegisterEvent, 0);
    RegisterButtonClick(uiShareAttr->button_weibo.get(),
                        [this](engine::GameObject*) { ShareByPlatformType(ShareType::WeiBo); });
    RegisterButtonClick(uiShareAttr->button_weixin.get(),
                        [this](engine::GameObject*) { ShareByPlatformType(ShareType::WechatMoments); });
    RegisterButtonClick(uiShareAttr->button_weixin_friend.get(),
                        [this](engine::GameObject*) { ShareByPlatformType(ShareType::WeChatFriend); });
    RegisterButtonClick(uiShareAttr->button_back.get(),
                        [this](engine::GameObject*) { UIManager::GetInstance()->Close(mWindowName); });
}

void ShareView::ShareByPlatformType(ShareType type) {
    HOTFIX_VOID(ShareView, ShareByPlatformType, 0, type);
    // Without the composer no share picture can be made, so the tap does nothing.
    if (!combineTextureLogic) return;
    // The social-share SDK too, on Android, when the target's application is there.
    int32_t social = 0;
    // On other platforms social stays 0, and the callback below then leaves the social SDK out.
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        const int32_t number = ToSocialPlatform(type);
        platform::SocialShareSDK* sdk = GetSocialShareSDK();
        // A missing SDK component is treated like a missing application: social stays 0 and the
        // number picks the tip, 22 or 23 for WeChat and 1 for Weibo. The share through the
        // platform SDK goes on in either case.
        if (sdk && sdk->IsClientValid(static_cast<platform::SharePlatformType>(number))) {
            social = number;
        } else if (number == 22 || number == 23) {
            BubbleTipsModel::Show("测试，Invalid wechat", nullptr);
        } else if (number == 1) {
            BubbleTipsModel::Show("测试，Invalid weibo", nullptr);
        }
    }
    // The callback may run after the composer's coroutine, when the view can be gone. The Ref
    // guards the social part; the ShareModel part needs no view.
    engine::Ref<ShareView> self(this);
    auto share = [self, type, social] {
        ModelManager::GetRequired<ShareModel>()->ShareByPlatform(type);
        if (self && social != 0) self->ShareToSocial(type, social);
    };
    // The picture was composed already, for instance for another target, so it is shared at once.
    if (combineTextureLogic->isExistCaptureScreen) {
        share();
        return;
    }
    // Both SDKs wait for the one picture file of this share.
    combineTextureLogic->StartCoroutine(combineTextureLogic->Combinetexture2D(share));
}

int32_t ShareView::ToSocialPlatform(ShareType type) {
    HOTFIX_STATIC_FN(ShareView, ToSocialPlatform, 0, type);
    switch (type) {
        case ShareType::WeiBo:
            return static_cast<int32_t>(platform::SharePlatformType::SinaWeibo);
        case ShareType::WechatMoments:
            return static_cast<int32_t>(platform::SharePlatformType::WeChatMoments);
        case ShareType::WeChatFriend:
            return static_cast<int32_t>(platform::SharePlatformType::WeChat);
    }
    // Reached only by a value outside the three targets.
    return static_cast<int32_t>(platform::SharePlatformType::Unknown);
}

platform::SocialShareSDK* ShareView::GetSocialShareSDK() {
    HOTFIX_STATIC_FN(ShareView, GetSocialShareSDK, 0);
    // Searched by name at each call and not kept, so callers must be ready for null each time.
    engine::GameObject* go = engine::GameObject::Find(platform::SocialShareSDK::OBJECT_NAME);
    return go ? go->GetComponent<platform::SocialShareSDK>() : nullptr;
}

void ShareView::ShareToSocial(ShareType type, int32_t number) {
    HOTFIX_VOID(ShareView, ShareToSocial, 0, type, number);
    platform::SocialShareSDK* sdk = GetSocialShareSDK();
    if (!sdk) return;
    // The social SDK's success is a share success: the view closes and the reward is asked for.
    sdk->shareHandler = [](int32_t, platform::ShareResponseState state, platform::SharePlatformType) {
        // Other states do nothing here, so the view stays open for another try. The handler
        // captures nothing and does not depend on this view still being there.
        if (state == platform::ShareResponseState::Success) ModelManager::GetRequired<ShareModel>()->OnShareSuccess();
    };
    // Built now, after the composing, so the path is that of the finished picture.
    const ShareInfo info(type);
    platform::ShareContent content;
    content.title = info.GetShareTitle();
    content.url = info.GetShareLink();
    content.text = info.GetShareContent();
    content.imagePath = info.GetSharePicUrl();
    content.type = platform::ShareContentType::Image;
    sdk->ShareContentTo(static_cast<platform::SharePlatformType>(number), content);
}

HOTFIX_EXPOSE(ShareView, BaseProxy_GetRequireOrientation, BaseProxy_Init);

}  // namespace client
