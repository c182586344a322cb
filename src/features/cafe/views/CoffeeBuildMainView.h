#pragma once
// The main bar of the player's own cafe: leave, fly back from a second lens, arrange, the ornament
// shop, the screen orientation, visitors and prayers; its menu and arrangement toggles are reported
// to the root dialog through the two callbacks the dialog binds. While it lives it asks the server
// for the business status at Init and every 5 seconds.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include <string>
#include <vector>

#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/ui/ToggleGroup.h"
#include "features/cafe/views/CafeOrderNodeItem.h"
#include "features/cafe/views/CardNodeItem.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/MainIncomeNodeItem.h"
#include "features/cafe/views/PopularNodeItem.h"
#include "ui/widgets/GameActor.h"

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;
class FGuestModel;

class CoffeeBuildMainView : public CoffeeBuildBaseView {
public:
    static constexpr const char* MainEntryHide = "MainEntryHide";
    static constexpr const char* TitleBg = "MainTitleBg";
    static constexpr const char* TitleText = "MainTitleText";
    static constexpr const char* ButtonContainer = "ButtonContainer";
    static constexpr const char* ButtonQuit = "ButtonQuit";
    static constexpr const char* ButtonBack = "ButtonBack";
    static constexpr const char* CameraBack = "CameraBack";
    static constexpr const char* Button_Arrange = "Button_Arrange";
    static constexpr const char* Button_Store = "Button_Store";
    static constexpr const char* ButtonLandscape = "ButtonLandscape";
    static constexpr const char* ButtonLandscapeText = "Text";
    static constexpr const char* ButtonVisitor = "ButtonVisitor";
    static constexpr const char* ButtonPrayer = "Button_Prayer";
    static constexpr const char* ToggleGroupMenu = "ToggleGroupMenu_Button";
    static constexpr const char* Toggle_Manage = "Toggle_Manage";
    static constexpr const char* Toggle_Recipe = "Toggle_Recipe";
    static constexpr const char* Toggle_Ornament = "Toggle_Ornament";
    static constexpr const char* Toggle_Equipment = "Toggle_Equipment";
    static constexpr const char* ToggleGroupArrangement = "ToggleGroupArrangement";
    static constexpr const char* Toggle_FloorPlan = "Toggle_FloorPlan";
    static constexpr const char* Toggle_Preview = "Toggle_Preview";
    static constexpr const char* MainIncomeNode = "MainIncomeNode";
    static constexpr const char* PopularNode = "MainPopularNode";
    static constexpr const char* CafeOrderNode = "CafeOrderNode";
    static constexpr const char* SpecialOrderNode = "SpecialOrderNode";
    static constexpr const char* CardNode = "CardNode";
    static constexpr const char* VisitAmountNode = "VisitAmountNode";
    static constexpr const char* Normal = "normal";
    static constexpr const char* Arrangement = "Arrangement";
    static constexpr float kStatusSeconds = 5.0f;

    // The special-order entry on "SpecialOrderNode": the first open special order of the familiar
    // guests, else their first ready story, else hidden.
    class SpecialOrderEntry : public GameActor {
    public:
        explicit SpecialOrderEntry(engine::GameObject* node);
        void Refresh();
        void OnDataRefresh(int32_t type, std::any param);
        void OpenListView(engine::GameObject* go);
        void Destory() override;

    private:
        engine::Ref<engine::GameObject> _icon;
        engine::Ref<engine::GameObject> _name;
        std::shared_ptr<FGuestModel> _model;
    };

    CoffeeBuildMainView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t viewID);
    void InitAsset();
    void Init();
    void SetTitleText(uint32_t textId);
    void SetCurrentGold(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>& status);
    void UpdateButtonLandScapeText();
    void StartListerCustomerUpdate();
    void StopListerCustomerUpdate();
    void StartTimerReqCafeBusinessStatus();
    void OnButtonClick(engine::GameObject* go);
    void OnToggleMenuButtonClikc(engine::GameObject* go);
    void OnToggleArrangementValueChanged(engine::GameObject* go, bool isOn);
    void OnModelDataUpdate(int32_t type, std::any param);
    void OnUserDataUpdate(int32_t type, std::any param);
    void OnCameraChangeCallBack(CameraChangeType type, std::any arg);
    void SetAllArrangementToggleOff();
    // The orientation switch asks the server through the global pushes' proxy, which lies above
    // the cafe (GlobalMsgProxy::SendPBScreenOrientationREQ; a ClientOrientation value).
    using ScreenOrientationHook = Hook<void(int32_t orientation)>;
    static inline ScreenOrientationHook sScreenOrientationHook{"CoffeeBuildMainView:SendPBScreenOrientationREQ"};
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildMainView);

    engine::GameObject* GetCameraBack();
    engine::GameObject* GetButtonArrange();
    engine::GameObject* GetPopularNode();
    PopularNodeItem* GetPopularNodeItem();
    CafeOrderNodeItem* GetCafeOrderNodeItem();
    MainIncomeNodeItem* GetMainIncomeNodeItem();
    engine::GameObject* GetMainIncomeNode();
    engine::GameObject* GetButtonQuit();
    engine::GameObject* GetButtonContainer();
    engine::GameObject* GetMainEntryHide();
    engine::GameObject* GetTogglePreview();
    engine::GameObject* GetToggleGroupMenu();
    engine::GameObject* GetTitleBg();
    engine::GameObject* GetNormalNode();
    engine::GameObject* GetArrangementNode();
    engine::GameObject* GetToggleGroupArrangement();

    // Bound by the root dialog: open a menu view (view id, the control), and an arrangement
    // toggle's report.
    DelegateUtils::IntObjDelegate OnClickButtonCallBack;
    DelegateUtils::ObjboolDelegate OnClickToggleButtonCallBack;
    DelegateUtils::VoidDelegate OnClickButtonBack;

private:
    engine::GameObject* Find(const char* name);
    engine::GameObject* Find(engine::GameObject* under, const char* name);

    engine::Ref<engine::GameObject> mainEntryHide, titleBg, titleText, buttonContainer;
    engine::Ref<engine::GameObject> buttonQuit, cameraBack, buttonArrange, buttonStore, buttonLandscape,
        buttonLandscapeText, buttonVisitor, buttonPrayer;
    engine::Ref<engine::GameObject> toggleGroupMenu, toggle_Manage, toggle_Recipe, toggle_Ornament, toggle_Equipment;
    engine::Ref<engine::ToggleGroup> toggleGroupArrangement;
    engine::Ref<engine::GameObject> togglePreview;
    std::vector<engine::Ref<engine::GameObject>> toggleArrangementList;
    engine::Ref<engine::GameObject> mainIncomeNode, popularNode, cafeOrderNode, cardNode, normal, arrangement;
    std::unique_ptr<MainIncomeNodeItem> mainIncomeNodeItem;
    std::unique_ptr<PopularNodeItem> popularNodeItem;
    std::unique_ptr<CafeOrderNodeItem> cafeOrderNodeIte;
    std::unique_ptr<CardNodeItem> cardNodeItem;
    std::unique_ptr<SpecialOrderEntry> _specialOrder;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CoffeeBuildModule> model;
    // Read by the timer and camera callbacks, which may come after the bar is gone; each
    // callback is made once so that the same copy is added and removed.
    std::shared_ptr<CoffeeBuildMainView*> mSelf;
    CoffeeBuildCameraChangeDelegate mCameraDelegate;
    DelegateUtils::VoidDelegate mStatusTimer;
};

}  // namespace client
