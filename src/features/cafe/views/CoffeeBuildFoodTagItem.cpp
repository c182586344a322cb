/*
 * Fills a cloned node with the look of one food tag. SetData goes from the tag id to its row, from
 * the row to the localized name, and from that name to the icon and colour rows; each missing step
 * ends the chain but keeps what was already set. The number beside the tag is handled apart from
 * this by SetPropertyValue, which also decides whether the item is visible.
 */
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/Log.h"
#include "engine/base/ColorUtility.h"

namespace client {

CoffeeBuildFoodTagItem::CoffeeBuildFoodTagItem(engine::GameObject* node) : GameActor(node) {
    labelBg = FindChildObject(node, LabelBg);
    icon = FindChildObject(node, Icon);
    label = FindChildObject(node, Label);
    propertyValue = FindChildObject(node, PropertyValue);
    // Replaces any placeholder text until SetPropertyValue supplies a real number.
    if (propertyValue) SetItemText(propertyValue.get(), "0");
    HOTFIX_CTOR(CoffeeBuildFoodTagItem, 0, node);
}

void CoffeeBuildFoodTagItem::SetData(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildFoodTagItem, SetData, 0, id);
    // Kept even when the lookup below fails, so GetFoodTag returns the id last asked for.
    foodTagId = id;
    TemplateManager* templates = TemplateManager::GetInstance();
    const tvrtemplate::FOODTAG* row = templates->GetFoodTagById(id);
    if (!row) {
        Log::LogError("------can not find food tag------------ " + std::to_string(id));
        return;
    }
    // The tag's icon and colour rows are tied to it by the displayed name, not by id.
    const std::string name = TextManager::GetInstance()->GetLocalizationString(row->txt_tag_name, true);
    if (label) SetItemText(label.get(), name);
    const tvrtemplate::TAG* tag = templates->GetTagByColorName(name);
    const tvrtemplate::COLOR* color = templates->GetColorByColorName(name);
    // Without a tag row neither icon nor background is touched, so a node that showed another tag
    // before keeps that look under the new name.
    if (!tag) return;
    if (icon) LoadAndSetImage(static_cast<int32_t>(tag->tag_icon), {}, icon.get(), false);
    if (!color || !color->hex_value || !labelBg) return;
    engine::Color tint;
    // A colour string that cannot be parsed leaves the background's present tint.
    if (!engine::ColorUtility::TryParseHtmlString(*color->hex_value, tint)) return;
    if (auto* image = labelBg->GetComponent<engine::Image>()) image->SetColor(tint);
}

uint32_t CoffeeBuildFoodTagItem::GetFoodTag() {
    HOTFIX_FN(CoffeeBuildFoodTagItem, GetFoodTag, 0);
    return foodTagId;
}

void CoffeeBuildFoodTagItem::SetPropertyValue(uint32_t value) {
    HOTFIX_VOID(CoffeeBuildFoodTagItem, SetPropertyValue, 0, value);
    if (propertyValue) SetItemText(propertyValue.get(), std::to_string(value));
    // Visibility follows the value even when there is no number node: 3 shows the item, 0 hides
    // it.
    SetActive(value != 0);
}

void CoffeeBuildFoodTagItem::Destory() {
    HOTFIX_VOID(CoffeeBuildFoodTagItem, Destory, 0);
    GameActor::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildFoodTagItem, BaseProxy_Destory);

}  // namespace client
