/*
 * Shows the call log as a recycled list and turns taps on its rows into pages to open. Init binds
 * nodes and callbacks once, then refills the list on each call; the list calls back to set a cell
 * up and to fill it for an index. A tap goes from the cell to its index, then through RowStory to
 * a table row, whose person or id decides what opens. The view stores nothing about the records:
 * phonerecords is asked with the same category each time.
 */
#include "features/phone/FaceTime_RecordListView.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/Contacts_IndividualInfoView.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/PhoneRecordListSupport.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/FaceTime_UI_IndividualNode.h"
#include "features/phone/FaceTime_RecordList_UIRoot.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// RowStory reads the TELEPHONE table with ids found under this category, so the two must stay
// matched.
constexpr uint32_t kCategory = TemplateConst::TELEPHONE;

std::shared_ptr<FaceTimeModel> RecordModel() { return ModelManager::GetRequired<FaceTimeModel>(); }

}  // namespace

FaceTime_RecordListView::FaceTime_RecordListView() { HOTFIX_CTOR(FaceTime_RecordListView, 0); }

FaceTime_RecordListView::~FaceTime_RecordListView() = default;

std::vector<LoadAssetDesc> FaceTime_RecordListView::GetPreloadList(std::any param) {
    HOTFIX_FN(FaceTime_RecordListView, GetPreloadList, 0, param);
    return phonerecords::Preloads(kCategory, UIDialog::GetPreloadList(param));
}

void FaceTime_RecordListView::Init(std::any param) {
    HOTFIX_VOID(FaceTime_RecordListView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again on the same view. The guard keeps the binding from being rebuilt and the
    // buttons from being registered twice, while the refill below it runs each time.
    if (!isInitData) {
        isInitData = true;
        // Must come before RegisterEvent, which reaches the back button and the list through this
        // root.
        mFaceTime_RecordList_UIRoot = std::make_unique<FaceTime_RecordList_UIRoot>(gameObject());
        RegisterEvent();
    }
    RefreshShowUI();
}

void FaceTime_RecordListView::RegisterEvent() {
    HOTFIX_VOID(FaceTime_RecordListView, RegisterEvent, 0);
    RegisterButtonClick(mFaceTime_RecordList_UIRoot->GetFaceTime_RecordList_UI_GameObjects()->ButtonBack.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &FaceTime_RecordListView::OnButtonBackCallBack));
    // The list is null when its node is missing or carries no NormalCircleList; then only the back
    // button is wired.
    if (NormalCircleList* list = mFaceTime_RecordList_UIRoot->GetNormalCircleList()) {
        list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &FaceTime_RecordListView::OnRefreshListCellCallback));
        list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &FaceTime_RecordListView::OnInitListCellCallback));
    }
}

void FaceTime_RecordListView::RefreshShowUI() {
    HOTFIX_VOID(FaceTime_RecordListView, RefreshShowUI, 0);
    phonerecords::RefreshList(mFaceTime_RecordList_UIRoot->GetNormalCircleList(), kCategory);
}

// Labels are written through this view's own SetText rather than phoneview's, so its hotfix hook
// applies to row texts too.
void FaceTime_RecordListView::OnRefreshListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FaceTime_RecordListView, OnRefreshListCellCallback, 0, cell, index);
    // A call without its row leaves the row's person and call name as they were (counts still shown).
    phonerecords::FillRow(FaceTime_UI_IndividualNode(cell), kCategory, index,
                          [this](engine::GameObject* label, const std::string& text) { SetText(label, text); });
}

void FaceTime_RecordListView::OnInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(FaceTime_RecordListView, OnInitListCellCallback, 0, cell);
    FaceTime_UI_IndividualNode row(cell);
    // The info button's handler needs the cell, not the button, so the cell is captured. It is
    // held as a Ref and tested at the tap, because the handler may outlive it.
    engine::Ref<engine::GameObject> held(cell);
    RegisterButtonClick(row.ButtonInfo.get(), DelegateUtils::GameObjectDelegate::Bind(this, [this, held](engine::GameObject*) {
                            if (held) OnButtonInfoCallBack(held.get());
                        }));
    // Here the cell itself is the button, so the handler's argument is already the cell and
    // nothing needs capturing.
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &FaceTime_RecordListView::OnButtonStoryCallBack));
}

void FaceTime_RecordListView::OnButtonInfoCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(FaceTime_RecordListView, OnButtonInfoCallBack, 0, cell);
    // The index is read at the tap and not at set-up, because a recycled cell stands for different
    // rows over time. A cell without an index does nothing.
    if (auto index = phoneview::RowIndex(cell)) ButtonInfoClick(*index);
}

void FaceTime_RecordListView::ButtonInfoClick(int32_t index) {
    HOTFIX_VOID(FaceTime_RecordListView, ButtonInfoClick, 0, index);
    uint32_t people = 0, id = 0;
    // Only the person is used here; the id is filled because RowStory returns both.
    if (!RowStory(index, people, id)) return;
    phonerecords::OpenPersonPage(people, kCategory);
}

void FaceTime_RecordListView::OnButtonStoryCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(FaceTime_RecordListView, OnButtonStoryCallBack, 0, cell);
    if (auto index = phoneview::RowIndex(cell)) ButtonStoryClick(*index);
}

void FaceTime_RecordListView::ButtonStoryClick(int32_t index) {
    HOTFIX_VOID(FaceTime_RecordListView, ButtonStoryClick, 0, index);
    uint32_t people = 0, id = 0;
    if (!RowStory(index, people, id)) return;
    // False asks for the view that plays the call instead of the ringing one. Show makes its own
    // ownership check, so a tap can still open nothing.
    FaceTime_UI_Root::Show(kCategory, id, false);
}

bool FaceTime_RecordListView::RowStory(int32_t index, uint32_t& people, uint32_t& id) {
    HOTFIX_FN(FaceTime_RecordListView, RowStory, 0, index, people, id);
    // Two steps: the namespace helper of the same name turns the list index into a call id, then
    // the table turns the id into a row. The outputs are written only on success.
    const tvrtemplate::TELEPHONE* row = TemplateManager::GetInstance()->GetTELEPHONEById(phonerecords::RowStory(kCategory, index));
    if (!row) return false;
    people = row->people;
    id = row->id;
    return true;
}

void FaceTime_RecordListView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_RecordListView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// A model notice by itself does not refill the list; Init does that through RefreshShowUI.
void FaceTime_RecordListView::FaceTimeModelTypeRefresh(int32_t type, std::any obj) { HOTFIX_VOID(FaceTime_RecordListView, FaceTimeModelTypeRefresh, 0, type, obj); }

void FaceTime_RecordListView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(FaceTime_RecordListView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

// The number after the method's name in the hook tells the overloads apart: 0 for the string form,
// 1 for this one.
void FaceTime_RecordListView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(FaceTime_RecordListView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void FaceTime_RecordListView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(FaceTime_RecordListView, SetSprite, 0, obj, assetId);
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void FaceTime_RecordListView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(FaceTime_RecordListView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

void FaceTime_RecordListView::OnEnable() {
    HOTFIX_VOID(FaceTime_RecordListView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under this view's GUID; OnDisable must remove it with the same key, or the model
    // would keep a delegate to a closed view.
    RecordModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &FaceTime_RecordListView::FaceTimeModelTypeRefresh));
}

void FaceTime_RecordListView::OnDisable() {
    HOTFIX_VOID(FaceTime_RecordListView, OnDisable, 0);
    UIDialog::OnDisable();
    RecordModel()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(FaceTime_RecordListView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, isInitData);

}  // namespace client
