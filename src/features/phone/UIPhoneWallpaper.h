#pragma once
// "UIPhoneSetting": the phone's wallpaper chooser. One PHONE_BACKGROUND row a page, the chosen
// one first in view; confirming another sends it to the server through the settings model, and
// its reply (refresh 112) shows a tip. The settings model stands a floor above: the view reaches
// it through the hooks below.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct PHONE_BACKGROUND;
}

namespace client {

class IModel;
class LoadingScrollPage;

class UIPhoneWallpaper : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIPhoneSetting";
    // GameSettingModel's refresh when the server has taken a new wallpaper.
    static constexpr int32_t REFRESH_PHONE_WALLPAPER = 112;
    static constexpr uint32_t kAskText = 1105;
    static constexpr uint32_t kAlreadyChosenText = 1133;
    static constexpr uint32_t kChangedText = 1104;

    // GameSettingModel: the chosen wallpaper's id, its picture, the request, and the model to
    // subscribe to.
    using WallpaperIdHook = Hook<uint32_t()>;
    static inline WallpaperIdHook sWallpaperIdHook{"UIPhoneWallpaper:GetPhoneWallpaperId"};
    using WallpaperAssetIdHook = Hook<int32_t()>;
    static inline WallpaperAssetIdHook sWallpaperAssetIdHook{"UIPhoneWallpaper:GetPhoneWallpaperAssetId"};
    using SetWallpaperIdHook = Hook<void(uint32_t id)>;
    static inline SetWallpaperIdHook sSetWallpaperIdHook{"UIPhoneWallpaper:SetPhoneWallpaperId"};
    using SettingModelHook = Hook<std::shared_ptr<IModel>()>;
    static inline SettingModelHook sSettingModelHook{"UIPhoneWallpaper:GameSettingModel"};

    UIPhoneWallpaper();
    ~UIPhoneWallpaper() override;

    static void Show();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshIndex();
    void SetCurrentWallpaperId(uint32_t id);
    void SetEnableChangePage(bool enable);
    void LoadAssetByIDCallBack(int32_t assetId, std::any param);
    void OnPageLerpingCompleted(int32_t index, engine::GameObject* page);
    void OnClickButtonSet(engine::GameObject* go);
    void OnClickButtonBack(engine::GameObject* go);
    void SetWallpaperSuccessRefrsh(int32_t type, std::any param);
    void ShowSetPhoneWallpaperTips(uint32_t languageId);

    engine::Ref<engine::GameObject> m_BtnBack;
    engine::Ref<engine::GameObject> m_ImageBkg;
    engine::Ref<engine::GameObject> m_BtnSet;
    engine::Ref<engine::GameObject> m_GobjLeftTip;
    engine::Ref<engine::GameObject> m_GobjRightTip;
    engine::Ref<LoadingScrollPage> mScrollPage;
    uint32_t m_WallpaperId = 0;
    std::vector<tvrtemplate::PHONE_BACKGROUND*> m_WallpaperList;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(UIPhoneWallpaper);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
