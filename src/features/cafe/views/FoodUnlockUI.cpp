/*
 * Presents one newly gained dish with its level, price, cooking time and other figures. Awake
 * resolves the nodes, and Init hands over to SetData, which builds a dish object from the ids in
 * the parameter and writes its figures into the texts. A tap on the card closes the window and
 * then runs the callback carried by the same parameter.
 */
#include "features/cafe/views/FoodUnlockUI.h"

#include <string>

#include "config/TextManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/FoodUnlockUIParamData.h"
#include "features/cafe/views/FoodUpgradeSuccessFoodItem.h"
#include "ui/framework/UIManager.h"

namespace client {

FoodUnlockUI::FoodUnlockUI() { HOTFIX_CTOR(FoodUnlockUI, 0); }


void FoodUnlockUI::Awake() {
    HOTFIX_VOID(FoodUnlockUI, Awake, 0);
    UIDialog::Awake();
    card_Image_BG = engine::Ref<engine::GameObject>(GetItem(Card_Image_BG));
    if (card_Image_BG)
        RegisterButtonClick(card_Image_BG.get(), DelegateUtils::GameObjectDelegate::Method(this, &FoodUnlockUI::OnButtonClick));
    // The dish part exists only if the template has its node, so both SetData and GetFoodItem must
    // allow for null.
    if (engine::GameObject* food = GetItem(FoodNode)) foodNode = std::make_shared<FoodUpgradeSuccessFoodItem>(food, 0);
    levelNode = engine::Ref<engine::GameObject>(GetItem(LevelNode));
    // Looked up beneath the level node, while the other texts are searched from the whole
    // template.
    levelText = engine::Ref<engine::GameObject>(levelNode ? GetItem(levelNode.get(), LevelText) : nullptr);
    timeText = engine::Ref<engine::GameObject>(GetItem(TimeText));
    eXPText = engine::Ref<engine::GameObject>(GetItem(EXPText));
    priceText = engine::Ref<engine::GameObject>(GetItem(PriceText));
    tastyValueText = engine::Ref<engine::GameObject>(GetItem(TastyValueText));
    tipValueText = engine::Ref<engine::GameObject>(GetItem(TipValueText));
}

void FoodUnlockUI::Init(std::any param) {
    HOTFIX_VOID(FoodUnlockUI, Init, 0, param);
    // Comes before SetData, which reads mInitParam through Param; this class does not fill that
    // member itself.
    UIDialog::Init(param);
    SetData();
}

// Returns a pointer into mInitParam, or the object a shared pointer holds, without passing on
// ownership. A parameter of another type, or an empty shared pointer, gives null, so callers test
// the result.
FoodUnlockUIParamData* FoodUnlockUI::Param() {
    HOTFIX_FN(FoodUnlockUI, Param, 0);
    if (auto* data = std::any_cast<FoodUnlockUIParamData>(&mInitParam)) return data;
    if (auto* shared = std::any_cast<std::shared_ptr<FoodUnlockUIParamData>>(&mInitParam)) return shared->get();
    return nullptr;
}

void FoodUnlockUI::SetData() {
    HOTFIX_VOID(FoodUnlockUI, SetData, 0);
    FoodUnlockUIParamData* param = Param();
    if (!param) return;
    // Built from the two ids alone. The dish part is given a shared pointer to it, so the object
    // can outlive this call.
    auto dish = std::make_shared<CoffeeBuildFoodData>(static_cast<uint32_t>(param->newFoodId),
                                                      static_cast<uint32_t>(param->foodGroupId));
    if (foodNode) foodNode->SetData(dish, 0);
    const std::string unit = TextManager::GetInstance()->GetLocalizationString(kTimeUnitText, true);
    // Current level over highest level: level 2 of 5 reads "2/5".
    if (levelText) SetItemText(levelText.get(), std::to_string(dish->GetLevel()) + "/" + std::to_string(dish->GetMaxLevel()));
    if (priceText) SetItemText(priceText.get(), std::to_string(dish->GetFoodPrice()));
    // The unit is appended directly, with no space added in between.
    if (timeText) SetItemText(timeText.get(), cafetext::Single(dish->GetFoodCookTime()) + unit);
    if (eXPText) SetItemText(eXPText.get(), std::to_string(dish->GetFoodAddCafeExp()));
    if (tastyValueText) SetItemText(tastyValueText.get(), std::to_string(dish->GetFoodValue()));
    if (tipValueText) SetItemText(tipValueText.get(), std::to_string(dish->GetFoodTip()));
}

void FoodUnlockUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(FoodUnlockUI, OnButtonClick, 0, go);
    // Only a tap on the card's own background counts; a null or different object is ignored.
    if (!go || go != card_Image_BG.get()) return;
    // Closed before the callback: the callback may show the next queued card under this name.
    DelegateUtils::VoidDelegate callback;
    // Copied out before closing, because Param points into data owned by the view.
    if (FoodUnlockUIParamData* param = Param()) callback = param->callback;
    UIManager::GetInstance()->Close(VIEW_NAME);
    if (callback) Global::SafelyInvoke(callback);
}

// Borrowed pointer, owned by the view; null when the template has no dish node.
FoodUpgradeSuccessFoodItem* FoodUnlockUI::GetFoodItem() {
    HOTFIX_FN(FoodUnlockUI, GetFoodItem, 0);
    return foodNode.get();
}

HOTFIX_EXPOSE(FoodUnlockUI, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
