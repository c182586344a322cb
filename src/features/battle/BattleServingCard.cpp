/*
 * Runs the card side of a serving contest: the cells, the list that sorts and picks cards, the
 * tips for a held card and the serving of the chosen one. SetData takes the battle unit and shows
 * either the list or the talk panel, depending on nowStatus. A tap moves the selection mark and
 * puts the card on the plate, and scoring and serving then ask the plate for the choice. Serving
 * passes through PlayCardAnimationBySelect, OnPlayerSelectSaved, OnCgPlayCallBack and
 * OnAuncelCallBack in that order, each later step being started by a callback.
 */
#include "features/battle/BattleServingCard.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/base/ColorUtility.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/BattleServingPlateItem.h"
#include "features/battle/BattleViewInitParam.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/UIBattleServing.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "core/TimerManager.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

std::string CardListText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

void CardListShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

// Builds an equal delegate for the same cell on each call, so adding and removing in different
// places mean the same subscription.
BattleCardData::BattleCardDataChanged CardItemListener(BattleServingCardItem* item) {
    return BattleCardData::BattleCardDataChanged::Method(item, &BattleServingCardItem::OnBattleCardDataChanged);
}

// The image keeps its colour when the row or its hex value is missing or the value does not parse.
void CardListTint(engine::GameObject* go, const tvrtemplate::COLOR* colour) {
    if (!go || !colour || !colour->hex_value) return;
    engine::Color c;
    if (engine::ColorUtility::TryParseHtmlString(*colour->hex_value, c))
        if (auto* image = go->GetComponent<engine::Image>()) image->SetColor(c);
}

// Replaces each "{i}" by values[i]: "{0}+{1}" with "A" and "B" becomes "A+B". The search goes on
// behind the inserted text, so a value that contains its own mark cannot make the loop endless.
// Marks without a value stay in the text.
std::string CardListFormat(std::string format, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + values[i].size()))
            format.replace(at, mark.size(), values[i]);
    }
    return format;
}

bool CardListCanBattle(const std::shared_ptr<CCardData>& card) {
    const tvrtemplate::CHARACTER* row = card ? card->GetTemplateCharacter() : nullptr;
    return row && row->if_battle == 1;
}

}  // namespace

// ---- a cell

BattleServingCardItem::BattleServingCardItem(engine::GameObject* cell, int32_t cellIndex) : GameActor(cell), index(cellIndex) {
    InitAsset();
    HOTFIX_CTOR(BattleServingCardItem, 0, cell, cellIndex);
}

void BattleServingCardItem::InitAsset() {
    HOTFIX_VOID(BattleServingCardItem, InitAsset, 0);
    engine::GameObject* root = parent.get();
    itemNode = FindChildObject(root, "ItemNode");
    selected = FindChildObject(root, "Selected");
    mask = FindChildObject(root, "Mask");
    itemNodeList.clear();
    // A label that is not found keeps its place as a null reference, so position j still means
    // "ItemLabel" with number j + 1; SetData tests for the null.
    for (int32_t i = 1; i <= itemNodeCount; ++i) itemNodeList.emplace_back(FindChildObject(root, "ItemLabel" + std::to_string(i)));
}

void BattleServingCardItem::InitItemNode() {
    HOTFIX_VOID(BattleServingCardItem, InitItemNode, 0);
    for (const auto& label : itemNodeList) CardListShow(label.get(), false);
}

int32_t BattleServingCardItem::GetIndex() {
    HOTFIX_FN(BattleServingCardItem, GetIndex, 0);
    return index;
}

void BattleServingCardItem::SetData(std::shared_ptr<BattleCardData> card, const std::vector<int32_t>& attributeList) {
    HOTFIX_VOID(BattleServingCardItem, SetData, 0, card, attributeList);
    // A recycled cell moves from card to card. It leaves the old one first, or later changes of
    // that card's mark would still switch this cell.
    if (battleCardData) battleCardData->RemoveOnBattleCardDataChanged(CardItemListener(this));
    battleCardData = std::move(card);
    if (!battleCardData || !battleCardData->cardData) return;
    battleCardData->RemoveOnBattleCardDataChanged(CardItemListener(this));
    battleCardData->AddOnBattleCardDataChanged(CardItemListener(this));
    if (itemNode)
        if (auto* icon = itemNode->GetComponent<ItemNode>()) icon->SetPBItem(battleCardData->cardData->GetPBItem());
    CardListShow(selected.get(), battleCardData->IsSelected());
    if (!mask) return;
    InitItemNode();
    const std::vector<CardProperty> owned = battleCardData->cardData->GetCardPropertyList();
    TemplateManager* tables = TemplateManager::GetInstance();
    // The labels name the toggled attributes that the card lacks, not those it has, and a single
    // lacking one shows the mask. With A, B and C toggled and only B owned, and enough labels, the
    // first and third label show and the second stays hidden.
    bool lacks = false;
    for (size_t j = 0; j < attributeList.size(); ++j) {
        const auto code = static_cast<CardProperty>(attributeList[j]);
        if (std::find(owned.begin(), owned.end(), code) != owned.end()) continue;
        // Set before the label check, so a lacking attribute beyond the last label still shows the
        // mask.
        lacks = true;
        // The label is the position in the toggled list.
        if (j >= static_cast<size_t>(itemNodeCount) || !itemNodeList[j]) continue;
        engine::GameObject* label = itemNodeList[j].get();
        label->SetActive(true);
        const std::string name = CardUtility::GetCardAttributeText(code);
        if (engine::GameObject* text = FindChildObject(label, "PropertyText")) SetItemText(text, name);
        if (const tvrtemplate::TAG* tag = tables->GetTagByColorName(name))
            if (engine::GameObject* icon = FindChildObject(label, "Icon")) LoadAndSetImage(static_cast<int32_t>(tag->tag_icon), {}, icon, false);
        CardListTint(FindChildObject(label, "Bg"), tables->GetColorByColorName(name));
    }
    mask->SetActive(lacks);
}

void BattleServingCardItem::OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param) {
    HOTFIX_VOID(BattleServingCardItem, OnBattleCardDataChanged, 0, type, param);
    if (type != BattleCardDataUpdateType::UpdateSelected) return;
    // The mark follows the value in the notification; a payload that is not a bool is ignored.
    if (const bool* on = std::any_cast<bool>(&param)) CardListShow(selected.get(), *on);
}

// The listener points at this object, so it has to leave the card before the object is freed:
// cards are shared and can outlive the cell.
void BattleServingCardItem::Destory() {
    HOTFIX_VOID(BattleServingCardItem, Destory, 0);
    if (battleCardData) battleCardData->RemoveOnBattleCardDataChanged(CardItemListener(this));
}

// ---- the list

BattleServingCard::BattleServingCard(engine::GameObject* root, UIBattleServing* serving) : BattleServingBase(root) {
    selectIndex = -1;
    // Needed before InitAsset, which reaches the recycled list, the "Position_1" node and the
    // plate through it.
    uIBattleServing = serving;
    uiStage_Serving_CoffeeTalk_Selected = std::make_unique<UIStage_Serving_CoffeeTalk_Selected>(this, serving);
    InitAsset();
    HOTFIX_CTOR(BattleServingCard, 0, root, serving);
}

BattleServingCard::~BattleServingCard() {
    for (auto& item : cardItemList) item->Destory();
}

NormalCircleList* BattleServingCard::List() {
    HOTFIX_FN(BattleServingCard, List, 0);
    return uIBattleServing ? uIBattleServing->GetNormalCircleListCard() : nullptr;
}

// Scoring, sorting and serving ask the plate for the chosen card. Null stands alike for no screen,
// no plate and an empty plate, so callers test just the result.
std::shared_ptr<CCardData> BattleServingCard::PlateCard() {
    HOTFIX_FN(BattleServingCard, PlateCard, 0);
    BattleServingPlateItem* plate = uIBattleServing ? uIBattleServing->GetPlateItem() : nullptr;
    std::shared_ptr<BattleCardData> card = plate ? plate->GetBattleCardData() : nullptr;
    return card ? card->cardData : nullptr;
}

UIStage_Serving_CoffeeTalk_Selected* BattleServingCard::GetCoffeeTalk() {
    HOTFIX_FN(BattleServingCard, GetCoffeeTalk, 0);
    return uiStage_Serving_CoffeeTalk_Selected.get();
}

const std::vector<std::shared_ptr<BattleCardData>>& BattleServingCard::GetShownCards() {
    HOTFIX_FN(BattleServingCard, GetShownCards, 0);
    return battleCardDataList;
}

const std::vector<int32_t>& BattleServingCard::GetAttributeList() {
    HOTFIX_FN(BattleServingCard, GetAttributeList, 0);
    return attributeList;
}

BattleServingCard::ShowStatus BattleServingCard::GetShowStatus() {
    HOTFIX_FN(BattleServingCard, GetShowStatus, 0);
    return nowStatus;
}

void BattleServingCard::InitAsset() {
    HOTFIX_VOID(BattleServingCard, InitAsset, 0);
    engine::GameObject* root = parent.get();
    // Clears the row vector that BindPropertyRows fills further down; SetTipsCardNodeState hides
    // the rows through it and therefore comes after both.
    StartListAsset();
    tipsCardNode = FindChildObject(root, "TipsCardNode");
    descriptionText = FindChildObject(root, "DescriptionText");
    nameText = FindChildObject(root, "NameText");
    interactNode = FindChildObject(root, "InteractNode");
    if (interactNode) RegisterButtonClick(interactNode.get(), DelegateUtils::GameObjectDelegate::Method(this, &BattleServingCard::OnPlayCardAnimation), false);
    BindListScrollView("ScrollViewListCard");
    // The plate's own picture is not shown in a card event.
    if (uIBattleServing) CardListShow(uIBattleServing->GetItem("Position_1"), false);
    cardItemList.clear();
    if (NormalCircleList* list = List()) {
        list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &BattleServingCard::OnNormalCircleInitListCell));
        list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &BattleServingCard::OnRegisterCellRefresh));
    }
    BindPropertyRows(propertyItemNodeCount, false);
    SetTipsCardNodeState(false, nullptr, -1);
    ResetListMotion();
}

void BattleServingCard::SetData(const tvrtemplate::BATTLEUNIT* unit) {
    HOTFIX_VOID(BattleServingCard, SetData, 0, unit);
    if (!unit) return;
    // Only a different unit drops the toggled attributes. The same unit, as SetShowStatus passes
    // it, keeps them for the redraw.
    if (unit != battleUnit) {
        attributeList.clear();
        if (uIBattleServing) {
            uIBattleServing->SetReqAttributes(unit->event_type, unit->req_attributes);
            // Assigned before the next call, so a toggle callback raised during it would already
            // find the new unit.
            battleUnit = unit;
            uIBattleServing->SetReqAttributesTrue(unit->req_attributes);
        }
    }
    battleUnit = unit;
    engine::GameObject* plateNode = uIBattleServing ? uIBattleServing->GetItem("PlateNode") : nullptr;
    engine::GameObject* panel = uiStage_Serving_CoffeeTalk_Selected ? uiStage_Serving_CoffeeTalk_Selected->Root() : nullptr;
    // The list and the plate node are hidden by scale 0 instead of SetActive, so they stay active
    // behind the talk panel. ShowStatus::None changes neither the list nor the panel.
    if (nowStatus == ShowStatus::SelectList) {
        SetBattleCardDataList(true, 0);
        // With no card left to serve, an empty plate is a valid choice, so the button must not
        // wait for a pick.
        if (!IsCanSelect() && uIBattleServing) uIBattleServing->SetOkButtonState(true);
        if (parent) parent->transform()->SetLocalScale({1, 1, 1});
        if (plateNode) plateNode->transform()->SetLocalScale({1, 1, 1});
        CardListShow(panel, false);
    } else if (nowStatus == ShowStatus::PitchOn) {
        if (parent) parent->transform()->SetLocalScale({0, 0, 0});
        if (uiStage_Serving_CoffeeTalk_Selected) uiStage_Serving_CoffeeTalk_Selected->SetData(unit);
        // Hidden and shown again: the panel's appearance starts over.
        CardListShow(panel, false);
        CardListShow(panel, true);
        if (plateNode) plateNode->transform()->SetLocalScale({0, 0, 0});
    }
}

// Switches by running SetData again on the current unit. Before the first unit SetData returns at
// once, and the status is merely kept until one arrives.
void BattleServingCard::SetShowStatus(ShowStatus status) {
    HOTFIX_VOID(BattleServingCard, SetShowStatus, 0, status);
    nowStatus = status;
    SetData(battleUnit);
}

void BattleServingCard::OnCustomerTalkCallBack() {
    HOTFIX_VOID(BattleServingCard, OnCustomerTalkCallBack, 0);
    SetDefaultTalkSlider();
    SetShowStatus(ShowStatus::PitchOn);
}

void BattleServingCard::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingCard, OnButtonClick, 0, go);
    (void)go;
    SetShowStatus(ShowStatus::PitchOn);
}

// Keeps attributeList in toggle order without duplicates, then either re-sorts the list or
// suggests a card. In SelectList both directions rebuild the list, sorted by the attribute just
// toggled. In PitchOn both go on to the suggestion at the end. In None, switching on just records
// the attribute, while switching off rebuilds the list. Values of isOn other than 0 and 1 are
// ignored.
void BattleServingCard::OnToggleValueChanged(int32_t isOn, int32_t attribute) {
    HOTFIX_VOID(BattleServingCard, OnToggleValueChanged, 0, isOn, attribute);
    if (isOn == 1) {
        if (std::find(attributeList.begin(), attributeList.end(), attribute) == attributeList.end()) attributeList.push_back(attribute);
        if (nowStatus == ShowStatus::SelectList) {
            SetBattleCardDataList(true, attribute);
            return;
        }
        if (nowStatus == ShowStatus::None) return;
    } else if (isOn == 0) {
        std::erase(attributeList, attribute);
        if (nowStatus != ShowStatus::PitchOn) {
            SetBattleCardDataList(true, attribute);
            return;
        }
    } else {
        return;
    }
    // A suggestion by the toggled attributes.
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    if (!data) return;
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    std::vector<uint32_t> wanted(attributeList.begin(), attributeList.end());
    std::vector<std::shared_ptr<BattleCardData>> candidates;
    for (const auto& card : data->GetCardDataList()) candidates.push_back(std::make_shared<BattleCardData>(card));
    // Rates the cards by all toggled attributes together. The stable sort leaves the earlier of
    // two equal cards in front: with scores 4, 7 and 7 the second card goes to the plate.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        return serving->CalculateBattleCardScore(*a, wanted) > serving->CalculateBattleCardScore(*b, wanted);
    });
    if (!candidates.empty() && uIBattleServing)
        if (BattleServingPlateItem* plate = uIBattleServing->GetPlateItem()) plate->SetData(candidates.front());
    SetShowStatus(ShowStatus::PitchOn);
}

// True as soon as one card of the user data can battle and its SID is not among the served ones.
// Without battle data no card counts as served.
bool BattleServingCard::IsCanSelect() {
    HOTFIX_FN(BattleServingCard, IsCanSelect, 0);
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    const std::vector<uint32_t> served = data ? data->GetSelectCardId() : std::vector<uint32_t>{};
    for (const auto& card : ModelManager::GetRequired<UserDataModel>()->GetNoRepeatCardDataList())
        if (card && std::find(served.begin(), served.end(), card->GetSID()) == served.end() && CardListCanBattle(card)) return true;
    return false;
}

void BattleServingCard::SetBattleCardDataList(bool initCircleList, int32_t attr) {
    HOTFIX_VOID(BattleServingCard, SetBattleCardDataList, 0, initCircleList, attr);
    // Each rebuild wraps the cards in new objects whose marks start unselected, while the plate
    // still holds an object of the earlier list. OnRegisterCellRefresh brings both together again
    // by clicking the entry with the plate's SID.
    battleCardDataList.clear();
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    if (data)
        for (const auto& card : data->GetCardDataList()) battleCardDataList.push_back(std::make_shared<BattleCardData>(card));
    // The plate's card comes first.
    if (std::shared_ptr<CCardData> onPlate = PlateCard())
        std::stable_partition(battleCardDataList.begin(), battleCardDataList.end(), [&](const std::shared_ptr<BattleCardData>& c) {
            return c->cardData && c->cardData->GetSID() == onPlate->GetSID();
        });
    // Only the attribute just toggled counts here, not the whole attributeList. This order
    // outranks the one above: the plate's card stays ahead merely of cards with an equal score. If
    // it scores 3 and two others score 5 and 3, the result is 5, the plate's 3, the other 3. With
    // 0 no sorting by score takes place.
    if (attr != 0) {
        auto serving = ModelManager::GetRequired<BattleServingModule>();
        const std::vector<uint32_t> one{static_cast<uint32_t>(attr)};
        std::stable_sort(battleCardDataList.begin(), battleCardDataList.end(), [&](const auto& a, const auto& b) {
            return serving->CalculateBattleCardScore(*a, one) > serving->CalculateBattleCardScore(*b, one);
        });
    }
    if (NormalCircleList* list = List()) {
        // Comes after the vector has its final order, because the refresh callbacks index into it.
        list->RefreshListByCellCount(static_cast<int32_t>(battleCardDataList.size()), initCircleList, true);
        list->RefreshNowShowList();
    }
}

// The thresholds belong to the upper band: with t = {10, 20} a score of 9 gives the low text, 10
// and 19 the middle one and 20 the high one. A third threshold is not read here; without a unit,
// or with fewer than two thresholds, the result is 0.
uint32_t BattleServingCard::GetScoreComment(uint32_t scoreNum, const std::vector<uint32_t>& t, const tvrtemplate::BATTLEUNIT* unit) {
    HOTFIX_STATIC_FN(BattleServingCard, GetScoreComment, 0, scoreNum, t, unit);
    if (!unit || t.size() < 2) return 0;
    if (scoreNum < t[0]) return unit->txt_low_score;
    if (scoreNum < t[1]) return unit->txt_mid_score;
    return unit->txt_high_score;
}

void BattleServingCard::UpdateTalkSlider(bool isInit) {
    HOTFIX_VOID(BattleServingCard, UpdateTalkSlider, 0, isInit);
    if (!battleUnit) return;
    // The meter takes exactly three thresholds; with another count the error is logged and the
    // meter is not touched.
    if (battleUnit->threshold_values.size() != 3) {
        Log::LogError("-----数据不足----------");
        return;
    }
    const uint32_t score = ModelManager::GetRequired<BattleServingModule>()->CalculateBattleCardScore(PlateCard(), battleUnit->req_attributes);
    // An initial call passes 0 in place of a comment text but still hands over the score.
    if (uIBattleServing)
        uIBattleServing->SetTalkSlider(isInit ? 0 : GetScoreComment(score, battleUnit->threshold_values, battleUnit), score,
                                       battleUnit->threshold_values);
}

void BattleServingCard::SetDefaultTalkSlider() {
    HOTFIX_VOID(BattleServingCard, SetDefaultTalkSlider, 0);
    if (!battleUnit) return;
    if (battleUnit->threshold_values.size() != 3) {
        Log::LogError("-----数据不足----------");
        return;
    }
    if (uIBattleServing) uIBattleServing->SetTalkSlider(0, 0, battleUnit->threshold_values);
}

void BattleServingCard::InitPropertyList() {
    HOTFIX_VOID(BattleServingCard, InitPropertyList, 0);
    for (const auto& row : propertyItemNodes) CardListShow(row.get(), false);
}

void BattleServingCard::SetPropertyItemData(int32_t index, const std::string& tagName, uint32_t value) {
    HOTFIX_VOID(BattleServingCard, SetPropertyItemData, 0, index, tagName, value);
    // The index is a position in propertyItemNodes, counted from 0, and not the number in the
    // node's name.
    if (index < 0 || static_cast<size_t>(index) >= propertyItemNodes.size() || !propertyItemNodes[index]) return;
    engine::GameObject* row = propertyItemNodes[index].get();
    row->SetActive(true);
    if (engine::GameObject* text = FindChildObject(row, "PropertyText")) SetItemText(text, tagName);
    if (engine::GameObject* text = FindChildObject(row, "ValueText")) SetItemText(text, std::to_string(value));
    // The tag is found by the attribute's displayed name, so tagName has to be the text from
    // GetCardAttributeText. Without a tag the row still shows name and value, and its pictures are
    // not changed.
    if (const tvrtemplate::TAG* tag = TemplateManager::GetInstance()->GetTagByColorName(tagName)) {
        if (engine::GameObject* icon = FindChildObject(row, "Icon")) LoadAndSetImage(static_cast<int32_t>(tag->tag_icon), {}, icon, false);
        if (engine::GameObject* bg = FindChildObject(row, "Bg")) LoadAndSetImage(static_cast<int32_t>(tag->attr_icon), {}, bg, false);
    }
}

void BattleServingCard::SetTipsCardNodeState(bool state, const std::shared_ptr<BattleCardData>& card, int32_t itemIndex) {
    HOTFIX_VOID(BattleServingCard, SetTipsCardNodeState, 0, state, card, itemIndex);
    (void)itemIndex;
    CardListShow(tipsCardNode.get(), state);
    // Hidden before each filling, so a card with fewer values shows no rows left over from the
    // card before it.
    InitPropertyList();
    if (!state || !card || !card->cardData) return;
    CCardData& c = *card->cardData;
    if (nameText) SetItemText(nameText.get(), c.GetCardName());
    const std::pair<CardProperty, uint32_t> values[] = {{CardProperty::Color, c.GetColor()}, {CardProperty::Smell, c.GetSmell()},
                                                        {CardProperty::Taste, c.GetTaste()}, {CardProperty::Sense, c.GetSense()},
                                                        {CardProperty::Shape, c.GetShape()}};
    std::vector<std::string> required;
    int32_t row = 0;
    for (const auto& [code, value] : values) {
        // A value of 0 uses up no row: with Color 5, Smell 0 and Taste 3, Color takes row 0 and
        // Taste row 1. Values beyond the last row are dropped and do not enter `required` either.
        if (value == 0 || row >= static_cast<int32_t>(propertyItemNodes.size())) continue;
        const std::string name = CardUtility::GetCardAttributeText(code);
        SetPropertyItemData(row++, name, value);
        if (battleUnit && std::find(battleUnit->req_attributes.begin(), battleUnit->req_attributes.end(), static_cast<uint32_t>(code)) !=
                              battleUnit->req_attributes.end())
            required.push_back(name);
    }
    // Hidden first, because describe shows it again only for a card whose SID matches one of the
    // three below.
    CardListShow(descriptionText.get(), false);
    // Two entries at least, so that "{0}" and "{1}" are both replaced in a text when fewer names
    // were collected; the spare mark becomes empty instead of staying visible.
    required.resize(std::max<size_t>(required.size(), 2));
    const uint32_t sid = c.GetSID();
    auto describe = [&](const std::shared_ptr<CCardData>& best, uint32_t text) {
        if (!best || best->GetSID() != sid || !descriptionText) return;
        descriptionText->SetActive(true);
        SetItemText(descriptionText.get(), CardListFormat(CardListText(text), required));
    };
    // Should one card match more than one of these, the last matching call sets the text.
    describe(twoAttributesMaxScoreCard, kTwoAttributesText);
    describe(aAttributesMaxScoreCard, kOneAttributeText);
    describe(bAttributesMaxScoreCard, kOneAttributeText);
}

void BattleServingCard::PlayCardAnimation() {
    HOTFIX_VOID(BattleServingCard, PlayCardAnimation, 0);
    ToggleExpanded(List());
}

void BattleServingCard::PlayListAnimation() {
    HOTFIX_VOID(BattleServingCard, PlayListAnimation, 0);
    PlayCardAnimation();
}

void BattleServingCard::OnPlayCardAnimation(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingCard, OnPlayCardAnimation, 0, go);
    (void)go;
    PlayCardAnimation();
}

void BattleServingCard::OnNormalCircleInitListCell(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnNormalCircleInitListCell, 0, cell);
    if (!cell) return;
    // The item exists before the cell's events are registered, so the long-press handlers can find
    // it.
    cardItemList.push_back(std::make_unique<BattleServingCardItem>(cell, CellIndex(cell)));
    RegisterCell(cell);
}

// Searches from the back, so the newest item is found if a cell was set up more than once. Null
// when the cell has no item.
BattleServingCardItem* BattleServingCard::GetBattleServingCardItem(engine::GameObject* cell) {
    HOTFIX_FN(BattleServingCard, GetBattleServingCardItem, 0, cell);
    for (auto it = cardItemList.rbegin(); it != cardItemList.rend(); ++it)
        if ((*it)->GetParent() == cell) return it->get();
    return nullptr;
}

void BattleServingCard::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BattleServingCard, OnRegisterCellRefresh, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= battleCardDataList.size()) return;
    // The item takes its data before the click below: the click sets the mark, and the listener
    // just added shows it on this cell.
    if (BattleServingCardItem* item = GetBattleServingCardItem(cell)) item->SetData(battleCardDataList[index], attributeList);
    std::shared_ptr<CCardData> onPlate = PlateCard();
    const auto& card = battleCardDataList[index]->cardData;
    // Compared by SID, since a rebuild wraps the cards in new objects. On a later refresh the
    // entry is already selected, so the click then moves neither mark nor plate.
    if (onPlate && card && card->GetSID() == onPlate->GetSID()) {
        // As if the player tapped it: the entry takes the plate and the meter follows.
        engine::PointerEventData click;
        engine::ExecuteEvents::Execute(cell, click, &engine::IPointerClickHandler::OnPointerClick);
    }
}

void BattleServingCard::OnCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnCellClick, 0, cell);
    OnNormalCircleInitListCellClick(cell);
}

void BattleServingCard::OnNormalCircleInitListCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnNormalCircleInitListCellClick, 0, cell);
    // Taps are ignored while a choice is being saved; otherwise the plate could change before
    // OnPlayerSelectSaved reads it again.
    if (!uIBattleServing || uIBattleServing->IsServing()) return;
    const int32_t index = CellIndex(cell);
    selectIndex = index;
    BattleServingPlateItem* plate = uIBattleServing->GetPlateItem();
    if (index >= 0 && static_cast<size_t>(index) < battleCardDataList.size() && plate) {
        const std::shared_ptr<BattleCardData> card = battleCardDataList[index];
        // Not a toggle: a tap on the selected card leaves it selected.
        if (!card->IsSelected()) {
            // The old mark is cleared through the plate and not by searching the list, because
            // after a rebuild the plate's object may no longer be in battleCardDataList. It has to
            // happen before SetData replaces that object.
            if (std::shared_ptr<BattleCardData> old = plate->GetBattleCardData()) old->SetIsSelected(false);
            card->SetIsSelected(true);
            plate->SetData(card);
            uIBattleServing->UpdateConfirmButtonState();
        }
    }
    // Comes after the plate has changed, because the meter rates the card on the plate.
    UpdateTalkSlider(false);
    Log::log("-------OnNormalCircleInitListCellClick------ " + std::to_string(index) + "---------------");
}

void BattleServingCard::OnCellLongPress(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnCellLongPress, 0, cell);
    OnNormalCircleInitListCellLongPress(cell);
}

void BattleServingCard::OnCellLongPressRelease(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnCellLongPressRelease, 0, cell);
    OnNormalCircleInitListCellLongPressRelease(cell);
}

void BattleServingCard::OnNormalCircleInitListCellLongPress(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnNormalCircleInitListCellLongPress, 0, cell);
    // Taken before the index is checked, and the release gives it back without depending on that
    // check either, so the two stay paired for a cell without valid data.
    TakeCellTap(cell);
    const int32_t index = CellIndex(cell);
    if (GetBattleServingCardItem(cell) && index >= 0 && static_cast<size_t>(index) < battleCardDataList.size())
        SetTipsCardNodeState(true, battleCardDataList[index], index);
}

void BattleServingCard::OnNormalCircleInitListCellLongPressRelease(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingCard, OnNormalCircleInitListCellLongPressRelease, 0, cell);
    const int32_t index = CellIndex(cell);
    if (GetBattleServingCardItem(cell) && index >= 0 && static_cast<size_t>(index) < battleCardDataList.size())
        SetTipsCardNodeState(false, battleCardDataList[index], index);
    GiveCellTapBack(cell);
}

void BattleServingCard::PlayCardAnimationBySelect() {
    HOTFIX_VOID(BattleServingCard, PlayCardAnimationBySelect, 0);
    // PlayCardAnimation is a toggle, so without this test a collapsed list would expand here.
    if (isShowAnimation) PlayCardAnimation();
    std::shared_ptr<CCardData> onPlate = PlateCard();
    uint32_t select = onPlate ? onPlate->GetSID() : 0;
    // SID 0 means an empty plate. It is refused with a tip while a card can still be served; when
    // none is left, 0 itself is sent as the choice.
    if (select == 0) {
        if (IsCanSelect()) {
            BubbleTipsModel::Show(CardListText(kEmptyPlateText), {});
            if (uIBattleServing) uIBattleServing->SetOkButtonState(true);
            return;
        }
        select = 0;
    }
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    if (!data || !uIBattleServing) return;
    // Set before the request, as OnPlayerSelectSaved clears it: set afterwards, it would stay on
    // if the callback ran within the call.
    uIBattleServing->SetIsServing(true);
    std::weak_ptr<BattleServingBase*> weak = self;
    // The cast holds because this object's `self` points at a BattleServingCard. The weak
    // reference covers a screen closed before the answer comes.
    data->AddPlayerSelect(CoffeeShopBattleConfig::EventType::CARD, static_cast<int32_t>(select), Delegate<void()>([weak] {
                              if (auto owner = weak.lock(); owner && *owner) static_cast<BattleServingCard*>(*owner)->OnPlayerSelectSaved();
                          }));
}

void BattleServingCard::OnPlayerSelectSaved() {
    HOTFIX_VOID(BattleServingCard, OnPlayerSelectSaved, 0);
    if (uIBattleServing) uIBattleServing->SetIsServing(false);
    std::weak_ptr<BattleServingBase*> weak = self;
    auto after = Delegate<void()>([weak] {
        if (auto owner = weak.lock(); owner && *owner) static_cast<BattleServingCard*>(*owner)->OnCgPlayCallBack();
    });
    // With a card its picture is shown first, and closing that view continues the chain; an empty
    // plate has no picture and continues by timer.
    if (std::shared_ptr<CCardData> card = PlateCard()) {
        auto param = std::make_shared<BattleViewInitParam>();
        param->initParam = card->GetCardPictureID();
        param->closeCallBack = after;
        UIManager::GetInstance()->Show(UIPaths::UIStage_CG, std::any(param));
        return;
    }
    // The recording announces its score change after this callback; the balance reads it.
    TimerManager::GetInstance()->AddTimer(0, after, {});
}

void BattleServingCard::OnCgPlayCallBack() {
    HOTFIX_VOID(BattleServingCard, OnCgPlayCallBack, 0);
    BattleServingAuncelStar* balance = StarBalance();
    // The balance dialog has to be open for the chain to go on, since its close callback starts
    // the last step.
    if (!balance) return;
    auto param = std::make_shared<BattleViewInitParam>();
    std::weak_ptr<BattleServingBase*> weak = self;
    param->closeCallBack = Delegate<void()>([weak] {
        if (auto owner = weak.lock(); owner && *owner) static_cast<BattleServingCard*>(*owner)->OnAuncelCallBack();
    });
    balance->Play(param);
}

void BattleServingCard::OnAuncelCallBack() {
    HOTFIX_VOID(BattleServingCard, OnAuncelCallBack, 0);
    if (!uIBattleServing) return;
    uIBattleServing->HideCurrentTalk();
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    // The expression is chosen by the card's score plus CalculatePlayerCardAdd, whereas
    // UpdateTalkSlider passes the card's score alone to the meter.
    const uint32_t score = serving->CalculateBattleCardScore(PlateCard(), battleUnit ? battleUnit->req_attributes : std::vector<uint32_t>{}) +
                           serving->CalculatePlayerCardAdd();
    // Held in a local, so the last call does not have to read a member of this list after the call
    // before it.
    UIBattleServing* screen = uIBattleServing;
    screen->SetExpressionBgImageOrModel(score);
    screen->OnPlayerSelected(CoffeeShopBattleConfig::EventType::CARD);
}

// Finds the highest-scoring unserved battle card that owns all of `attributes`, leaving out the
// SIDs in ignoreCards and cards with an attribute from ignoreAttributes. Asked for A and ignoring
// B, it accepts a card with A alone and rejects one with A and B. Null when no card qualifies.
std::shared_ptr<CCardData> BattleServingCard::GetMaxScoreCardByAttributes(const std::vector<std::shared_ptr<CCardData>>* cards,
                                                                          const std::vector<uint32_t>* attributes,
                                                                          const std::vector<std::shared_ptr<CCardData>>* ignoreCards,
                                                                          const std::vector<uint32_t>* ignoreAttributes) {
    HOTFIX_FN(BattleServingCard, GetMaxScoreCardByAttributes, 0, cards, attributes, ignoreCards, ignoreAttributes);
    if (!cards || cards->empty()) return nullptr;
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    const std::vector<uint32_t> served = data ? data->GetSelectCardId() : std::vector<uint32_t>{};
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    std::shared_ptr<CCardData> best;
    uint32_t bestScore = 0;
    for (const auto& card : *cards) {
        if (!card || std::find(served.begin(), served.end(), card->GetSID()) != served.end() || !CardListCanBattle(card)) continue;
        // An empty wish would be met by any card, so it is treated as met by none.
        if (!attributes || attributes->empty()) continue;
        bool ignored = false;
        if (ignoreCards)
            for (const auto& other : *ignoreCards) ignored = ignored || (other && other->GetSID() == card->GetSID());
        const std::vector<CardProperty> owned = card->GetCardPropertyList();
        auto has = [&owned](uint32_t code) { return std::find(owned.begin(), owned.end(), static_cast<CardProperty>(code)) != owned.end(); };
        if (ignoreAttributes)
            for (uint32_t code : *ignoreAttributes) ignored = ignored || has(code);
        for (uint32_t code : *attributes) ignored = ignored || !has(code);
        if (ignored) continue;
        const uint32_t score = serving->CalculateBattleCardScore(card, *attributes);
        // The strict comparison keeps the first of equally good cards. Testing `best` lets a first
        // card with score 0 be taken, which 0 > 0 would not.
        if (!best || score > bestScore) {
            best = card;
            bestScore = score;
        }
    }
    return best;
}

uint32_t BattleServingCard::GetScoreExpression(uint32_t scoreNum) {
    HOTFIX_FN(BattleServingCard, GetScoreExpression, 0, scoreNum);
    return uIBattleServing ? uIBattleServing->GetScoreExpressionImg(scoreNum) : 0;
}

// Compares by the toggled attributes; with none toggled, the unit's required ones decide.
int32_t BattleServingCard::SortCardData(const BattleCardData& c1, const BattleCardData& c2) {
    HOTFIX_FN(BattleServingCard, SortCardData, 0, c1, c2);
    if (attributeList.empty()) return SortCardDataAll(c1, c2);
    return CardUtility::SortCardByProperty(c1.cardData.get(), c2.cardData.get(), attributeList);
}

int32_t BattleServingCard::SortCardDataAll(const BattleCardData& c1, const BattleCardData& c2) {
    HOTFIX_FN(BattleServingCard, SortCardDataAll, 0, c1, c2);
    std::vector<uint32_t> req = battleUnit ? battleUnit->req_attributes : std::vector<uint32_t>{};
    return CardUtility::SortCardByReqProperty(c1, c2, req);
}

void BattleServingCard::Clear() {
    HOTFIX_VOID(BattleServingCard, Clear, 0);
    selectIndex = -1;
    // The items leave their cards before they are freed. After that GetBattleServingCardItem
    // returns null until OnNormalCircleInitListCell has run for a cell again.
    for (auto& item : cardItemList) item->Destory();
    cardItemList.clear();
}

// Runs just its hook; the cells' listeners are removed by Clear and the destructor.
void BattleServingCard::Destory() { HOTFIX_VOID(BattleServingCard, Destory, 0); }

HOTFIX_EXPOSE(BattleServingCardItem, BaseProxy_Destory);

HOTFIX_EXPOSE(BattleServingCard, BaseProxy_SetData, BaseProxy_OnToggleValueChanged, BaseProxy_OnCustomerTalkCallBack, BaseProxy_OnButtonClick, BaseProxy_Clear, BaseProxy_Destory);

}  // namespace client
