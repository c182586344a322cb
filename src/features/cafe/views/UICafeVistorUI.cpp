/*
 * Runs the visitor dialog and its two tabs. Awake finds the child objects, hooks the buttons and
 * toggles and creates both tab views; Init then simulates a tap on the first toggle, so the
 * opening tab takes the same path as a user's choice. That path leads to OnToggleButtonClick,
 * which shows one view and hides the other, and a view fills itself when it becomes visible. Both
 * views write to the one empty text, which they fetch through GetEmptyText. OnDestroy takes the
 * parts down before the base dialog.
 */
#include "features/cafe/views/UICafeVistorUI.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/UICafeVistorLeaderboardView.h"
#include "features/cafe/views/UICafeVistorListView.h"
#include "features/cafe/views/VisitAmountNodeItem.h"
#include "features/player/UserDataModel.h"

namespace client {

UICafeVistorUI::UICafeVistorUI() { HOTFIX_CTOR(UICafeVistorUI, 0); }

// Defined here, where the view types are complete, as their unique_ptr members need.
UICafeVistorUI::~UICafeVistorUI() = default;

// Follows the orientation held by the user data model instead of fixing one for this dialog.
ClientOrientation UICafeVistorUI::GetRequireOrientation() {
    HOTFIX_FN(UICafeVistorUI, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void UICafeVistorUI::Awake() {
    HOTFIX_VOID(UICafeVistorUI, Awake, 0);
    UIDialog::Awake();
    visitAmountNode = GetItem("VisitAmountNode");
    visitAmountNodeItem = std::make_unique<VisitAmountNodeItem>(visitAmountNode.get(), this);
    imageMask = GetItem("image_mask");
    bg = GetItem("BgCollider");
    buttonBack = GetItem("ButtonBack");
    // Mask, background and back button share one handler, and each of them closes the dialog.
    for (const auto* go : {&imageMask, &bg, &buttonBack})
        if (*go) RegisterButtonClick(go->get(), DelegateUtils::GameObjectDelegate::Method(this, &UICafeVistorUI::OnButtonClick));
    toggle_0 = GetItem("Toggle_0");
    toggle_1 = GetItem("Toggle_1");
    for (const auto* go : {&toggle_0, &toggle_1})
        if (*go)
            Global::RegisterToggleValueChanged(go->get(),
                                               DelegateUtils::ObjboolDelegate::Method(this, &UICafeVistorUI::OnToggleButtonClick));
    emptyText = GetItem("EmptyText");
    scrollViewLeaderboard = GetItem("ScrollViewLeaderboard");
    // The views take this dialog as a plain pointer, so they must not outlive it; OnDestroy frees
    // them.
    uICafeVistorLeaderboardView = std::make_unique<UICafeVistorLeaderboardView>(scrollViewLeaderboard.get(), this);
    scrollViewVisitorList = GetItem("ScrollViewVisitorList");
    uICafeVistorListView = std::make_unique<UICafeVistorListView>(scrollViewVisitorList.get(), this);
}

void UICafeVistorUI::Init(std::any param) {
    HOTFIX_VOID(UICafeVistorUI, Init, 0, param);
    // The base takes the parameter over; this dialog itself does not read it.
    UIDialog::Init(std::move(param));
    SetData();
}

void UICafeVistorUI::SetData() {
    HOTFIX_VOID(UICafeVistorUI, SetData, 0);
    // Without the first toggle no tab is chosen here, so neither view is filled until the user
    // picks one.
    if (!toggle_0) return;
    // Exactly as a tap on the visitor tab.
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute(toggle_0.get(), data, &engine::IPointerClickHandler::OnPointerClick);
}

void UICafeVistorUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICafeVistorUI, OnButtonClick, 0, go);
    if (!go) return;
    ModelManager::GetRequired<CoffeeBuildModule>()->CloseUICafeVistorUI();
}

void UICafeVistorUI::OnToggleButtonClick(engine::GameObject* toggle, bool isOn) {
    HOTFIX_VOID(UICafeVistorUI, OnToggleButtonClick, 0, toggle, isOn);
    // A toggle also reports being switched off. Only the one switched on decides the tab; acting
    // on both events would let the tab being left show itself again.
    if (!isOn || !toggle) return;
    if (toggle == toggle_1.get()) {
        if (uICafeVistorLeaderboardView) uICafeVistorLeaderboardView->SetActive(true);
        if (uICafeVistorListView) uICafeVistorListView->SetActive(false);
    } else if (toggle == toggle_0.get()) {
        if (uICafeVistorLeaderboardView) uICafeVistorLeaderboardView->SetActive(false);
        if (uICafeVistorListView) uICafeVistorListView->SetActive(true);
    }
}

// Shared by both tabs: each sets it from its own list when it refills. May be null if the dialog
// has no such child.
engine::GameObject* UICafeVistorUI::GetEmptyText() {
    HOTFIX_FN(UICafeVistorUI, GetEmptyText, 0);
    return emptyText.get();
}

void UICafeVistorUI::OnDestroy() {
    HOTFIX_VOID(UICafeVistorUI, OnDestroy, 0);
    // Destory comes before reset for each part, because it does the unhooking: the leaderboard
    // removes its friend model delegate there, and both views release their items' buttons. The
    // base call stays last, so the dialog's objects are still in place while the parts let go of
    // them.
    if (uICafeVistorLeaderboardView) uICafeVistorLeaderboardView->Destory();
    uICafeVistorLeaderboardView.reset();
    if (uICafeVistorListView) uICafeVistorListView->Destory();
    uICafeVistorListView.reset();
    if (visitAmountNodeItem) visitAmountNodeItem->Destory();
    visitAmountNodeItem.reset();
    UIDialog::OnDestroy();
}

// The dialog keeps ownership. The pointer is null before Awake and again after OnDestroy, so
// callers should not store it.
UICafeVistorListView* UICafeVistorUI::GetVisitorListView() {
    HOTFIX_FN(UICafeVistorUI, GetVisitorListView, 0);
    return uICafeVistorListView.get();
}

UICafeVistorLeaderboardView* UICafeVistorUI::GetLeaderboardView() {
    HOTFIX_FN(UICafeVistorUI, GetLeaderboardView, 0);
    return uICafeVistorLeaderboardView.get();
}

VisitAmountNodeItem* UICafeVistorUI::GetVisitAmountNodeItem() {
    HOTFIX_FN(UICafeVistorUI, GetVisitAmountNodeItem, 0);
    return visitAmountNodeItem.get();
}

HOTFIX_EXPOSE(UICafeVistorUI, BaseProxy_Awake, BaseProxy_GetRequireOrientation, BaseProxy_Init, BaseProxy_OnDestroy);

}  // namespace client
