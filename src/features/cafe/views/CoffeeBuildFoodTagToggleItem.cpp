/*
 * Binds a filter toggle to one food tag and dresses it with that tag's name, icon and colour. The
 * constructor registers the listener, caches the Toggle component and passes the tag's row to
 * SetSortType, which does the drawing; the destructor takes the listener off again. The selected
 * state is read from the Toggle component when asked for, while the tag id is held here.
 */
#include "features/cafe/views/CoffeeBuildFoodTagToggleItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/ColorUtility.h"

namespace client {

CoffeeBuildFoodTagToggleItem::CoffeeBuildFoodTagToggleItem(engine::GameObject* toggleObject, uint32_t foodTag)
    : GameActor(toggleObject), button(toggleObject), foodTagId(foodTag) {
    if (toggleObject) {
        Global::RegisterToggleValueChanged(
            toggleObject, DelegateUtils::ObjboolDelegate::Method(this, &CoffeeBuildFoodTagToggleItem::OnToggleTagValueChanged));
        toggle = toggleObject->GetComponent<engine::Toggle>();
        // The row may be null for an unknown id. SetSortType then returns at once, and the id from
        // the initializer list stays in place.
        SetSortType(TemplateManager::GetInstance()->GetFoodTagById(foodTag));
    }
    HOTFIX_CTOR(CoffeeBuildFoodTagToggleItem, 0, toggleObject, foodTag);
}

CoffeeBuildFoodTagToggleItem::~CoffeeBuildFoodTagToggleItem() {
    // The listener calls back into this item; the node may outlive it.
    if (button) Global::UnRegisterToggleValueChanged(button.get());
}

void CoffeeBuildFoodTagToggleItem::SetSortType(const tvrtemplate::FOODTAG* row) {
    HOTFIX_VOID(CoffeeBuildFoodTagToggleItem, SetSortType, 0, row);
    // Nothing changes without both a row and a node, not even the stored id.
    if (!row || !button) return;
    foodTagId = row->id;
    TemplateManager* templates = TemplateManager::GetInstance();
    const std::string name = TextManager::GetInstance()->GetLocalizationString(row->txt_tag_name, true);
    // Direct children only: the toggle's own label and icon, not those of nested nodes.
    engine::Transform* label = button->transform()->Find("Label");
    if (label) SetItemText(label->gameObject(), name);
    engine::Transform* cafeIcon = button->transform()->Find("CafeIcon");
    // The icon row is found through the localized name rather than the tag id, so the name in the
    // tag table has to match the displayed text.
    const tvrtemplate::TAG* tag = templates->GetTagByColorName(name);
    // The label is already written by now, so a tag without an icon row, or a toggle without the
    // icon node, still shows its name.
    if (!tag || !cafeIcon) return;
    LoadAndSetImage(static_cast<int32_t>(tag->tag_icon), {}, cafeIcon->gameObject(), false);
    const tvrtemplate::COLOR* color = templates->GetColorByColorName(name);
    engine::Color tint;
    // The icon is requested before the colour is checked, so a missing or unreadable colour costs
    // only the tint.
    if (!color || !color->hex_value || !engine::ColorUtility::TryParseHtmlString(*color->hex_value, tint)) return;
    if (auto* image = cafeIcon->gameObject()->GetComponent<engine::Image>()) image->SetColor(tint);
}

uint32_t CoffeeBuildFoodTagToggleItem::GetFootTag() {
    HOTFIX_FN(CoffeeBuildFoodTagToggleItem, GetFootTag, 0);
    return foodTagId;
}

void CoffeeBuildFoodTagToggleItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodTagToggleItem, SetIsOn, 0, isOn);
    // Does nothing on a node that has no Toggle component.
    if (toggle) toggle->SetIsOn(isOn);
}

bool CoffeeBuildFoodTagToggleItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildFoodTagToggleItem, GetIsOn, 0);
    // A missing Toggle component reads as off, so such an item never counts as a selected tag.
    return toggle && toggle->isOn();
}

void CoffeeBuildFoodTagToggleItem::OnToggleTagValueChanged(engine::GameObject* node, bool isOn) {
    HOTFIX_VOID(CoffeeBuildFoodTagToggleItem, OnToggleTagValueChanged, 0, node, isOn);
}

}  // namespace client
