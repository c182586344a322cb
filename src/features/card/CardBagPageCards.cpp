/*
 * Runs the bag's card page in two modes, browsing and choosing cards to destroy, over one list of
 * item records. RefreshList rebuilds that list through the page's filter, and the list widgets
 * then ask for cells by index into it. The chosen cards live in CardFosterModel; destroying sends
 * their sids, and the page redraws when DestroySuccess comes back. Changes in three models arrive
 * through delegates registered between OnBagViewEnable and OnBagViewDisable, and a mode switch
 * also depends on them for its redraw.
 */
#include "features/card/CardBagView.h"

#include <charconv>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardCycleList.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFosterViewParts.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFragmentCell.h"
#include "features/card/CardFragmentData.h"
#include "features/card/CardFragmentModel.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kBagPageOkLabel = 49;
// Delegates deliver event types as int32_t, so the enum values are converted once here for
// comparison.
constexpr int32_t kBagPageCardLocked = static_cast<int32_t>(UserDataModelType::UpdateCardLock);
constexpr int32_t kBagPageCardUnlocked = static_cast<int32_t>(UserDataModelType::UpdateCardUnLock);

}  // namespace

// ------------------------------------------------------------------ the card page

CardBagView::CardBagPageCards::CardBagPageCards(CardBagView* view, engine::GameObject* pageRoot)
    : CardBagPage(view, pageRoot, CardBagPageType::Card) {}

// The mode is held both here and in the filter. Change it through this method, or the list would
// be filtered for one mode and drawn for the other.
void CardBagView::CardBagPageCards::SetRefreshType(CardItemGORefreshType type) {
    mRefreshType = type;
    if (myFilter) myFilter->SetCardBagRefreshType(type);
}

// The three delegates capture a bare this and are stored under the page's guid. OnBagViewDisable
// removes them by the same guid, so a delegate added here to another model needs a matching
// removal there, or it could call into a destroyed page.
void CardBagView::CardBagPageCards::OnBagViewEnable() {
    const std::string guid = GetGUID();
    ModelManager::GetRequired<CardFosterModel>()->AddDelegate(guid, [this](const std::any& ty, const std::any& p) { CardFosterRefresh(cardview::EventOf(ty), p); });
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(guid, [this](const std::any& ty, const std::any&) { CardNotifyRefresh(cardview::EventOf(ty)); });
    bagModel->AddDelegate(guid, [this](const std::any& ty, const std::any& p) { CardBagRefresh(cardview::EventOf(ty), p); });
}

void CardBagView::CardBagPageCards::OnBagViewDisable() {
    const std::string guid = GetGUID();
    ModelManager::GetRequired<CardFosterModel>()->RemoveDelegate(guid);
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(guid);
    bagModel->RemoveDelegate(guid);
}

void CardBagView::CardBagPageCards::OnInit() {
    // TopPart and SectionToggle belong to the whole view, not to this page's root. They are kept
    // here because destroy mode hides them.
    engine::GameObject* viewRoot = bagView->gameObject();
    if (engine::Transform* top = viewRoot->transform()->Find("TopPart")) mTopPart = top->gameObject();
    if (engine::Transform* section = viewRoot->transform()->Find("SectionToggle")) mSectionToggle = section->gameObject();
    engine::GameObject* grid = GetItem(root, "ScrollView");
    mList = grid ? grid->GetComponent<NormalCircleList>() : nullptr;
    if (!grid)
        Log::LogError("@@@CardBagView err: Can not find cirle list node");
    else if (!mList)
        Log::LogError("@@@CardBagView err: Can not find circle list");
    if (mList) {
        // The cell callbacks are registered before the RefreshAll at the end of this method,
        // because filling a list makes it ask for its cells.
        mList->RegisterCellRefresh(NormalCircleList::ListCellCallback([this](engine::GameObject* cell, int32_t index) {
            OnCircleListCellCallback(cell, index);
        }));
        mList->RegisterScrollRectonValueChangedcellRefreshCallback(NormalCircleList::ScrollRectonValueChangedcellRefresh([](engine::Vector2, bool) {}));
    }
    engine::GameObject* big = GetItem(root, "ScrollView_Big");
    mBigList = big ? big->GetComponent<CardCycleList>() : nullptr;
    if (mBigList) {
        mBigList->RegisterCellRefresh(CardCycleList::ListCellCallback([this](engine::GameObject* cell, int32_t index) {
            OnBigCardCycleListCellCallback(cell, index);
        }));
        mBigList->RegisterSiblingIndexMaxCallback(CardCycleList::SiblingIndexMaxCallback([this](int32_t index) { OnBigCardCycleListMaxCallback(index); }));
    }
    using Handler = void (CardBagPageCards::*)(engine::GameObject*);
    // A missing button is skipped. The stored delegate captures this and the member pointer by
    // value, so it stays valid after this local lambda has gone.
    auto click = [this](const char* name, Handler handler) {
        if (engine::GameObject* go = GetItem(root, name))
            RegisterButtonClick(go, DelegateUtils::GameObjectDelegate([this, handler](engine::GameObject* g) { (this->*handler)(g); }), true);
    };
    click("ButtonCrash", &CardBagPageCards::OnClickBtnCrash);
    click("ButtonDestroy", &CardBagPageCards::OnClickBtnDestroy);
    click("ButtonDestroyBack", &CardBagPageCards::OnClickBtnDestroyBack);
    click("ButtonFilter", &CardBagPageCards::OnClickBtnFilter);
    click("ButtonBagType", &CardBagPageCards::OnClickBtnBagType);
    // Shares a handler with ButtonBagType: both flip the list style, and RefreshList shows at most
    // one of them at a time.
    click("ButtonBagTypeIcon", &CardBagPageCards::OnClickBtnBagType);
    // Must come before RefreshAll, which reads the mode to decide which nodes and which list to
    // show.
    SetRefreshType(CardItemGORefreshType::type_bagCard);
    RefreshAll();
}

void CardBagView::CardBagPageCards::OnShow() { RefreshAll(); }

// Closes a filter dialog still open over the page, so that it does not outlive the page it
// filters.
void CardBagView::CardBagPageCards::OnHide() { bagModel->InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::ClosePage)); }

// The order matters: the choice is emptied first, so that the destroy count and the cells drawn
// afterwards show no chosen cards.
void CardBagView::CardBagPageCards::RefreshAll() {
    RefreshData();
    RefreshNode();
    RefreshList();
}

// Every full refresh drops the player's selection, so changing the filter in destroy mode
// unselects the cards. Paths that must keep the selection call RefreshList or RefreshDestroyList
// instead.
void CardBagView::CardBagPageCards::RefreshData() { ModelManager::GetRequired<CardFosterModel>()->ClearChosenItemDic(); }

void CardBagView::CardBagPageCards::RefreshNode() {
    const bool destroy = mRefreshType == CardItemGORefreshType::type_bagDetroy;
    cardview::ShowNode(mTopPart, !destroy);
    cardview::ShowNode(mSectionToggle, !destroy);
    cardview::ShowNode(GetItem(root, "ButtonCrash"), !destroy);
    cardview::ShowNode(GetItem(root, "BagDestroyNode"), destroy);
    if (destroy) RefreshDestroyList();
}

void CardBagView::CardBagPageCards::RefreshList() {
    mListItem.clear();
    std::vector<std::shared_ptr<CCardData>> cards = ModelManager::GetRequired<UserDataModel>()->GetCardDataList();
    CardFilter::CardList list(cards.begin(), cards.end());
    // Without a filter the list stays empty; the unfiltered cards are not used in its place.
    if (myFilter)
        for (const auto& card : myFilter->GetFilterAndSortCardDataList(list))
            if (card) mListItem.push_back(card->GetPBItem());
    const bool normal = mRefreshType == CardItemGORefreshType::type_bagCard;
    // Destroy mode uses the small grid whatever style is stored, and leaves the stored style
    // alone, so browsing returns to it later. Browsing large shows ScrollView_Big with
    // ButtonBagType, browsing small shows ScrollView with ButtonBagTypeIcon, and destroy mode
    // shows ScrollView with neither button.
    const bool large = bagModel->IsListBigCard() && normal;
    cardview::ShowNode(GetItem(root, "ScrollView_Big"), large);
    cardview::ShowNode(GetItem(root, "ScrollView"), !large);
    cardview::ShowNode(GetItem(root, "ButtonBagType"), large);
    cardview::ShowNode(GetItem(root, "ButtonBagTypeIcon"), !large && normal);
    // The list opens at the top unless the init parameter names a card in it. With sids 1003, 1005
    // and 1009, the parameter 1005 gives target 1; a card that the filter has removed leaves it at
    // 0.
    int32_t target = 0;
    const std::any initial = bagView->GetInitParam();
    if (initial.has_value()) {
        const std::string text = Global::ToString(initial);
        uint32_t sid = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), sid);
        // The whole text must be a number. For 12x, from_chars reports no error but stops after
        // 12, so the end pointer is checked too; empty text, -1 and 4294967296 fail through ec.
        if (ec == std::errc() && p == text.data() + text.size())
            for (size_t i = 0; i < mListItem.size(); ++i)
                if (mListItem[i] && mListItem[i]->sid == sid) {
                    target = static_cast<int32_t>(i);
                    break;
                }
    }
    const auto count = static_cast<int32_t>(mListItem.size());
    if (large) {
        // Removes the parts added to the cells, not the cells. A cell may already be gone, hence
        // the IsAlive test on the key. This must happen before the list is filled, because the
        // cell callback puts new parts into the same map and a later clear would lose them.
        for (auto& [cell, part] : mDicBigCardItemGO)
            if (engine::IsAlive(cell) && part) engine::DestroyImmediate(part);
        mDicBigCardItemGO.clear();
        if (mBigList) {
            mBigList->InitListByCellCount(count);
            mBigList->SetContentPos(target, false);
        }
    } else {
        // The same clean-up for the small grid. Dropping the old parts here means the cell
        // callback attaches new ones when the grid is next filled.
        for (auto& [cell, part] : mDicCardItemGO)
            if (engine::IsAlive(cell) && part) engine::DestroyImmediate(part);
        mDicCardItemGO.clear();
        if (mList) {
            mList->RefreshListByCellCount(count, false, true);
            mList->SetContentPos(target, false);
        }
    }
}

void CardBagView::CardBagPageCards::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    // Guards against an index that no longer fits after mListItem has been rebuilt with fewer
    // cards.
    if (index < 0 || static_cast<size_t>(index) >= mListItem.size()) {
        Log::LogWarning("@@@CardBagView err: OnCircleListCellCallBack index >= count");
        return;
    }
    // A reference into the map: a new cell gets a null slot, and the assignment below fills that
    // slot. A cell that is reused keeps its part and just receives other data.
    CardFosterBagItemGO*& part = mDicCardItemGO[cell];
    if (!part) part = cell->AddComponent<CardFosterBagItemGO>();
    part->SetItemData(mListItem[static_cast<size_t>(index)], mRefreshType);
}

void CardBagView::CardBagPageCards::OnBigCardCycleListCellCallback(engine::GameObject* cell, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= mListItem.size()) {
        Log::LogWarning("@@@CardBagView err: OnCircleListCellCallBack index >= count");
        return;
    }
    CardBagBigItemGO*& part = mDicBigCardItemGO[cell];
    if (!part) part = cell->AddComponent<CardBagBigItemGO>();
    // No mode is passed, unlike in the small grid, because the big list is shown while browsing
    // and not in destroy mode.
    part->SetItemData(mListItem[static_cast<size_t>(index)]);
}

void CardBagView::CardBagPageCards::OnBigCardCycleListMaxCallback(int32_t index) {
    if (!mBigList || index >= static_cast<int32_t>(mListItem.size())) return;
    // The card in front is taken from the list itself; the callback's index serves just as an
    // early range check.
    const int32_t at = mBigList->GetMaxItemIndex();
    if (at < 0 || static_cast<size_t>(at) >= mListItem.size() || !mListItem[static_cast<size_t>(at)]) return;
    // The current sid is stored before the visible cells are redrawn, so that the redraw can
    // already see the new front card.
    bagModel->SetCurrentCard(mListItem[static_cast<size_t>(at)]->sid);
    mBigList->RefreshNowShowList();
}

void CardBagView::CardBagPageCards::OnClickBtnBagType(engine::GameObject*) {
    bagModel->SetCardListState(!bagModel->IsListBigCard());
    // A list refresh is enough here, as the style changes neither the mode nor the selection.
    RefreshList();
}

void CardBagView::CardBagPageCards::OnClickBtnCrash(engine::GameObject*) {
    // Forgets the card to scroll to, so the destroy list opens at the top.
    bagView->SetInitParam(std::any());
    bagModel->InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::ClosePage));
    // The mode must change before the filter is cleared. Nothing here redraws the page directly:
    // the filter's clear notice reaches CardBagRefresh, which runs RefreshAll with whatever mode
    // is set by then.
    SetRefreshType(CardItemGORefreshType::type_bagDetroy);
    if (myFilter) myFilter->ClearFilterSortParam(true, true);
}

void CardBagView::CardBagPageCards::OnClickBtnDestroyBack(engine::GameObject*) {
    // Leaves destroy mode in the same order, mode first and then the clear that leads to the
    // redraw. That redraw also empties the selection.
    SetRefreshType(CardItemGORefreshType::type_bagCard);
    if (myFilter) myFilter->ClearFilterSortParam(true, true);
}

void CardBagView::CardBagPageCards::OnClickBtnFilter(engine::GameObject*) {
    // Without this, the list rebuilt after a filter change would scroll back to the card
    // remembered earlier.
    bagView->SetInitParam(std::any());
    cardview::OpenCardFilter(myFilter);
}

void CardBagView::CardBagPageCards::RefreshDestroyList() {
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    const auto rewards = foster->GetDestroyRewardByChosenList();
    // Written before the reward row is looked up, so the count stays right even when that row is
    // missing.
    SetItemText(GetItem(root, "DestroyTextCount"), std::to_string(foster->GetChosenItemListCount()));
    engine::GameObject* row = GetItem(root, "DestroyRewardNode");
    if (!row) return;
    const auto count = static_cast<int32_t>(rewards.size());
    const std::vector<engine::GameObject*> cells = Global::CreateDefaultListItems(row, count, count, 1, false);
    cardview::ShowNode(row, !rewards.empty());
    // Bounded by both sizes, since the number of cells returned need not equal the number of
    // rewards.
    for (size_t i = 0; i < cells.size() && i < rewards.size(); ++i) {
        cardview::ShowNode(cells[i], true);
        if (auto* item = cells[i]->GetComponent<CommonItemCell>())
            item->SetData(rewards[i]->itemType, rewards[i]->id, static_cast<int32_t>(rewards[i]->num));
    }
}

void CardBagView::CardBagPageCards::OnClickBtnDestroy(engine::GameObject*) {
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    // The sids are copied out now. The confirm box below captures this copy, so a change of
    // selection while it is open does not alter what is sent.
    std::vector<uint32_t> sids;
    for (const auto& item : foster->GetChosenPBItemList())
        if (item) sids.push_back(item->sid);
    if (sids.empty()) {
        MsgBoxOkView::Show(TextManager::GetInstance()->GetLocalizationString(kNothingChosenText, true), DelegateUtils::BoolDelegate(),
                           true, kBagPageOkLabel);
        return;
    }
    // Rare cards need a yes first. The return keeps the direct send below from running as well,
    // and answering no sends nothing and leaves the selection as it was.
    if (foster->isDestroyListRare()) {
        // Captures the sids but not this, so the answer can still be handled if the page has gone
        // by then.
        MsgBoxView::Show(kRareChosenText, DelegateUtils::BoolDelegate([sids](bool yes) {
                             if (yes) MsgProxyManager::GetRequired<CardBagMsgProxy>()->SendCardDestroy(sids);
                         }),
                         true, "", "");
        return;
    }
    MsgProxyManager::GetRequired<CardBagMsgProxy>()->SendCardDestroy(sids);
}

void CardBagView::CardBagPageCards::CardBagRefresh(int32_t type, const std::any& param) {
    const bool filterChange = type == static_cast<int32_t>(CardBagUpdateType::ChangeFilterOrSortType) ||
                              type == static_cast<int32_t>(CardBagUpdateType::ClearFilterOrSortType);
    // Filter notices name a page, and those meant for another page are ignored. DestroySuccess
    // carries no page and refreshes regardless; ClosePage and CompoundSuccess change nothing here.
    if ((filterChange && cardview::IsPageParam(param, myPageType)) || type == static_cast<int32_t>(CardBagUpdateType::DestroySuccess)) RefreshAll();
}

void CardBagView::CardBagPageCards::CardFosterRefresh(int32_t type, const std::any& param) {
    switch (static_cast<CardFosterRefreshType>(type)) {
        case CardFosterRefreshType::UpLevelSuccess:
        case CardFosterRefreshType::UpStarSuccess:
        // Growing a card can change its place in the sorted list, so the list is rebuilt.
        // RefreshAll would also clear the selection.
        case CardFosterRefreshType::UpgradeSuccess: RefreshList(); break;
        // Updates just the count and reward row. Rebuilding the list on each tap would recreate
        // the cell parts and move the scroll position.
        case CardFosterRefreshType::ChosenChange: RefreshDestroyList(); break;
        // Remembers the clicked card, so that the next RefreshList scrolls back to it instead of
        // to the top.
        case CardFosterRefreshType::CardBagClickFosterItem: bagView->SetInitParam(param); break;
        default: break;
    }
}

void CardBagView::CardBagPageCards::CardNotifyRefresh(int32_t type) {
    // Locking or unlocking rebuilds the list but keeps the selection; other user data events are
    // ignored.
    if (type == kBagPageCardLocked || type == kBagPageCardUnlocked) RefreshList();
}

}  // namespace client
