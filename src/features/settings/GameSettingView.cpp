/*
 * Binds the settings screen's role block and passes clicks and model events on to it and to the
 * pages. Awake looks up the controls and fetches m_UserData, which the later steps use without a
 * test, so it has to run before Init and OnEnable. Init draws the current values; OnEnable starts
 * listening to four models and OnDisable stops, both under the dialog's GUID. The role block is
 * not redrawn by its own clicks: a changed name or introduction appears when the user model
 * reports it.
 */
#include "features/settings/GameSettingView.h"

#include <memory>
#include <string>

#include "core/ModelManager.h"
#include "core/ModelUtils.h"
#include "features/common/CommonMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "engine/ui/InputField.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

HOTFIX_EXPOSE(GameSettingView, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Start,
              BaseProxy_OnEnable, BaseProxy_OnDisable);

// The pages receive `this` while the screen is still being built, so their constructors may keep
// the pointer but must not call into the screen: when mSystemPage is made, mAvatarPage is not
// constructed yet.
GameSettingView::GameSettingView()
    : mGeneralPage(std::make_unique<GameSettingGeneralPage>(this)),
      mSystemPage(std::make_unique<GameSettingSystemPage>(this)),
      mAvatarPage(std::make_unique<GameSettingAvatarPage>(this)),
      mAlbumPage(std::make_unique<GameSettingAlbumPage>(this)) {
    HOTFIX_CTOR(GameSettingView, 0);
}

GameSettingGeneralPage* GameSettingView::GeneralPage() {
    HOTFIX_FN(GameSettingView, GeneralPage, 0);
    return mGeneralPage.get();
}
GameSettingSystemPage* GameSettingView::SystemPage() {
    HOTFIX_FN(GameSettingView, SystemPage, 0);
    return mSystemPage.get();
}
GameSettingAvatarPage* GameSettingView::AvatarPage() {
    HOTFIX_FN(GameSettingView, AvatarPage, 0);
    return mAvatarPage.get();
}
GameSettingAlbumPage* GameSettingView::AlbumPage() {
    HOTFIX_FN(GameSettingView, AlbumPage, 0);
    return mAlbumPage.get();
}

std::vector<LoadAssetDesc> GameSettingView::GetPreloadList(std::any param) {
    HOTFIX_FN(GameSettingView, GetPreloadList, 0, param);
    // The base's list is not asked for, so this screen names no assets of its own to load ahead.
    return {};
}

void GameSettingView::Awake() {
    HOTFIX_VOID(GameSettingView, Awake, 0);
    UIDialog::Awake();
    // Fetched before the role block and the pages are bound, and kept for the screen's life; the
    // refreshes, OnEnable and OnDisable all go through this pointer.
    m_UserData = ModelManager::GetRequired<UserDataModel>();
    AwakeRole();
    mGeneralPage->Awake();
    mAvatarPage->Awake();
    mAlbumPage->OnAwake_Album();
    mSystemPage->Awake();
}

void GameSettingView::AwakeRole() {
    HOTFIX_VOID(GameSettingView, AwakeRole, 0);
    m_RoleNameGobj = GetItem("Text_RoleName");
    m_RoleIDGobj = GetItem("IDText");
    // m_InputIntro stays null on a layout without this item, and the methods that use it rely on
    // that as the sign to do nothing.
    if (HasItem("Tips")) m_InputIntro = GetInputField(GetItem("Tips"));
    RegisterButtonClick("ButtonRename", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonRenameCallback));
    RegisterButtonClick("ButtonTipModify", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonTipModify));
    RegisterButtonClick("BackBg", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonCloseCallback));
}

void GameSettingView::Init(std::any param) {
    HOTFIX_VOID(GameSettingView, Init, 0, param);
    UIDialog::Init(param);
    // These refreshes need the controls bound in Awake. The album page has no call here; this
    // class hands it later changes through OnGameSettingRefresh.
    RefreshRoleName();
    RefreshRoleUID();
    RefreshRoleIntro();
    mGeneralPage->RefreshAudioOptions();
    mAvatarPage->RefreshHeadSelect(false);
    mAvatarPage->RefreshAvatar();
    mSystemPage->RefreshSystemOptions();
}

void GameSettingView::Start() {
    HOTFIX_VOID(GameSettingView, Start, 0);
    UIDialog::Start();
}

void GameSettingView::OnEnable() {
    HOTFIX_VOID(GameSettingView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key for removal, so each AddDelegate here needs its RemoveDelegate in
    // OnDisable. A model added to one side only would go on calling a disabled screen.
    m_UserData->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::UserModelRefresh));
    ModelManager::GetRequired<GiftCodeExchangeModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnGiftCodeRefresh));
    ModelManager::GetRequired<GameSettingModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnGameSettingRefresh));
    mSystemPage->Model()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnCertRewardRefresh));
}

void GameSettingView::OnDisable() {
    HOTFIX_VOID(GameSettingView, OnDisable, 0);
    UIDialog::OnDisable();
    m_UserData->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<GiftCodeExchangeModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<GameSettingModel>()->RemoveDelegate(GetGUID());
    // Model() has to give the same object as it did in OnEnable, or the delegate added there stays
    // registered.
    mSystemPage->Model()->RemoveDelegate(GetGUID());
}

// ---- role block

void GameSettingView::RefreshRoleName() {
    HOTFIX_VOID(GameSettingView, RefreshRoleName, 0);
    SetItemText(m_RoleNameGobj.get(), m_UserData->GetRoleName());
}

void GameSettingView::RefreshRoleUID() {
    HOTFIX_VOID(GameSettingView, RefreshRoleUID, 0);
    SetItemText(m_RoleIDGobj.get(), m_UserData->GetRoleUID());
}

void GameSettingView::RefreshRoleIntro() {
    HOTFIX_VOID(GameSettingView, RefreshRoleIntro, 0);
    // Replaces whatever the field holds, so text typed but not yet sent is lost when Init runs or
    // the model reports a new introduction.
    if (m_InputIntro) m_InputIntro->SetText(m_UserData->GetRoleIntro());
}

bool GameSettingView::IsRoleIntroChanged() {
    HOTFIX_FN(GameSettingView, IsRoleIntroChanged, 0);
    // An exact comparison without trimming: with "hello" stored, "hello " counts as changed.
    // Without the field the answer is false, which is also what lets OnButtonTipModify read the
    // field after its early return.
    return m_InputIntro && m_InputIntro->text() != m_UserData->GetRoleIntro();
}

void GameSettingView::OnButtonRenameCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonRenameCallback, 0, go);
    // The name is edited in a dialog of its own; the result comes back here as UpdateRoleName.
    UIManager::GetInstance()->Show(UIPaths::UIRoleName, std::any());
}

void GameSettingView::OnButtonTipModify(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonTipModify, 0, go);
    // The stored introduction changes with the server's reply only.
    if (!IsRoleIntroChanged()) return;
    MsgProxyManager::GetRequired<CommonMsgProxy>()->SendSetSignature(m_InputIntro->text());
}

void GameSettingView::OnButtonCloseCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonCloseCallback, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// ---- model events

void GameSettingView::UserModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, UserModelRefresh, 0, type, param);
    switch (static_cast<UserDataModelType>(type)) {
        // Only the part that changed is redrawn. A rename must not run RefreshRoleIntro, which
        // would wipe an introduction being typed.
        case UserDataModelType::UpdateRoleName: RefreshRoleName(); break;
        case UserDataModelType::UPdateRoleIntro: RefreshRoleIntro(); break;
        case UserDataModelType::UpdateAvatar: mAvatarPage->OnAvatarSaved(); break;
        default: break;
    }
}

void GameSettingView::OnGiftCodeRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGiftCodeRefresh, 0, type, param);
    // Other results are ignored here, so a code that failed is not cleared by this screen and can
    // be corrected in place.
    if (type == GiftCodeExchangeModel::SUCCESS) mSystemPage->OnGiftCodeExchanged();
}

void GameSettingView::OnCertRewardRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnCertRewardRefresh, 0, type, param);
    // The model raises this after storing new reward flags, so the page reads the updated state.
    if (type == CertRewardModel::REFRES_STATUS) mSystemPage->RefreshAwardsState();
}

void GameSettingView::OnGameSettingRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGameSettingRefresh, 0, type, param);
    // Every event belongs to the album page.
    mAlbumPage->OnGameSettingRefresh_Album(type, param);
}

}  // namespace client
