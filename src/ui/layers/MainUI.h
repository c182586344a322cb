#pragma once
// The persistent main UI layers and the queue of views waiting to show. The three layers
// ("ui_loading", "uidock", "uibubbletips") are built once at the end of the launch under
// "UITutorial" and never enter the view manager's list: their stacking comes from their own
// canvases (32767 for the loading layer, so a loading element covers every view, 32757 for the
// tips, the template's own for the dock). It follows the top view's name to switch the dock, the
// SDK's floating icon, the click effect and the tips, and shows at most one queued popup per
// refresh once the top view and the game state allow it.
#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace client {

class BubbleTipsView;
class LoadingMainViewV2;
class UIDialog;
class UILogicView;

class MainUI {
public:
    // One queued view.
    struct WaitShow {
        std::string dlgName;
        std::any param;  // as a rule a std::shared_ptr<Bundle>
        // Not empty: shows only while the top view is one of these.
        std::set<std::string> requireViews;
        // Used only when requireViews is empty: shows only while the top view is none of these.
        std::set<std::string> excludeViews;
    };

    // What the layers ask of the layers above this one (the SDK's floating icon, the dock's
    // model); the game installs them at start-up. A service left unset does nothing.
    struct Services {
        std::function<void(bool)> setFloatIconVisiable;
        std::function<void(UIDialog*)> dockAddDelegateToModel;
    };

    static constexpr const char* UILOADING_MAIN = "ui_loading";
    static constexpr const char* UI_DOCK = "uidock";
    static constexpr const char* UI_BUBBLE_TIPS = "uibubbletips";
    static constexpr int32_t LAYER = 10;
    static constexpr int32_t LOADING_SORTING_ORDER = 32767;
    static constexpr int32_t BUBBLE_TIPS_SORTING_ORDER = 32757;
    static constexpr int32_t GRAY_MATERIAL_ASSET_ID = 147;

    MainUI();
    static void SetServices(Services services);

    // Finds "UITutorial", clears the top view's name, follows the view manager's top view.
    void Init();
    // Builds the layers that are missing; the completion (when bound to an object) once all
    // three are built.
    void GameLoginStateEnter(DelegateUtils::VoidDelegate callback);
    // Points the dock and the tips at the models the login state has just made.
    void RegisterUIModel();
    // Tears the layers down and empties the queue.
    void Finial();
    void TopUIViewChanged(std::string dlgName);
    // Queues a view until the screen allows it; a second level-up merges into the first.
    void PushWaitForShow(const std::string& dlgName, std::any param);
    void RemoveWaitForShow(const std::string& dlgName, std::any param);
    // While held, queued views wait whatever the top view (a view opened by name at start-up
    // stays on top of the login's pop-ups); letting go shows the next that qualifies.
    void HoldWaitShows(bool hold);
    bool IsHoldingWaitShows();
    void GameLoginStateExit();
    // Pulls the next waiting tip unless the story view is on top.
    void RefreshBubbleTips();
    void SetLoadingShowType(const std::string& type);
    const std::string& showType();
    void SetLadingView(UILogicView* view);
    // Feeds the loading layer the progress of the view set by SetLadingView.
    void Update();
    void SetProgress(float progress);
    const std::string& CurrentTopDlgName();
    void SetCurrentTopDlgName(const std::string& value);
    // Loads the shared gray material and keeps it loaded.
    void PreloadAssets();
    std::set<std::string> GetRequireUIViews(const std::string& dlgName);
    std::set<std::string> GetExcludeUIViews(const std::string& dlgName);

    // What the layers are now (for the launch and the tests).
    const std::vector<WaitShow>& GetWaits();
    UILogicView* GetLayer(const std::string& dlgName);
    LoadingMainViewV2* GetLoadingDialog();
    BubbleTipsView* GetBubbleView();
    UIDialog* GetDockDialog();

private:
    UILogicView* _CreateViewLogic(const std::string& dlgName, std::any param);
    void _PreloadAssetFinished(UILogicView* view);
    UIDialog* _RegisterDialog(engine::GameObject* go);
    void _CloseAndRelease(UILogicView* view);
    void _RefreshWaitShows();
    // Step 6 of a layer's completion, also taken by the layers that failed.
    void _CheckFinished();

    engine::Ref<engine::Transform> m_TransformRoot;
    engine::Ref<UILogicView> m_Loading;
    engine::Ref<LoadingMainViewV2> m_Dialog;
    engine::Ref<UILogicView> m_Dock;
    engine::Ref<UILogicView> m_BubbleTips;
    engine::Ref<BubbleTipsView> m_BubbleView;
    int32_t m_count = 0;
    DelegateUtils::VoidDelegate m_finished;
    std::string mCurrentTopDlgName;
    std::vector<WaitShow> m_Waits;
    bool mHoldWaitShows = false;
    std::string mShowType;
    engine::Ref<UILogicView> m_Require;
    // The view manager that owns this object may go before a layer's load completes.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);

    static inline Services sServices;
};

}  // namespace client
