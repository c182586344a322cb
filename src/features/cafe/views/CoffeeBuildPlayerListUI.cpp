/*
 * Runs the friend list dialog from request to filled cells. Init asks FriendMsgProxy for the
 * friend data; when FriendModel reports RefreshAll, FriendModelRefresh takes over the pray list
 * and has the circle list refresh its cells, which fetch their records from friendList by index. A
 * created cell object gets one CoffeeBuildPlayerListItem, found again by comparing object
 * pointers. The refresh button sends the same request but is held back by a timer. OnDestroy takes
 * off the timer, the model delegate and the wrappers before the base clean-up.
 */
#include "features/cafe/views/CoffeeBuildPlayerListUI.h"

#include <string>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildPlayerListItem.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendModel.h"
#include "features/social/FriendMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

CoffeeBuildPlayerListUI::CoffeeBuildPlayerListUI() { HOTFIX_CTOR(CoffeeBuildPlayerListUI, 0); }

ClientOrientation CoffeeBuildPlayerListUI::GetRequireOrientation() {
    HOTFIX_FN(CoffeeBuildPlayerListUI, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void CoffeeBuildPlayerListUI::Awake() {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, Awake, 0);
    UIDialog::Awake();
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    bg = GetItem("BgCollider");
    emptyText = GetItem("EmptyText");
    buttonRefresh = GetItem("buttonRefresh");
    buttonSetCard = GetItem("ButtonSetCard");
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerListUI::OnButtonClick);
    for (engine::GameObject* button : {bg.get(), buttonRefresh.get(), buttonSetCard.get()})
        if (button) RegisterButtonClick(button, click);
    engine::GameObject* listObj = GetItem("ScrollViewPrayerList");
    normalCircleList = listObj ? listObj->GetComponent<NormalCircleList>() : nullptr;
    if (normalCircleList) {
        // The init callback makes the wrapper that the refresh callback later looks up. A cell
        // without a wrapper would stay unfilled, so both are registered before any
        // RefreshListByCellCount.
        normalCircleList->RegisterInitListCellCallback(
            NormalCircleList::ListCellInitCallback::Method(this, &CoffeeBuildPlayerListUI::OnCellCreated));
        normalCircleList->RegisterCellRefresh(
            NormalCircleList::ListCellCallback::Method(this, &CoffeeBuildPlayerListUI::OnRegisterCellRefresh));
    }
    // Kept as a member so that OnDestroy can remove the timer with the same delegate it was added
    // with.
    cdTimer = DelegateUtils::VoidDelegate::Method(this, &CoffeeBuildPlayerListUI::OnCDTimerFinish);
    // Registered under the dialog's GUID, the key by which OnDestroy removes it.
    ModelManager::GetRequired<FriendModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildPlayerListUI::FriendModelRefresh));
}

void CoffeeBuildPlayerListUI::OnCellCreated(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, OnCellCreated, 0, cell);
    coffeeBuildPlayerListItemList.push_back(std::make_unique<CoffeeBuildPlayerListItem>(cell));
}

void CoffeeBuildPlayerListUI::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, Init, 0, param);
    UIDialog::Init(param);
    // True means that a refresh is allowed, not that a wait is running. The request sent on
    // opening doesn't start the wait, so the first tap on refresh goes through at once.
    isRefreshCD = true;
    SetData();
}

void CoffeeBuildPlayerListUI::SetData() {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, SetData, 0);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendRequestFriendData();
}

void CoffeeBuildPlayerListUI::FriendModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, FriendModelRefresh, 0, type, param);
    // Other model events are ignored. On RefreshAll friendList is replaced before the cells are
    // refreshed, so that count and indices belong to the same list.
    if (static_cast<FriendModelType>(type) != FriendModelType::RefreshAll) return;
    friendList = ModelManager::GetRequired<FriendModel>()->FriendListPray();
    SetFriendData();
}

void CoffeeBuildPlayerListUI::SetFriendData() {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, SetFriendData, 0);
    if (emptyText) emptyText->SetActive(friendList.empty());
    // The cell count has to match friendList, since the cells come back with indices into it. An
    // empty list gives 0 cells and shows the empty text.
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(friendList.size()), false, true);
}

void CoffeeBuildPlayerListUI::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, OnRegisterCellRefresh, 0, cell, index);
    // An index outside friendList leaves the cell as it was: with 5 friends, 0 to 4 pass while -1
    // and 5 are dropped. The sign is tested before the cast to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= friendList.size()) return;
    if (CoffeeBuildPlayerListItem* item = GetUICafeVistorListViewItem(cell, index)) item->SetData(friendList[static_cast<size_t>(index)]);
}

CoffeeBuildPlayerListItem* CoffeeBuildPlayerListUI::GetUICafeVistorListViewItem(engine::GameObject* cell, int32_t index) {
    HOTFIX_FN(CoffeeBuildPlayerListUI, GetUICafeVistorListViewItem, 0, cell, index);
    // Searches by cell object alone; index plays no part in the match, because a recycled cell
    // stands for different indices over time.
    for (const auto& item : coffeeBuildPlayerListItemList)
        if (item && cell && item->GetParent() == cell) return item.get();
    return nullptr;
}

void CoffeeBuildPlayerListUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, OnButtonClick, 0, go);
    if (!go) return;
    if (go == bg.get()) {
        model->CloseUICafePlayerList();
    } else if (go == buttonRefresh.get()) {
        // A tap during the wait only shows a hint and sends nothing. If a tap at 0 s sends the
        // request, one at 4 s gets the hint, and one after the timer has fired at 10 s sends
        // again.
        if (!isRefreshCD) {
            TextManager* texts = TextManager::GetInstance();
            BubbleTipsModel::Show(texts ? texts->GetLocalizationString(kTextRefreshWait, true) : std::string(), {});
            return;
        }
        MsgProxyManager::GetRequired<FriendMsgProxy>()->SendRequestFriendData();
        isRefreshCD = false;
        TimerManager::GetInstance()->AddTimer(kRefreshCDSeconds, cdTimer, {});
    } else if (go == buttonSetCard.get()) {
        model->ShowUICafePlayerSetUI();
    }
}

void CoffeeBuildPlayerListUI::OnCDTimerFinish() {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, OnCDTimerFinish, 0);
    isRefreshCD = true;
}

void CoffeeBuildPlayerListUI::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildPlayerListUI, OnDestroy, 0);
    // The timer delegate is bound to this object and must not outlive it. HasInstance is asked
    // first so that the manager is used only while it exists.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(cdTimer);
    ModelManager::GetRequired<FriendModel>()->RemoveDelegate(GetGUID());
    // Destory runs on the wrappers while they still exist; clear() then frees them.
    for (auto& item : coffeeBuildPlayerListItemList)
        if (item) item->Destory();
    coffeeBuildPlayerListItemList.clear();
    UIDialog::OnDestroy();
}

HOTFIX_EXPOSE(CoffeeBuildPlayerListUI, BaseProxy_Awake, BaseProxy_GetRequireOrientation, BaseProxy_Init, BaseProxy_OnDestroy,
              friendList, isRefreshCD);

}  // namespace client
