/*
 * Shows the special stories of guests in a recycled list. Refresh copies the entries from the
 * guest model, sorts them and tells the list how many there are; the list then calls back for each
 * cell it needs filled. OnCellRefresh records which entry a cell shows, and OnRowClick uses that
 * record to find the story to play. A completed story triggers Refresh again, and an empty result
 * closes the window.
 */
#include "features/cafe/views/FGuestStoryListView.h"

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

// Accepts a null parent and returns null for it, so lookups can be chained without a test between
// the steps, as OnCellRefresh does with the photo and button nodes.
engine::GameObject* FGuestStoryListFind(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A missing guest or template counts as id 0, which places such entries ahead of guests with a
// higher id.
uint32_t FGuestStoryListVisitorId(const std::shared_ptr<FGuestData>& guest) {
    return guest && guest->Template ? guest->Template->id : 0;
}

}  // namespace

// mAlive points to a shared slot holding this view's address. The list callback keeps only a weak
// reference to the slot, so it never prolongs the slot's life.
FGuestStoryListView::FGuestStoryListView() : mAlive(std::make_shared<FGuestStoryListView*>(this)) { HOTFIX_CTOR(FGuestStoryListView, 0); }

// The slot is emptied first, so a callback arriving during destruction finds null instead of a
// view that is half gone.
FGuestStoryListView::~FGuestStoryListView() {
    *mAlive = nullptr;
    if (_model) _model->RemoveDelegate(GetGUID());
}

void FGuestStoryListView::Awake() {
    HOTFIX_VOID(FGuestStoryListView, Awake, 0);
    UIDialog::Awake();
    _model = ModelManager::GetRequired<FGuestModel>();
    if (engine::GameObject* bg = GetItem("Bg"))
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &FGuestStoryListView::OnCloseClick));
    engine::GameObject* scroll = GetItem("ScrollViewOrder");
    _circleList = engine::Ref<NormalCircleList>(scroll ? scroll->GetComponent<NormalCircleList>() : nullptr);
    // Without the list component the view stays open with no rows. The background click is
    // registered above, so the window can still be closed.
    if (!_circleList) {
        Log::LogError("FGuestStoryListView: the template has no recycled list under ScrollViewOrder");
        return;
    }
    std::weak_ptr<FGuestStoryListView*> alive = mAlive;
    // Two tests are needed: lock fails once the slot itself is gone, and the inner pointer is null
    // once the destructor has begun.
    _circleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
        if (auto p = alive.lock(); p && *p) (*p)->OnCellRefresh(cell, index);
    }));
}

// The parameter is only passed to the base; the entries come from the model.
void FGuestStoryListView::Init(std::any param) {
    HOTFIX_VOID(FGuestStoryListView, Init, 0, param);
    UIDialog::Init(param);
    Refresh();
}

void FGuestStoryListView::Refresh() {
    HOTFIX_VOID(FGuestStoryListView, Refresh, 0);
    if (!_model) return;
    _tempList = _model->GetSpecialStoryList();
    // Closes and returns before the list is touched, so the old cells are not redrawn against an
    // empty list.
    if (_tempList.empty()) {
        UIManager::GetInstance()->Close(VIEW_NAME);
        return;
    }
    // Orders by guest id, then by story index. Entries (7,2), (3,1), (7,1) become (3,1), (7,1),
    // (7,2). The stable sort keeps the model's order for equal pairs.
    std::stable_sort(_tempList.begin(), _tempList.end(), [](const std::shared_ptr<FGusetSpecialStory>& a, const std::shared_ptr<FGusetSpecialStory>& b) {
        const uint32_t ia = FGuestStoryListVisitorId(a->GuestData), ib = FGuestStoryListVisitorId(b->GuestData);
        return ia != ib ? ia < ib : a->Index < b->Index;
    });
    // Must follow the sort, because the indices handed to OnCellRefresh are positions in
    // _tempList.
    if (_circleList) _circleList->RefreshListByCellCount(static_cast<int32_t>(_tempList.size()), false, true);
}

void FGuestStoryListView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(FGuestStoryListView, OnDataRefresh, 0, type, param);
    if (type == static_cast<int32_t>(FGuestRefreshType::OnStoryCompleted)) Refresh();
}

void FGuestStoryListView::OnCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FGuestStoryListView, OnCellRefresh, 0, cell, index);
    // Refuses an index outside the current entries: with three stories, 0 to 2 are accepted and 3
    // is not.
    if (!cell || index < 0 || static_cast<size_t>(index) >= _tempList.size()) return;
    // Rows are keyed by cell object, not by index. A recycled cell finds its old record again, so
    // mRows grows with the number of distinct cells and not with the number of stories.
    auto it = std::find_if(mRows.begin(), mRows.end(), [cell](const StoryNode& row) { return row.cell.get() == cell; });
    if (it == mRows.end()) it = mRows.insert(mRows.end(), StoryNode{});
    StoryNode& row = *it;
    // Wiped before filling, so a child that is not found leaves an empty reference and nothing
    // remains from the cell's former story.
    row = StoryNode{};
    row.cell = engine::Ref<engine::GameObject>(cell);
    row._data = _tempList[static_cast<size_t>(index)];
    engine::GameObject* photo = FGuestStoryListFind(cell, "PhotoNode");
    row._guestIcon = engine::Ref<engine::GameObject>(FGuestStoryListFind(photo, "Image"));
    row._guestName = engine::Ref<engine::GameObject>(FGuestStoryListFind(cell, "NameText"));
    row._button = engine::Ref<engine::GameObject>(FGuestStoryListFind(cell, "OrderNode"));
    row._buttonName = engine::Ref<engine::GameObject>(FGuestStoryListFind(row._button.get(), "Text"));
    row._foodIcon = engine::Ref<engine::GameObject>(FGuestStoryListFind(row._button.get(), "DishImage"));
    // Registering again replaces the former action: a reused cell answers for its newest row.
    if (row._button) RegisterButtonClick(row._button.get(), DelegateUtils::GameObjectDelegate::Method(this, &FGuestStoryListView::OnRowClick));
    auto guest = row._data->GuestData;
    const tvrtemplate::PEOPLE* people = guest ? guest->People : nullptr;
    if (row._guestIcon && people) LoadAndSetImage(static_cast<int32_t>(people->icon), nullptr, row._guestIcon.get(), false);
    if (row._guestName)
        SetItemText(row._guestName.get(), people ? TextManager::GetInstance()->GetLocalizationString(people->txt_name, true) : std::string());
    // A story row shows no dish, so the picture inside the button is switched off.
    if (row._foodIcon) row._foodIcon->SetActive(false);
    if (row._buttonName) SetItemText(row._buttonName.get(), row._data->GetStoryName());
}

void FGuestStoryListView::OnRowClick(engine::GameObject* go) {
    HOTFIX_VOID(FGuestStoryListView, OnRowClick, 0, go);
    // The test on go matters because a row without a button holds null, and a null argument would
    // otherwise match it.
    auto it = std::find_if(mRows.begin(), mRows.end(), [go](const StoryNode& row) { return go && row._button.get() == go; });
    if (it == mRows.end() || !it->_data) return;
    // The entry stays in the list for now; it is the OnStoryCompleted event that makes Refresh
    // read the model again.
    _model->PlayFGuestStory(it->_data->GuestData, it->_data->Index);
}

void FGuestStoryListView::OnCloseClick(engine::GameObject* go) {
    HOTFIX_VOID(FGuestStoryListView, OnCloseClick, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// Returns a copy of the vector in the order of the last Refresh; the entries themselves are shared
// with the view.
std::vector<std::shared_ptr<FGusetSpecialStory>> FGuestStoryListView::GetTempList() {
    HOTFIX_FN(FGuestStoryListView, GetTempList, 0);
    return _tempList;
}

// Listens only while enabled; OnDisable removes the listener under the same GUID.
void FGuestStoryListView::OnEnable() {
    HOTFIX_VOID(FGuestStoryListView, OnEnable, 0);
    UIDialog::OnEnable();
    if (_model) _model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &FGuestStoryListView::OnDataRefresh));
}

void FGuestStoryListView::OnDisable() {
    HOTFIX_VOID(FGuestStoryListView, OnDisable, 0);
    UIDialog::OnDisable();
    if (_model) _model->RemoveDelegate(GetGUID());
}

// These forwarders reach UIDialog's versions without passing through the overrides above.
HOTFIX_EXPOSE(FGuestStoryListView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

}  // namespace client
