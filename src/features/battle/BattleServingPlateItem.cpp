/*
 * Each setter swaps the stored card or dish, moves the change listener from the old object to the
 * new one, starts loading the picture and sends a freshly computed score with the player's bonus
 * to the owning screen. A deselect notice from the stored object comes back through
 * OnBattleCardDataChanged and clears the picture. Card and dish sit in separate fields but share
 * one picture node and one listener method. Destory ends both subscriptions.
 */
#include "features/battle/BattleServingPlateItem.h"

#include <utility>

#include "config/tables/rows/StageTables.h"
#include "core/ModelManager.h"
#include "features/battle/BattleCardData.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/battle/UIBattleServing.h"
#include "features/player/CCardData.h"

namespace client {

namespace {

// A new delegate is built for every add and remove, so removal relies on delegates matching by
// target object and method. Keep all subscriptions on this helper so that the two always match.
BattleCardData::BattleCardDataChanged PlateListener(BattleServingPlateItem* plate) {
    return BattleCardData::BattleCardDataChanged::Method(plate, &BattleServingPlateItem::OnBattleCardDataChanged);
}

}  // namespace

BattleServingPlateItem::BattleServingPlateItem(engine::GameObject* root, UIBattleServing* serving, int32_t plateIndex)
    : GameActor(root), index(plateIndex), uIBattleServing(serving) {
    itemFrame = FindChildObject(root, "ItemFrame");
    item = FindChildObject(root, "Item");
    // The frame takes taps so that they reach nothing behind it.
    if (itemFrame) RegisterButtonClick(itemFrame.get(), DelegateUtils::GameObjectDelegate::Method(this, &BattleServingPlateItem::OnButtonClick), false);
    HOTFIX_CTOR(BattleServingPlateItem, 0, root, serving, plateIndex);
}

void BattleServingPlateItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingPlateItem, OnButtonClick, 0, go);
    (void)go;
}

std::shared_ptr<BattleCardData> BattleServingPlateItem::GetBattleCardData() {
    HOTFIX_FN(BattleServingPlateItem, GetBattleCardData, 0);
    return battleCardData;
}

std::shared_ptr<CoffeeBuildFoodData> BattleServingPlateItem::GetCoffeeBuildFoodData() {
    HOTFIX_FN(BattleServingPlateItem, GetCoffeeBuildFoodData, 0);
    return coffeeBuildFoodData;
}

engine::GameObject* BattleServingPlateItem::ItemNode() {
    HOTFIX_FN(BattleServingPlateItem, ItemNode, 0);
    return item.get();
}

// The picture node is switched on only when the load hands back an operation, so a failed load
// does not reveal it. The callback holds its own reference to the node and never touches the plate
// item.
void BattleServingPlateItem::ShowPicture(uint32_t assetId) {
    HOTFIX_VOID(BattleServingPlateItem, ShowPicture, 0, assetId);
    if (!item) return;
    engine::Ref<engine::GameObject> picture = item;
    LoadAndSetImage(static_cast<int32_t>(assetId),
                    LoadAssetByIDCallBack::Bind(item.get(), [picture](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                        if (op && picture) picture->SetActive(true);
                    }),
                    item.get(), false);
}

void BattleServingPlateItem::SetData(std::shared_ptr<BattleCardData> card) {
    HOTFIX_VOID(BattleServingPlateItem, SetData, 0, card);
    // The old card has to be released before the pointer is overwritten; otherwise its later
    // deselect would still clear a plate that shows something else.
    if (battleCardData) battleCardData->RemoveOnBattleCardDataChanged(PlateListener(this));
    battleCardData = std::move(card);
    // Emptying the plate returns before UpdateScore, so the screen receives no zero score from
    // here.
    if (!battleCardData) {
        if (item) {
            ClearAutoLoadImage(item.get());
            item->SetActive(false);
        }
        return;
    }
    // Removing before adding keeps a single subscription, so one deselect leads to one call.
    battleCardData->RemoveOnBattleCardDataChanged(PlateListener(this));
    battleCardData->AddOnBattleCardDataChanged(PlateListener(this));
    if (battleCardData->cardData) ShowPicture(battleCardData->cardData->GetCardDishIcon());
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    // Without a screen or a battle unit there are no requirements to score against: the score is
    // 0, while the player's bonus is still reported whenever a screen exists.
    const tvrtemplate::BATTLEUNIT* unit = uIBattleServing ? uIBattleServing->GetBattleUnit() : nullptr;
    const uint32_t score = unit ? serving->CalculateBattleCardScore(*battleCardData, unit->req_attributes) : 0;
    if (uIBattleServing) uIBattleServing->UpdateScore(score, serving->CalculatePlayerCardAdd(), CoffeeShopBattleConfig::EventType::CARD);
}

void BattleServingPlateItem::SetCoffeeBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> dish) {
    HOTFIX_VOID(BattleServingPlateItem, SetCoffeeBuildFoodData, 0, dish);
    // The same swap as in SetData, on the dish's own field; a card already stored is left alone.
    if (coffeeBuildFoodData) coffeeBuildFoodData->RemoveOnBattleCardDataChanged(PlateListener(this));
    coffeeBuildFoodData = std::move(dish);
    if (!coffeeBuildFoodData) {
        if (item) {
            ClearAutoLoadImage(item.get());
            item->SetActive(false);
        }
        return;
    }
    coffeeBuildFoodData->RemoveOnBattleCardDataChanged(PlateListener(this));
    coffeeBuildFoodData->AddOnBattleCardDataChanged(PlateListener(this));
    ShowPicture(coffeeBuildFoodData->GetIcon());
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    const tvrtemplate::BATTLEUNIT* unit = uIBattleServing ? uIBattleServing->GetBattleUnit() : nullptr;
    // Dishes are matched against the unit's single food tag, where cards are matched against a
    // list of attributes.
    const uint32_t score = unit ? serving->CalculateBattleFoodScore(coffeeBuildFoodData, unit->req_food_tag) : 0;
    if (uIBattleServing) uIBattleServing->UpdateScore(score, serving->CalculatePlayerCookingAdd(), CoffeeShopBattleConfig::EventType::FOOD);
}

void BattleServingPlateItem::OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param) {
    HOTFIX_VOID(BattleServingPlateItem, OnBattleCardDataChanged, 0, type, param);
    if (type != BattleCardDataUpdateType::UpdateSelected) return;
    // The pointer form of any_cast gives null for a payload that is not a bool, so such a notice
    // is ignored instead of throwing.
    const bool* selected = std::any_cast<bool>(&param);
    // A dish's deselect empties the picture too; the dish itself stays on record.
    if (selected && !*selected) SetData(nullptr);
}

void BattleServingPlateItem::Destory() {
    HOTFIX_VOID(BattleServingPlateItem, Destory, 0);
    // Card and dish are shared and may outlive the plate, so their listeners must go before the
    // pointers needed to remove them are reset.
    if (battleCardData) battleCardData->RemoveOnBattleCardDataChanged(PlateListener(this));
    if (coffeeBuildFoodData) coffeeBuildFoodData->RemoveOnBattleCardDataChanged(PlateListener(this));
    battleCardData.reset();
    coffeeBuildFoodData.reset();
}

HOTFIX_EXPOSE(BattleServingPlateItem, BaseProxy_Destory);

}  // namespace client
