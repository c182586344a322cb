#pragma once
// "uiphone": the phone's home screen. The chosen wallpaper, one button per app, red dots on the
// calls and messages apps while a conversation of theirs is unfinished, and the wallpaper
// chooser's button. Opened by the lobby's 3D phone, it plays its opening animation; back plays
// it in reverse, zooms the lobby camera out and closes. The blog, dress-up and achievement entries
// stand on the same floor as the phone: they are reached through the hooks below.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Phone3D;
class PhoneSystem_UIRoot;
class PhoneSystem_UI_GameObjects;

class PhoneSystemView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiphone";
    static constexpr const char* OPEN_CLIP = "New Animation_Phone2D";
    // Seconds from the start of the closing animation to the close.
    static constexpr uint32_t kCloseDelayGlobal = 181;

    // BlogModel::Enter, MakeUpModel::Enter (no parameter), AchievementModel::SetViewKey.
    using BlogEnterHook = Hook<void(bool isClickUI)>;
    static inline BlogEnterHook sBlogEnterHook{"PhoneSystemView:BlogEnter"};
    using MakeUpEnterHook = Hook<void(bool isClickUI)>;
    static inline MakeUpEnterHook sMakeUpEnterHook{"PhoneSystemView:MakeUpEnter"};
    using ViewKeyHook = Hook<void(const std::string& viewKey, bool isClickUI)>;
    static inline ViewKeyHook sAchievementViewKeyHook{"PhoneSystemView:SetViewKey"};

    PhoneSystemView();
    ~PhoneSystemView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void PlayAnim(bool inverse);
    void HideAndClose();
    void DelayClose(float seconds);
    void DelayPlayAnim(float seconds);
    void Phone3DAnimClose();
    void PhoneSystemModelRefresh(int32_t type, std::any obj);
    void OnGameSettingModelRefresh(int32_t type, std::any obj);
    void OnButtonBackCallBack(engine::GameObject* go);
    void OnButtoniMessageCallBack(engine::GameObject* go);
    void OnButtonFacetimeCallBack(engine::GameObject* go);
    void OnButtonButtonAddressListCallBack(engine::GameObject* go);
    void OnButtonBlogCallBack(engine::GameObject* go);
    void OnButtonCompany_AlbumCallBack(engine::GameObject* go);
    void OnButtonAchievementCallBack(engine::GameObject* go);
    void OnButtonMakeUpCallBack(engine::GameObject* go);
    void OnClickButttonSetPhoneWallpapaer(engine::GameObject* go);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    PhoneSystem_UI_GameObjects* Binding();

    engine::Ref<engine::GameObject> m_ButtonSetPhoneWallpaper;
    engine::Ref<engine::GameObject> m_GobjWallpaper;
    bool isInitData = false;
    std::unique_ptr<PhoneSystem_UIRoot> mPhoneSystem_UIRoot;
    engine::Ref<Phone3D> phone3D;
    bool isExiting = false;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(PhoneSystemView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadWallpaper();
};

}  // namespace client
