/*
 * Runs the bag page that lists card fragments. Data from fragmentModel passes through the page's
 * filter into mListItem; the circle list is then told only how many cells there are and asks for
 * their content by index. Events of the bag model and the fragment model meet in one handler,
 * which decides whether the list is rebuilt. Listening follows the window's enable and disable,
 * not which page is visible, so a hidden page can still refresh.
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

// ------------------------------------------------------------------ the fragment page

CardBagView::CardBagPageFragments::CardBagPageFragments(CardBagView* view, engine::GameObject* pageRoot)
    : CardBagPage(view, pageRoot, CardBagPageType::Fragment) {
    fragmentModel = ModelManager::GetRequired<CardFragmentModel>();
}

// Both registrations use the page's GUID as their key, which is how OnBagViewDisable finds them
// again. The lambdas capture this, so they must be removed before the page goes away.
void CardBagView::CardBagPageFragments::OnBagViewEnable() {
    const std::string guid = GetGUID();
    bagModel->AddDelegate(guid, [this](const std::any& ty, const std::any& p) { FragmentBagRefresh(cardview::EventOf(ty), p); });
    fragmentModel->AddDelegate(guid, [this](const std::any& ty, const std::any& p) { FragmentBagRefresh(cardview::EventOf(ty), p); });
}

void CardBagView::CardBagPageFragments::OnBagViewDisable() {
    const std::string guid = GetGUID();
    bagModel->RemoveDelegate(guid);
    fragmentModel->RemoveDelegate(guid);
}

void CardBagView::CardBagPageFragments::OnInit() {
    engine::GameObject* grid = GetItem(root, "ScrollView");
    mList = grid ? grid->GetComponent<NormalCircleList>() : nullptr;
    if (mList) {
        // The cell handler is registered before the RefreshList at the end of this method, so
        // cells built by that first refresh already have it.
        mList->RegisterCellRefresh(NormalCircleList::ListCellCallback([this](engine::GameObject* cell, int32_t index) {
            OnCircleListCellCallback(cell, index);
        }));
        mList->RegisterScrollRectonValueChangedcellRefreshCallback(NormalCircleList::ScrollRectonValueChangedcellRefresh([](engine::Vector2, bool) {}));
    }
    if (myFilter) myFilter->SetCardBagRefreshType(CardItemGORefreshType::type_bagCard);
    if (engine::GameObject* filter = GetItem(root, "ButtonFilter"))
        RegisterButtonClick(filter, DelegateUtils::GameObjectDelegate([this](engine::GameObject* g) { OnClickBtnFilter(g); }), true);
    RefreshList();
}

void CardBagView::CardBagPageFragments::OnShow() {
    bagView->SetInitParam(std::any());
    RefreshList();
}

// While the window is enabled this page's own handler listens to the bag model too, but
// FragmentBagRefresh does not react to ClosePage.
void CardBagView::CardBagPageFragments::OnHide() { bagModel->InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::ClosePage)); }

// mListItem is filled before the list gets its new count, so the indexes it asks for stay inside
// the vector: five fragments of which the filter passes two give count 2 and indexes 0 and 1. Null
// entries are dropped and not counted. Without a filter nothing is added and the count is 0.
void CardBagView::CardBagPageFragments::RefreshList() {
    mListItem.clear();
    std::vector<std::shared_ptr<CardFragmentData>> fragments = fragmentModel->GetCardFragmentDataList();
    CardFilter::CardList list(fragments.begin(), fragments.end());
    if (myFilter)
        for (const auto& entry : myFilter->GetFilterAndSortCardDataList(list))
            if (entry) mListItem.push_back(entry->GetPBItem());
    if (mList) mList->RefreshListByCellCount(static_cast<int32_t>(mListItem.size()), false, true);
}

void CardBagView::CardBagPageFragments::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    // The test for a negative index comes first, because the cast to size_t would turn -1 into a
    // huge number.
    if (index < 0 || static_cast<size_t>(index) >= mListItem.size()) {
        Log::LogError("@@@CardBagPageFragments err: OnCircleListCellCallBack index >= count");
        return;
    }
    auto* part = Global::AddComponentIfNotExist<CardFragmentCell>(cell);
    if (part) part->SetItemData(mListItem[static_cast<size_t>(index)]);
}

void CardBagView::CardBagPageFragments::OnClickBtnFilter(engine::GameObject*) { cardview::OpenCardFilter(myFilter); }

void CardBagView::CardBagPageFragments::FragmentBagRefresh(int32_t type, const std::any& param) {
    // A filter or sort change counts only when its param matches this page's type, so changes
    // meant for another page cause no rebuild. CompoundSuccess rebuilds the list whatever the
    // param holds.
    const bool filterChange = type == static_cast<int32_t>(CardBagUpdateType::ChangeFilterOrSortType) ||
                              type == static_cast<int32_t>(CardBagUpdateType::ClearFilterOrSortType);
    if ((filterChange && cardview::IsPageParam(param, myPageType)) || type == static_cast<int32_t>(CardBagUpdateType::CompoundSuccess)) RefreshList();
}

}  // namespace client
