#pragma once
// "uisetting": the settings screen. Above its pages it shows the role's name, UID and
// self-introduction; the pages (general, system, avatar, album) are switched by the layout's own
// toggles under "SettingToggle". The screen is created once and shown many times: creation binds
// every page, each showing redraws them from the models, and the model events reach it only while
// it is enabled. Every switch and slider writes its stored preference at once; only the
// introduction, the avatar, the album and the gift code go to the server. The screen keeps the
// role block and the model events; each page is a class of its own (GameSetting*Page).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/settings/GameSettingAlbumPage.h"
#include "features/settings/GameSettingAvatarPage.h"
#include "features/settings/GameSettingGeneralPage.h"
#include "features/settings/GameSettingSystemPage.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class InputField;
}

namespace client {

class UserDataModel;

class GameSettingView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uisetting";

    GameSettingView();

    // ---- the dialog's steps
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    // ---- role block
    void RefreshRoleName();
    void RefreshRoleUID();
    void RefreshRoleIntro();
    bool IsRoleIntroChanged();
    void OnButtonRenameCallback(engine::GameObject* go);
    void OnButtonTipModify(engine::GameObject* go);
    void OnButtonCloseCallback(engine::GameObject* go);

    // ---- the pages, made with the screen
    GameSettingGeneralPage* GeneralPage();
    GameSettingSystemPage* SystemPage();
    GameSettingAvatarPage* AvatarPage();
    GameSettingAlbumPage* AlbumPage();

    // ---- model events, handed to the role block and the pages
    void UserModelRefresh(int32_t type, std::any param);
    void OnGiftCodeRefresh(int32_t type, std::any param);
    void OnCertRewardRefresh(int32_t type, std::any param);
    void OnGameSettingRefresh(int32_t type, std::any param);

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(GameSettingView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AwakeRole();

    engine::Ref<engine::GameObject> m_RoleNameGobj;
    engine::Ref<engine::GameObject> m_RoleIDGobj;
    // Absent from some layouts: then the introduction is neither shown nor sent.
    engine::Ref<engine::InputField> m_InputIntro;
    std::shared_ptr<UserDataModel> m_UserData;
    std::unique_ptr<GameSettingGeneralPage> mGeneralPage;
    std::unique_ptr<GameSettingSystemPage> mSystemPage;
    std::unique_ptr<GameSettingAvatarPage> mAvatarPage;
    std::unique_ptr<GameSettingAlbumPage> mAlbumPage;
};

}  // namespace client
