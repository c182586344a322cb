/*
 * Fills the friend leaderboard from the friend model. Showing the tab runs SetData, which draws
 * the friends already known or, if there are none, requests them; the answer comes back through
 * the model's delegate to FriendModelRefresh. Both paths end in SetFriendData, which sets the
 * empty text and gives the list its cell count. The list then calls back for each cell, and the
 * row is taken from friendList, so that member has to be up to date before the refresh.
 */
#include "features/cafe/views/UICafeVistorLeaderboardView.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/UICafeVistorLeaderboardViewItem.h"
#include "features/cafe/views/UICafeVistorUI.h"
#include "features/social/FriendModel.h"
#include "features/social/FriendMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

// The list and the friend model keep callbacks that may run after this view is gone. They capture
// a weak pointer to mAlive instead of this, and check both that the box still exists and that the
// pointer inside it is not null.
UICafeVistorLeaderboardView::UICafeVistorLeaderboardView(engine::GameObject* root, UICafeVistorUI* dialog)
    : GameActor(root), uICafeVistor(dialog), model(ModelManager::GetRequired<CoffeeBuildModule>()),
      friendModel(ModelManager::GetRequired<FriendModel>()), mAlive(std::make_shared<UICafeVistorLeaderboardView*>(this)) {
    normalCircleList = root ? root->GetComponent<NormalCircleList>() : nullptr;
    std::weak_ptr<UICafeVistorLeaderboardView*> alive = mAlive;
    if (normalCircleList) {
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitCell(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRegisterCellRefresh(cell, index);
        }));
    }
    // The GUID is the key under which Destory removes this delegate again.
    friendModel->AddDelegate(GetGUID(), [alive](const std::any& type, const std::any& param) {
        // The pointer form of any_cast gives null when the type is not held as an int32_t, so such
        // an event is dropped instead of throwing.
        const auto* t = std::any_cast<int32_t>(&type);
        if (auto p = alive.lock(); p && *p && t) (*p)->FriendModelRefresh(*t, param);
    });
    HOTFIX_CTOR(UICafeVistorLeaderboardView, 0, root, dialog);
}

// Clearing the pointer covers a callback that has already locked the box: the box then outlives
// the view, but what it points to reads as null.
UICafeVistorLeaderboardView::~UICafeVistorLeaderboardView() { *mAlive = nullptr; }

void UICafeVistorLeaderboardView::OnInitCell(engine::GameObject* cell) {
    HOTFIX_VOID(UICafeVistorLeaderboardView, OnInitCell, 0, cell);
    if (!cell || GetUICafeVistorLeaderboardViewItem(cell, 0)) return;
    uICafeVisotrLeaderboardViewItem.push_back(std::make_unique<UICafeVistorLeaderboardViewItem>(cell));
}

void UICafeVistorLeaderboardView::SetData() {
    HOTFIX_VOID(UICafeVistorLeaderboardView, SetData, 0);
    // Keeps its own vector, so the rows behind the list's indices change only when the view
    // refills; the friend objects themselves are shared with the model.
    friendList = friendModel->FriendListCafe();
    if (!friendList.empty()) {
        SetFriendData();
        return;
    }
    // The friend model answers with RefreshAll.
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendRequestFriendData();
}

void UICafeVistorLeaderboardView::FriendModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(UICafeVistorLeaderboardView, FriendModelRefresh, 0, type, param);
    // Other friend events are ignored; they do not redraw the list.
    if (type != static_cast<int32_t>(FriendModelType::RefreshAll)) return;
    friendList = friendModel->FriendListCafe();
    // Calls SetFriendData and not SetData: if the answer holds no friends, SetData would send the
    // request again, and each empty answer would cause another.
    SetFriendData();
}

void UICafeVistorLeaderboardView::SetFriendData() {
    HOTFIX_VOID(UICafeVistorLeaderboardView, SetFriendData, 0);
    if (engine::GameObject* empty = uICafeVistor ? uICafeVistor->GetEmptyText() : nullptr) empty->SetActive(friendList.empty());
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(friendList.size()), false, true);
}

void UICafeVistorLeaderboardView::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(UICafeVistorLeaderboardView, OnRegisterCellRefresh, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= friendList.size()) return;
    // Ranks count from 1, so index 0 is shown as rank 1. The rank is simply the place in
    // friendList; nothing is sorted here.
    if (UICafeVistorLeaderboardViewItem* item = GetUICafeVistorLeaderboardViewItem(cell, index))
        item->SetData(friendList[static_cast<size_t>(index)], index + 1);
}

UICafeVistorLeaderboardViewItem* UICafeVistorLeaderboardView::GetUICafeVistorLeaderboardViewItem(engine::GameObject* cell,
                                                                                                 int32_t index) {
    HOTFIX_FN(UICafeVistorLeaderboardView, GetUICafeVistorLeaderboardViewItem, 0, cell, index);
    for (const auto& item : uICafeVisotrLeaderboardViewItem)
        if (item && cell && item->GetParent() == cell) return item.get();
    return nullptr;
}

void UICafeVistorLeaderboardView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(UICafeVistorLeaderboardView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    // Refills on each showing, while hiding leaves the list as it is.
    if (isActive) SetData();
}

void UICafeVistorLeaderboardView::Destory() {
    HOTFIX_VOID(UICafeVistorLeaderboardView, Destory, 0);
    // The delegate goes first, so that friend data arriving later cannot refill a view whose items
    // are gone. The items get their own Destory before the vector is cleared, because that is
    // where they unhook their visit buttons.
    friendModel->RemoveDelegate(GetGUID());
    for (const auto& item : uICafeVisotrLeaderboardViewItem)
        if (item) item->Destory();
    uICafeVisotrLeaderboardViewItem.clear();
    GameActor::Destory();
}

// The reference is to the member itself, so its content changes with the next refill.
const std::vector<std::shared_ptr<tvrprotocol::PBFriend>>& UICafeVistorLeaderboardView::GetFriends() {
    HOTFIX_FN(UICafeVistorLeaderboardView, GetFriends, 0);
    return friendList;
}

HOTFIX_EXPOSE(UICafeVistorLeaderboardView, BaseProxy_OnSelfVisible, BaseProxy_Destory, normalCircleList, model, friendModel);

}  // namespace client
