/*
 * Shows one character's page with three tabs: favor, finished phone conversations and finished
 * messages. Init stores the character and the wanted tab, and RefreshShowUI switches that tab on,
 * which leads into OnToggle_InfoToggleCallback, where the matching node is shown and filled. Favor
 * comes from Contacts_IndividualInfoModel, the two story lists from FaceTimeModel. List rows carry
 * just an index, which is turned into a story id both when a cell is drawn and when it is tapped.
 * The UI root must exist before events are registered, and events before the first tab is switched
 * on.
 */
#include "features/phone/Contacts_IndividualInfoView.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "engine/ui/Toggle.h"
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "features/phone/Contacts_IndividualInfo_Favor.h"
#include "features/phone/Contacts_IndividualInfo_UIRoot.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/player/ItemUtility.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// Returns FaceTimeModel, the source of the finished stories, not Contacts_IndividualInfoModel,
// which holds the favor totals.
std::shared_ptr<FaceTimeModel> ContactsInfoModel() { return ModelManager::GetRequired<FaceTimeModel>(); }

}  // namespace

Contacts_IndividualInfoView::Contacts_IndividualInfoView() { HOTFIX_CTOR(Contacts_IndividualInfoView, 0); }

// Defined here, where Contacts_IndividualInfo_UIRoot is a complete type, as deleting the owned
// root requires.
Contacts_IndividualInfoView::~Contacts_IndividualInfoView() = default;

// Adds the character's icon to the base list so that it is loaded before the page opens. The
// pointer form of any_cast gives null for another parameter type instead of throwing, and the base
// list is then returned as it is.
std::vector<LoadAssetDesc> Contacts_IndividualInfoView::GetPreloadList(std::any param) {
    HOTFIX_FN(Contacts_IndividualInfoView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    const auto* open = std::any_cast<Contacts_IndividualInfoViewParam>(&param);
    if (!open) return list;
    // An unknown character or an icon of 0 adds nothing to load.
    if (const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(open->peopleId); people && people->icon != 0)
        list.emplace_back(static_cast<int32_t>(people->icon), engine::AssetKind::Sprite);
    return list;
}

void Contacts_IndividualInfoView::Init(std::any param) {
    HOTFIX_VOID(Contacts_IndividualInfoView, Init, 0, param);
    UIDialog::Init(param);
    // Root and callbacks are set up once per view; a later Init with another character reuses
    // them, and a second RegisterEvent would register the callbacks again.
    if (!isInitData) {
        isInitData = true;
        mContacts_IndividualInfo_UIRoot = std::make_unique<Contacts_IndividualInfo_UIRoot>(gameObject());
        RegisterEvent();
    }
    // The parameter must hold exactly this type. Otherwise the error is logged and the character,
    // the tab and what is on screen stay as they were.
    const auto* open = std::any_cast<Contacts_IndividualInfoViewParam>(&param);
    if (!open) {
        Log::LogError("Contacts_IndividualInfoView param peopleId is null ");
        return;
    }
    // Both fields are set before RefreshShowUI, since the tab callback and the list cells read
    // them.
    peopleId = open->peopleId;
    toggleType = open->toggleType;
    RefreshShowUI();
}

void Contacts_IndividualInfoView::RegisterEvent() {
    HOTFIX_VOID(Contacts_IndividualInfoView, RegisterEvent, 0);
    Contacts_IndividualInfo_UI_GameObjects* ui = mContacts_IndividualInfo_UIRoot->GetContacts_IndividualInfo_UI_GameObjects();
    // The value-changed callback receives just a bool, so each lambda captures its own toggle to
    // tell the tabs apart. An absent toggle is skipped here, and the captured one is tested again
    // when the callback runs.
    for (const auto* toggle : {&ui->Toggle_Message, &ui->Toggle_Conversation, &ui->Toggle_Info}) {
        if (!*toggle) continue;
        engine::Ref<engine::GameObject> held = *toggle;
        RegisterToggleValueChanged(held.get(), DelegateUtils::BoolDelegate::Bind(this, [this, held](bool isOn) {
                                       if (held) OnToggle_InfoToggleCallback(isOn, held.get());
                                   }));
    }
    RegisterButtonClick(ui->ButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &Contacts_IndividualInfoView::OnButtonBackCallBack));
    using Refresh = RecycledCellList::ListCellCallback;
    using Made = RecycledCellList::ListCellInitCallback;
    // For each list the refresh callback fills a cell for an index and the init callback wires its
    // tap. Both must be in place before RefreshListByCellCount is called.
    if (NormalCircleList* list = mContacts_IndividualInfo_UIRoot->GetMessageNormalCircleList()) {
        list->RegisterCellRefresh(Refresh::Method(this, &Contacts_IndividualInfoView::OnMessageCellRefresh));
        list->RegisterInitListCellCallback(Made::Method(this, &Contacts_IndividualInfoView::OnMessageCellInit));
    }
    if (NormalCircleList* list = mContacts_IndividualInfo_UIRoot->GetConversationNormalCircleList()) {
        list->RegisterCellRefresh(Refresh::Method(this, &Contacts_IndividualInfoView::OnConversationCellRefresh));
        list->RegisterInitListCellCallback(Made::Method(this, &Contacts_IndividualInfoView::OnConversationCellInit));
    }
}

// Picks the toggle by toggleType, with 0 for the favor tab; any other unknown number finds no
// toggle and leaves the page unchanged. Switching a toggle on depends on the callback from
// RegisterEvent to fill the page.
void Contacts_IndividualInfoView::RefreshShowUI() {
    HOTFIX_VOID(Contacts_IndividualInfoView, RefreshShowUI, 0);
    Contacts_IndividualInfo_UI_GameObjects* ui = mContacts_IndividualInfo_UIRoot->GetContacts_IndividualInfo_UI_GameObjects();
    engine::GameObject* go = toggleType == TemplateConst::MESSAGE     ? ui->Toggle_Message.get()
                             : toggleType == TemplateConst::TELEPHONE ? ui->Toggle_Conversation.get()
                             : toggleType == 0                        ? ui->Toggle_Info.get()
                                                                      : nullptr;
    auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return;
    // A tab already on takes no tap; it is refreshed as if it had.
    if (toggle->isOn())
        OnToggle_InfoToggleCallback(true, go);
    else
        toggle->SetIsOn(true);
}

void Contacts_IndividualInfoView::OnToggle_InfoToggleCallback(bool isOn, engine::GameObject* toggle) {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnToggle_InfoToggleCallback, 0, isOn, toggle);
    // The tab being left reports too, with false; acting on it would show and fill the wrong node.
    if (!isOn) return;
    Contacts_IndividualInfo_UI_GameObjects* ui = mContacts_IndividualInfo_UIRoot->GetContacts_IndividualInfo_UI_GameObjects();
    // Each node's visibility comes from comparing the toggle with its tab, so showing one hides
    // the other two in the same pass.
    Global::ShowItem(ui->InfoNode.get(), toggle == ui->Toggle_Info.get());
    Global::ShowItem(ui->ConversationsNode.get(), toggle == ui->Toggle_Conversation.get());
    Global::ShowItem(ui->MessageNode.get(), toggle == ui->Toggle_Message.get());
    FaceTime_UI_Root::SetMenInfoByPeopleId(peopleId, ui->HeadIcon.get(), ui->NameText.get());
    // Data is read for the tab now shown and not for the others, so a tab picks up changes when it
    // is switched on.
    if (toggle == ui->Toggle_Info.get())
        RefreshPeopleInfo();
    else if (toggle == ui->Toggle_Conversation.get())
        RefreshConversationsList();
    else if (toggle == ui->Toggle_Message.get())
        RefreshMessageList();
}

// Works from the raw total down: favor gives the level, the level gives the span to the next one,
// and level and favor together give the progress within that span. A character without an entry
// counts as favor 0.
void Contacts_IndividualInfoView::RefreshPeopleInfo() {
    HOTFIX_VOID(Contacts_IndividualInfoView, RefreshPeopleInfo, 0);
    const uint32_t favor = ModelManager::GetRequired<Contacts_IndividualInfoModel>()->GetFavorByPeopleId(peopleId);
    const uint32_t level = ItemUtility::ToFavorLevel(favor);
    const uint32_t span = ItemUtility::GetSingleFavorTotalByLevel(level);
    const uint32_t progress = ItemUtility::GetExpValueByLevelAndFavor(level, favor);
    const bool full = ItemUtility::IsFullFavorLevel(level);
    Contacts_IndividualInfo_Favor panel(mContacts_IndividualInfo_UIRoot->GetContacts_IndividualInfo_UI_GameObjects()->Favor.get());
    SetText(panel.LevelText.get(), std::to_string(level));
    // Below the full level the bar is progress over span: 50 of 200 stands at 0.25, with "50" and
    // "200" as the texts. At the full level the bar is set to 1 and the counts are left unwritten,
    // as they are hidden below.
    if (full) {
        panel.SetSlider(panel.Slider.get(), 1.0f);
        SetText(panel.FullLevel.get(), kFullLevelText);
    } else {
        // A span of 0 (no thresholds) shows an empty bar rather than dividing by it.
        panel.SetSlider(panel.Slider.get(), span > 0 ? static_cast<float>(progress) / static_cast<float>(span) : 0.0f);
        SetText(panel.CountValueText.get(), std::to_string(progress));
        SetText(panel.CountTotalText.get(), std::to_string(span));
    }
    // Both groups are set each time, not just the one to show, because the same page may have
    // shown a character in the other state before.
    Global::ShowItem(panel.FullLevel.get(), full);
    Global::ShowItem(panel.CountValueText.get(), !full);
    Global::ShowItem(panel.SlashLine.get(), !full);
    Global::ShowItem(panel.CountTotalText.get(), !full);
}

// Hands the list just a count; the cells then ask for their contents by index. The count must use
// the same category and character as CellRefresh, or an index would not match a story.
void Contacts_IndividualInfoView::RefreshConversationsList() {
    HOTFIX_VOID(Contacts_IndividualInfoView, RefreshConversationsList, 0);
    if (NormalCircleList* list = mContacts_IndividualInfo_UIRoot->GetConversationNormalCircleList())
        list->RefreshListByCellCount(ContactsInfoModel()->GetCompleteStoryCount(TemplateConst::TELEPHONE, peopleId), false, true);
}

void Contacts_IndividualInfoView::RefreshMessageList() {
    HOTFIX_VOID(Contacts_IndividualInfoView, RefreshMessageList, 0);
    if (NormalCircleList* list = mContacts_IndividualInfo_UIRoot->GetMessageNormalCircleList())
        list->RefreshListByCellCount(ContactsInfoModel()->GetCompleteStoryCount(TemplateConst::MESSAGE, peopleId), false, true);
}

void Contacts_IndividualInfoView::OnConversationCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnConversationCellRefresh, 0, cell, index);
    CellRefresh(TemplateConst::TELEPHONE, cell, index);
}

void Contacts_IndividualInfoView::OnMessageCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnMessageCellRefresh, 0, cell, index);
    CellRefresh(TemplateConst::MESSAGE, cell, index);
}

// Finds the story id by the same lookup as ListCellCallback, so the name shown belongs to the
// story a tap opens. A category other than TELEPHONE is looked up in the MESSAGE table. If the row
// is missing, the cell keeps the text it had.
void Contacts_IndividualInfoView::CellRefresh(uint32_t category, engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Contacts_IndividualInfoView, CellRefresh, 0, category, cell, index);
    const uint32_t id = ContactsInfoModel()->GetCompleteStoryIdByindex(category, index, peopleId);
    TemplateManager* tables = TemplateManager::GetInstance();
    uint32_t name = 0;
    if (category == TemplateConst::TELEPHONE) {
        const tvrtemplate::TELEPHONE* row = tables->GetTELEPHONEById(id);
        if (!row) return;
        name = row->txt_name;
    } else {
        const tvrtemplate::MESSAGE* row = tables->GetMESSAGEById(id);
        if (!row) return;
        name = row->txt_name;
    }
    // `name` is a text id, so this picks the uint32_t overload of SetText. A cell without a
    // "CommonText" child is left alone.
    if (engine::GameObject* text = Global::GetGameObjectNoErrorLog(cell, "CommonText")) SetText(text, name);
}

// Runs when a cell is made, not when it is refilled. Cells are recycled for other rows, so the
// lambda reads the index at the tap instead of capturing one here; a cell that yields no index
// ignores the tap.
void Contacts_IndividualInfoView::OnConversationCellInit(engine::GameObject* cell) {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnConversationCellInit, 0, cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject* row) {
                            if (auto index = phoneview::RowIndex(row)) ListCellCallback(TemplateConst::TELEPHONE, *index);
                        }));
}

// The same wiring as for conversations; the fixed category is what keeps the two lists apart when
// a tap reaches ListCellCallback.
void Contacts_IndividualInfoView::OnMessageCellInit(engine::GameObject* cell) {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnMessageCellInit, 0, cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject* row) {
                            if (auto index = phoneview::RowIndex(row)) ListCellCallback(TemplateConst::MESSAGE, *index);
                        }));
}

// The index is resolved at the tap against the current character's finished stories, so it must
// come from a list filled for the same peopleId.
void Contacts_IndividualInfoView::ListCellCallback(uint32_t category, int32_t index) {
    HOTFIX_VOID(Contacts_IndividualInfoView, ListCellCallback, 0, category, index);
    FaceTime_UI_Root::Show(category, ContactsInfoModel()->GetCompleteStoryIdByindex(category, index, peopleId), false);
}

void Contacts_IndividualInfoView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Contacts_IndividualInfoView::Contacts_IndividualInfoModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(Contacts_IndividualInfoView, Contacts_IndividualInfoModelRefresh, 0, type, obj);
}

void Contacts_IndividualInfoView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Contacts_IndividualInfoView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

// This overload looks a text up by id, so a plain number to be displayed must go through
// std::to_string first, as in RefreshPeopleInfo; passed directly it would be taken for a text id.
void Contacts_IndividualInfoView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Contacts_IndividualInfoView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

// Forwards an unsigned id as the signed one phoneview::SetSprite is given, so callers with table
// ids need no cast.
void Contacts_IndividualInfoView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Contacts_IndividualInfoView, SetSprite, 0, obj, assetId);
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Contacts_IndividualInfoView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Contacts_IndividualInfoView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

// Subscribes while the view is enabled. The GUID is the key under which OnDisable removes the
// delegate again, so both must use the same one.
void Contacts_IndividualInfoView::OnEnable() {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<Contacts_IndividualInfoModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &Contacts_IndividualInfoView::Contacts_IndividualInfoModelRefresh));
}

// Without this removal the model would keep a delegate bound to a disabled view, and the next
// OnEnable would add it once more.
void Contacts_IndividualInfoView::OnDisable() {
    HOTFIX_VOID(Contacts_IndividualInfoView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<Contacts_IndividualInfoModel>()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(Contacts_IndividualInfoView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, peopleId,
              toggleType);

}  // namespace client
