#pragma once
// "uicafe_mainbar": the cafe's root dialog over the 3D cafe. It owns the blackboard the cafe views
// share, holds the scene view and the sub-views, and releases the cafe's queued pop-up windows one
// at a time while nothing else covers the cafe. The zoom onto the activity TV hides the customers
// and the front places while it lasts.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafehall/CoffeeBuildBaseView.h"
#include "features/cafehall/CoffeeBuildCameraManager.h"
#include "features/cafehall/CoffeeBuildSceneView.h"
#include "features/cafehall/TBlackBoard.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildMainView;
class CoffeeBuildModule;
class CoffeeTopBar;
class ActivityTV3D;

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

    UICoffeeBuild();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    ClientOrientation GetRequireOrientation() override;

    TBlackBoard* GetBlackBoard();
    // None until the cafe scene is set up.
    CoffeeBuildSceneView* GetCoffeeBuildSceneView();
    void SetCoffeeBuildSceneView(std::shared_ptr<CoffeeBuildSceneView> sceneView);
    CoffeeBuildMainView* GetCoffeeBuildMainView();
    CoffeeTopBar* GetCoffeeTopBar();

    // The cafe model's notifications: 21 releases the cafe queue, 22 the global one.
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

    // Filing of the sub-views; the dialog owns them.
    void AddMenuView(std::shared_ptr<CoffeeBuildBaseView> view);
    void AddPopView(std::shared_ptr<CoffeeBuildBaseView> view);
    void SetCoffeeBuildMainView(std::shared_ptr<CoffeeBuildMainView> mainView);
    // Hides and destroys every sub-view and the bars.
    void DestoryUI();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UICoffeeBuild);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelUpClosed();
    void OnStatusClosed();
    void OnGlobalPopClosed();
    void OnPreviewChanged(bool isOn);

    bool isZoomIn = false;
    bool isPopWindow = false;
    bool isPopGlobalWindow = false;
    engine::Ref<engine::GameObject> panelContainer, hudTitle, orderHudContainer;
    engine::Ref<engine::GameObject> currentToggleButton;
    engine::Ref<CoffeeTopBar> coffeeTopBar;
    engine::Ref<ActivityTV3D> tv;
    std::vector<std::shared_ptr<CoffeeBuildBaseView>> coffeeBuildBaseMenuViewList;
    std::vector<std::shared_ptr<CoffeeBuildBaseView>> coffeeBuildBaseArrangementViewList;
    std::vector<std::shared_ptr<CoffeeBuildBaseView>> coffeeBuildBasePopViewList;
    std::shared_ptr<CoffeeBuildMainView> coffeeBuildMainView;
    std::shared_ptr<CoffeeBuildSceneView> coffeeBuildSceneView;
    std::unique_ptr<TBlackBoard> coffeeBuildBlackBoard;
    std::shared_ptr<CoffeeBuildModule> model;
    DelegateUtils::VoidDelegate mDelayNpcTimer;
    CoffeeBuildCameraChangeDelegate mCameraDelegate;
};

}  // namespace client
