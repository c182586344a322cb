/*
 * Fills the slots of a comment bubble, each slot switching between two faces: an ordered dish, or
 * a default text with property marks. CommentBoxTipsGridItem finds both nodes, builds a widget for
 * either and starts on the default face; its two SetData overloads then pick the face. An order
 * becomes a CoffeeBuildFoodData that passes through CommentBoxTipsFoodItem to CommonBoxFoodItem,
 * which draws it and listens for selection changes. That listener comes off again when the data is
 * replaced or the slot goes through Destory.
 */
#include "features/cafe/views/CommentBoxTipsGridItem.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// A null node or a failed search gives null, so callers keep an empty reference and test it before
// use.
engine::GameObject* Under(engine::GameObject* node, const std::string& name) {
    engine::Transform* found = node ? GameActor::FindChildTransform(node->transform(), name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Numbers the names from 1. A node that isn't found still takes its place as an empty reference,
// so entry i stays the node numbered i + 1, which ShowProperties relies on.
std::vector<engine::Ref<engine::GameObject>> Properties(engine::GameObject* node, const char* prefix, int32_t count) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (int32_t i = 1; i <= count; ++i) out.emplace_back(Under(node, prefix + std::to_string(i)));
    return out;
}

// Node i is shown when held contains i + 1 and hidden otherwise. With eight nodes and held {2, 5},
// Property_2 and Property_5 are shown and the other six hidden. An empty held hides them all.
void ShowProperties(const std::vector<engine::Ref<engine::GameObject>>& nodes, const std::vector<uint32_t>& held) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]) nodes[i]->SetActive(std::find(held.begin(), held.end(), static_cast<uint32_t>(i + 1)) != held.end());
}

}  // namespace

HOTFIX_EXPOSE(CommonBoxFoodItem, BaseProxy_Destory);
HOTFIX_EXPOSE(CommentBoxTipsGridItem, BaseProxy_Destory);

// ---- CommonBoxFoodItem

CommonBoxFoodItem::CommonBoxFoodItem(engine::GameObject* node, int32_t itemIndex) : GameActor(node), index(itemIndex) {
    ReInitAsset(node);
    HOTFIX_CTOR(CommonBoxFoodItem, 0, node, itemIndex);
}

// Replaces only the node references. The food data and its listener stay as they are, and the new
// nodes get their content from the next SetData.
void CommonBoxFoodItem::ReInitAsset(engine::GameObject* node) {
    HOTFIX_VOID(CommonBoxFoodItem, ReInitAsset, 0, node);
    levelTextValue = engine::Ref<engine::GameObject>(Under(node, LevelTextValue));
    itemNode = engine::Ref<engine::GameObject>(Under(node, ItemNode));
    selected = engine::Ref<engine::GameObject>(Under(node, Selected));
    propertyList = Properties(node, Property_, propertyCount);
}

// The delegate is built from the same object and method as in SetData; the two must stay alike for
// the removal to find its match.
void CommonBoxFoodItem::Unlisten() {
    HOTFIX_VOID(CommonBoxFoodItem, Unlisten, 0);
    if (coffeeBuildFoodData)
        coffeeBuildFoodData->RemoveOnBattleCardDataChanged(
            CoffeeBuildFoodData::BattleCardDataChanged::Method(this, &CommonBoxFoodItem::OnBattleCardDataChanged));
}

void CommonBoxFoodItem::SetData(std::shared_ptr<CoffeeBuildFoodData> data, uint32_t reqFoodTag) {
    HOTFIX_VOID(CommonBoxFoodItem, SetData, 0, data, reqFoodTag);
    // Must run before the pointer is replaced, because it reaches the old data through that
    // pointer.
    Unlisten();
    coffeeBuildFoodData = std::move(data);
    // Null is the way to detach: the listener is off and the nodes keep what they last showed.
    if (!coffeeBuildFoodData) return;
    coffeeBuildFoodData->AddOnBattleCardDataChanged(
        CoffeeBuildFoodData::BattleCardDataChanged::Method(this, &CommonBoxFoodItem::OnBattleCardDataChanged));
    if (levelTextValue) SetItemText(levelTextValue.get(), std::to_string(coffeeBuildFoodData->GetLevel()));
    // The client:: prefix is needed because the class's own constant ItemNode, a node name, hides
    // the widget type.
    if (itemNode)
        if (auto* widget = itemNode->GetComponent<client::ItemNode>()) widget->SetItemData(coffeeBuildFoodData->GetDBItemDataBase());
    ShowProperties(propertyList, coffeeBuildFoodData->GetFoodTag());
    // Sets the starting state; later changes arrive through OnBattleCardDataChanged.
    if (selected) selected->SetActive(coffeeBuildFoodData->IsSelected());
}

void CommonBoxFoodItem::OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param) {
    HOTFIX_VOID(CommonBoxFoodItem, OnBattleCardDataChanged, 0, type, param);
    // Only the selection is followed; level, icon and tags are drawn again by SetData alone.
    if (type != BattleCardDataUpdateType::UpdateSelected || !selected) return;
    // The pointer form of any_cast gives null when param holds no bool, so such an event leaves
    // the mark unchanged instead of throwing.
    if (const bool* on = std::any_cast<bool>(&param)) selected->SetActive(*on);
}

int32_t CommonBoxFoodItem::GetIndex() {
    HOTFIX_FN(CommonBoxFoodItem, GetIndex, 0);
    return index;
}

void CommonBoxFoodItem::Destory() {
    HOTFIX_VOID(CommonBoxFoodItem, Destory, 0);
    GameActor::Destory();
    // Unlisten needs the data pointer, so it comes before the reset.
    Unlisten();
    coffeeBuildFoodData.reset();
}

// ---- CommentBoxTipsFoodItem

CommentBoxTipsFoodItem::CommentBoxTipsFoodItem(engine::GameObject* node, int32_t type) : GameActor(node), foodType(type) {
    foodNode = engine::Ref<engine::GameObject>(Under(node, FoodNode));
    // The food type becomes the widget's index. Without the node no widget exists, and SetData
    // then does nothing.
    if (foodNode) battleServingFoodItem = std::make_unique<CommonBoxFoodItem>(foodNode.get(), type);
    HOTFIX_CTOR(CommentBoxTipsFoodItem, 0, node, type);
}

CommentBoxTipsFoodItem::~CommentBoxTipsFoodItem() = default;

void CommentBoxTipsFoodItem::SetData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CommentBoxTipsFoodItem, SetData, 0, data);
    if (battleServingFoodItem) battleServingFoodItem->SetData(std::move(data), 0);
}

// The widget stays owned by this item, and the result is null when FoodNode wasn't found.
CommonBoxFoodItem* CommentBoxTipsFoodItem::GetFoodNode() {
    HOTFIX_FN(CommentBoxTipsFoodItem, GetFoodNode, 0);
    return battleServingFoodItem.get();
}

int32_t CommentBoxTipsFoodItem::GetFoodType() {
    HOTFIX_FN(CommentBoxTipsFoodItem, GetFoodType, 0);
    return foodType;
}

// ---- CommentBoxTipsDefultItem

CommentBoxTipsDefultItem::CommentBoxTipsDefultItem(engine::GameObject* node, int32_t type) : GameActor(node), foodType(type) {
    defaultShowText = engine::Ref<engine::GameObject>(Under(node, CountText));
    propertyList = Properties(node, Property_, propertyCount);
    if (defaultShowText) {
        // The name depends only on the slot's type, so it is set once here and SetData changes
        // just the property marks.
        const uint32_t key = CoffeeBuildConfig::GetFoodTypeNameByFoodType(static_cast<CoffeeBuildConfig::FoodType>(type));
        SetItemText(defaultShowText.get(), TextManager::GetInstance()->GetLocalizationString(key, true));
    }
    HOTFIX_CTOR(CommentBoxTipsDefultItem, 0, node, type);
}

void CommentBoxTipsDefultItem::SetData(int32_t customerId) {
    HOTFIX_VOID(CommentBoxTipsDefultItem, SetData, 0, customerId);
    // The test for a positive id comes before the cast, as -1 would turn into 4294967295. With no
    // id or no matching guest, the empty list below hides the property marks.
    const tvrtemplate::GUEST* guest =
        customerId > 0 ? TemplateManager::GetInstance()->GetGuestById(static_cast<uint32_t>(customerId)) : nullptr;
    ShowProperties(propertyList, guest ? guest->prob_perf_id : std::vector<uint32_t>{});
}

int32_t CommentBoxTipsDefultItem::GetFoodType() {
    HOTFIX_FN(CommentBoxTipsDefultItem, GetFoodType, 0);
    return foodType;
}

// ---- CommentBoxTipsGridItem

CommentBoxTipsGridItem::CommentBoxTipsGridItem(engine::GameObject* node, int32_t itemIndex) : GameActor(node), index(itemIndex) {
    // The initializer list has already set index, which ReInitAsset hands to both child items as
    // their food type.
    ReInitAsset(node);
    HOTFIX_CTOR(CommentBoxTipsGridItem, 0, node, itemIndex);
}

CommentBoxTipsGridItem::~CommentBoxTipsGridItem() = default;

void CommentBoxTipsGridItem::ReInitAsset(engine::GameObject* node) {
    HOTFIX_VOID(CommentBoxTipsGridItem, ReInitAsset, 0, node);
    defaultNode = engine::Ref<engine::GameObject>(Under(node, DefaultNode));
    foodNode = engine::Ref<engine::GameObject>(Under(node, FoodNodeItem));
    // Both child items are built anew from the nodes just found, so a slot that is set up again
    // starts without its former content.
    commentBoxTipsDefultItem = defaultNode ? std::make_unique<CommentBoxTipsDefultItem>(defaultNode.get(), index) : nullptr;
    foodItem = foodNode ? std::make_unique<CommentBoxTipsFoodItem>(foodNode.get(), index) : nullptr;
    if (defaultNode) defaultNode->SetActive(true);
    if (foodNode) foodNode->SetActive(false);
}

void CommentBoxTipsGridItem::SetData(std::shared_ptr<tvrprotocol::PBCafeOrder> order) {
    HOTFIX_VOID(CommentBoxTipsGridItem, SetData, 0, order);
    if (defaultNode) defaultNode->SetActive(false);
    if (foodNode) foodNode->SetActive(true);
    // The faces are switched even for a null order; only the dish content is then left alone.
    if (foodItem && order)
        foodItem->SetData(std::make_shared<CoffeeBuildFoodData>(static_cast<uint32_t>(order->id), static_cast<uint32_t>(order->group)));
}

// Hides the dish without clearing it: its data and listener stay until the next order or Destory.
void CommentBoxTipsGridItem::SetData(int32_t customerId) {
    HOTFIX_VOID(CommentBoxTipsGridItem, SetData, 1, customerId);
    if (defaultNode) defaultNode->SetActive(true);
    if (foodNode) foodNode->SetActive(false);
    if (commentBoxTipsDefultItem) commentBoxTipsDefultItem->SetData(customerId);
}

int32_t CommentBoxTipsGridItem::GetIndex() {
    HOTFIX_FN(CommentBoxTipsGridItem, GetIndex, 0);
    return index;
}

CommentBoxTipsFoodItem* CommentBoxTipsGridItem::GetFoodItem() {
    HOTFIX_FN(CommentBoxTipsGridItem, GetFoodItem, 0);
    return foodItem.get();
}

void CommentBoxTipsGridItem::Destory() {
    HOTFIX_VOID(CommentBoxTipsGridItem, Destory, 0);
    // Null data takes the dish widget's listener off before the slot itself is torn down.
    if (foodItem && foodItem->GetFoodNode()) foodItem->GetFoodNode()->SetData(nullptr, 0);
    GameActor::Destory();
}

}  // namespace client
