/*
 * Lets the player page through phone wallpapers, preview them and set one. Awake finds the nodes
 * and the scroll page, then Init loads the wallpaper rows and opens at the current one. Each
 * finished page turn moves the shared preview image to the new page and starts loading its sprite,
 * with paging off until the load calls back. The OK button asks first and then passes the id to a
 * hook; the success tip comes separately, through the settings model's delegate. Current
 * wallpaper, its asset and the settings model are all reached through static hooks.
 */
#include "features/phone/UIPhoneWallpaper.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/IModel.h"
#include "core/Log.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

HOTFIX_EXPOSE(UIPhoneWallpaper, BaseProxy_Init, BaseProxy_Awake, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, m_WallpaperId);

UIPhoneWallpaper::UIPhoneWallpaper() { HOTFIX_CTOR(UIPhoneWallpaper, 0); }

UIPhoneWallpaper::~UIPhoneWallpaper() = default;

void UIPhoneWallpaper::Show() {
    HOTFIX_STATIC_VOID(UIPhoneWallpaper, Show, 0);
    UIManager::GetInstance()->Show(VIEW_NAME, {});
}

// Names the sprite of the current wallpaper for loading ahead of the dialog; an asset id of 0
// means there is none and gives an empty list.
std::vector<LoadAssetDesc> UIPhoneWallpaper::GetPreloadList(std::any param) {
    HOTFIX_FN(UIPhoneWallpaper, GetPreloadList, 0, param);
    const int32_t asset = sWallpaperAssetIdHook();
    std::vector<LoadAssetDesc> list;
    if (asset != 0) list.emplace_back(asset, engine::AssetKind::Sprite);
    return list;
}

void UIPhoneWallpaper::Awake() {
    HOTFIX_VOID(UIPhoneWallpaper, Awake, 0);
    UIDialog::Awake();
    m_BtnBack = engine::Ref<engine::GameObject>(GetItem("ButtonBack"));
    m_ImageBkg = engine::Ref<engine::GameObject>(GetItem("WallpaperPreview"));
    m_BtnSet = engine::Ref<engine::GameObject>(GetItem("ButtonOk"));
    m_GobjLeftTip = engine::Ref<engine::GameObject>(GetItem("ButtonLeft"));
    m_GobjRightTip = engine::Ref<engine::GameObject>(GetItem("ButtonRight"));
    engine::GameObject* scroll = GetItem("Scroll View");
    // Must happen before Init, which gives up with an error when no scroll page was found. The
    // null test covers a missing node, and an absent component is caught by the check below.
    mScrollPage = engine::Ref<LoadingScrollPage>(scroll ? scroll->GetComponent<LoadingScrollPage>() : nullptr);
    if (LoadingScrollPage* page = mScrollPage.get()) {
        page->OnScrollCompletedAction += LoadingScrollPage::ScrollCompletedAction::Method(this, &UIPhoneWallpaper::OnPageLerpingCompleted);
        page->clamped = false;
    }
    RegisterButtonClick(m_BtnSet.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIPhoneWallpaper::OnClickButtonSet));
    RegisterButtonClick(m_BtnBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIPhoneWallpaper::OnClickButtonBack));
    // The arrows fetch the page through mScrollPage at click time instead of capturing the raw
    // pointer.
    RegisterButtonClick(m_GobjLeftTip.get(), DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) {
                            if (LoadingScrollPage* page = mScrollPage.get()) page->GoToPrev();
                        }));
    RegisterButtonClick(m_GobjRightTip.get(), DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) {
                            if (LoadingScrollPage* page = mScrollPage.get()) page->GoToNext();
                        }));
}

void UIPhoneWallpaper::OnEnable() {
    HOTFIX_VOID(UIPhoneWallpaper, OnEnable, 0);
    UIDialog::OnEnable();
    // Subscribes under this dialog's GUID, the same key OnDisable uses to unsubscribe, so the two
    // must stay paired. Success messages are therefore heard only while the dialog is enabled.
    if (std::shared_ptr<IModel> model = sSettingModelHook())
        model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIPhoneWallpaper::SetWallpaperSuccessRefrsh));
}

void UIPhoneWallpaper::OnDisable() {
    HOTFIX_VOID(UIPhoneWallpaper, OnDisable, 0);
    UIDialog::OnDisable();
    if (std::shared_ptr<IModel> model = sSettingModelHook()) model->RemoveDelegate(GetGUID());
}

void UIPhoneWallpaper::Init(std::any param) {
    HOTFIX_VOID(UIPhoneWallpaper, Init, 0, param);
    UIDialog::Init(param);
    LoadingScrollPage* page = mScrollPage.get();
    if (!page) {
        Log::LogError("can not find the LoadingScrollPage component.");
        return;
    }
    const uint32_t chosen = sWallpaperIdHook();
    m_WallpaperList = TemplateManager::GetInstance()->GetPhoneBackgroundList();
    // If the current id is not in the list, the dialog opens on page 0.
    int32_t start = 0;
    for (size_t i = 0; i < m_WallpaperList.size(); ++i) {
        if (m_WallpaperList[i] && m_WallpaperList[i]->id == chosen) {
            start = static_cast<int32_t>(i);
            break;
        }
    }
    // The page info has to be set before RefreshIndex, which reads CurrentPageIndex to decide on
    // the arrows.
    page->SetPageInfo(start, static_cast<int32_t>(m_WallpaperList.size()));
    RefreshIndex();
    SetCurrentWallpaperId(chosen);
}

void UIPhoneWallpaper::RefreshIndex() {
    HOTFIX_VOID(UIPhoneWallpaper, RefreshIndex, 0);
    LoadingScrollPage* page = mScrollPage.get();
    if (!page) return;
    // Signed on purpose for the comparison below: an empty list gives count - 1 = -1 and hides the
    // right arrow, where an unsigned count would wrap. With three wallpapers, page 0 shows only
    // the right arrow, page 1 both and page 2 only the left.
    const int32_t count = static_cast<int32_t>(m_WallpaperList.size());
    ShowItem(m_GobjLeftTip.get(), page->CurrentPageIndex > 0);
    ShowItem(m_GobjRightTip.get(), page->CurrentPageIndex < count - 1);
}

void UIPhoneWallpaper::SetEnableChangePage(bool enable) {
    HOTFIX_VOID(UIPhoneWallpaper, SetEnableChangePage, 0, enable);
    if (LoadingScrollPage* page = mScrollPage.get()) page->SetEnabled(enable);
}

// Makes a wallpaper the previewed one. This does not change the player's setting; that happens
// only after the question in OnClickButtonSet is answered with yes.
void UIPhoneWallpaper::SetCurrentWallpaperId(uint32_t id) {
    HOTFIX_VOID(UIPhoneWallpaper, SetCurrentWallpaperId, 0, id);
    // Paging is blocked before the load starts, so the player cannot turn to another page while
    // this sprite is on its way. LoadAssetByIDCallBack lifts the block.
    SetEnableChangePage(false);
    tvrtemplate::PHONE_BACKGROUND* row = nullptr;
    for (tvrtemplate::PHONE_BACKGROUND* r : m_WallpaperList)
        if (r && r->id == id) {
            row = r;
            break;
        }
    if (!row) return;
    // Set before the sprite arrives, so pressing OK during the load already refers to this
    // wallpaper.
    m_WallpaperId = id;
    UIAssetSpecify::LoadAndSetSprite(m_ImageBkg.get(), static_cast<int32_t>(row->Res_id), false,
                                     LoadAssetByIDCallBack::Bind(this, [this](int32_t asset, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any param) {
                                         UIPhoneWallpaper::LoadAssetByIDCallBack(asset, param);
                                     }));
}

void UIPhoneWallpaper::LoadAssetByIDCallBack(int32_t assetId, std::any param) {
    HOTFIX_VOID(UIPhoneWallpaper, LoadAssetByIDCallBack, 0, assetId, param);
    SetEnableChangePage(true);
}

void UIPhoneWallpaper::OnPageLerpingCompleted(int32_t index, engine::GameObject* page) {
    HOTFIX_VOID(UIPhoneWallpaper, OnPageLerpingCompleted, 0, index, page);
    // There is one preview image for all pages. It is hung under the page that has just come to
    // rest, then put at the local origin with scale 1 so that it sits the same way on each page.
    if (engine::GameObject* preview = m_ImageBkg.get(); preview && engine::IsAlive(page)) {
        preview->transform()->SetParent(page->transform(), false);
        preview->transform()->SetLocalPosition({0, 0, 0});
        preview->transform()->SetLocalScale({1, 1, 1});
    }
    // The index is checked against both ends of the list before use, and an empty row is passed
    // over. The arrows are refreshed in either case.
    if (index >= 0 && static_cast<size_t>(index) < m_WallpaperList.size() && m_WallpaperList[static_cast<size_t>(index)])
        SetCurrentWallpaperId(m_WallpaperList[static_cast<size_t>(index)]->id);
    RefreshIndex();
}

void UIPhoneWallpaper::OnClickButtonSet(engine::GameObject* go) {
    HOTFIX_VOID(UIPhoneWallpaper, OnClickButtonSet, 0, go);
    // Choosing the wallpaper already in use shows a tip and skips the question.
    if (m_WallpaperId == sWallpaperIdHook()) {
        ShowSetPhoneWallpaperTips(kAlreadyChosenText);
        return;
    }
    // Copied so that the answer applies to the wallpaper the question was asked about, even if
    // m_WallpaperId changes while the box is open. The callback needs nothing from the dialog
    // itself.
    const uint32_t id = m_WallpaperId;
    MsgBoxView::Show(kAskText, DelegateUtils::BoolDelegate([id](bool yes) {
                         if (yes) sSetWallpaperIdHook(id);
                     }),
                     true, "", "");
}

void UIPhoneWallpaper::OnClickButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(UIPhoneWallpaper, OnClickButtonBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// The delegate also receives the model's other notifications; only the wallpaper type leads to a
// tip.
void UIPhoneWallpaper::SetWallpaperSuccessRefrsh(int32_t type, std::any param) {
    HOTFIX_VOID(UIPhoneWallpaper, SetWallpaperSuccessRefrsh, 0, type, param);
    if (type == REFRESH_PHONE_WALLPAPER) ShowSetPhoneWallpaperTips(kChangedText);
}

void UIPhoneWallpaper::ShowSetPhoneWallpaperTips(uint32_t languageId) {
    HOTFIX_VOID(UIPhoneWallpaper, ShowSetPhoneWallpaperTips, 0, languageId);
    BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(languageId, false), nullptr);
}

}  // namespace client
