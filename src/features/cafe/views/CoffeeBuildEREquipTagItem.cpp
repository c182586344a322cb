/*
 * Paints one equipment on a toggle and reports when that toggle turns on. SetData fills both looks
 * and, for the chosen tab, sends a click to the node; the toggle's listener then runs
 * OnToggleValueChanged, which swaps the names, passes the equipment to the callback and settles
 * the red dot. The toggle itself holds the on or off state, and no copy of it is kept here.
 */
#include "features/cafe/views/CoffeeBuildEREquipTagItem.h"

#include "config/tables/rows/CafeLevelTables.h"
#include "core/global/Global.h"
#include "engine/input/EventData.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/views/DishViewNodes.h"

namespace client {

namespace {

// The chosen and the unchosen look each carry the name; one shows, by the toggle's state, so that
// the two never lie over each other.
void ShowTagName(engine::GameObject* onName, engine::GameObject* offName, bool isOn) {
    dishnodes::Show(onName, isOn);
    dishnodes::Show(offName, !isOn);
}

// A missing node or a node without a Toggle counts as off.
bool TagIsOn(engine::GameObject* tab) {
    auto* toggle = tab ? tab->GetComponent<engine::Toggle>() : nullptr;
    return toggle && toggle->isOn();
}

}  // namespace

CoffeeBuildEREquipTagItem::CoffeeBuildEREquipTagItem(engine::GameObject* node, DelegateUtils::ObjectDelegate callback)
    : GameActor(node), onToggleClick(std::move(callback)) {
    if (node)
        Global::RegisterToggleValueChanged(node, DelegateUtils::ObjboolDelegate::Method(this, &CoffeeBuildEREquipTagItem::OnToggleValueChanged));
    // Both looks contain children named Icon and name_text, so each pair is searched below its own
    // look and not below the whole tab.
    off = FindChildObject(node, Off);
    offIcon = FindChildObject(off.get(), Icon);
    offNameText = FindChildObject(off.get(), name_text);
    on = FindChildObject(node, On);
    onIcon = FindChildObject(on.get(), Icon);
    onNameText = FindChildObject(on.get(), name_text);
    red = FindChildObject(node, Red);
    HOTFIX_CTOR(CoffeeBuildEREquipTagItem, 0, node, callback);
}

void CoffeeBuildEREquipTagItem::SetData(std::shared_ptr<CoffeeBuildEquipmentData> data, bool isSelected) {
    HOTFIX_VOID(CoffeeBuildEREquipTagItem, SetData, 0, data, isSelected);
    // Stored first, because the click at the end hands this field to the callback. Null data is
    // stored too, but the tab then keeps its previous look.
    equipData = std::move(data);
    if (!equipData) return;
    tvrtemplate::EGROUP* group = equipData->group();
    const int32_t icon = group ? static_cast<int32_t>(group->type_icon) : 0;
    if (offIcon) LoadAndSetImage(icon, {}, offIcon.get(), false);
    if (onIcon) LoadAndSetImage(icon, {}, onIcon.get(), false);
    // Applied in both directions, so a tab filled again after its equipment was unlocked loses the
    // grey.
    const bool gray = equipData->state() == CoffeeBuildEquipmentData::State::Locked;
    for (engine::GameObject* go : {offIcon.get(), onIcon.get(), off.get(), on.get()})
        if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) SetGray(image, gray);
    UpdateRedDot();
    const std::string name = dishnodes::Text(equipData->GetEquipName());
    if (offNameText) SetItemText(offNameText.get(), name);
    if (onNameText) SetItemText(onNameText.get(), name);
    ShowTagName(onNameText.get(), offNameText.get(), TagIsOn(parent.get()));
    if (isSelected && parent) {
        // As a tap: the toggle turns on and its listener selects the equipment.
        engine::PointerEventData click;
        engine::ExecuteEvents::Execute(parent.get(), click, &engine::IPointerClickHandler::OnPointerClick);
    }
}

std::shared_ptr<CoffeeBuildEquipmentData> CoffeeBuildEREquipTagItem::GetCoffeeBuildEquipData() {
    HOTFIX_FN(CoffeeBuildEREquipTagItem, GetCoffeeBuildEquipData, 0);
    return equipData;
}

// The dot needs both something to do and a toggle that is off. Turning the tab on hides it, and
// turning it off can bring it back.
void CoffeeBuildEREquipTagItem::UpdateRedDot() {
    HOTFIX_VOID(CoffeeBuildEREquipTagItem, UpdateRedDot, 0);
    dishnodes::Show(red.get(), equipData && equipData->GetIsHaveRedDot() && !TagIsOn(parent.get()));
}

// Runs for turning on and for turning off, but just turning on reports to the callback. The dot is
// settled last, so it reflects whatever the callback changed in the equipment.
void CoffeeBuildEREquipTagItem::OnToggleValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildEREquipTagItem, OnToggleValueChanged, 0, go, isOn);
    if (go == parent.get()) ShowTagName(onNameText.get(), offNameText.get(), isOn);
    if (isOn && go == parent.get()) Global::SafelyInvoke(onToggleClick, std::any(equipData));
    UpdateRedDot();
}

void CoffeeBuildEREquipTagItem::Destory() {
    HOTFIX_VOID(CoffeeBuildEREquipTagItem, Destory, 0);
    GameActor::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildEREquipTagItem, BaseProxy_Destory);

}  // namespace client
