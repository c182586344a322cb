/*
 * Shows the open contacts as a list and leads from a row to that character's page. The first Init
 * binds the nodes and registers the callbacks; every Init then gives the list its row count. The
 * list calls back with a cell and a row index, and FaceTimeModel turns that index into a character
 * id, both for drawing and for clicks. The view stores no contact data, so the count and the index
 * lookup must follow the same order in the model.
 */
#include "features/phone/Contacts_MainListView.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/Contacts_IndividualInfoView.h"
#include "features/phone/Contacts_MainList_UIRoot.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/UIContacts_MainList_IndividualNode.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

std::shared_ptr<FaceTimeModel> ContactsListFaceTime() { return ModelManager::GetRequired<FaceTimeModel>(); }

}  // namespace

Contacts_MainListView::Contacts_MainListView() { HOTFIX_CTOR(Contacts_MainListView, 0); }

Contacts_MainListView::~Contacts_MainListView() = default;

// Adds the contacts' portraits to the assets the base dialog already asks for, so the base list
// must be kept and extended, not replaced.
std::vector<LoadAssetDesc> Contacts_MainListView::GetPreloadList(std::any param) {
    HOTFIX_FN(Contacts_MainListView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    for (uint32_t icon : ContactsListFaceTime()->GetOpenMenPlayerBundleIdList(0))
        if (icon != 0) list.emplace_back(static_cast<int32_t>(icon), engine::AssetKind::Sprite);  // 0: no portrait
    return list;
}

void Contacts_MainListView::Init(std::any param) {
    HOTFIX_VOID(Contacts_MainListView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run more than once on the same view. The flag limits binding and registration to
    // the first run, while the refresh below is repeated each time. The root must exist before
    // RegisterEvent, which dereferences it.
    if (!isInitData) {
        isInitData = true;
        mContacts_MainList_UIRoot = std::make_unique<Contacts_MainList_UIRoot>(gameObject());
        RegisterEvent();
    }
    RefreshShowUI();
}

void Contacts_MainListView::RegisterEvent() {
    HOTFIX_VOID(Contacts_MainListView, RegisterEvent, 0);
    RegisterButtonClick(mContacts_MainList_UIRoot->GetContacts_MainList_UI_GameObjects()->ButtonBack.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &Contacts_MainListView::OnButtonBackCallBack));
    // The list is null when the scroll view was not found, and the page then simply has no rows.
    // Both callbacks are registered before RefreshShowUI sets the row count, so the first cells
    // are already drawn through them.
    if (NormalCircleList* list = mContacts_MainList_UIRoot->GetNormalCircleList()) {
        list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &Contacts_MainListView::OnRefreshListCellCallback));
        list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &Contacts_MainListView::OnInitListCellCallback));
    }
}

void Contacts_MainListView::RefreshShowUI() {
    HOTFIX_VOID(Contacts_MainListView, RefreshShowUI, 0);
    if (NormalCircleList* list = mContacts_MainList_UIRoot->GetNormalCircleList())
        list->RefreshListByCellCount(ContactsListFaceTime()->GetOpenMenPlayer(), false, true);
}

// Cells are reused for other rows, so every visible part must be written on each call, including
// hiding the icon. Anything skipped would still show the previous character's value.
void Contacts_MainListView::OnRefreshListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Contacts_MainListView, OnRefreshListCellCallback, 0, cell, index);
    auto model = ContactsListFaceTime();
    const uint32_t person = model->GetOpenMenPlayerIdByIndex(index);
    UIContacts_MainList_IndividualNode node(cell);
    FaceTime_UI_Root::SetMenInfoByPeopleId(person, node.HeadIcon.get(), node.NameText.get());
    // Adds up the calls and the threads still to be completed. With 5 calls of which 3 are
    // complete, and 2 threads both complete, the result is (5 - 3) + (2 - 2) = 2, so the icon
    // shows with "2". At 0 the icon is hidden, though the text is still set to "0".
    const int32_t pending = (model->GetStoryCount(TemplateConst::TELEPHONE, person) - model->GetCompleteStoryCount(TemplateConst::TELEPHONE, person)) +
                            (model->GetStoryCount(TemplateConst::MESSAGE, person) - model->GetCompleteStoryCount(TemplateConst::MESSAGE, person));
    Global::ShowItem(node.ExclamationIcon.get(), pending > 0);
    // The conversion to a string matters: passing the number itself would select the SetText
    // overload that takes a language id.
    SetText(node.Text_num.get(), std::to_string(pending));
}

// The click is registered here and not in the refresh callback, which runs again whenever the same
// cell is given another row.
void Contacts_MainListView::OnInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Contacts_MainListView, OnInitListCellCallback, 0, cell);
    UIContacts_MainList_IndividualNode node(cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &Contacts_MainListView::OnCellClick));
}

void Contacts_MainListView::OnCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(Contacts_MainListView, OnCellClick, 0, cell);
    // The row is read at the moment of the click, because a reused cell does not keep the row it
    // had when the handler was registered. The test is for whether there is an index, so row 0
    // still opens.
    if (auto index = phoneview::RowIndex(cell)) ButtonInfoClick(*index);
}

void Contacts_MainListView::ButtonInfoClick(int32_t index) {
    HOTFIX_VOID(Contacts_MainListView, ButtonInfoClick, 0, index);
    auto model = ContactsListFaceTime();
    const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(model->GetOpenMenPlayerIdByIndex(index));
    // A character without a config row, or one the model does not report as open, makes the click
    // do nothing. The null check has to come first because IsOpen reads people->id.
    if (!people || !model->IsOpen(people->id)) return;
    // The std::any must hold exactly this parameter type, since an any_cast to another type fails.
    // The 0 selects the info tab.
    UIManager::GetInstance()->Show(Contacts_IndividualInfoView::VIEW_NAME,
                                   std::any(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(people->id, 0)));
}

void Contacts_MainListView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Contacts_MainListView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Contacts_MainListView::FaceTimeModelTypeRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(Contacts_MainListView, FaceTimeModelTypeRefresh, 0, type, obj);
}

void Contacts_MainListView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Contacts_MainListView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void Contacts_MainListView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Contacts_MainListView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void Contacts_MainListView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Contacts_MainListView, SetSprite, 0, obj, assetId);
    // phoneview::SetSprite is given a signed id, so a value above 2147483647 would arrive as
    // negative.
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Contacts_MainListView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Contacts_MainListView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

void Contacts_MainListView::OnEnable() {
    HOTFIX_VOID(Contacts_MainListView, OnEnable, 0);
    UIDialog::OnEnable();
    // The delegate is stored under this view's GUID, and OnDisable removes it with the same key.
    // The two calls must stay paired, or the model would keep a callback into a view that is
    // disabled or gone.
    ContactsListFaceTime()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &Contacts_MainListView::FaceTimeModelTypeRefresh));
}

void Contacts_MainListView::OnDisable() {
    HOTFIX_VOID(Contacts_MainListView, OnDisable, 0);
    UIDialog::OnDisable();
    ContactsListFaceTime()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(Contacts_MainListView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, isInitData);

}  // namespace client
