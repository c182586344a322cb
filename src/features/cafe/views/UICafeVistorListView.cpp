/*
 * Fills the visitor tab from the visit notice that CoffeeBuildModuleVisit holds. Each time the tab
 * shows, SetData takes over the notice's records, sets the dialog's shared empty text and
 * refreshes the list. The list answers by calling back per cell: OnInitCell creates the wrapper
 * and OnRegisterCellRefresh gives it the record for its index. Unlike the leaderboard tab, this
 * view sends no request and follows no model events, so records that arrive while it shows appear
 * at the next SetData.
 */
#include "features/cafe/views/UICafeVistorListView.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/views/UICafeVistorListViewItem.h"
#include "features/cafe/views/UICafeVistorUI.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

// The dialog is kept as a plain pointer and is not owned; it creates this view and destroys it in
// its OnDestroy.
UICafeVistorListView::UICafeVistorListView(engine::GameObject* root, UICafeVistorUI* dialog)
    : GameActor(root), uICafeVistor(dialog), model(ModelManager::GetRequired<CoffeeBuildModule>()),
      mAlive(std::make_shared<UICafeVistorListView*>(this)) {
    normalCircleList = root ? root->GetComponent<NormalCircleList>() : nullptr;
    // The callbacks hold this weak pointer and not the view, so they neither keep it alive nor
    // touch it after it is gone.
    std::weak_ptr<UICafeVistorListView*> alive = mAlive;
    if (normalCircleList) {
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitCell(cell);
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRegisterCellRefresh(cell, index);
        }));
    }
    HOTFIX_CTOR(UICafeVistorListView, 0, root, dialog);
}

// Makes a callback that still holds the box see null instead of the dead view.
UICafeVistorListView::~UICafeVistorListView() { *mAlive = nullptr; }

void UICafeVistorListView::OnInitCell(engine::GameObject* cell) {
    HOTFIX_VOID(UICafeVistorListView, OnInitCell, 0, cell);
    // One wrapper per cell object: a second would register another click handler on the same visit
    // button.
    if (!cell || GetUICafeVistorListViewItem(cell, 0)) return;
    uICafeVistorListViewItemList.push_back(std::make_unique<UICafeVistorListViewItem>(cell));
}

void UICafeVistorListView::SetData() {
    HOTFIX_VOID(UICafeVistorListView, SetData, 0);
    auto visit = model->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto notice = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    // Without a notice the list and the empty text stay as they were.
    if (!notice) return;
    // Copies the record list, so the indices the list asks for stay in step with the count it was
    // given, even if the notice changes later. The order of the notice is kept.
    pBVisitLikeRecList = notice->recs;
    if (engine::GameObject* empty = uICafeVistor ? uICafeVistor->GetEmptyText() : nullptr)
        empty->SetActive(pBVisitLikeRecList.empty());
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(pBVisitLikeRecList.size()), false, true);
}

void UICafeVistorListView::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(UICafeVistorListView, OnRegisterCellRefresh, 0, cell, index);
    // Guards against an index from before the list shrank: with three records, index 3 is skipped
    // and the cell is left untouched.
    if (index < 0 || static_cast<size_t>(index) >= pBVisitLikeRecList.size()) return;
    if (UICafeVistorListViewItem* item = GetUICafeVistorListViewItem(cell, index))
        item->SetData(pBVisitLikeRecList[static_cast<size_t>(index)]);
}

UICafeVistorListViewItem* UICafeVistorListView::GetUICafeVistorListViewItem(engine::GameObject* cell, int32_t index) {
    HOTFIX_FN(UICafeVistorListView, GetUICafeVistorListViewItem, 0, cell, index);
    // A linear search by cell object, which stays short because wrappers exist per cell and not
    // per record.
    for (const auto& item : uICafeVistorListViewItemList)
        if (item && cell && item->GetParent() == cell) return item.get();
    return nullptr;
}

void UICafeVistorListView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(UICafeVistorListView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (isActive) SetData();
}

void UICafeVistorListView::Destory() {
    HOTFIX_VOID(UICafeVistorListView, Destory, 0);
    // Each item unhooks its button before the wrapper is freed; clearing the vector alone would
    // not call Destory here.
    for (const auto& item : uICafeVistorListViewItemList)
        if (item) item->Destory();
    uICafeVistorListViewItemList.clear();
    GameActor::Destory();
}

// Returns the view's own copy, as it was at the last refill, not the live notice.
const std::vector<std::shared_ptr<tvrprotocol::PBVisitRec>>& UICafeVistorListView::GetRecords() {
    HOTFIX_FN(UICafeVistorListView, GetRecords, 0);
    return pBVisitLikeRecList;
}

HOTFIX_EXPOSE(UICafeVistorListView, BaseProxy_OnSelfVisible, BaseProxy_Destory, normalCircleList, model);

}  // namespace client
