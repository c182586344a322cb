/*
 * Shows the list of text threads and turns taps on its rows into page changes. The first Init
 * builds the node binding and hooks up the handlers, and each Init then refreshes the list, which
 * calls back to wire a cell and to fill it for an index. A tap goes the other way: the cell gives
 * its index, the index gives a MESSAGE row, and that row's people or id picks the page to open.
 * The shared phonerecords helpers do the record work, told by the category constant which records
 * are meant.
 */
#include "features/phone/IMessage_RecordListView.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/Contacts_IndividualInfoView.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/PhoneRecordListSupport.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/UIiMessage_RecordList_IndividualNode.h"
#include "features/phone/IMessage_RecordList_UIRoot.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

constexpr uint32_t kIMessageCategory = TemplateConst::MESSAGE;

std::shared_ptr<FaceTimeModel> IMessageListModel() { return ModelManager::GetRequired<FaceTimeModel>(); }

}  // namespace

IMessage_RecordListView::IMessage_RecordListView() { HOTFIX_CTOR(IMessage_RecordListView, 0); }

IMessage_RecordListView::~IMessage_RecordListView() = default;

std::vector<LoadAssetDesc> IMessage_RecordListView::GetPreloadList(std::any param) {
    HOTFIX_FN(IMessage_RecordListView, GetPreloadList, 0, param);
    return phonerecords::Preloads(kIMessageCategory, UIDialog::GetPreloadList(param));
}

void IMessage_RecordListView::Init(std::any param) {
    HOTFIX_VOID(IMessage_RecordListView, Init, 0, param);
    UIDialog::Init(param);
    // The binding and the handlers belong to the first Init alone, while the refresh below runs
    // every time, so a view that is opened again shows the present records.
    if (!isInitData) {
        isInitData = true;
        // The root has to exist before RegisterEvent and RefreshShowUI, as both use it without a
        // null check.
        mIMessage_RecordList_UIRoot = std::make_unique<IMessage_RecordList_UIRoot>(gameObject());
        RegisterEvent();
    }
    RefreshShowUI();
}

void IMessage_RecordListView::RegisterEvent() {
    HOTFIX_VOID(IMessage_RecordListView, RegisterEvent, 0);
    RegisterButtonClick(mIMessage_RecordList_UIRoot->GetIMessage_RecordList_UI_GameObjects()->ButtonBack.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &IMessage_RecordListView::OnButtonBackCallBack));
    // The list is null when the scroll node or its component is missing; the back button is then
    // the only handler registered.
    if (NormalCircleList* list = mIMessage_RecordList_UIRoot->GetNormalCircleList()) {
        list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &IMessage_RecordListView::OnRefreshListCellCallback));
        list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &IMessage_RecordListView::OnInitListCellCallback));
    }
}

void IMessage_RecordListView::RefreshShowUI() {
    HOTFIX_VOID(IMessage_RecordListView, RefreshShowUI, 0);
    phonerecords::RefreshList(mIMessage_RecordList_UIRoot->GetNormalCircleList(), kIMessageCategory);
}

void IMessage_RecordListView::OnRefreshListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(IMessage_RecordListView, OnRefreshListCellCallback, 0, cell, index);
    // A thread without its row keeps the row as it was.
    if (!TemplateManager::GetInstance()->GetMESSAGEById(phonerecords::RowStory(kIMessageCategory, index))) return;
    // Labels are written through this view's string SetText, so a change to that method also
    // reaches the rows.
    phonerecords::FillRow(UIiMessage_RecordList_IndividualNode(cell), kIMessageCategory, index,
                          [this](engine::GameObject* label, const std::string& text) { SetText(label, text); });
}

void IMessage_RecordListView::OnInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(IMessage_RecordListView, OnInitListCellCallback, 0, cell);
    UIiMessage_RecordList_IndividualNode row(cell);
    // The info button sits on its own node, so the handler ignores its argument and uses the
    // captured cell. The reference is tested at tap time, because the cell may have been destroyed
    // by then.
    engine::Ref<engine::GameObject> held(cell);
    RegisterButtonClick(row.ButtonInfo.get(), DelegateUtils::GameObjectDelegate::Bind(this, [this, held](engine::GameObject*) {
                            if (held) OnButtonInfoCallBack(held.get());
                        }));
    // Here the cell itself is the button, so the delegate's argument can serve directly as the
    // row.
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &IMessage_RecordListView::OnButtonStoryCallBack));
}

void IMessage_RecordListView::OnButtonInfoCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(IMessage_RecordListView, OnButtonInfoCallBack, 0, cell);
    // A cell without an index is ignored. The test is on the optional and not on the number, so
    // index 0, the first row, still works.
    if (auto index = phoneview::RowIndex(cell)) ButtonInfoClick(*index);
}

void IMessage_RecordListView::ButtonInfoClick(int32_t index) {
    HOTFIX_VOID(IMessage_RecordListView, ButtonInfoClick, 0, index);
    uint32_t people = 0, id = 0;
    // Only people is needed here; id is passed because RowStory fills both.
    if (!RowStory(index, people, id)) return;
    phonerecords::OpenPersonPage(people, kIMessageCategory);
}

void IMessage_RecordListView::OnButtonStoryCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(IMessage_RecordListView, OnButtonStoryCallBack, 0, cell);
    if (auto index = phoneview::RowIndex(cell)) ButtonStoryClick(*index);
}

void IMessage_RecordListView::ButtonStoryClick(int32_t index) {
    HOTFIX_VOID(IMessage_RecordListView, ButtonStoryClick, 0, index);
    uint32_t people = 0, id = 0;
    if (!RowStory(index, people, id)) return;
    // Uses the id of the table row, so an index whose row is missing opens nothing.
    FaceTime_UI_Root::Show(kIMessageCategory, id, false);
}

// Works in two steps: the helper turns the list index into a story id, and the MESSAGE table turns
// that id into a row. The two outputs are written only on success; on false they keep what the
// caller put in, which is 0 in both click methods.
bool IMessage_RecordListView::RowStory(int32_t index, uint32_t& people, uint32_t& id) {
    HOTFIX_FN(IMessage_RecordListView, RowStory, 0, index, people, id);
    const tvrtemplate::MESSAGE* row = TemplateManager::GetInstance()->GetMESSAGEById(phonerecords::RowStory(kIMessageCategory, index));
    if (!row) return false;
    people = row->people;
    id = row->id;
    return true;
}

void IMessage_RecordListView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(IMessage_RecordListView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// Receives the model's notices while the view is enabled and leaves the list as it is; within this
// class the refresh comes from Init.
void IMessage_RecordListView::FaceTimeModelTypeRefresh(int32_t type, std::any obj) { HOTFIX_VOID(IMessage_RecordListView, FaceTimeModelTypeRefresh, 0, type, obj); }

void IMessage_RecordListView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(IMessage_RecordListView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void IMessage_RecordListView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(IMessage_RecordListView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void IMessage_RecordListView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(IMessage_RecordListView, SetSprite, 0, obj, assetId);
    // The helper is called with a signed id, as in the overload below; ids up to 2147483647 pass
    // through the cast unchanged.
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void IMessage_RecordListView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(IMessage_RecordListView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

void IMessage_RecordListView::OnEnable() {
    HOTFIX_VOID(IMessage_RecordListView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key of this registration. OnDisable removes the delegate by the same key, so
    // the two calls must stay paired.
    IMessageListModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &IMessage_RecordListView::FaceTimeModelTypeRefresh));
}

void IMessage_RecordListView::OnDisable() {
    HOTFIX_VOID(IMessage_RecordListView, OnDisable, 0);
    UIDialog::OnDisable();
    IMessageListModel()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(IMessage_RecordListView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, isInitData);

}  // namespace client
