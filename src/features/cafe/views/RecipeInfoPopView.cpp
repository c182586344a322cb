/*
 * Fills a pop-up about one dish from its opening parameter and reports the button press to the
 * opener. Awake finds the widgets and wires the button; Init then writes the button label, starts
 * the animation and fills in the dish, both steps reading the parameter through Param. Widgets the
 * layout lacks are skipped one by one. The press closes the dialog first and only then runs the
 * callback, from a copy of the parameter.
 */
#include "features/cafe/views/RecipeInfoPopView.h"

#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "ui/framework/UIManager.h"

namespace client {

RecipeInfoPopView::RecipeInfoPopView() { HOTFIX_CTOR(RecipeInfoPopView, 0); }

void RecipeInfoPopView::Awake() {
    HOTFIX_VOID(RecipeInfoPopView, Awake, 0);
    UIDialog::Awake();
    SetIsAllowAutoHide(false);
    auto item = [this](const std::string& name) { return engine::Ref<engine::GameObject>(GetItem(name)); };
    allBg = item("AllBg");
    itemIcon = item("ItemIcon");
    nameText = item("NameText");
    levelText = item("LevelText");
    classText = item("ClassText");
    // Layout names count from 1 and the array from 0, so commonTextList[0] is "CommonText_1" and
    // commonTextList[3] is "CommonText_4".
    for (int i = 0; i < 4; ++i) commonTextList[i] = item("CommonText_" + std::to_string(i + 1));
    timeValueText = item("TimeValueText");
    costValueText = item("CostValueText");
    for (int i = 0; i < 2; ++i) equipTextList[i] = item("EquipText_" + std::to_string(i + 1));
    button = item("Button");
    buttonText = item("Text");
    if (button) RegisterButtonClick(button.get(), DelegateUtils::GameObjectDelegate::Method(this, &RecipeInfoPopView::OnButtonOk));
}

void RecipeInfoPopView::Init(std::any param) {
    HOTFIX_VOID(RecipeInfoPopView, Init, 0, param);
    // The base comes first, since the two steps after it read the parameter back from mInitParam.
    UIDialog::Init(param);
    FreshText();
    SetData();
}

// Accepts the parameter either as a shared pointer or as a plain struct. The result points into
// what mInitParam holds, so it must not be kept after that changes. It is null for an empty
// parameter, another type or a null shared pointer, and callers must check it.
RecipeInfoPopView::RecipeInfoParamData* RecipeInfoPopView::Param() {
    HOTFIX_FN(RecipeInfoPopView, Param, 0);
    if (auto* shared = std::any_cast<std::shared_ptr<RecipeInfoParamData>>(&mInitParam)) return shared->get();
    return std::any_cast<RecipeInfoParamData>(&mInitParam);
}

void RecipeInfoPopView::FreshText() {
    HOTFIX_VOID(RecipeInfoPopView, FreshText, 0);
    RecipeInfoParamData* param = Param();
    if (!param) return;
    if (param->buttonTextId != 0 && buttonText)
        SetItemText(buttonText.get(), TextManager::GetInstance()->GetLocalizationString(param->buttonTextId, true));
    // Without a usable parameter the method has already returned, so no "Enter" animation plays
    // either.
    if (param->mPlayAnimation) PlayAnimation("Enter");
}

void RecipeInfoPopView::SetData() {
    HOTFIX_VOID(RecipeInfoPopView, SetData, 0);
    RecipeInfoParamData* param = Param();
    if (!param) return;
    const std::shared_ptr<CoffeeBuildFoodData>& dish = param->coffeeBuildFoodData;
    // A missing dish is logged and leaves the widgets with what the layout gave them.
    if (!dish) {
        Log::LogError("------------coffeeBuildFoodData == null -------------- ");
        return;
    }
    TextManager* texts = TextManager::GetInstance();
    if (itemIcon) LoadAndSetImage(static_cast<int32_t>(dish->GetIcon()), nullptr, itemIcon.get(), false);
    if (nameText) SetItemText(nameText.get(), texts->GetLocalizationString(dish->GetName(), true));
    if (levelText) SetItemText(levelText.get(), std::to_string(dish->GetLevel()));
    if (classText)
        SetItemText(classText.get(),
                    texts->GetLocalizationString(CoffeeBuildConfig::GetFoodTypeNameByFoodType(dish->GetFoodType()), true));
    const std::vector<uint32_t> tags = dish->GetFoodTag();
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* label = commonTextList[i].get();
        if (!label) continue;
        // Each label is switched both ways: with two tags the first two labels show and the last
        // two are hidden. Tags after the fourth are ignored.
        label->SetActive(i < tags.size());
        if (i >= tags.size()) continue;
        const tvrtemplate::FOODTAG* tag = TemplateManager::GetInstance()->GetFoodTagById(tags[i]);
        // A tag id without a table row leaves its label active but blank, so old text does not
        // stay on it.
        SetItemText(label, tag ? texts->GetLocalizationString(tag->txt_tag_name, true) : std::string());
    }
    if (timeValueText) SetItemText(timeValueText.get(), cafetext::Single(dish->GetFoodTime()));
    if (costValueText) SetItemText(costValueText.get(), std::to_string(dish->GetFoodPrice()));
    auto equipment = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleEquipment>();
    // With no equipment component, or no data for the dish's group, the result is null and the
    // equipment line is hidden below.
    auto needed = equipment ? equipment->GetEquipmentData(dish->GetNeedEquipGroupId()) : nullptr;
    if (engine::GameObject* line = equipTextList[0].get()) {
        line->SetActive(needed != nullptr);
        if (needed) {
            // The name, a space, the level and the localized suffix form one string, which then
            // replaces {0} in the colour format; whether the dish can be cooked with the equipment
            // picks the format.
            const std::string text = texts->GetLocalizationString(needed->GetEquipName(), true) + " " +
                                     std::to_string(needed->GetEquipLevel()) + texts->GetLocalizationString(kLevelSuffixText, true);
            SetItemText(line, cafetext::Format(dish->GetFoodCanCookByEquip() ? kCookableFormat : kNotCookableFormat, {text}));
        }
    }
    // One equipment group is shown per dish, so the second line is switched off whatever the
    // layout says.
    if (equipTextList[1]) equipTextList[1]->SetActive(false);
}

void RecipeInfoPopView::OnButtonOk(engine::GameObject* go) {
    HOTFIX_VOID(RecipeInfoPopView, OnButtonOk, 0, go);
    // The rest of the method reads this copy and no member, so it does not depend on the dialog
    // outliving the Close call.
    const std::any param = mInitParam;
    UIManager::GetInstance()->Close(VIEW_NAME);
    if (!param.has_value()) return;
    DelegateUtils::BoolDelegate callback;
    // A null shared pointer fails this test and the struct cast after it, and so ends in the error
    // branch.
    if (const auto* shared = std::any_cast<std::shared_ptr<RecipeInfoParamData>>(&param); shared && *shared)
        callback = (*shared)->callback;
    else if (const auto* data = std::any_cast<RecipeInfoParamData>(&param))
        callback = data->callback;
    else {
        Log::LogError("@ UIMsgBoxOk:OnButtonOk error, can not convert to ParamData!");
        return;
    }
    Global::SafelyInvokeDoNotCheckMainThread(callback, true);
}

HOTFIX_EXPOSE(RecipeInfoPopView, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
