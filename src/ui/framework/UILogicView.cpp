/*
 * Carries one view from its config row through preloading to teardown. InitDialogName comes first,
 * since it creates the loader and copies the row; RefreshPrepareData then picks the template and
 * queues assets and a scene, and LoadRequireAssets starts both loads. Their completions meet in
 * PreloadFinishCallback, which notifies the owner once loader and scene are both done. The status
 * bits, the scene id and the two scene flags are shared by these steps. DestroyGameObject,
 * ReleaseAssets and LogicViewClose take down the dialog, the loaded assets and the loader.
 */
#include "ui/framework/UILogicView.h"

#include <exception>

#include "config/TemplateManager.h"
#include "config/assets/SceneMgr.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "ui/framework/Receiver.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

uint32_t Bits(EViewStatus flag) { return static_cast<uint32_t>(flag); }

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. The two
// bytes C3 A9 count as one character, because A9 & C0 is 80.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Null also when the TemplateManager does not exist, in which case InitDialogName ends up with its
// built-in row.
const tvrtemplate::UICONFIG* FindRow(const std::string& name) {
    return TemplateManager::HasInstance() ? TemplateManager::GetInstance()->GetUIConfig(name) : nullptr;
}

}  // namespace

UILogicView::UILogicView() { HOTFIX_CTOR(UILogicView, 0); }

// Looks for the row in three steps: the view's own name, then "ui_default", then a local row with
// just enough set for a single panel. The view therefore gets usable settings even without config
// data.
void UILogicView::InitDialogName(const std::string& name, PreloadFinishedCallback callback) {
    HOTFIX_VOID(UILogicView, InitDialogName, 0, name, callback);
    m_loader = std::make_unique<AssetLoader>(name);
    // The holder's own object carries the view's name and is inactive: the class stays dormant.
    mDialogForLogic = engine::Ref<UIDialog>(UIPaths::RegisterDialog(gameObject()));
    mDlgName = name;
    m_preloadAssetFinishCallback = std::move(callback);

    const tvrtemplate::UICONFIG* row = FindRow(name);
    tvrtemplate::UICONFIG fallback;
    if (!row) {
        Log::LogError("can not find the uiconfigs by : " + name);
        row = FindRow("ui_default");
    }
    if (!row) {
        fallback.view_property = static_cast<uint32_t>(EViewProperty::SINGLETON);
        fallback.sort_base = 100;
        fallback.view_type = static_cast<uint32_t>(EViewType::PANEL);
        row = &fallback;
    }
    mViewOrientation = static_cast<EViewOrientation>(row->require_type);
    mViewProperty = static_cast<EViewProperty>(row->view_property);
    mViewType = static_cast<EViewType>(row->view_type);
    mSortBase = static_cast<int32_t>(row->sort_base);
    // A name of up to two characters counts as not set: an empty text or "ab" gives
    // "UILoading_None", while "abc" is kept.
    mLoadingShowType = CharacterCount(row->loading_type) <= 2 ? "UILoading_None" : row->loading_type;
    mBlurCamera = row->blur_camera;
    // Copied by value, because row may point at the local fallback, which ends with this function.
    mUIConfig = *row;
}

// Decides what has to be loaded but starts nothing. Without a logic dialog no template is queued,
// though the scene is still settled.
void UILogicView::RefreshPrepareData() {
    HOTFIX_VOID(UILogicView, RefreshPrepareData, 0);
    if (UIDialog* dialog = mDialogForLogic.get()) {
        mLogicOrientation = dialog->GetRequireOrientation();
        // This id is also the key with which OnAssetsLoaded fetches the template from the loader.
        mDlgAssetId = static_cast<int32_t>(mLogicOrientation == ClientOrientation::Portrait ? mUIConfig.asset_id
                                                                                             : mUIConfig.landscape_asset_id);
        mIsAssetEqual = mUIConfig.asset_id == mUIConfig.landscape_asset_id;
        AddRequireAsset(mDlgAssetId, engine::AssetKind::Template);
        std::vector<LoadAssetDesc> preloads;
        bool listed = true;
        // An exception from the view's own list costs only its extra preloads; the template queued
        // above and the scene below still load.
        try {
            preloads = dialog->GetPreloadList(externParam);
        } catch (const std::exception& e) {
            Log::LogError("UI: " + mDlgName + " GetPreloadList error: " + e.what());
            listed = false;
        } catch (...) {
            Log::LogError("UI: " + mDlgName + " GetPreloadList error: unknown exception");
            listed = false;
        }
        if (listed)
            for (const LoadAssetDesc& desc : preloads) AddRequireAsset(desc.assetId, desc.assetType);
    }
    // These two views have fixed scenes, which replace one named in the preload list, since this
    // request comes later.
    if (mDlgName == "ui_lobby") {
        AddRequireAsset(LOBBY_SCENE_ID, engine::AssetKind::Scene);
    } else if (mDlgName == "uicafe_mainbar") {
        AddRequireAsset(CAFE_MAINBAR_SCENE_ID, engine::AssetKind::Scene);
    } else if (mRequireSceneAsset >= 1) {
        // Requesting the same id again marks the scene as unfinished, so the view waits for it
        // even if an earlier round had completed.
        AddRequireAsset(mRequireSceneAsset, engine::AssetKind::Scene);
    } else {
        // No scene is needed, so this half of the readiness test is met at once and only the
        // loader counts.
        m_PreloadSceneFinished = true;
    }
}

// Scenes are kept apart for SceneMgr; other kinds go to the loader. Ids below 1 are refused with a
// warning, so an unset template id does not stop the rest.
void UILogicView::AddRequireAsset(int32_t assetId, engine::AssetKind assetType) {
    HOTFIX_VOID(UILogicView, AddRequireAsset, 0, assetId, assetType);
    if (assetId < 1) {
        Log::LogWarning("require asset error Asset=" + std::to_string(assetId) + ", Type=" + engine::AssetKindName(assetType));
        return;
    }
    if (assetType == engine::AssetKind::Scene) {
        mRequireSceneAsset = assetId;  // one scene per view: the last request wins
        m_PreloadSceneFinished = false;
        return;
    }
    if (m_loader) m_loader->AddRequireLoadAsset(assetId, assetType);
}

void UILogicView::LoadRequireAssets() {
    HOTFIX_VOID(UILogicView, LoadRequireAssets, 0);
    if (CheckStatus(EViewStatus::IN_LOADING)) return;
    // Set before the loads start, because a completion may arrive inside the calls below and
    // CheckAssetReady then updates the status. Setting it afterwards would mark a finished view as
    // loading.
    SetStatus(EViewStatus::IN_LOADING);
    SceneMgr* scenes = SceneMgr::GetInstance();
    if (scenes) {
        // Remembers whether there is a scene to remove later. LoadScene is called even for an id
        // below 1, but then ReleaseAssets has nothing to undo.
        mSceneRequested = mRequireSceneAsset >= 1;
        scenes->LoadScene(mRequireSceneAsset, LoadedSceneCallback::Method(this, &UILogicView::OnPreloadSceneFinish));
    } else {
        OnPreloadSceneFinish(std::string(), false);  // shutting down: nothing to wait for
    }
    if (m_loader) m_loader->StartLoadAssets(AssetLoader::FinishedCallback::Method(this, &UILogicView::OnAssetsLoaded));
}

void UILogicView::OnAssetsLoaded(AssetLoader* loader) {
    HOTFIX_VOID(UILogicView, OnAssetsLoaded, 0, loader);
    // A result from a loader that has since been replaced is not read. The cast leaves m_Proto
    // empty if the asset is not a GameObject.
    if (m_loader && loader == m_loader.get()) {
        if (engine::Object* asset = m_loader->GetObject(mDlgAssetId))
            m_Proto = engine::Ref<engine::GameObject>(dynamic_cast<engine::GameObject*>(asset));
    }
    PreloadFinishCallback();
}

// A scene that failed to load counts as loaded: the view goes on without it.
void UILogicView::OnPreloadSceneFinish(std::string path, bool success) {
    HOTFIX_VOID(UILogicView, OnPreloadSceneFinish, 0, path, success);
    m_PreloadSceneFinished = true;
    PreloadFinishCallback();
}

// Reached from both completions, in either order. The one that comes first normally stops at
// CheckAssetReady, and the second one notifies the owner.
void UILogicView::PreloadFinishCallback() {
    HOTFIX_VOID(UILogicView, PreloadFinishCallback, 0);
    if (!CheckAssetReady()) return;
    if (ui_detail::BoundToReceiver(m_preloadAssetFinishCallback)) Global::SafelyInvoke(m_preloadAssetFinishCallback, this);
}

// More than a query: when everything is ready it also masks the status with NO_LOADING. Without a
// loader, as after LogicViewClose, it is false.
bool UILogicView::CheckAssetReady() {
    HOTFIX_FN(UILogicView, CheckAssetReady, 0);
    if (!m_loader || !m_loader->Ready() || !m_PreloadSceneFinished) return false;
    SetStatusAnd(EViewStatus::NO_LOADING);
    return true;
}

// Covers the loader's assets only, not the scene. Without a loader it reports 1, so a progress
// display does not wait for nothing.
float UILogicView::PreloadingProgress() {
    HOTFIX_FN(UILogicView, PreloadingProgress, 0);
    return m_loader ? m_loader->PreloadingProgress() : 1.0f;
}

engine::GameObject* UILogicView::GetLoadedUIProto() {
    HOTFIX_FN(UILogicView, GetLoadedUIProto, 0);
    return m_Proto.get();
}

// True if at least one bit of the flag is set, so a value with several bits does not need all of
// them.
bool UILogicView::CheckStatus(EViewStatus flag) {
    HOTFIX_FN(UILogicView, CheckStatus, 0, flag);
    return (m_status & Bits(flag)) != 0;
}

void UILogicView::SetStatus(EViewStatus flag) {
    HOTFIX_VOID(UILogicView, SetStatus, 0, flag);
    m_status |= Bits(flag);
}

// The argument names the bits to keep, not those to clear: status 0110 with mask 1101 becomes
// 0100. Values meant for SetStatus and for this method are therefore not interchangeable.
void UILogicView::SetStatusAnd(EViewStatus mask) {
    HOTFIX_VOID(UILogicView, SetStatusAnd, 0, mask);
    m_status &= Bits(mask);
}

void UILogicView::RequireShow() {
    HOTFIX_VOID(UILogicView, RequireShow, 0);
    SetStatus(EViewStatus::REQUIRE_SHOW);
}

void UILogicView::RequireClose() {
    HOTFIX_VOID(UILogicView, RequireClose, 0);
    // REQUIRE_CLOSE is applied as a mask, whereas RequireShow sets a bit.
    SetStatusAnd(EViewStatus::REQUIRE_CLOSE);
}

// The scene is loaded before the dialog exists, so the dialog learns of it here. True is passed
// whatever the load result, in keeping with a failed scene counting as loaded. The path stays
// empty without a ResourceManager.
void UILogicView::InitUIDialog(UIDialog* dialog) {
    HOTFIX_VOID(UILogicView, InitUIDialog, 0, dialog);
    mUiDialog = engine::Ref<UIDialog>(dialog);
    if (mRequireSceneAsset < 1 || !dialog) return;
    std::string path;
    if (ResourceManager* resources = ResourceManager::GetInstance()) path = resources->GetAssetNameById(mRequireSceneAsset);
    dialog->OnLoadSceneFinished(path, true);
}

void UILogicView::DestroyGameObject() {
    HOTFIX_VOID(UILogicView, DestroyGameObject, 0);
    if (UIDialog* dialog = mUiDialog.get()) {
        dialog->OnDestoryGameObject();
        // The dialog's own handler has just run and may have destroyed the view, so the Ref is
        // tested again before the object is touched.
        if (engine::GameObject* view = mUiDialog ? dialog->gameObject() : nullptr) {
            view->SetActive(false);
            view->transform()->SetParent(nullptr);
            // The view is gone when this returns, not at the end of the frame; hiding and
            // detaching it first takes it out of its parent's hierarchy.
            engine::DestroyImmediate(view);
        }
        mUiDialog.reset();
    }
    SetStatusAnd(EViewStatus::DIALOG_UNINITED);
}

// Loader and scene id are kept, so the view can be loaded again. The scene counts as unfinished
// from here on, which makes the next load wait for it.
void UILogicView::ReleaseAssets() {
    HOTFIX_VOID(UILogicView, ReleaseAssets, 0);
    if (m_loader) m_loader->ReleaseLoadedAsset();
    if (mRequireSceneAsset < 1) return;
    m_PreloadSceneFinished = false;
    // A scene that was never asked for is not there to remove.
    if (!mSceneRequested) return;
    // Cleared before the removal, so a second release does not remove the scene twice.
    mSceneRequested = false;
    if (SceneMgr* scenes = SceneMgr::GetInstance()) scenes->RemoveScene(mRequireSceneAsset);
}

void UILogicView::LogicViewClose() {
    HOTFIX_VOID(UILogicView, LogicViewClose, 0);
    // Runs before the loader is disposed of, so the receiver can still reach loaded assets.
    // Afterwards GetLoadedAsset returns null.
    if (ui_detail::BoundToReceiver(m_logicViewCloseCallback)) Global::SafelyInvoke(m_logicViewCloseCallback);
    if (m_loader) {
        m_loader->Dispose();
        m_loader.reset();
    }
}

void UILogicView::RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(UILogicView, RegisterLogicViewCloseCallback, 0, callback);
    m_logicViewCloseCallback = std::move(callback);
}

void UILogicView::LoadAssetAsync(int32_t assetId, AssetLoader::LoadAssetCallback callback, engine::AssetKind assetType,
                                 std::any param) {
    HOTFIX_VOID(UILogicView, LoadAssetAsync, 0, assetId, callback, assetType, param);
    // Without a loader the request is dropped and the callback is not called.
    if (m_loader) m_loader->LoadAssetAsync(assetId, std::move(callback), assetType, std::move(param));
}

engine::Object* UILogicView::GetLoadedAsset(int32_t assetId) {
    HOTFIX_FN(UILogicView, GetLoadedAsset, 0, assetId);
    return m_loader ? m_loader->GetObject(assetId) : nullptr;
}

// Replaces the view's scene outside the preload round: the result goes to the caller's callback,
// and m_PreloadSceneFinished is left as it was. The old scene is removed only if it was really
// requested, and the new id becomes the one ReleaseAssets removes.
void UILogicView::ChangeSceneAsync(int32_t sceneId, LoadedSceneCallback callback) {
    HOTFIX_VOID(UILogicView, ChangeSceneAsync, 0, sceneId, callback);
    SceneMgr* scenes = SceneMgr::GetInstance();
    if (mRequireSceneAsset >= 1 && mSceneRequested && scenes) scenes->RemoveScene(mRequireSceneAsset);
    mRequireSceneAsset = sceneId;
    mSceneRequested = false;
    if (sceneId >= 1 && scenes) {
        mSceneRequested = true;
        scenes->LoadScene(sceneId, std::move(callback));
    } else if (ui_detail::BoundToReceiver(callback)) {
        // With no scene to load, or no SceneMgr, the caller is answered at once with an empty path
        // and true, so a sequence waiting on the callback goes on.
        Global::SafelyInvoke(callback, std::string(), true);
    }
}

// ---------------------------------------------------------------- properties

const std::string& UILogicView::dlgName() {
    HOTFIX_FN(UILogicView, get_dlgName, 0);
    return mDlgName;
}

void UILogicView::SetDlgName(const std::string& value) {
    HOTFIX_VOID(UILogicView, set_DlgName, 0, value);
    mDlgName = value;
}

int32_t UILogicView::dlgAssetId() {
    HOTFIX_FN(UILogicView, get_dlgAssetId, 0);
    return mDlgAssetId;
}

// Has to match an id queued on the loader, or OnAssetsLoaded finds no template under it.
void UILogicView::SetDlgAssetId(int32_t value) {
    HOTFIX_VOID(UILogicView, set_DlgAssetId, 0, value);
    mDlgAssetId = value;
}

UIDialog* UILogicView::uiDialog() {
    HOTFIX_FN(UILogicView, get_uiDialog, 0);
    return mUiDialog.get();
}

void UILogicView::SetUiDialog(UIDialog* value) {
    HOTFIX_VOID(UILogicView, set_UiDialog, 0, value);
    mUiDialog = engine::Ref<UIDialog>(value);
}

// This is the dialog registered on the holder's object, asked for orientation and preloads before
// loading; uiDialog is the one set through InitUIDialog, which DestroyGameObject destroys.
UIDialog* UILogicView::dialogForLogic() {
    HOTFIX_FN(UILogicView, get_dialogForLogic, 0);
    return mDialogForLogic.get();
}

void UILogicView::SetDialogForLogic(UIDialog* value) {
    HOTFIX_VOID(UILogicView, set_DialogForLogic, 0, value);
    mDialogForLogic = engine::Ref<UIDialog>(value);
}

uint32_t UILogicView::blurCamera() {
    HOTFIX_FN(UILogicView, get_blurCamera, 0);
    return mBlurCamera;
}

void UILogicView::SetBlurCamera(uint32_t value) {
    HOTFIX_VOID(UILogicView, set_BlurCamera, 0, value);
    mBlurCamera = value;
}

EViewProperty UILogicView::viewProperty() {
    HOTFIX_FN(UILogicView, get_viewProperty, 0);
    return mViewProperty;
}

void UILogicView::SetViewProperty(EViewProperty value) {
    HOTFIX_VOID(UILogicView, set_ViewProperty, 0, value);
    mViewProperty = value;
}

int32_t UILogicView::sortBase() {
    HOTFIX_FN(UILogicView, get_sortBase, 0);
    return mSortBase;
}

// Only stores the value; canvases already sorted are not refreshed.
void UILogicView::SetSortBase(int32_t value) {
    HOTFIX_VOID(UILogicView, set_SortBase, 0, value);
    mSortBase = value;
}

EViewType UILogicView::viewType() {
    HOTFIX_FN(UILogicView, get_viewType, 0);
    return mViewType;
}

void UILogicView::SetViewType(EViewType value) {
    HOTFIX_VOID(UILogicView, set_ViewType, 0, value);
    mViewType = value;
}

const tvrtemplate::UICONFIG& UILogicView::UIConfig() {
    HOTFIX_FN(UILogicView, get_UIConfig, 0);
    return mUIConfig;
}

// The next RefreshPrepareData picks its template ids from the new row, but the values
// InitDialogName copied out, such as sort base and view type, keep their old state.
void UILogicView::SetUIConfig(const tvrtemplate::UICONFIG& value) {
    HOTFIX_VOID(UILogicView, set_UIConfig, 0, value);
    mUIConfig = value;
}

EViewOrientation UILogicView::viewOrientation() {
    HOTFIX_FN(UILogicView, get_viewOrientation, 0);
    return mViewOrientation;
}

void UILogicView::SetViewOrientation(EViewOrientation value) {
    HOTFIX_VOID(UILogicView, set_ViewOrientation, 0, value);
    mViewOrientation = value;
}

// True if portrait and landscape share one template id, as found by the last RefreshPrepareData
// that had a logic dialog.
bool UILogicView::IsAssetEqual() {
    HOTFIX_FN(UILogicView, get_IsAssetEqual, 0);
    return mIsAssetEqual;
}

void UILogicView::SetIsAssetEqual(bool value) {
    HOTFIX_VOID(UILogicView, set_IsAssetEqual, 0, value);
    mIsAssetEqual = value;
}

// A snapshot taken in RefreshPrepareData, not the current orientation of the device.
ClientOrientation UILogicView::logicOrientation() {
    HOTFIX_FN(UILogicView, get_logicOrientation, 0);
    return mLogicOrientation;
}

void UILogicView::SetLogicOrientation(ClientOrientation value) {
    HOTFIX_VOID(UILogicView, set_LogicOrientation, 0, value);
    mLogicOrientation = value;
}

const std::string& UILogicView::loadingShowType() {
    HOTFIX_FN(UILogicView, get_loadingShowType, 0);
    return mLoadingShowType;
}

// Stored as given; the replacement of very short names happens only in InitDialogName.
void UILogicView::SetLoadingShowType(const std::string& value) {
    HOTFIX_VOID(UILogicView, set_LoadingShowType, 0, value);
    mLoadingShowType = value;
}

uint32_t UILogicView::viewStatus() {
    HOTFIX_FN(UILogicView, get_viewStatus, 0);
    return m_status;
}

// A value below 1 means no scene. The id stays set after ReleaseAssets, so it does not tell
// whether the scene is loaded.
int32_t UILogicView::RequireSceneAsset() {
    HOTFIX_FN(UILogicView, get_RequireSceneAsset, 0);
    return mRequireSceneAsset;
}

}  // namespace client
