/*
 * Runs a dialog for choosing card filters and a sort order. Init copies the current choices out of
 * the shared CardFilter into member lists, hooks up the buttons and tabs, and calls
 * RefreshTitleAndContent, which switches a tab on; the tab's handler then fills the filter or sort
 * section. Toggle and sort taps change only these members. Confirm writes them back to the
 * CardFilter and closes, Cancel closes without writing, and Clear empties the lists and redraws.
 * While enabled, the dialog also listens to CardBagModel and closes on its ClosePage message.
 */
#include "features/card/CardBagFilterView.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardFilter.h"
#include "features/card/CardSortComp.h"
#include "features/player/CardUtility.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/ScreenManager.h"

namespace client {

namespace {

// Sense comes before Taste on the panel.
constexpr CardProperty kFilterViewAttributes[] = {CardProperty::Color, CardProperty::Smell, CardProperty::Sense,
                                                   CardProperty::Taste, CardProperty::Shape};
// Each number serves both as the filter value and, turned to text, as the label.
constexpr uint32_t kFilterViewStars[] = {2, 3, 4, 5, 6};
constexpr std::pair<uint32_t, const char*> kFilterViewQualities[] = {{3, "R"}, {4, "SR"}, {5, "SSR"}};

// Returns a copy, so edits on the panel do not touch the filter's own list before Confirm. A
// missing parameter, type none or a missing list all give an empty list, meaning nothing chosen.
std::vector<uint32_t> FilterViewCopy(const std::shared_ptr<FilterSortParam>& param) {
    if (!param || param->optionType == CardBagOptionType::none || !param->optionParam) return {};
    return *param->optionParam;
}

std::shared_ptr<std::vector<uint32_t>> FilterViewShare(const std::vector<uint32_t>& list) {
    return std::make_shared<std::vector<uint32_t>>(list);
}

engine::Toggle* FilterViewToggle(engine::GameObject* go) { return go ? go->GetComponent<engine::Toggle>() : nullptr; }

}  // namespace

HOTFIX_EXPOSE(CardBagFilterView, BaseProxy_GetRequireOrientation, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

CardBagFilterView::CardBagFilterView() { HOTFIX_CTOR(CardBagFilterView, 0); }

// Takes the orientation the client has right now, so the dialog asks for no turn of its own.
ClientOrientation CardBagFilterView::GetRequireOrientation() {
    HOTFIX_FN(CardBagFilterView, GetRequireOrientation, 0);
    return ScreenManager::GetInstance()->GetCurrentClientOrientation();
}

void CardBagFilterView::Awake() {
    HOTFIX_VOID(CardBagFilterView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* level = GetItem("Btn_1");
    engine::GameObject* quality = GetItem("Btn_2");
    engine::GameObject* attribute = GetItem("Btn_3");
    // All three buttons or none: with one missing the sort members stay as they were, and the sort
    // methods return early if they are null.
    if (level && quality && attribute) {
        mSortLevel = level->GetComponent<CardSortComp>();
        mSortQuality = quality->GetComponent<CardSortComp>();
        mSortAttribute = attribute->GetComponent<CardSortComp>();
    }
}

void CardBagFilterView::OnEnable() {
    HOTFIX_VOID(CardBagFilterView, OnEnable, 0);
    UIDialog::OnEnable();
    // The callback captures this, so OnDisable must remove it under the same GUID.
    ModelManager::GetRequired<CardBagModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any&) {
        // The pointer form of any_cast gives null on a type mismatch, so a message whose first
        // value is not exactly int32_t is ignored.
        if (const auto* v = std::any_cast<int32_t>(&ty)) RefreshFromCardBagModel(*v);
    });
}

void CardBagFilterView::OnDisable() {
    HOTFIX_VOID(CardBagFilterView, OnDisable, 0);
    ModelManager::GetRequired<CardBagModel>()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void CardBagFilterView::Init(std::any param) {
    HOTFIX_VOID(CardBagFilterView, Init, 0, param);
    UIDialog::Init(param);
    std::shared_ptr<Bundle> bundle;
    // Any other kind of param leaves bundle null, and the defaults below apply: no card filter,
    // the Filter tab, stars instead of qualities, the sort tab left as it is.
    if (const auto* b = std::any_cast<std::shared_ptr<Bundle>>(&param)) bundle = *b;
    mCardFilter = bundle ? bundle->GetValue<std::shared_ptr<CardFilter>>("CardFilter") : nullptr;
    mToggleType = bundle && bundle->Contains("CardBagFilterOrSortType")
                      ? bundle->GetValue<CardBagFilterOrSortType>("CardBagFilterOrSortType")
                      : CardBagFilterOrSortType::Filter;
    filterQuality = bundle ? bundle->GetValue<bool>("FilterQuality") : false;
    hideSortToggle = bundle ? bundle->GetValue<bool>("HideSort") : false;
    SetItemText(GetItem("FilterNodeText"),
                TextManager::GetInstance()->GetLocalizationString(filterQuality ? kQualityTitleText : kStarTitleText, true));
    if (!mCardFilter) {
        Log::LogError("@@@CardBagFilterView err: mCardFilter == null");
        return;
    }
    // Working copies; this dialog changes the CardFilter only in OnClickBtnConfirm, which hands
    // them back.
    mParamFilterCharacterList = FilterViewCopy(mCardFilter->GetFilterParam(CardBagOptionType::Filter_character));
    mParamFilterStarList = FilterViewCopy(mCardFilter->GetFilterParam(CardBagOptionType::Filter_star));
    mParamFilterQualityList = FilterViewCopy(mCardFilter->GetFilterParam(CardBagOptionType::Filter_quality));
    mParamFilterAttributeList = FilterViewCopy(mCardFilter->GetFilterParam(CardBagOptionType::Filter_attribute));
    mParamSort = mCardFilter->GetCardBagViewSortType();

    auto click = [this](const std::string& name, void (CardBagFilterView::*handler)(engine::GameObject*)) {
        Global::RegisterButtonClick(GetItem(name), DelegateUtils::GameObjectDelegate::Method(this, handler), true);
    };
    click(mStringButtonCancel, &CardBagFilterView::OnClickBtnCancel);
    click(mStringButtonClear, &CardBagFilterView::OnClickBtnClear);
    click(mStringButtonConfirm, &CardBagFilterView::OnClickBtnConfirm);
    click("Btn_1", &CardBagFilterView::OnClickBtnSortLevel);
    click("Btn_2", &CardBagFilterView::OnClickBtnSortQuality);
    click("Btn_3", &CardBagFilterView::OnClickBtnSortAttribute);
    // Both tab handlers have to be in place before RefreshTitleAndContent, as switching a tab on
    // there is what fills the content.
    Global::RegisterToggleValueChanged(GetItem(mStringToggleFilter), DelegateUtils::BoolDelegate([this](bool isOn) {
                                           OnChooseTitleToggle(isOn, CardBagFilterOrSortType::Filter);
                                       }));
    Global::RegisterToggleValueChanged(GetItem(mStringToggleSort), DelegateUtils::BoolDelegate([this](bool isOn) {
                                           OnChooseTitleToggle(isOn, CardBagFilterOrSortType::Sort);
                                       }));
    RefreshTitleAndContent();
}

void CardBagFilterView::CloseView() {
    HOTFIX_VOID(CardBagFilterView, CloseView, 0);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void CardBagFilterView::RefreshFromCardBagModel(int32_t type) {
    HOTFIX_VOID(CardBagFilterView, RefreshFromCardBagModel, 0, type);
    if (type == static_cast<int32_t>(CardBagUpdateType::ClosePage)) CloseView();
}

void CardBagFilterView::RefreshTitleAndContent() {
    HOTFIX_VOID(CardBagFilterView, RefreshTitleAndContent, 0);
    engine::GameObject* title = GetItem(mStringTitleToggle);
    if (!title) {
        Log::LogError("@@@RefreshTitleAndContent err: mToggleGroupTitle == null");
        return;
    }
    auto* group = title->GetComponent<engine::ToggleGroup>();
    if (!group) {
        Log::LogError("@@@RefreshTitleAndContent err: ToggleGroup == null");
        return;
    }
    engine::Toggle* filterTab = FilterViewToggle(GetItem(mStringToggleFilter));
    engine::Toggle* sortTab = FilterViewToggle(GetItem(mStringToggleSort));
    const bool allow = group->allowSwitchOff();
    group->SetAllowSwitchOff(true);
    // Everything goes off first so that the switch on below is a change even for the tab already
    // showing. Clear relies on this to redraw its emptied lists.
    group->SetAllTogglesOff(true);
    // A tab outside the group is switched off by hand.
    if (filterTab) filterTab->SetIsOn(false);
    if (sortTab) sortTab->SetIsOn(false);
    group->SetAllowSwitchOff(allow);
    // mToggleType is set in Init and not by tab taps, so a later call, such as from Clear, returns
    // to the tab the dialog opened on.
    if (filterTab && mToggleType == CardBagFilterOrSortType::Filter) filterTab->SetIsOn(true);
    if (sortTab && mToggleType == CardBagFilterOrSortType::Sort) sortTab->SetIsOn(true);
    if (hideSortToggle && sortTab) Global::ShowItem(sortTab->gameObject(), false);
}

void CardBagFilterView::OnChooseTitleToggle(bool isOn, CardBagFilterOrSortType type) {
    HOTFIX_VOID(CardBagFilterView, OnChooseTitleToggle, 0, isOn, type);
    // An off event hides both nodes whichever tab sent it, so when tabs change the old tab's off
    // has to arrive before the new tab's on. On for Sort gives filter hidden, sort shown.
    if (engine::GameObject* filter = GetItem(mStringFilterNode)) Global::ShowItem(filter, isOn && type == CardBagFilterOrSortType::Filter);
    if (engine::GameObject* sort = GetItem(mStringSortNode)) Global::ShowItem(sort, isOn && type == CardBagFilterOrSortType::Sort);
    if (!isOn) return;
    if (type == CardBagFilterOrSortType::Filter)
        RefreshFilterContent();
    else
        RefreshSortContent();
}

// Shared by the filter sections: choices pairs a stored value with its label, chosen is the member
// list to show as ticked, and handler is the member method that edits that same list. A section
// whose nodes are missing is skipped.
void CardBagFilterView::FillSection(const std::string& section, const std::vector<std::pair<uint32_t, std::string>>& choices,
                                    const std::vector<uint32_t>& chosen, ChoiceHandler handler) {
    HOTFIX_VOID(CardBagFilterView, FillSection, 0, section, choices, chosen, handler);
    engine::GameObject* node = GetItem(section);
    engine::GameObject* container = node ? GetItem(node, "ToggleGroup") : nullptr;
    if (!container) return;
    const std::vector<engine::GameObject*> toggles =
        CreateDefaultListItemsOnce(container, static_cast<int32_t>(choices.size()), false);
    for (size_t i = 0; i < toggles.size() && i < choices.size(); ++i) {
        const uint32_t value = choices[i].first;
        SetItemText(GetItem(toggles[i], "Label"), choices[i].second);
        // value is captured by copy because the handler runs after the loop has moved on.
        Global::RegisterToggleValueChanged(toggles[i], DelegateUtils::BoolDelegate([this, handler, value](bool isOn) {
                                               (this->*handler)(isOn, value);
                                           }));
        // This may fire the handler just registered. The state comes from the list that handler
        // edits, so FilterViewChoose finds nothing to add or remove, and chosen, a reference to
        // that list, does not change during the loop.
        if (engine::Toggle* toggle = FilterViewToggle(toggles[i])) toggle->SetIsOn(IsIdInList(value, chosen));
    }
}

void CardBagFilterView::RefreshFilterContent() {
    HOTFIX_VOID(CardBagFilterView, RefreshFilterContent, 0);
    // Only people whose row has is_lovelevel 1 are offered; null rows are passed over.
    std::vector<std::pair<uint32_t, std::string>> people;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetAllPeople())
        if (row && row->is_lovelevel == 1) people.emplace_back(row->id, TextManager::GetInstance()->GetLocalizationString(row->txt_name, true));
    FillSection("FilterNode1", people, mParamFilterCharacterList, &CardBagFilterView::OnChooseFilterCharacterItem);
    std::vector<std::pair<uint32_t, std::string>> attributes;
    // The enum is stored as a plain number so that all sections can use the same list type;
    // OnChooseAttributeValue turns it back.
    for (CardProperty property : kFilterViewAttributes)
        attributes.emplace_back(static_cast<uint32_t>(property), CardUtility::GetCardAttributeText(property));
    FillSection("FilterNode3", attributes, mParamFilterAttributeList, &CardBagFilterView::OnChooseAttributeValue);
    std::vector<std::pair<uint32_t, std::string>> second;
    // FilterNode2 holds either qualities or stars. The list not on show keeps what Init copied,
    // and Confirm still hands it back unless Clear emptied it.
    if (filterQuality) {
        for (const auto& [quality, name] : kFilterViewQualities) second.emplace_back(quality, name);
        FillSection("FilterNode2", second, mParamFilterQualityList, &CardBagFilterView::OnChooseFilterQualityItem);
    } else {
        for (uint32_t star : kFilterViewStars) second.emplace_back(star, std::to_string(star));
        FillSection("FilterNode2", second, mParamFilterStarList, &CardBagFilterView::OnChooseFilterStarItem);
    }
}

void CardBagFilterView::RefreshSortContent() {
    HOTFIX_VOID(CardBagFilterView, RefreshSortContent, 0);
    if (!mSortLevel || !mSortQuality) return;
    // With mParamSort at Sort_Level_Up, the level button gets OnUp and the other two get Off, so
    // at most one button is marked.
    auto mark = [this](CardBagSortType down, CardBagSortType up) {
        return mParamSort == down ? CardSortCompType::OnDown : mParamSort == up ? CardSortCompType::OnUp : CardSortCompType::Off;
    };
    mSortLevel->SetCompState(mark(CardBagSortType::Sort_Level_Down, CardBagSortType::Sort_Level_Up));
    mSortQuality->SetCompState(mark(CardBagSortType::Sort_Quality_Down, CardBagSortType::Sort_Quality_Up));
    if (mSortAttribute) mSortAttribute->SetCompState(mark(CardBagSortType::Sort_Attribute_Down, CardBagSortType::Sort_Attribute_Up));
}

// Picks up only when down is already set, and down in every other case: starting at
// Sort_Quality_Up, taps on level give Sort_Level_Down, Sort_Level_Up, then Sort_Level_Down again.
void CardBagFilterView::ChooseSort(CardBagSortType down, CardBagSortType up) {
    HOTFIX_VOID(CardBagFilterView, ChooseSort, 0, down, up);
    if (!mSortLevel || !mSortQuality || !mSortAttribute) return;
    mParamSort = mParamSort == down ? up : down;
    RefreshSortContent();
}

void CardBagFilterView::OnClickBtnSortLevel(engine::GameObject* go) {
    HOTFIX_VOID(CardBagFilterView, OnClickBtnSortLevel, 0, go);
    ChooseSort(CardBagSortType::Sort_Level_Down, CardBagSortType::Sort_Level_Up);
}

void CardBagFilterView::OnClickBtnSortQuality(engine::GameObject* go) {
    HOTFIX_VOID(CardBagFilterView, OnClickBtnSortQuality, 0, go);
    ChooseSort(CardBagSortType::Sort_Quality_Down, CardBagSortType::Sort_Quality_Up);
}

void CardBagFilterView::OnClickBtnSortAttribute(engine::GameObject* go) {
    HOTFIX_VOID(CardBagFilterView, OnClickBtnSortAttribute, 0, go);
    ChooseSort(CardBagSortType::Sort_Attribute_Down, CardBagSortType::Sort_Attribute_Up);
}

void CardBagFilterView::OnClickBtnCancel(engine::GameObject* go) {
    HOTFIX_VOID(CardBagFilterView, OnClickBtnCancel, 0, go);
    CloseView();
}

void CardBagFilterView::OnClickBtnClear(engine::GameObject* go) {
    HOTFIX_VOID(CardBagFilterView, OnClickBtnClear, 0, go);
    mParamFilterCharacterList.clear();
    mParamFilterStarList.clear();
    mParamFilterQualityList.clear();
    mParamFilterAttributeList.clear();
    // The sort goes back to the one the CardFilter holds, not to a fixed default; the emptied
    // lists reach the filter only on Confirm.
    if (mCardFilter) mParamSort = mCardFilter->GetCardBagViewSortType();
    RefreshTitleAndContent();
}

void CardBagFilterView::OnClickBtnConfirm(engine::GameObject* go) {
    HOTFIX_VOID(CardBagFilterView, OnClickBtnConfirm, 0, go);
    // Without a CardFilter nothing is written, but the dialog still closes.
    if (mCardFilter)
        mCardFilter->SetFilterAndSortAllParam(FilterViewShare(mParamFilterCharacterList), FilterViewShare(mParamFilterStarList),
                                              FilterViewShare(mParamFilterQualityList), FilterViewShare(mParamFilterAttributeList),
                                              mParamSort);
    CloseView();
}

namespace {

// Brings the list in line with the toggle and may be called again with the same state. For list
// {2, 4}, on with 4 changes nothing, on with 5 gives {2, 4, 5}, and off with 2 then gives {4, 5}.
void FilterViewChoose(bool isOn, uint32_t value, std::vector<uint32_t>& list, CardBagFilterView& view) {
    const bool present = view.IsIdInList(value, list);
    if (isOn && !present) list.push_back(value);
    // The call returns a new vector, so list is read in full before it is overwritten.
    if (!isOn && present) list = view.RemoveItemFromListByContent(value, list);
}

}  // namespace

void CardBagFilterView::OnChooseFilterCharacterItem(bool isOn, uint32_t id) {
    HOTFIX_VOID(CardBagFilterView, OnChooseFilterCharacterItem, 0, isOn, id);
    FilterViewChoose(isOn, id, mParamFilterCharacterList, *this);
}

void CardBagFilterView::OnChooseFilterStarItem(bool isOn, uint32_t star) {
    HOTFIX_VOID(CardBagFilterView, OnChooseFilterStarItem, 0, isOn, star);
    FilterViewChoose(isOn, star, mParamFilterStarList, *this);
}

void CardBagFilterView::OnChooseFilterQualityItem(bool isOn, uint32_t quality) {
    HOTFIX_VOID(CardBagFilterView, OnChooseFilterQualityItem, 0, isOn, quality);
    FilterViewChoose(isOn, quality, mParamFilterQualityList, *this);
}

void CardBagFilterView::OnChooseFilterAttributeItem(bool isOn, CardProperty property) {
    HOTFIX_VOID(CardBagFilterView, OnChooseFilterAttributeItem, 0, isOn, property);
    FilterViewChoose(isOn, static_cast<uint32_t>(property), mParamFilterAttributeList, *this);
}

// FillSection needs a handler taking uint32_t, so this one casts back to CardProperty and passes
// it on.
void CardBagFilterView::OnChooseAttributeValue(bool isOn, uint32_t property) {
    HOTFIX_VOID(CardBagFilterView, OnChooseAttributeValue, 0, isOn, property);
    OnChooseFilterAttributeItem(isOn, static_cast<CardProperty>(property));
}

bool CardBagFilterView::IsIdInList(uint32_t id, const std::vector<uint32_t>& list) {
    HOTFIX_FN(CardBagFilterView, IsIdInList, 0, id, list);
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Drops every entry equal to id and keeps the order of the rest: id 3 from {2, 3, 5, 3} leaves {2,
// 5}.
std::vector<uint32_t> CardBagFilterView::RemoveItemFromListByContent(uint32_t id, const std::vector<uint32_t>& list) {
    HOTFIX_FN(CardBagFilterView, RemoveItemFromListByContent, 0, id, list);
    std::vector<uint32_t> out;
    for (uint32_t v : list)
        if (v != id) out.push_back(v);
    return out;
}

}  // namespace client
