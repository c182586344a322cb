#pragma once
// The share view "UIShare": the captured picture framed with the player's data, and one button per
// share target. A target's button composes the share picture once (unless it exists already) and
// hands the share to the platform SDK; on Android also to the social-share SDK when the target's
// application is installed, or a bubble tip says it is not.
#include <any>
#include <memory>

#include "net/sdk/ShareInfo.h"
#include "ui/framework/UIDialog.h"

namespace platform {
class SocialShareSDK;
}

namespace client {

class CombineTextureLogic;
class UIShareAttr;

class ShareView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIShare";

    ShareView();
    // The orientation the client has now: opening the view never turns the screen.
    ClientOrientation GetRequireOrientation() override;
    // The parameter is the picture (a texture) or ShareModel::InputParam.
    void Init(std::any param) override;
    void RegisterEvent();
    void ShareByPlatformType(ShareType type);

    // The social-share SDK's target number of a share target.
    static int32_t ToSocialPlatform(ShareType type);
    // The social-share SDK component on "share_kestrelsdk_agent", or none.
    static platform::SocialShareSDK* GetSocialShareSDK();

    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(ShareView);

private:
    void ShareToSocial(ShareType type, int32_t number);

    bool isInitData = false;
    engine::Ref<CombineTextureLogic> combineTextureLogic;
    std::shared_ptr<UIShareAttr> uiShareAttr;
};

}  // namespace client
