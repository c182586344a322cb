#pragma once
// "uicafe_mainbar": the cafe's root dialog over the 3D cafe. It owns the blackboard the cafe views
// share, holds the scene view and the sub-views, and releases the cafe's queued pop-up windows one
// at a time while nothing else covers the cafe. The zoom onto the activity TV hides the customers
// and the front places while it lasts.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/TBlackBoard.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildMainView;
class CoffeeBuildVisitMainView;
class CoffeeBuildModule;
class CoffeeTopBar;
class ActivityTV3D;
class PopularNodeItem;
class CafeOrderNodeItem;
class UILogicView;

class UICoffeeBuild : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicafe_mainbar";
    static constexpr const char* HudTitle = "HudTitle";
    static constexpr const char* OrderHudContainer = "OrderHudContainer";
    static constexpr const char* PanelContainer = "PanelContainer";
    static constexpr const char* TopBarCurrency = "TopBarCurrency";
    // The places in front of the TV, hidden while the camera is zoomed onto it.
    static constexpr uint32_t kTvPlaces[] = {1, 2, 3, 38};
    static constexpr const char* cameraPath = "SceneRoot/camer/center_Camera";
    static constexpr const char* cameraPathL = "SceneRoot/camer/center_Camera_l";
    static constexpr const char* camMoveAnimName = "Cafe_Animation_Tv";
    static constexpr const char* camMoveAnimNameL = "CafeTV_Landscape_Animation";
    static constexpr const char* UIMoveAnimName = "CafeTV_UIAnimation";
    static constexpr const char* UIMoveAnimNameLandscape = "Cafe_Animation_Landscape";

    UICoffeeBuild();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    ClientOrientation GetRequireOrientation() override;
    // Builds the scene view over the cafe scene, then the sub-views of the server orientation.
    void Init(std::any param) override;
    // Gives the scene "cafe" a single root "SceneRoot" and builds the scene view over it.
    void InitSceneView();
    // Destroys the sub-views and builds those of the orientation: the main bar, the menu and pop
    // views in the own cafe, only the visit bar in another player's.
    void InitWithClientOrientation(ClientOrientation orientation);
    // index: 1 portrait, 2 landscape, into the view-id arrays.
    void InitMainViewList(int32_t index);
    void InitViewList(int32_t index);
    void InitVisitMainViewList(int32_t index);
    // The UICONFIG keys of the sell menu, its dish picker and the dish tree.
    static constexpr const char* kSellViewKey = "UICafe_Menu";
    static constexpr const char* kInventoryViewKey = "UICafe_Inventory";
    static constexpr const char* kDishTreeViewKey = "UICafe_DishTree";
    static constexpr const char* kEquipmentViewKey = "UICafe_Equipment";
    // The view id and assets of one of them; zeros, silently, where the package has no row.
    static CoffeeBuildConfig::ViewId KitchenViewId(const std::string& key);

    TBlackBoard* GetBlackBoard();
    // None until the cafe scene is set up.
    CoffeeBuildSceneView* GetCoffeeBuildSceneView();
    void SetCoffeeBuildSceneView(std::shared_ptr<CoffeeBuildSceneView> sceneView);
    CoffeeBuildMainView* GetCoffeeBuildMainView();
    CoffeeBuildVisitMainView* GetCoffeeBuildVisitMainView();
    const std::vector<std::shared_ptr<CoffeeBuildBaseView>>& GetMenuViews();
    const std::vector<std::shared_ptr<CoffeeBuildBaseView>>& GetPopViews();
    CoffeeTopBar* GetCoffeeTopBar();
    // The first view of that class in the menu list, then the arrangement list, then the pop list.
    template <class T>
    T* GetCoffeeBuildViewByType() {
        HOTFIX_FN(UICoffeeBuild, GetCoffeeBuildViewByType, 0);
        for (const auto* list : {&coffeeBuildBaseMenuViewList, &coffeeBuildBaseArrangementViewList, &coffeeBuildBasePopViewList})
            for (const auto& view : *list)
                if (auto* found = dynamic_cast<T*>(view.get())) return found;
        return nullptr;
    }

    // Shows the menu views of the id of the first menu view of exactly that class (a subclass does
    // not count); nothing for a class not in the menu list or an id below 1.
    void OpenMenuView(const std::type_info& viewType);
    template <class T>
    void OpenMenuView() {
        HOTFIX_VOID(UICoffeeBuild, OpenMenuView, 1);
        OpenMenuView(typeid(T));
    }

    engine::GameObject* GetHudTitle();
    engine::GameObject* GetOrderHudContainer();
    engine::GameObject* GetCoffeeBuildItem(const std::string& name);
    // These forward to the main bar; none while visiting (no main bar).
    PopularNodeItem* GetPopularNode();
    CafeOrderNodeItem* GetCafeOrderNodeItem();
    engine::GameObject* GetMainIncomeNode();
    engine::GameObject* GetButtonQuit();
    engine::GameObject* GetNormalNode();
    engine::GameObject* GetArrangementNode();
    engine::GameObject* GetMainEntryHide();
    engine::GameObject* GetMainTogglePreview();
    engine::GameObject* GetButtonContainer();
    engine::GameObject* GetToggleGroupArrangement();
    engine::GameObject* GetToggleGroupMenu();
    engine::GameObject* GetTitleBg();
    std::string GetUICoffeeBuildGuid();

    // The cafe model's notifications: 13 a paying customer's pop-up, 21 releases the cafe queue,
    // 22 the global one, 39 rebuilds the views for the new orientation.
    void OnModelDataUpdate(int32_t type, std::any payload);
    bool IsCanPopWindow();
    void CheckPopQueue();
    void CheckGlobalPopQueue();
    void SetAllMenuToggleOff();
    void OnMainClickButtonCallBack(int32_t viewId, std::any toggle);
    void OnToggleArrangementValueChanged(engine::GameObject* go, bool isOn);
    void OnCameraChangeCallBack(CameraChangeType type, std::any arg);
    void OnLogicViewClose();
    // The TV's click object "ZW_tv" of the cafe scene and its component under "button_activity".
    void InitTV();
    void OnClickBtnActivity(engine::GameObject* go);
    void OnCameraZoomIn(bool zoomIn);
    void DelayShowHideNpc();
    // The main bar slides away while the camera is on the TV and comes back after.
    void PlayMainBarZoomAnimation(bool zoomIn);

    // Filing of the sub-views; the dialog owns them.
    void AddMenuView(std::shared_ptr<CoffeeBuildBaseView> view);
    void AddPopView(std::shared_ptr<CoffeeBuildBaseView> view);
    void SetCoffeeBuildMainView(std::shared_ptr<CoffeeBuildMainView> mainView);
    // Hides and destroys every sub-view and the bars.
    void DestoryUI();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_LateUpdate() { UIDialog::LateUpdate(); }
    HOTFIX_EXPOSED(UICoffeeBuild);
    static constexpr const char* kTvBannerView = "UITvBanner";

protected:
    void Awake() override;
    void OnDestroy() override;
    // A queued window closed without its callback frees its queue here; then the scene's step.
    void LateUpdate() override;

private:
    void OnLevelUpClosed();
    void OnStatusClosed();
    void OnGlobalPopClosed();
    void OnPreviewChanged(bool isOn);
    // Loads the template of one sub-view; the loaded step places it under the panel container.
    void LoadSubView(const std::array<int32_t, 3>& id, int32_t index);
    void OnSubViewLoaded(int32_t askedAssetId, int32_t viewId, int32_t index, int32_t assetId, engine::Object* asset);
    engine::GameObject* PlaceSubView(engine::Object* asset, int32_t viewId);

    bool isZoomIn = false;
    bool isPopWindow = false;
    bool isPopGlobalWindow = false;
    // The view logic of the window each queue shows, watched for a close that skips the callback.
    engine::Ref<UILogicView> mPopWindowView, mPopGlobalWindowView;
    engine::Ref<engine::GameObject> panelContainer, hudTitle, orderHudContainer;
    engine::Ref<engine::GameObject> currentToggleButton;
    engine::Ref<CoffeeTopBar> coffeeTopBar;
    engine::Ref<ActivityTV3D> tv;
    std::vector<std::shared_ptr<CoffeeBuildBaseView>> coffeeBuildBaseMenuViewList;
    std::vector<std::shared_ptr<CoffeeBuildBaseView>> coffeeBuildBaseArrangementViewList;
    std::vector<std::shared_ptr<CoffeeBuildBaseView>> coffeeBuildBasePopViewList;
    std::shared_ptr<CoffeeBuildMainView> coffeeBuildMainView;
    std::shared_ptr<CoffeeBuildVisitMainView> coffeeBuildVisitMainView;
    std::shared_ptr<CoffeeBuildSceneView> coffeeBuildSceneView;
    std::unique_ptr<TBlackBoard> coffeeBuildBlackBoard;
    std::shared_ptr<CoffeeBuildModule> model;
    DelegateUtils::VoidDelegate mDelayNpcTimer;
    CoffeeBuildCameraChangeDelegate mCameraDelegate;
    // The root this dialog made for the cafe scene; it goes with the dialog.
    engine::Ref<engine::GameObject> mMadeSceneRoot;
};

}  // namespace client
