/*
 * Ties a button node to a sort type and relabels the button whenever the type is set.
 */
#include "features/cafe/views/CoffeeBuildSortButtonData.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/global/TextConst.h"

namespace client {

// The button is stored in the initializer list because SetSortType writes the label through it.
CoffeeBuildSortButtonData::CoffeeBuildSortButtonData(engine::GameObject* buttonObj, CoffeeBuildConfig::SortType type)
    : button(buttonObj) {
    SetSortType(type);
    HOTFIX_CTOR(CoffeeBuildSortButtonData, 0, buttonObj, type);
}

void CoffeeBuildSortButtonData::SetSortType(CoffeeBuildConfig::SortType type) {
    HOTFIX_VOID(CoffeeBuildSortButtonData, SetSortType, 0, type);
    // Stored before the checks, so the type is kept even when the button or its text node is
    // missing.
    sortType = type;
    if (!button) return;
    engine::Transform* text = button->transform()->Find("Text");
    const auto index = static_cast<size_t>(static_cast<int32_t>(type));
    if (text && static_cast<int32_t>(type) >= 0 && index < TextConst::sortTypeText.size())
        Global::SetItemText(text->gameObject(), TextConst::sortTypeText[index]);
}

CoffeeBuildConfig::SortType CoffeeBuildSortButtonData::GetSortType() {
    HOTFIX_FN(CoffeeBuildSortButtonData, GetSortType, 0);
    return sortType;
}

}  // namespace client
