/*
 * Puts the album page into a dialog of its own and passes events on to it. The page object exists
 * from construction, but its widgets and list are set up by the first Init. While the dialog is
 * enabled it listens to the settings model, and what arrives goes unchanged to the page, which
 * does the actual work.
 */
#include "features/settings/AlbumSettingView.h"

#include "core/ModelManager.h"
#include "core/ModelUtils.h"
#include "features/settings/GameSettingAlbumPage.h"
#include "features/settings/GameSettingModel.h"
#include "ui/framework/UIManager.h"

namespace client {

AlbumSettingView::AlbumSettingView() : mAlbumPage(std::make_unique<GameSettingAlbumPage>(this)) { HOTFIX_CTOR(AlbumSettingView, 0); }

// Defined here because the header only forward-declares the page class, and unique_ptr needs the
// full type to delete it.
AlbumSettingView::~AlbumSettingView() = default;

GameSettingAlbumPage* AlbumSettingView::AlbumPage() {
    HOTFIX_FN(AlbumSettingView, AlbumPage, 0);
    return mAlbumPage.get();
}

void AlbumSettingView::Init(std::any param) {
    HOTFIX_VOID(AlbumSettingView, Init, 0, param);
    UIDialog::Init(param);
    // A repeated Init still runs the base part but neither registers the click again nor rebuilds
    // the page, so the ticks stay as they were.
    if (isInitData) return;
    isInitData = true;
    RegisterButtonClick("Image_Mask", DelegateUtils::GameObjectDelegate::Method(this, &AlbumSettingView::OnImageMaskClick));
    mAlbumPage->OnAwake_Album();
}

void AlbumSettingView::OnEnable() {
    HOTFIX_VOID(AlbumSettingView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<GameSettingModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &AlbumSettingView::OnGameSettingRefresh));
}

void AlbumSettingView::OnDisable() {
    HOTFIX_VOID(AlbumSettingView, OnDisable, 0);
    UIDialog::OnDisable();
    // Must use the GUID given to AddDelegate in OnEnable.
    ModelManager::GetRequired<GameSettingModel>()->RemoveDelegate(GetGUID());
}

void AlbumSettingView::OnGameSettingRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(AlbumSettingView, OnGameSettingRefresh, 0, type, param);
    mAlbumPage->OnGameSettingRefresh_Album(type, param);
}

void AlbumSettingView::OnImageMaskClick(engine::GameObject* go) {
    HOTFIX_VOID(AlbumSettingView, OnImageMaskClick, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

HOTFIX_EXPOSE(AlbumSettingView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData);

}  // namespace client
