/*
 * Fills a panel from one CoffeeBuildFoodData. The constructor finds the child nodes and hides the
 * tag template; each SetSelectedFoodData call then overwrites the texts, sets the equipment lines
 * and rebuilds the tags by cloning that template. The tag items are owned here and pass through
 * ClearAllFoodTag before each rebuild and on Destory.
 */
#include "features/cafe/views/CoffeeBuildRecipeInfoItem.h"

#include <string>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"

namespace client {

CoffeeBuildRecipeInfoItem::CoffeeBuildRecipeInfoItem(engine::GameObject* node) : GameActor(node) {
    icon = FindChildObject(node, ItemIcon);
    name = FindChildObject(node, NameText);
    category = FindChildObject(node, ClassText);
    level = FindChildObject(node, LevelText);
    proficiency = FindChildObject(node, ProficiencyText);
    propertyTemp = FindChildObject(node, Property);
    // The node serves just as a pattern for clones, so it stays hidden itself.
    if (propertyTemp) propertyTemp->SetActive(false);
    time = FindChildObject(node, TimeValueText);
    price = FindChildObject(node, CostValueText);
    // Looks up EquipText_1 to EquipText_3. A missing child is kept as a null entry, so positions
    // still match the node numbers.
    for (int32_t i = 1; i <= equipmentCount; ++i) equipmentList.emplace_back(FindChildObject(node, EquipText_ + std::to_string(i)));
    coffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    HOTFIX_CTOR(CoffeeBuildRecipeInfoItem, 0, node);
}

void CoffeeBuildRecipeInfoItem::SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildRecipeInfoItem, SetSelectedFoodData, 0, data);
    if (!data) return;
    TextManager* texts = TextManager::GetInstance();
    if (icon) LoadAndSetImage(static_cast<int32_t>(data->GetIcon()), {}, icon.get(), false);
    SetItemText(name.get(), texts->GetLocalizationString(data->GetName(), true));
    SetItemText(category.get(),
                texts->GetLocalizationString(CoffeeBuildConfig::GetFoodTypeNameByFoodType(data->GetFoodType()), true));
    SetItemText(level.get(), std::to_string(data->GetLevel()));
    // Current proficiency against the level's requirement: 30 of 100 reads 30/100.
    SetItemText(proficiency.get(),
                std::to_string(data->GetServerFoodProficiency()) + "/" + std::to_string(data->GetFoodLevelExp()));
    SetItemText(time.get(), cafetext::Single(data->GetFoodTime()) + texts->GetLocalizationString(kSecondsText, true));
    SetItemText(price.get(), std::to_string(data->GetFoodPrice()));

    // Stays null without a module, and the loop below then hides all the lines.
    std::shared_ptr<CoffeeBuildEquipmentData> equipment;
    if (auto module = coffeeBuildModule ? coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleEquipment>() : nullptr)
        equipment = module->GetEquipmentData(data->GetNeedEquipGroupId());
    for (size_t i = 0; i < equipmentList.size(); ++i) {
        const engine::Ref<engine::GameObject>& line = equipmentList[i];
        if (!line) continue;
        // A dish names a single equipment group, so the first line alone can be shown; the others
        // are switched off.
        if (i != 0 || !equipment) {
            line->SetActive(false);
            continue;
        }
        // For equipment named Oven and a needed level of 3 this gives Oven 3 followed by the level
        // text. The colour then depends on whether the dish can be cooked with the equipment at
        // hand.
        const std::string text = texts->GetLocalizationString(equipment->GetEquipName(), true) + " " +
                                 std::to_string(data->GetNeedEquipLevel()) + texts->GetLocalizationString(kEquipLevelText, true);
        SetItemText(line.get(), cafetext::Format(data->GetFoodCanCookByEquip() ? kEquipReadyFormat : kEquipMissingFormat, {text}));
        line->SetActive(true);
    }

    // The old tags go before the template check, so those of the previous dish vanish even if
    // there is no template to build new ones from.
    ClearAllFoodTag();
    if (!propertyTemp) return;
    for (uint32_t tagId : data->GetFoodTag()) {
        engine::GameObject* copy = engine::Instantiate(propertyTemp.get(), propertyTemp->transform()->parent(), false);
        // The template was switched off in the constructor, so its copy has to be switched on.
        copy->SetActive(true);
        copy->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
        copy->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
        auto item = std::make_unique<CoffeeBuildFoodTagItem>(copy);
        item->SetData(tagId);
        item->SetActive(true);
        coffeeBuildFoodTagItemList.push_back(std::move(item));
    }
}

void CoffeeBuildRecipeInfoItem::ClearAllFoodTag() {
    HOTFIX_VOID(CoffeeBuildRecipeInfoItem, ClearAllFoodTag, 0);
    // Each item gets its own Destory call before clear() frees the wrapper objects.
    for (const auto& item : coffeeBuildFoodTagItemList) item->Destory();
    coffeeBuildFoodTagItemList.clear();
}

void CoffeeBuildRecipeInfoItem::Destory() {
    HOTFIX_VOID(CoffeeBuildRecipeInfoItem, Destory, 0);
    ClearAllFoodTag();
}

// The pointers are not owned by the caller and become invalid at the next ClearAllFoodTag, which
// includes selecting another dish.
std::vector<CoffeeBuildFoodTagItem*> CoffeeBuildRecipeInfoItem::GetFoodTagItems() {
    HOTFIX_FN(CoffeeBuildRecipeInfoItem, GetFoodTagItems, 0);
    std::vector<CoffeeBuildFoodTagItem*> items;
    for (const auto& item : coffeeBuildFoodTagItemList) items.push_back(item.get());
    return items;
}

HOTFIX_EXPOSE(CoffeeBuildRecipeInfoItem, BaseProxy_Destory);

}  // namespace client
