/*
 * SetData turns an event type and a value into a label, looks up the toggle's pictures by that
 * label and keeps the callback. The toggle's listener, attached once in the constructor, later
 * passes each change to OnToggleValueChanged, which reports it together with the stored value. The
 * listener reaches the item through a weak handle, so it does nothing once the item is gone.
 */
#include "features/battle/BattleServingPropertyItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/ui/Toggle.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/player/CardUtility.h"

namespace client {

BattleServingPropertyItem::BattleServingPropertyItem(engine::GameObject* root) : GameActor(root) {
    text = FindChildObject(root, "Label");
    background = FindChildObject(root, "Background");
    checkmark = FindChildObject(root, "Checkmark");
    if (auto* toggle = root ? root->GetComponent<engine::Toggle>() : nullptr) {
        engine::Ref<engine::GameObject> self = root;
        // The item goes before its clone does (the clone ends with the frame).
        std::weak_ptr<BattleServingPropertyItem*> weak = alive;
        // The listener checks both the handle and the pointer inside it, as the toggle can still
        // fire after the item has been destroyed.
        toggle->onValueChanged.AddListener(root, [weak, self](bool isOn) {
            if (auto item = weak.lock(); item && *item) (*item)->OnToggleValueChanged(self.get(), isOn);
        });
    }
    HOTFIX_CTOR(BattleServingPropertyItem, 0, root);
}

// Clearing the shared pointer also covers a listener that holds a lock on it while the item is
// being torn down.
BattleServingPropertyItem::~BattleServingPropertyItem() { *alive = nullptr; }

void BattleServingPropertyItem::SetData(uint32_t type, uint32_t value, DelegateUtils::Int2Delegate callback) {
    HOTFIX_VOID(BattleServingPropertyItem, SetData, 0, type, value, callback);
    // The fields are stored before the label is resolved, so a missing food tag or another event
    // type leaves the old label and pictures but already reports the new value.
    eventType = type;
    attribute = value;
    callBack = std::move(callback);
    std::string label;
    if (eventType == CoffeeShopBattleConfig::EventType::CARD) {
        label = CardUtility::GetCardAttributeText(static_cast<CardProperty>(attribute));
        // An unnamed card attribute is only logged; the empty label is still shown and used for
        // the lookup below. A missing food tag, by contrast, ends the call.
        if (label.empty()) Log::LogError("------------------------- " + std::to_string(attribute));
    } else if (eventType == CoffeeShopBattleConfig::EventType::FOOD) {
        const tvrtemplate::FOODTAG* tag = TemplateManager::GetInstance()->GetFoodTagById(attribute);
        if (!tag) {
            Log::LogError("------can not find food tag------------ " + std::to_string(attribute));
            return;
        }
        label = TextManager::GetInstance()->GetLocalizationString(tag->txt_tag_name, true);
    } else {
        return;
    }
    if (text) SetItemText(text.get(), label);
    // The displayed text itself is the lookup key, so a tag row's name must equal the label
    // exactly. Without a match the pictures stay as they were.
    if (const tvrtemplate::TAG* tag = TemplateManager::GetInstance()->GetTagByColorName(label)) {
        LoadAndSetImage(static_cast<int32_t>(tag->normal), {}, parent.get(), false);
        if (background) LoadAndSetImage(static_cast<int32_t>(tag->normal), {}, background.get(), false);
        if (checkmark) LoadAndSetImage(static_cast<int32_t>(tag->selected), {}, checkmark.get(), false);
    }
}

void BattleServingPropertyItem::OnToggleValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(BattleServingPropertyItem, OnToggleValueChanged, 0, go, isOn);
    (void)go;
    // Switching on an item whose attribute is 4 reports (1, 4), switching it off (0, 4).
    if (callBack) Global::SafelyInvoke(callBack, isOn ? 1 : 0, static_cast<int>(attribute));
}

uint32_t BattleServingPropertyItem::GetAttribute() {
    HOTFIX_FN(BattleServingPropertyItem, GetAttribute, 0);
    return attribute;
}

void BattleServingPropertyItem::Destory() {
    HOTFIX_VOID(BattleServingPropertyItem, Destory, 0);
    GameActor::Destory();
}

HOTFIX_EXPOSE(BattleServingPropertyItem, BaseProxy_Destory);

}  // namespace client
