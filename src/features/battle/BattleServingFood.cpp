/*
 * Runs the dish list of a food order: it sorts the player's dishes by how well they fit the wanted
 * genre and tag, shows them in a recycled list and serves the picked one. SetData stores the
 * order, SetShowFoodData builds the dish list from it, and the refresh callback hands each dish to
 * the BattleServingFoodItem of its cell. The pick is kept on the plate item of the screen, which
 * taps, rebuilds and the serve button share. Serving records the dish group and starts the star
 * balance, whose closing callback passes the score to the screen.
 */
#include "features/battle/BattleServingFood.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/base/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/battle/BattleCardData.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/BattleServingPlateItem.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/UIBattleServing.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "core/TimerManager.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

std::string FoodListText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

void FoodListShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

// Adding and removing a listener both go through here, so that the two delegates name the same
// item and method; a removal is handed a newly built delegate, not the one that was added.
BattleCardData::BattleCardDataChanged FoodItemListener(BattleServingFoodItem* item) {
    return BattleCardData::BattleCardDataChanged::Method(item, &BattleServingFoodItem::OnBattleCardDataChanged);
}

// -1: a first, 1: b first, 0: equal (the comparators of the list orders).
int32_t FoodListHigherFirst(uint32_t a, uint32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }

// A missing row or an unreadable hex value leaves the image in its present colour, which on a
// reused cell is the colour of the dish before.
void FoodListTint(engine::GameObject* go, const tvrtemplate::COLOR* colour) {
    if (!go || !colour || !colour->hex_value) return;
    engine::Color c;
    if (!engine::ColorUtility::TryParseHtmlString(*colour->hex_value, c)) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->SetColor(c);
}

}  // namespace

// ---- a cell

BattleServingFoodItem::BattleServingFoodItem(engine::GameObject* cell, int32_t cellIndex, BattleServingFood* food)
    : GameActor(cell), index(cellIndex), battleServingFood(food) {
    InitAsset();
    HOTFIX_CTOR(BattleServingFoodItem, 0, cell, cellIndex, food);
}

void BattleServingFoodItem::InitAsset() {
    HOTFIX_VOID(BattleServingFoodItem, InitAsset, 0);
    engine::GameObject* root = parent.get();
    levelTextValue = FindChildObject(root, "LevelTextValue");
    propertyList.clear();
    // The node names count from 1 and the vector from 0: propertyList[0] is Property_1. SetData
    // relies on this when it matches node i with tag i + 1.
    for (int32_t i = 1; i <= propertyCount; ++i) propertyList.emplace_back(FindChildObject(root, "Property_" + std::to_string(i)));
    itemNode = FindChildObject(root, "ItemNode");
    selected = FindChildObject(root, "Selected");
    mask = FindChildObject(root, "Mask");
    // These two are searched below mask rather than the root, so mask has to be found first.
    itemLabelMask = FindChildObject(mask.get(), "ItemLabelMask");
    itemGenreMask = FindChildObject(mask.get(), "ItemGenreMask");
}

// Swaps the cell object and looks its nodes up again. The dish, the index and the listening stay
// as they were, and nothing is redrawn until the next SetData.
void BattleServingFoodItem::ReInitAsset(engine::GameObject* root) {
    HOTFIX_VOID(BattleServingFoodItem, ReInitAsset, 0, root);
    parent = root;
    InitAsset();
}

int32_t BattleServingFoodItem::GetIndex() {
    HOTFIX_FN(BattleServingFoodItem, GetIndex, 0);
    return index;
}

std::shared_ptr<CoffeeBuildFoodData> BattleServingFoodItem::GetFoodData() {
    HOTFIX_FN(BattleServingFoodItem, GetFoodData, 0);
    return coffeeBuildFoodData;
}

// Fills the cell and decides its mask. With required genre 2 and reqFoodTag 3, a dish of genre 2
// with tag 3 stays clear, one of genre 2 with only tag 1 gets the label mask, and one of genre 1
// gets the genre mask. With reqFoodTag 0 the second dish stays clear too.
void BattleServingFoodItem::SetData(std::shared_ptr<CoffeeBuildFoodData> dish, uint32_t reqFoodTag) {
    HOTFIX_VOID(BattleServingFoodItem, SetData, 0, dish, reqFoodTag);
    // Cells are reused for other dishes. Without this, a selection change on the former dish would
    // still switch the frame of this cell.
    if (coffeeBuildFoodData) coffeeBuildFoodData->RemoveOnBattleCardDataChanged(FoodItemListener(this));
    coffeeBuildFoodData = std::move(dish);
    if (!coffeeBuildFoodData) return;
    // Removing before adding keeps the item from being registered twice on one dish.
    coffeeBuildFoodData->RemoveOnBattleCardDataChanged(FoodItemListener(this));
    coffeeBuildFoodData->AddOnBattleCardDataChanged(FoodItemListener(this));
    if (levelTextValue) SetItemText(levelTextValue.get(), std::to_string(coffeeBuildFoodData->GetLevel()));
    if (itemNode)
        if (auto* icon = itemNode->GetComponent<ItemNode>()) icon->SetItemData(coffeeBuildFoodData->GetDBItemDataBase());
    const std::vector<uint32_t> tags = coffeeBuildFoodData->GetFoodTag();
    // Tags {2, 4} show Property_2 and Property_4 and hide the others. Every node is written either
    // way because the cell may still show the tags of its former dish; a tag beyond the last node
    // is not shown.
    for (size_t i = 0; i < propertyList.size(); ++i)
        FoodListShow(propertyList[i].get(), std::find(tags.begin(), tags.end(), static_cast<uint32_t>(i + 1)) != tags.end());
    // Takes the state as it is now; later changes arrive through OnBattleCardDataChanged.
    FoodListShow(selected.get(), coffeeBuildFoodData->IsSelected());
    if (!mask) return;
    // Hidden first, because the early returns below mean "no mask" and the reused cell may still
    // carry one.
    mask->SetActive(false);
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t required = battleServingFood ? battleServingFood->GetReqFoodGenre() : 0;
    const uint32_t genre = coffeeBuildFoodData->GetFoodGenre();
    // A dish without a genre is what SetShowFoodData uses as a fallback, so it is not marked as
    // unfit. Leaving here also means a required genre of 0 can't count as a match below.
    if (genre == 0) return;
    if (genre == required) {
        if (reqFoodTag == 0 || std::find(tags.begin(), tags.end(), reqFoodTag) != tags.end()) return;
        mask->SetActive(true);
        // Both parts are set each time, since the cell may have shown the other one for its former
        // dish.
        FoodListShow(itemLabelMask.get(), true);
        FoodListShow(itemGenreMask.get(), false);
        if (const tvrtemplate::FOODTAG* tag = tables->GetFoodTagById(reqFoodTag)) {
            const std::string name = FoodListText(tag->txt_tag_name);
            if (engine::GameObject* text = FindChildObject(itemLabelMask.get(), "PropertyText")) SetItemText(text, name);
            // The icon and the colour are looked up by the localized tag name, not by the tag id.
            // The text has to match the key in those tables, otherwise the icon and tint stay as
            // they were.
            if (const tvrtemplate::TAG* row = tables->GetTagByColorName(name))
                if (engine::GameObject* icon = FindChildObject(itemLabelMask.get(), "Icon"))
                    LoadAndSetImage(static_cast<int32_t>(row->tag_icon), {}, icon, false);
            FoodListTint(FindChildObject(itemLabelMask.get(), "Bg"), tables->GetColorByColorName(name));
        }
        return;
    }
    // A genre that has no row in the table gets no mask at all.
    if (!tables->GetFoodGenreById(genre)) return;
    mask->SetActive(true);
    FoodListShow(itemGenreMask.get(), true);
    FoodListShow(itemLabelMask.get(), false);
    // The mask shows the genre the order wants, not the one the dish has.
    if (const tvrtemplate::FOODGENRE* wanted = tables->GetFoodGenreById(required)) {
        if (engine::GameObject* icon = FindChildObject(itemGenreMask.get(), "Icon"))
            LoadAndSetImage(static_cast<int32_t>(wanted->type_icon), {}, icon, false);
        if (engine::GameObject* text = FindChildObject(itemGenreMask.get(), "PropertyText"))
            SetItemText(text, FoodListText(wanted->txt_genre_name));
    }
}

void BattleServingFoodItem::OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param) {
    HOTFIX_VOID(BattleServingFoodItem, OnBattleCardDataChanged, 0, type, param);
    if (type != BattleCardDataUpdateType::UpdateSelected) return;
    // The pointer form of any_cast yields null when param holds something other than a bool, so
    // such a call is ignored instead of throwing.
    if (const bool* on = std::any_cast<bool>(&param)) FoodListShow(selected.get(), *on);
}

// Has to run before the item is freed, because the delegate on the dish points at this item. After
// the reset a second call finds no dish and does nothing.
void BattleServingFoodItem::Destory() {
    HOTFIX_VOID(BattleServingFoodItem, Destory, 0);
    // The cell belongs to the recycled list: only the listening ends here.
    if (coffeeBuildFoodData) coffeeBuildFoodData->RemoveOnBattleCardDataChanged(FoodItemListener(this));
    coffeeBuildFoodData.reset();
}

// ---- the list

BattleServingFood::BattleServingFood(engine::GameObject* root, UIBattleServing* serving) : BattleServingBase(root) {
    // Set before InitAsset, which reaches the list, the position node and the slider through the
    // screen.
    uIBattleServing = serving;
    selectIndex = -1;
    InitAsset();
    HOTFIX_CTOR(BattleServingFood, 0, root, serving);
}

BattleServingFood::~BattleServingFood() {
    // Dishes are shared, for instance with the plate, and can outlive this list. The items must
    // stop listening before their unique pointers free them.
    for (auto& item : foodItemList) item->Destory();
}

// The list belongs to the screen. Callers have to expect null, which is what they get without a
// screen.
NormalCircleList* BattleServingFood::List() {
    HOTFIX_FN(BattleServingFood, List, 0);
    return uIBattleServing ? uIBattleServing->GetNormalCircleListFood() : nullptr;
}

void BattleServingFood::InitAsset() {
    HOTFIX_VOID(BattleServingFood, InitAsset, 0);
    engine::GameObject* root = parent.get();
    StartListAsset();
    tipsFoodNode = FindChildObject(root, "TipsFoodNode");
    valueText = FindChildObject(tipsFoodNode.get(), "ValueText");
    descriptionText = FindChildObject(root, "DescriptionText");
    nameText = FindChildObject(root, "NameText");
    interactNode = FindChildObject(root, "InteractNode");
    if (interactNode) RegisterButtonClick(interactNode.get(), DelegateUtils::GameObjectDelegate::Method(this, &BattleServingFood::OnPlayFoodAnimation), false);
    BindListScrollView("ScrollViewListFood");
    if (uIBattleServing) {
        FoodListShow(uIBattleServing->GetItem("Position_1"), true);
        if (engine::GameObject* slider = uIBattleServing->GetItem("FoodSlider"))
            if (auto* s = slider->GetComponent<engine::Slider>()) s->SetValue(0);
    }
    // Must come before the callbacks are registered: each cell the list then creates adds an item,
    // and a later clear would throw those away.
    foodItemList.clear();
    if (NormalCircleList* list = List()) {
        // The two callbacks split the work: the first makes an item once a cell is set up, the
        // second gives that item the dish for the index it now shows.
        list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &BattleServingFood::OnNormalCircleInitListCell));
        list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &BattleServingFood::OnRegisterCellRefresh));
    }
    BindPropertyRows(propertyItemNodeCount, true);
    // Hides the tips and, through InitPropertyList, the property rows, so it follows the binding
    // of those rows.
    SetTipsFoodNodeState(false, nullptr);
    ResetListMotion();
}

// The unit is stored first because SetShowFoodData returns at once without one and reads the
// wanted genre and tag from it. Flag 0 starts the list without the tag filter.
void BattleServingFood::SetData(const tvrtemplate::BATTLEUNIT* unit) {
    HOTFIX_VOID(BattleServingFood, SetData, 0, unit);
    battleUnit = unit;
    SetShowFoodData(0, true);
    if (uIBattleServing && unit) uIBattleServing->SetReqAttributes(unit->event_type, {unit->req_food_tag});
}

// Treats isOn as three cases: 1 selects the attribute, 0 clears it, and any other value changes
// nothing and skips the rebuild.
void BattleServingFood::OnToggleValueChanged(int32_t isOn, int32_t attribute) {
    HOTFIX_VOID(BattleServingFood, OnToggleValueChanged, 0, isOn, attribute);
    if (isOn == 1) selectAttribute = static_cast<uint32_t>(attribute);
    else if (isOn == 0) selectAttribute = 0;
    else return;
    SetShowFoodData(static_cast<int32_t>(selectAttribute), false);
}

uint32_t BattleServingFood::GetSelectAttribute() {
    HOTFIX_FN(BattleServingFood, GetSelectAttribute, 0);
    return selectAttribute;
}

uint32_t BattleServingFood::GetReqFoodGenre() {
    HOTFIX_FN(BattleServingFood, GetReqFoodGenre, 0);
    return battleUnit ? battleUnit->req_food_genre : 0;
}

// The reference shows the live list. SetShowFoodData empties and refills it, so an index is good
// only until the next rebuild.
const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& BattleServingFood::GetShownFoods() {
    HOTFIX_FN(BattleServingFood, GetShownFoods, 0);
    return coffeeBuildFoodDataList;
}

// Sorts the dishes into groups and joins them as matching, right genre without the tag, other
// genre. For wanted genre 2 and tag 3, take X (genre 2, tag 3), Y (genre 2, tag 1) and Z (genre
// 1). Flag 0 puts X and Y in one group ranked by score, then Z; any other flag gives X, Y, Z as
// three groups. The flag only switches the tag test on, the tag itself comes from battleUnit.
void BattleServingFood::SetShowFoodData(int32_t flag, bool initCorcleList) {
    HOTFIX_VOID(BattleServingFood, SetShowFoodData, 0, flag, initCorcleList);
    if (!battleUnit) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    const std::vector<uint32_t> served = data ? data->GetSelectFoodGroupId() : std::vector<uint32_t>{};
    const uint32_t genreWanted = battleUnit->req_food_genre;
    std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>> matching;
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> genreOnly, otherGenre;
    std::shared_ptr<tvrprotocol::PBCafeFood> fallback;
    for (const auto& record : ModelManager::GetRequired<UserDataModel>()->GetPBCafeFoodDataList()) {
        if (!record) continue;
        const tvrtemplate::FGROUP* group = tables->GetFoodGroupById(record->fGroupId);
        // A record whose group has no row counts as genre 0 and so becomes the fallback below, not
        // a dish of another genre.
        const uint32_t genre = group ? group->food_genre : 0;
        if (genre != 0 && genre != genreWanted) {
            otherGenre.push_back(std::make_shared<CoffeeBuildFoodData>(record));
        } else if (genre == 0) {
            // Kept aside rather than listed. If several records have no genre, the last one wins.
            fallback = record;
        } else if (std::find(served.begin(), served.end(), record->fGroupId) != served.end()) {
            // The served test stands after the genre tests, so it takes out only dishes of the
            // wanted genre whose group was already served.
            continue;
        } else if (flag == 0) {
            matching.push_back(record);
        } else {
            // A record without a food row counts as untagged and goes to genreOnly.
            const tvrtemplate::FOOD* food = tables->GetFoodById(record->foodId);
            const bool tagged = food && std::find(food->food_tag.begin(), food->food_tag.end(), battleUnit->req_food_tag) != food->food_tag.end();
            if (tagged) matching.push_back(record);
            else genreOnly.push_back(std::make_shared<CoffeeBuildFoodData>(record));
        }
    }
    // Used only when nothing matched. With the tag filter on this can happen while genreOnly has
    // dishes; the fallback then stands ahead of them.
    if (matching.empty() && fallback) matching.push_back(fallback);
    coffeeBuildFoodDataList.clear();
    BattleServingPlateItem* plate = uIBattleServing ? uIBattleServing->GetPlateItem() : nullptr;
    for (const auto& record : matching) {
        auto dish = std::make_shared<CoffeeBuildFoodData>(record);
        // Each rebuild makes new dish objects, so the dish on the plate is matched by TId. The
        // plate then takes the new object; if it kept the old one, the next tap would deselect an
        // object no cell listens to and the frame would stay on.
        if (plate && plate->GetCoffeeBuildFoodData() && plate->GetCoffeeBuildFoodData()->GetTId() == dish->GetTId()) {
            dish->SetIsSelected(true);
            plate->SetCoffeeBuildFoodData(dish);
        }
        coffeeBuildFoodDataList.push_back(dish);
    }
    // Turns the three-way result of the comparators into the strict "comes before" the sort needs.
    // Used directly as a bool, both -1 and 1 would be true.
    auto before = [](int32_t order) { return order < 0; };
    if (flag == 0) {
        std::stable_sort(coffeeBuildFoodDataList.begin(), coffeeBuildFoodDataList.end(),
                         [&](const auto& a, const auto& b) { return before(SortFoodDataListByFinalScore(a, b)); });
        std::stable_sort(otherGenre.begin(), otherGenre.end(), [&](const auto& a, const auto& b) { return before(SortNotMeetFoodDataList(a, b)); });
    } else {
        std::stable_sort(coffeeBuildFoodDataList.begin(), coffeeBuildFoodDataList.end(),
                         [&](const auto& a, const auto& b) { return before(SortFoodDataList(a, b)); });
        // All of these share the wanted genre, so the genre step of the comparator ties and the
        // food value decides.
        std::stable_sort(genreOnly.begin(), genreOnly.end(), [&](const auto& a, const auto& b) { return before(SortNotMeetFoodDataList(a, b)); });
        std::stable_sort(otherGenre.begin(), otherGenre.end(), [&](const auto& a, const auto& b) { return before(SortNotMeetFoodDataList(a, b)); });
        coffeeBuildFoodDataList.insert(coffeeBuildFoodDataList.end(), genreOnly.begin(), genreOnly.end());
    }
    coffeeBuildFoodDataList.insert(coffeeBuildFoodDataList.end(), otherGenre.begin(), otherGenre.end());
    // Done last, since refreshing cells calls OnRegisterCellRefresh, which reads the finished dish
    // list by index.
    if (NormalCircleList* list = List()) {
        list->RefreshListByCellCount(static_cast<int32_t>(coffeeBuildFoodDataList.size()), initCorcleList, true);
        list->RefreshNowShowList();
    }
}

// Score decides first, then rarity, then the group id, the higher one in front each time. With
// scores 30 and 30 and rarities 3 and 4 the result is 1, so b goes first. The group id gives
// dishes that tie on both a fixed order.
int32_t BattleServingFood::SortFoodDataListByFinalScore(const std::shared_ptr<CoffeeBuildFoodData>& a,
                                                        const std::shared_ptr<CoffeeBuildFoodData>& b) {
    HOTFIX_FN(BattleServingFood, SortFoodDataListByFinalScore, 0, a, b);
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    const uint32_t tag = battleUnit ? battleUnit->req_food_tag : 0;
    if (int32_t r = FoodListHigherFirst(serving->CalculateBattleFoodScore(a, tag), serving->CalculateBattleFoodScore(b, tag))) return r;
    if (int32_t r = FoodListHigherFirst(a->GetRarity(), b->GetRarity())) return r;
    return FoodListHigherFirst(a->GetFGroupId(), b->GetFGroupId());
}

// Needs no order data: the dishes it compares have already passed the genre and tag tests, so the
// plain food value ranks them.
int32_t BattleServingFood::SortFoodDataList(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b) {
    HOTFIX_STATIC_FN(BattleServingFood, SortFoodDataList, 0, a, b);
    if (int32_t r = FoodListHigherFirst(a->GetFoodValue(), b->GetFoodValue())) return r;
    return FoodListHigherFirst(a->GetFGroupId(), b->GetFGroupId());
}

int32_t BattleServingFood::SortNotMeetFoodDataList(const std::shared_ptr<CoffeeBuildFoodData>& a,
                                                   const std::shared_ptr<CoffeeBuildFoodData>& b) {
    HOTFIX_STATIC_FN(BattleServingFood, SortNotMeetFoodDataList, 0, a, b);
    // The minus turns this key round, so lower genres come first and dishes of one genre stay
    // together. For genres 1 and 3 the helper gives 1, negated -1, and a goes first.
    if (int32_t r = -FoodListHigherFirst(a->GetFoodGenre(), b->GetFoodGenre())) return r;
    if (int32_t r = FoodListHigherFirst(a->GetFoodValue(), b->GetFoodValue())) return r;
    return FoodListHigherFirst(a->GetFGroupId(), b->GetFGroupId());
}

void BattleServingFood::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingFood, OnButtonClick, 0, go);
    (void)go;
    // PlayFoodAnimation is a toggle. Without the check, a press while isShowAnimation is off would
    // flip the list the other way.
    if (isShowAnimation) PlayFoodAnimation();
    BattleServingPlateItem* plate = uIBattleServing ? uIBattleServing->GetPlateItem() : nullptr;
    std::shared_ptr<CoffeeBuildFoodData> dish = plate ? plate->GetCoffeeBuildFoodData() : nullptr;
    // A dish with group id 0 is treated like an empty plate, since the group id is what gets
    // recorded as the selection.
    if (dish && dish->GetFGroupId() != 0) {
        // While this flag is on, taps on cells are ignored, so the plate keeps its dish. Both the
        // callback below and OnAuncelCallbackFinish switch it off.
        uIBattleServing->SetIsServing(true);
        for (const char* name : {"ScoreFoodNode", "CardListBgFood", "RequireNode"}) FoodListShow(uIBattleServing->GetItem(name), false);
        // The callback can come after this object is gone. It holds only a weak reference and
        // touches the raw screen pointer just when the owner still exists.
        std::weak_ptr<BattleServingBase*> weak = self;
        UIBattleServing* screen = uIBattleServing;
        auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
        if (data)
            data->AddPlayerSelect(CoffeeShopBattleConfig::EventType::FOOD, static_cast<int32_t>(dish->GetFGroupId()),
                                  Delegate<void()>([weak, screen] {
                                      if (auto owner = weak.lock(); owner && *owner) screen->SetIsServing(false);
                                  }));
        // Starts at once, without waiting for the callback of AddPlayerSelect.
        OnAuncelCallback();
        return;
    }
    // Nothing is recorded on this path. The player gets a tip, and the ok button is set on for
    // another try.
    BubbleTipsModel::Show(FoodListText(kEmptyPlateText), {});
    if (uIBattleServing) uIBattleServing->SetOkButtonState(true);
}

void BattleServingFood::OnAuncelCallback() {
    HOTFIX_VOID(BattleServingFood, OnAuncelCallback, 0);
    BattleServingAuncelStar* balance = StarBalance();
    if (!balance) return;
    auto param = std::make_shared<BattleViewInitParam>();
    std::weak_ptr<BattleServingBase*> weak = self;
    param->closeCallBack = Delegate<void()>([weak] {
        // The cast holds because the weak reference was taken from the self of this very object,
        // so the base pointer leads back to a BattleServingFood.
        if (auto owner = weak.lock(); owner && *owner) static_cast<BattleServingFood*>(*owner)->OnAuncelCallbackFinish();
    });
    balance->Play(param);
}

// Second half of serving, run when the star balance closes. The dish is read from the plate again,
// not handed over, which is why it must stay there until now.
void BattleServingFood::OnAuncelCallbackFinish() {
    HOTFIX_VOID(BattleServingFood, OnAuncelCallbackFinish, 0);
    if (!uIBattleServing) return;
    uIBattleServing->SetIsServing(false);
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    BattleServingPlateItem* plate = uIBattleServing->GetPlateItem();
    // The score of the dish for the wanted tag plus the player's cooking bonus. A missing plate
    // passes a null dish, a missing unit passes tag 0.
    const uint32_t score = serving->CalculateBattleFoodScore(plate ? plate->GetCoffeeBuildFoodData() : nullptr, battleUnit ? battleUnit->req_food_tag : 0) +
                           serving->CalculatePlayerCookingAdd();
    UIBattleServing* screen = uIBattleServing;
    // The reaction is set before the screen is told that the selection is done. Both calls use the
    // local pointer, so no member is read between them.
    screen->SetExpressionBgImageOrModel(score);
    screen->OnPlayerSelected(CoffeeShopBattleConfig::EventType::FOOD);
}

void BattleServingFood::InitPropertyList() {
    HOTFIX_VOID(BattleServingFood, InitPropertyList, 0);
    for (const auto& row : propertyItemNodes) FoodListShow(row.get(), false);
}

// Shows or hides the tips for a dish. The rows are cleared in either case, so tags of the former
// dish don't remain; when hiding, the dish is not read and may be null.
void BattleServingFood::SetTipsFoodNodeState(bool state, const std::shared_ptr<CoffeeBuildFoodData>& dish) {
    HOTFIX_VOID(BattleServingFood, SetTipsFoodNodeState, 0, state, dish);
    FoodListShow(tipsFoodNode.get(), state);
    InitPropertyList();
    if (!state || !dish) return;
    // Switched on again because a dish of the special group, shown earlier, may have hidden it.
    FoodListShow(valueText.get(), true);
    if (nameText) SetItemText(nameText.get(), FoodListText(dish->GetName()));
    TemplateManager* tables = TemplateManager::GetInstance();
    if (const tvrtemplate::FOODGENRE* genre = tables->GetFoodGenreById(dish->GetFoodGenre())) {
        if (descriptionText) SetItemText(descriptionText.get(), FoodListText(genre->txt_genre_name));
        if (valueText) SetItemText(valueText.get(), std::to_string(dish->GetFoodValue()));
    } else if (dish->GetFGroupId() == kSpecialGroupId) {
        if (descriptionText) SetItemText(descriptionText.get(), FoodListText(kSpecialGroupText));
        FoodListShow(valueText.get(), false);
    }
    const std::vector<uint32_t> tags = dish->GetFoodTag();
    // Rows are filled by position here, unlike the cells, where the node number is the tag id.
    // Tags {2, 5} use rows 0 and 1. Tags beyond the last row are dropped, and a tag without a
    // table row leaves its own row hidden.
    for (size_t i = 0; i < tags.size() && i < propertyItemNodes.size(); ++i) {
        const tvrtemplate::FOODTAG* tag = tables->GetFoodTagById(tags[i]);
        engine::GameObject* row = propertyItemNodes[i].get();
        if (!tag || !row) continue;
        row->SetActive(true);
        const std::string name = FoodListText(tag->txt_tag_name);
        if (engine::GameObject* text = FindChildObject(row, "PropertyText")) SetItemText(text, name);
        if (const tvrtemplate::TAG* look = tables->GetTagByColorName(name))
            if (engine::GameObject* icon = FindChildObject(row, "Icon")) LoadAndSetImage(static_cast<int32_t>(look->tag_icon), {}, icon, false);
        FoodListTint(FindChildObject(row, "Bg"), tables->GetColorByColorName(name));
    }
}

// Common end of the interact node, the base hook and the serve button. It flips the list between
// its two states, so two calls in a row cancel out.
void BattleServingFood::PlayFoodAnimation() {
    HOTFIX_VOID(BattleServingFood, PlayFoodAnimation, 0);
    ToggleExpanded(List());
}

void BattleServingFood::PlayListAnimation() {
    HOTFIX_VOID(BattleServingFood, PlayListAnimation, 0);
    PlayFoodAnimation();
}

void BattleServingFood::OnPlayFoodAnimation(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingFood, OnPlayFoodAnimation, 0, go);
    (void)go;
    PlayFoodAnimation();
}

void BattleServingFood::OnNormalCircleInitListCell(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnNormalCircleInitListCell, 0, cell);
    if (!cell) return;
    // The item keeps a raw pointer to this list to ask for the wanted genre. That holds because
    // the list owns its items and ends their listening before it goes.
    foodItemList.push_back(std::make_unique<BattleServingFoodItem>(cell, CellIndex(cell), this));
    RegisterCell(cell);
}

BattleServingFoodItem* BattleServingFood::GetBattleServingCardItem(engine::GameObject* cell) {
    HOTFIX_FN(BattleServingFood, GetBattleServingCardItem, 0, cell);
    // The newest item made on the cell: a re-initialised cell gets another one.
    for (auto it = foodItemList.rbegin(); it != foodItemList.rend(); ++it)
        if ((*it)->GetParent() == cell) return it->get();
    return nullptr;
}

void BattleServingFood::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BattleServingFood, OnRegisterCellRefresh, 0, cell, index);
    // An index outside the current dish list is skipped, and the cell keeps what it shows.
    if (index < 0 || static_cast<size_t>(index) >= coffeeBuildFoodDataList.size()) return;
    // Passes the toggled attribute, not the tag of the order. While no toggle is on it is 0, and
    // dishes of the right genre then get no label mask.
    if (BattleServingFoodItem* item = GetBattleServingCardItem(cell)) item->SetData(coffeeBuildFoodDataList[index], selectAttribute);
}

void BattleServingFood::OnCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnCellClick, 0, cell);
    OnNormalCircleInitListCellClick(cell);
}

// Moves the pick to the tapped dish. The former dish is deselected through the plate, the new one
// is marked, and both frames follow through their listeners. Tapping the selected dish again
// changes nothing, so a tap can't empty the plate.
void BattleServingFood::OnNormalCircleInitListCellClick(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnNormalCircleInitListCellClick, 0, cell);
    // OnButtonClick sets this flag; a tap now would swap the dish whose score is still to be read
    // from the plate.
    if (!uIBattleServing || uIBattleServing->IsServing()) return;
    const int32_t index = CellIndex(cell);
    selectIndex = index;
    BattleServingPlateItem* plate = uIBattleServing->GetPlateItem();
    if (index >= 0 && static_cast<size_t>(index) < coffeeBuildFoodDataList.size() && plate) {
        const std::shared_ptr<CoffeeBuildFoodData> dish = coffeeBuildFoodDataList[index];
        if (!dish->IsSelected()) {
            if (std::shared_ptr<CoffeeBuildFoodData> old = plate->GetCoffeeBuildFoodData()) old->SetIsSelected(false);
            dish->SetIsSelected(true);
            plate->SetCoffeeBuildFoodData(dish);
            // Comes after the plate has its new dish, so the button state is worked out for the
            // new pick.
            uIBattleServing->UpdateConfirmButtonState();
        }
    }
    Log::log("-------OnNormalCircleInitListCellClick------ " + std::to_string(index) + "---------------");
}

void BattleServingFood::OnCellLongPress(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnCellLongPress, 0, cell);
    OnNormalCircleInitListCellLongPress(cell);
}

void BattleServingFood::OnCellLongPressRelease(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnCellLongPressRelease, 0, cell);
    OnNormalCircleInitListCellLongPressRelease(cell);
}

void BattleServingFood::OnNormalCircleInitListCellLongPress(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnNormalCircleInitListCellLongPress, 0, cell);
    // Takes the tap away from the cell for the length of the press, so that reading the tips
    // doesn't also pick the dish. The release gives it back.
    TakeCellTap(cell);
    const int32_t index = CellIndex(cell);
    if (GetBattleServingCardItem(cell) && index >= 0 && static_cast<size_t>(index) < coffeeBuildFoodDataList.size())
        SetTipsFoodNodeState(true, coffeeBuildFoodDataList[index]);
}

void BattleServingFood::OnNormalCircleInitListCellLongPressRelease(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingFood, OnNormalCircleInitListCellLongPressRelease, 0, cell);
    const int32_t index = CellIndex(cell);
    if (GetBattleServingCardItem(cell) && index >= 0 && static_cast<size_t>(index) < coffeeBuildFoodDataList.size())
        SetTipsFoodNodeState(false, coffeeBuildFoodDataList[index]);
    // Outside the index check on purpose of pairing: the tap taken by the press returns even if
    // the dish list has become shorter meanwhile.
    GiveCellTapBack(cell);
}

uint32_t BattleServingFood::GetScoreExpression(uint32_t scoreNum) {
    HOTFIX_FN(BattleServingFood, GetScoreExpression, 0, scoreNum);
    return uIBattleServing ? uIBattleServing->GetScoreExpressionImg(scoreNum) : 0;
}

// Ends the listening before the items are freed, as their dishes may live on. The dish list and
// the plate are left alone. Until cells are initialised again, GetBattleServingCardItem finds
// nothing and refreshes have no effect.
void BattleServingFood::Clear() {
    HOTFIX_VOID(BattleServingFood, Clear, 0);
    selectIndex = -1;
    for (auto& item : foodItemList) item->Destory();
    foodItemList.clear();
}

// Does no clean-up of its own; the items stop listening in Clear or in the destructor.
void BattleServingFood::Destory() { HOTFIX_VOID(BattleServingFood, Destory, 0); }

HOTFIX_EXPOSE(BattleServingFoodItem, BaseProxy_Destory);

HOTFIX_EXPOSE(BattleServingFood, BaseProxy_SetData, BaseProxy_OnToggleValueChanged, BaseProxy_OnButtonClick, BaseProxy_Clear, BaseProxy_Destory);

}  // namespace client
