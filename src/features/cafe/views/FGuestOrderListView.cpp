/*
 * Lists the special orders and opens the one whose button is clicked. Refresh copies the orders
 * from the model, sorts them by guest id and tells the recycled list how many cells to draw; the
 * list then calls OnCellRefresh for a cell and an index into that copy. mRows remembers what a
 * cell currently shows, which is how OnRowClick gets from the clicked button back to its order.
 * Model events reach the view only between OnEnable and OnDisable, and those about new, begun or
 * completed orders trigger a fresh Refresh.
 */
#include "features/cafe/views/FGuestOrderListView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/FGuestModel.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

engine::GameObject* FGuestOrderListFind(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Sort key of an order. A missing guest or template counts as 0 and so comes before guests with a
// positive id.
uint32_t FGuestOrderListVisitorId(const std::shared_ptr<FGuestData>& guest) {
    return guest && guest->Template ? guest->Template->id : 0;
}

}  // namespace

// mAlive holds the view's own address. Callbacks keep a weak_ptr to it, so they don't prolong its
// life.
FGuestOrderListView::FGuestOrderListView() : mAlive(std::make_shared<FGuestOrderListView*>(this)) { HOTFIX_CTOR(FGuestOrderListView, 0); }

FGuestOrderListView::~FGuestOrderListView() {
    *mAlive = nullptr;
    // Repeats the removal in OnDisable, so that the model keeps no delegate bound to a destroyed
    // view.
    if (_model) _model->RemoveDelegate(GetGUID());
}

void FGuestOrderListView::Awake() {
    HOTFIX_VOID(FGuestOrderListView, Awake, 0);
    UIDialog::Awake();
    _model = ModelManager::GetRequired<FGuestModel>();
    if (engine::GameObject* bg = GetItem("Bg"))
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &FGuestOrderListView::OnCloseClick));
    engine::GameObject* scroll = GetItem("ScrollViewOrder");
    _circleList = engine::Ref<NormalCircleList>(scroll ? scroll->GetComponent<NormalCircleList>() : nullptr);
    // Without the list the view still opens and closes; Refresh then fills _tempList but draws
    // nothing.
    if (!_circleList) {
        Log::LogError("FGuestOrderListView: the template has no recycled list under ScrollViewOrder");
        return;
    }
    std::weak_ptr<FGuestOrderListView*> alive = mAlive;
    _circleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
        // Two tests are needed: lock fails once the view's pointer holder is gone, and *p is null
        // once the destructor has begun.
        if (auto p = alive.lock(); p && *p) (*p)->OnCellRefresh(cell, index);
    }));
}

void FGuestOrderListView::Init(std::any param) {
    HOTFIX_VOID(FGuestOrderListView, Init, 0, param);
    UIDialog::Init(param);
    Refresh();
}

void FGuestOrderListView::Refresh() {
    HOTFIX_VOID(FGuestOrderListView, Refresh, 0);
    // The model is set in Awake, so a call before that does nothing.
    if (!_model) return;
    _tempList = _model->GetSpecialOrderList();
    // The model's list keeps its own order; the sort works on the copy.
    std::stable_sort(_tempList.begin(), _tempList.end(), [](const std::shared_ptr<FGuestOrderData>& a, const std::shared_ptr<FGuestOrderData>& b) {
        // Orders with equal ids keep the model's order, as the sort is stable: ids 7, 3, 7 become
        // 3, 7, 7 with the two sevens in their former sequence.
        return FGuestOrderListVisitorId(a->GetGuestData()) < FGuestOrderListVisitorId(b->GetGuestData());
    });
    // Runs after the sort because cells are filled by index from _tempList. An empty list passes
    // 0.
    if (_circleList) _circleList->RefreshListByCellCount(static_cast<int32_t>(_tempList.size()), false, true);
}

void FGuestOrderListView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(FGuestOrderListView, OnDataRefresh, 0, type, param);
    // Other refresh types leave the drawn rows as they are.
    if (type == static_cast<int32_t>(FGuestRefreshType::OnNewOrder) || type == static_cast<int32_t>(FGuestRefreshType::OnOrderBegan) ||
        type == static_cast<int32_t>(FGuestRefreshType::OnOrderCompleted))
        Refresh();
}

void FGuestOrderListView::OnCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FGuestOrderListView, OnCellRefresh, 0, cell, index);
    // An index outside the current copy is ignored, which also covers a late call after the list
    // has shrunk.
    if (!cell || index < 0 || static_cast<size_t>(index) >= _tempList.size()) return;
    // Rows are matched by cell, not by index: a recycled cell finds its former record again, so
    // mRows grows only with the number of distinct cells.
    auto it = std::find_if(mRows.begin(), mRows.end(), [cell](const OrderNode& row) { return row.cell.get() == cell; });
    if (it == mRows.end()) it = mRows.insert(mRows.end(), OrderNode{});
    // Taken after the insertion, which may move the vector's elements and would leave an earlier
    // reference dangling.
    OrderNode& row = *it;
    // Clears the former entry first, so no node or order of the previous use is carried over.
    row = OrderNode{};
    row.cell = engine::Ref<engine::GameObject>(cell);
    row._data = _tempList[static_cast<size_t>(index)];
    engine::GameObject* photo = FGuestOrderListFind(cell, "PhotoNode");
    row._guestIcon = engine::Ref<engine::GameObject>(FGuestOrderListFind(photo, "Image"));
    row._guestName = engine::Ref<engine::GameObject>(FGuestOrderListFind(cell, "NameText"));
    row._button = engine::Ref<engine::GameObject>(FGuestOrderListFind(cell, "OrderNode"));
    // Searched below the button rather than the whole cell, so a node named Text elsewhere in the
    // cell can't be picked.
    row._buttonName = engine::Ref<engine::GameObject>(FGuestOrderListFind(row._button.get(), "Text"));
    row._foodIcon = engine::Ref<engine::GameObject>(FGuestOrderListFind(row._button.get(), "DishImage"));
    // Registering again replaces the former action: a reused cell answers for its newest row.
    if (row._button) RegisterButtonClick(row._button.get(), DelegateUtils::GameObjectDelegate::Method(this, &FGuestOrderListView::OnRowClick));
    auto guest = row._data->GetGuestData();
    const tvrtemplate::PEOPLE* people = guest ? guest->People : nullptr;
    if (row._guestIcon && people) LoadAndSetImage(static_cast<int32_t>(people->icon), nullptr, row._guestIcon.get(), false);
    // The text is set even without a person, as a reused cell would otherwise keep the previous
    // guest's name.
    if (row._guestName)
        SetItemText(row._guestName.get(), people ? TextManager::GetInstance()->GetLocalizationString(people->txt_name, true) : std::string());
    if (row._foodIcon) {
        // The icon node may be inactive in the layout or from earlier use, so it is switched on
        // before the image is loaded.
        row._foodIcon->SetActive(true);
        LoadAndSetImage(static_cast<int32_t>(row._data->GetFoodIcon()), nullptr, row._foodIcon.get(), false);
    }
    if (row._buttonName) SetItemText(row._buttonName.get(), row._data->GetOrderName());
}

void FGuestOrderListView::OnRowClick(engine::GameObject* go) {
    HOTFIX_VOID(FGuestOrderListView, OnRowClick, 0, go);
    // The test of go keeps a null click from matching a row whose button wasn't found, since both
    // would compare as null.
    auto it = std::find_if(mRows.begin(), mRows.end(), [go](const OrderNode& row) { return go && row._button.get() == go; });
    if (it == mRows.end() || !it->_data) return;
    auto guest = it->_data->GetGuestData();
    // The guest's current record: the row's may have been replaced since the list was drawn.
    auto order = guest && guest->OrderDataData ? guest->OrderDataData : it->_data;
    // order is a shared_ptr of its own, so the record stays valid even if opening the view changes
    // the rows.
    _model->OpenSpecialOrderView(order);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void FGuestOrderListView::OnCloseClick(engine::GameObject* go) {
    HOTFIX_VOID(FGuestOrderListView, OnCloseClick, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// Returns a copy of the list; changing it doesn't affect the drawn rows.
std::vector<std::shared_ptr<FGuestOrderData>> FGuestOrderListView::GetTempList() {
    HOTFIX_FN(FGuestOrderListView, GetTempList, 0);
    return _tempList;
}

void FGuestOrderListView::OnEnable() {
    HOTFIX_VOID(FGuestOrderListView, OnEnable, 0);
    UIDialog::OnEnable();
    // Uses the GUID as key, which OnDisable and the destructor need for the removal.
    if (_model) _model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &FGuestOrderListView::OnDataRefresh));
}

void FGuestOrderListView::OnDisable() {
    HOTFIX_VOID(FGuestOrderListView, OnDisable, 0);
    UIDialog::OnDisable();
    if (_model) _model->RemoveDelegate(GetGUID());
}

// Makes the base versions of the four overrides callable under their BaseProxy_ names.
HOTFIX_EXPOSE(FGuestOrderListView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

}  // namespace client
