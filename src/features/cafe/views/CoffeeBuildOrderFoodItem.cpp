/*
 * Shows one requested dish and reacts to a tap on it. SetData stores the record and works out the
 * count text and the grey state from it; OnButtonClick reads the same record to choose a question
 * and, on yes, where to go. The record's ID serves both as the key for the stock count and as the
 * dish group id, so the two lookups must stay in step.
 */
#include "features/cafe/views/CoffeeBuildOrderFoodItem.h"

#include <string>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kTextGoToIdle = 1089;
constexpr uint32_t kTextGoToRecipe = 1117;

// Fills every {0} and goes on behind the inserted text, so an argument containing {0} is not
// expanded again.
std::string Format(std::string format, const std::string& arg) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

std::string FoodText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// Null when the food component is missing as well as when it gives no dish; callers treat both as
// a dish not there.
std::shared_ptr<CoffeeBuildFoodData> DishOf(uint32_t fGroupId) {
    auto food = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleFood>();
    return food ? food->GetCoffeeBuildFoodDataByFGroupId(fGroupId) : nullptr;
}

}  // namespace

CoffeeBuildOrderFoodItem::CoffeeBuildOrderFoodItem(engine::GameObject* go) : GameActor(go) {
    itemNodeObject = FindChildObject(go, "ItemNode");
    // Reuses an ItemNode already on the object and adds one only if there is none.
    if (itemNodeObject) itemNode = AddComponentIfNotExist<ItemNode>(itemNodeObject.get());
    itemCount = FindChildObject(go, "ItemCount");
    itemCollider = FindChildObject(go, "ItemCollider");
    RegisterButtonClick(itemCollider.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrderFoodItem::OnButtonClick),
                        true);
    HOTFIX_CTOR(CoffeeBuildOrderFoodItem, 0, go);
}

// A null record is stored too: the old picture stays, but a tap then does nothing.
void CoffeeBuildOrderFoodItem::SetData(std::shared_ptr<DBItemDataBase> record) {
    HOTFIX_VOID(CoffeeBuildOrderFoodItem, SetData, 0, record);
    dBItemDataBase = std::move(record);
    if (!dBItemDataBase) return;
    if (itemNode) itemNode->SetItemData(dBItemDataBase);
    const uint32_t have = ModelManager::GetRequired<Cafe_HangUpModel>()->GetCapBoardBagSingleItemNum(dBItemDataBase->ID);
    const uint32_t need = dBItemDataBase->count;
    const std::string rest = "/" + std::to_string(need);
    // When short, only the held number gets the short colour: 2 of 5 gives "2" in that colour and
    // "/5" in the other. At 5 of 5 the whole "5/5" is one run in the enough colour.
    const std::string text = have < need ? Format(kShortFormat, std::to_string(have)) + Format(kEnoughFormat, rest)
                                         : Format(kEnoughFormat, std::to_string(have) + rest);
    if (itemCount) SetItemText(itemCount.get(), text);
    auto dish = DishOf(dBItemDataBase->ID);
    // The icon is in colour only for a dish that exists and is unlocked; the count plays no part
    // in it.
    isGray = !(dish && dish->GetState() == CoffeeBuildFoodData::State::Unlocked);
    if (auto* image = itemNodeObject ? itemNodeObject->GetComponent<engine::Image>() : nullptr) SetGray(image, isGray);
}

// Asks before leaving the order: an owned dish leads to the idle business, any other to its
// recipe. The recipe question also names the dish.
void CoffeeBuildOrderFoodItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrderFoodItem, OnButtonClick, 0, go);
    if (!go || go != itemCollider.get() || !dBItemDataBase) return;
    const uint32_t fGroupId = dBItemDataBase->ID;
    auto dish = DishOf(fGroupId);
    const bool owned = dish && dish->GetDataUse() == CoffeeBuildFoodData::DataUse::HaveServerFood;
    // A line with no dish record reads as not owned, with an empty name.
    const std::string message = owned ? FoodText(kTextGoToIdle) : Format(FoodText(kTextGoToRecipe), dish ? FoodText(dish->GetName()) : "");
    // The answer may come after this item is gone or shows another dish, so the callback captures
    // two plain values and not the item. Both are as they were at the tap.
    MsgBoxView::Show(message, DelegateUtils::BoolDelegate([owned, fGroupId](bool yes) {
                         if (!yes) return;
                         if (owned) ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(std::any(fGroupId));
                         else ModelManager::GetRequired<CoffeeBuildModule>()->ShowEquipRecipeUI(fGroupId);
                     }),
                     true, "", "");
}

void CoffeeBuildOrderFoodItem::Destory() {
    HOTFIX_VOID(CoffeeBuildOrderFoodItem, Destory, 0);
    GameActor::Destory();
}

bool CoffeeBuildOrderFoodItem::GetIsGray() {
    HOTFIX_FN(CoffeeBuildOrderFoodItem, GetIsGray, 0);
    return isGray;
}

HOTFIX_EXPOSE(CoffeeBuildOrderFoodItem, BaseProxy_Destory);

}  // namespace client
