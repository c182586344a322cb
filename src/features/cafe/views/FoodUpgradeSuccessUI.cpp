/*
 * Compares a dish before and after an upgrade on one card. SetData builds both versions from the
 * old and new ids, gives each to its own dish part, hides rows whose figure did not change and
 * writes both sets of figures. A tap closes the card first and then runs the callback from the
 * parameter.
 */
#include "features/cafe/views/FoodUpgradeSuccessUI.h"

#include <string>

#include "config/TextManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "features/cafe/views/FoodUpgradeSuccessFoodItem.h"
#include "ui/framework/UIManager.h"

namespace client {

FoodUpgradeSuccessUI::FoodUpgradeSuccessUI() { HOTFIX_CTOR(FoodUpgradeSuccessUI, 0); }


void FoodUpgradeSuccessUI::Awake() {
    HOTFIX_VOID(FoodUpgradeSuccessUI, Awake, 0);
    UIDialog::Awake();
    // Shortens the lookups below. The results are tested before use, so a template may leave some
    // nodes out.
    auto item = [this](const char* name) { return engine::Ref<engine::GameObject>(GetItem(name)); };
    card_Image_BG = item(Card_Image_BG);
    if (card_Image_BG)
        RegisterButtonClick(card_Image_BG.get(), DelegateUtils::GameObjectDelegate::Method(this, &FoodUpgradeSuccessUI::OnButtonClick));
    // Two separate parts, one for the old version and one for the new, each made only if its node
    // exists.
    if (engine::GameObject* food = GetItem(FoodNode)) foodNode = std::make_shared<FoodUpgradeSuccessFoodItem>(food, 0);
    if (engine::GameObject* food = GetItem(FoodNodeAdvanced)) foodNodeAdvanced = std::make_shared<FoodUpgradeSuccessFoodItem>(food, 0);
    nameText = item(NameText);
    levelNode = item(LevelNode);
    // Searched beneath the level node; the text for the next level is searched from the whole
    // template.
    levelText = engine::Ref<engine::GameObject>(levelNode ? GetItem(levelNode.get(), LevelText) : nullptr);
    nextLevelText = item(NextLevelText);
    priceNode = item(PriceNode);
    priceText = item(PriceText);
    nextPriceText = item(NextPriceText);
    eXPNode = item(EXPNode);
    eXPText = item(EXPText);
    nextEXPText = item(NextEXPText);
    timeNode = item(TimeNode);
    timeText = item(TimeText);
    nextTimeText = item(NextTimeText);
    tastyNode = item(TastyNode);
    tastyValueText = item(TastyValueText);
    nextTastyValueText = item(NextTastyValueText);
    tipNode = item(TipNode);
    tipValueText = item(TipValueText);
    nextTipValueText = item(NextTipValueText);
}

void FoodUpgradeSuccessUI::Init(std::any param) {
    HOTFIX_VOID(FoodUpgradeSuccessUI, Init, 0, param);
    // The base goes first because SetData depends on mInitParam, which is not assigned in this
    // class.
    UIDialog::Init(param);
    SetData();
}

// Accepts the record by value or through a shared pointer. The result is borrowed from the view's
// parameter and is null for another type or an empty shared pointer.
FoodUpgradeSuccessUIParamData* FoodUpgradeSuccessUI::Param() {
    HOTFIX_FN(FoodUpgradeSuccessUI, Param, 0);
    if (auto* data = std::any_cast<FoodUpgradeSuccessUIParamData>(&mInitParam)) return data;
    if (auto* shared = std::any_cast<std::shared_ptr<FoodUpgradeSuccessUIParamData>>(&mInitParam)) return shared->get();
    return nullptr;
}

void FoodUpgradeSuccessUI::SetData() {
    HOTFIX_VOID(FoodUpgradeSuccessUI, SetData, 0);
    FoodUpgradeSuccessUIParamData* param = Param();
    if (!param) return;
    // Both versions belong to the same group, so one group id serves for the two objects.
    const auto group = static_cast<uint32_t>(param->foodGroupId);
    auto before = std::make_shared<CoffeeBuildFoodData>(static_cast<uint32_t>(param->oldFoodId), group);
    auto after = std::make_shared<CoffeeBuildFoodData>(static_cast<uint32_t>(param->newFoodId), group);
    if (foodNode) foodNode->SetData(before, 0);
    if (foodNodeAdvanced) foodNodeAdvanced->SetData(after, 0);

    // Sets the row both ways instead of only hiding it, so a row hidden by an earlier SetData
    // comes back when its figure changes.
    auto showRow = [](engine::GameObject* node, bool changed) {
        if (node) node->SetActive(changed);
    };
    // A price of 120 before and after hides its row, while a tip going from 3 to 4 shows its own.
    // The level row looks at the current level only, not at the highest level.
    showRow(levelNode.get(), before->GetLevel() != after->GetLevel());
    showRow(priceNode.get(), before->GetFoodPrice() != after->GetFoodPrice());
    showRow(eXPNode.get(), before->GetFoodAddCafeExp() != after->GetFoodAddCafeExp());
    showRow(tastyNode.get(), before->GetFoodValue() != after->GetFoodValue());
    showRow(tipNode.get(), before->GetFoodTip() != after->GetFoodTip());

    const std::string unit = TextManager::GetInstance()->GetLocalizationString(kTimeUnitText, true);
    // Skips texts the template does not have, so the figures can be written without a test at each
    // call.
    auto writeText = [this](engine::GameObject* node, const std::string& value) {
        if (node) SetItemText(node, value);
    };
    // The six node arguments share one type, so the compiler would not notice two of them swapped.
    // Both calls below must keep the order level, price, time, experience, tasty, tip.
    auto fillFigures = [&](CoffeeBuildFoodData& dish, engine::GameObject* level, engine::GameObject* price, engine::GameObject* time,
                    engine::GameObject* exp, engine::GameObject* tasty, engine::GameObject* tip) {
        // A dish at level 3 with a highest level of 5 reads "3/5".
        writeText(level, std::to_string(dish.GetLevel()) + "/" + std::to_string(dish.GetMaxLevel()));
        writeText(price, std::to_string(dish.GetFoodPrice()));
        writeText(time, cafetext::Single(dish.GetFoodCookTime()) + unit);
        writeText(exp, std::to_string(dish.GetFoodAddCafeExp()));
        writeText(tasty, std::to_string(dish.GetFoodValue()));
        writeText(tip, std::to_string(dish.GetFoodTip()));
    };
    // The old version fills the plain texts and the new version the "next" texts. Figures are
    // written for hidden rows too.
    fillFigures(*before, levelText.get(), priceText.get(), timeText.get(), eXPText.get(), tastyValueText.get(), tipValueText.get());
    fillFigures(*after, nextLevelText.get(), nextPriceText.get(), nextTimeText.get(), nextEXPText.get(), nextTastyValueText.get(),
         nextTipValueText.get());
    // The title comes from the upgraded version; GetName gives a text key that still has to be
    // looked up.
    writeText(nameText.get(), TextManager::GetInstance()->GetLocalizationString(after->GetName(), true));
}

void FoodUpgradeSuccessUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(FoodUpgradeSuccessUI, OnButtonClick, 0, go);
    // Reacts only to the card background registered in Awake; anything else, null included, is
    // ignored.
    if (!go || go != card_Image_BG.get()) return;
    // Closed before the callback: the callback may show the next queued card under this name.
    DelegateUtils::VoidDelegate callback;
    // Held in a local copy, so the call after closing does not rely on the view's parameter still
    // being there.
    if (FoodUpgradeSuccessUIParamData* param = Param()) callback = param->callback;
    UIManager::GetInstance()->Close(VIEW_NAME);
    // An empty callback is skipped, so a card opened without one simply closes.
    if (callback) Global::SafelyInvoke(callback);
}

// True picks the upgraded version, false the old one. The view keeps ownership, and the result is
// null if the template lacks that node.
FoodUpgradeSuccessFoodItem* FoodUpgradeSuccessUI::GetFoodItem(bool advanced) {
    HOTFIX_FN(FoodUpgradeSuccessUI, GetFoodItem, 0, advanced);
    return advanced ? foodNodeAdvanced.get() : foodNode.get();
}

// Both listed forwarders call UIDialog's own versions, leaving out the lookups and drawing done by
// the overrides here.
HOTFIX_EXPOSE(FoodUpgradeSuccessUI, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
