#pragma once
// What a view is before, beside and after its visible instance: the holder that the view manager
// (or the main UI layers) makes for every new view. It reads the view's UICONFIG row, asks a
// dormant instance of the view's dialog class for its orientation and preloads, loads the
// template, the preloads and at most one scene through its asset loader, and reports when all are
// in; it owns the visible dialog once the manager has made it, and destroys it and gives its
// assets back on demand. It sits on an inactive object of its own (under "logic_view_root"), so
// it never runs per-frame steps.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "config/assets/AssetLoader.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/ClientOrientation.h"

namespace client {

class UIDialog;

// A flag set; the complements clear one flag each with SetStatusAnd.
enum class EViewStatus : uint32_t {
    NONE = 0,
    IN_LOADING = 4,
    NO_LOADING = ~4u,
    REQUIRE_SHOW = 16,
    REQUIRE_CLOSE = ~16u,
    DIALOG_INITED = 32,  // the dialog's Init and LoadDialogFinish have run
    DIALOG_UNINITED = ~32u,
};

// ROOT and PANEL are full-screen.
enum class EViewType : int32_t { ROOT = 1, PANEL = 2, INDENPENDENT = 3, POPUP = 4 };
// SINGLETON: one holder per name; MUTI: a new holder at every show.
enum class EViewProperty : int32_t { SINGLETON = 0, MUTI = 1 };
// How the view manager turns the screen for the top view; other values leave it.
enum class EViewOrientation : uint32_t { Portrait = 1, PortraitOrLandscape = 2, Logic = 3 };

class UILogicView : public engine::Behaviour {
public:
    using PreloadFinishedCallback = Delegate<void(UILogicView*)>;

    // The views that always wait for a scene of their own.
    static constexpr int32_t LOBBY_SCENE_ID = 10651;
    static constexpr int32_t CAFE_MAINBAR_SCENE_ID = 283;

    UILogicView();

    // Makes the loader, the dormant dialog and reads the view's row (or "ui_default", or a
    // built-in full-screen row).
    void InitDialogName(const std::string& name, PreloadFinishedCallback callback);
    // Works out the orientation, the template and the assets to load.
    void RefreshPrepareData();
    // An id below 1 is refused with a warning; a scene replaces the required scene.
    void AddRequireAsset(int32_t assetId, engine::AssetKind assetType);
    // Starts loading the scene and the assets, once until they are in.
    void LoadRequireAssets();
    // Every asset and the scene are in; then IN_LOADING is cleared too.
    bool CheckAssetReady();
    float PreloadingProgress();
    engine::GameObject* GetLoadedUIProto();

    bool CheckStatus(EViewStatus flag);
    void SetStatus(EViewStatus flag);
    void SetStatusAnd(EViewStatus mask);
    void RequireShow();
    void RequireClose();

    // Takes the visible instance; hands it the loaded scene.
    void InitUIDialog(UIDialog* dialog);
    // Destroys the visible instance at once.
    void DestroyGameObject();
    // Gives back every loaded asset and the scene; the required set stays for a later load.
    void ReleaseAssets();
    // The close callback, then the loader goes.
    void LogicViewClose();
    void RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate callback);
    void LoadAssetAsync(int32_t assetId, AssetLoader::LoadAssetCallback callback, engine::AssetKind assetType,
                        std::any param);
    engine::Object* GetLoadedAsset(int32_t assetId);
    // Swaps the view's scene.
    void ChangeSceneAsync(int32_t sceneId, LoadedSceneCallback callback);

    // ---- properties
    const std::string& dlgName();
    void SetDlgName(const std::string& value);
    int32_t dlgAssetId();
    void SetDlgAssetId(int32_t value);
    UIDialog* uiDialog();
    void SetUiDialog(UIDialog* value);
    UIDialog* dialogForLogic();
    void SetDialogForLogic(UIDialog* value);
    uint32_t blurCamera();
    void SetBlurCamera(uint32_t value);
    EViewProperty viewProperty();
    void SetViewProperty(EViewProperty value);
    int32_t sortBase();
    void SetSortBase(int32_t value);
    EViewType viewType();
    void SetViewType(EViewType value);
    const tvrtemplate::UICONFIG& UIConfig();
    void SetUIConfig(const tvrtemplate::UICONFIG& value);
    EViewOrientation viewOrientation();
    void SetViewOrientation(EViewOrientation value);
    bool IsAssetEqual();
    void SetIsAssetEqual(bool value);
    ClientOrientation logicOrientation();
    void SetLogicOrientation(ClientOrientation value);
    const std::string& loadingShowType();
    void SetLoadingShowType(const std::string& value);
    uint32_t viewStatus();
    int32_t RequireSceneAsset();

    // The parameter of the last show; handed to GetPreloadList and Init.
    std::any externParam;

private:
    void OnAssetsLoaded(AssetLoader* loader);
    void OnPreloadSceneFinish(std::string path, bool success);
    void PreloadFinishCallback();

    uint32_t m_status = 0;
    PreloadFinishedCallback m_preloadAssetFinishCallback;
    DelegateUtils::VoidDelegate m_logicViewCloseCallback;
    int32_t mRequireSceneAsset = 0;
    bool m_PreloadSceneFinished = false;
    bool mSceneRequested = false;  // a load of the scene was asked for since the last release
    std::unique_ptr<AssetLoader> m_loader;
    std::string mDlgName;
    int32_t mDlgAssetId = 0;
    engine::Ref<UIDialog> mUiDialog;
    engine::Ref<UIDialog> mDialogForLogic;
    uint32_t mBlurCamera = 0;
    EViewProperty mViewProperty = EViewProperty::SINGLETON;
    int32_t mSortBase = 0;
    EViewType mViewType = EViewType::PANEL;
    engine::Ref<engine::GameObject> m_Proto;
    tvrtemplate::UICONFIG mUIConfig;  // a copy: the tables may be reloaded while the view lives
    EViewOrientation mViewOrientation = EViewOrientation::Portrait;
    bool mIsAssetEqual = false;
    ClientOrientation mLogicOrientation = ClientOrientation::Portrait;
    std::string mLoadingShowType;
};

}  // namespace client
