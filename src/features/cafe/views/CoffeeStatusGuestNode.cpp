/*
 * Fills one guest row from a customer record and builds its dish lines by cloning a template node.
 * The constructor looks up the widgets and turns DishTextNode into the hidden template, so it must
 * have run before SetData can add lines. SetData may be called again on the same row; it discards
 * the former lines and builds new ones. Names and portraits come from the config tables by id, and
 * the table sizes also cap how many dish lines and guest rows are shown.
 */
#include "features/cafe/views/CoffeeStatusGuestNode.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Log.h"
#include "core/RecordBounds.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {

// A null node, a missing child or a child without a Text component all give null, which the users
// of these fields check before writing.
engine::Text* TextUnder(engine::GameObject* node, const std::string& name) {
    engine::Transform* found = node ? GameActor::FindChildTransform(node->transform(), name) : nullptr;
    return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void GuestNodeShow(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

// The lookups start at this line's own clone, so the same child names can serve every line.
CoffeeStatusGuestNode::FoodNode::FoodNode(engine::GameObject* root) : GameActor(root) {
    foodName = TextUnder(root, "Text");
    cost = TextUnder(root, "TimeText");
    waitTime = TextUnder(root, "ValueText");
    EmptyText = TextUnder(root, "EmptyText");
}

// Shows either the dish name or EmptyText: each path switches one on and the other off, which also
// resets whatever state the clone inherited from the template.
void CoffeeStatusGuestNode::FoodNode::SetData(std::shared_ptr<tvrprotocol::PBCustomerFood> data) {
    if (!data) {
        GuestNodeShow(foodName, false);
        GuestNodeShow(EmptyText, true);
        return;
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::FGROUP* group = tables ? tables->GetFoodGroupById(data->group) : nullptr;
    // A dish group without a row has nothing to name: the line shows empty, as for no record.
    if (!group) {
        Log::LogError("CoffeeStatusGuestNode: no FGROUP row " + std::to_string(data->group));
        GuestNodeShow(foodName, false);
        GuestNodeShow(EmptyText, true);
        return;
    }
    // The group is named after its first food: with food_id {12, 15} the line takes the name of
    // food 12. An amount of 3 is written as "x3", the money as a bare number.
    if (!group->food_id.empty()) {
        const tvrtemplate::FOOD* food = tables->GetFoodById(group->food_id.front());
        if (foodName && food)
            SetItemText(foodName->gameObject(), TextManager::GetInstance()->GetLocalizationString(food->txt_name, true));
        if (cost) SetItemText(cost->gameObject(), "x" + std::to_string(data->amount));
        if (waitTime) SetItemText(waitTime->gameObject(), std::to_string(data->money));
    }
    GuestNodeShow(foodName, true);
    GuestNodeShow(EmptyText, false);
}

CoffeeStatusGuestNode::CoffeeStatusGuestNode(engine::GameObject* root, std::any param) : GameActor(root) {
    engine::GameObject* nameNode = Global::GetGameObject(root, "GuestNameTextNode");
    guestName = TextUnder(nameNode, "TimeText");
    enterTimes = TextUnder(nameNode, "ValueText");
    foodNodePrefab = Global::GetGameObject(root, "DishTextNode");
    // The template stays inactive and is never filled itself; clones copy that inactive state and
    // have to be switched on one by one.
    if (foodNodePrefab) {
        foodNodePrefab->SetActive(false);
        foodNodePrefab->SetName("_prefab_foodNode");
    }
    PhotoNode = Global::GetGameObject(root, "PhotoNode");
    headIcon = PhotoNode ? Global::GetGameObject(PhotoNode.get(), "Image") : nullptr;
    headBg = PhotoNode ? Global::GetGameObject(PhotoNode.get(), "HeadBg") : nullptr;
    HOTFIX_CTOR(CoffeeStatusGuestNode, 0, root, param);
}

CoffeeStatusGuestNode::~CoffeeStatusGuestNode() = default;

void CoffeeStatusGuestNode::SetData(std::shared_ptr<tvrprotocol::PBCustomerRecord> data) {
    HOTFIX_VOID(CoffeeStatusGuestNode, SetData, 0, data);
    // A null record leaves the row as it stands, including lines from an earlier call.
    if (!data) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::GUEST* guest = tables ? tables->GetGuestById(data->id) : nullptr;
    // A guest id without a table row is only logged. Name and portrait then keep their previous
    // content, while the visit count and the dish lines are still updated.
    if (guest) {
        if (guestName)
            SetItemText(guestName->gameObject(),
                        TextManager::GetInstance()->GetLocalizationString(guest->txt_customer_name, true));
        if (headIcon) LoadAndSetImage(static_cast<int32_t>(guest->guest_icon_normal), nullptr, headIcon.get(), false);
    } else {
        Log::LogError("--------Can not find PEOPLE by id------------------- " + std::to_string(data->id));
    }
    if (enterTimes) SetItemText(enterTimes->gameObject(), std::to_string(data->amount));
    // Each line gets its Destory call while the row still owns it; clear() then releases the
    // wrappers.
    for (const auto& line : foodNodes) line->Destory();
    foodNodes.clear();
    // Without a template no lines can be made, but the old ones are already gone by this point.
    if (!foodNodePrefab) return;
    engine::Transform* holder = foodNodePrefab->transform()->parent();
    // With no tables loaded the cap is 0 and no dish line is built. With 3 groups in the table, a
    // record of 5 entries gives 3 lines.
    const size_t groups = tables ? static_cast<size_t>(tables->GetFoodGroupCount()) : 0;
    const size_t shown = records::Shown(data->record.size(), groups, "PBCustomerRecord", "record");
    // The template's sibling index is read anew for each clone. If it sits at 2, the first clone
    // takes 2 and pushes it to 3, where the second clone then goes, so the order of the record is
    // kept.
    for (size_t i = 0; i < shown; ++i) {
        engine::GameObject* clone = engine::Instantiate(foodNodePrefab.get());
        clone->SetActive(true);
        clone->SetName(std::to_string(i));
        clone->transform()->SetParent(holder, false);
        // Scale and position are set after parenting because both are relative to the holder.
        clone->transform()->SetLocalScale(engine::Vector3::one());
        clone->transform()->SetLocalPosition(engine::Vector3::zero());
        auto line = std::make_unique<FoodNode>(clone);
        line->SetData(data->record[i]);
        foodNodes.push_back(std::move(line));
        // Before the hidden template, in record order.
        clone->transform()->SetSiblingIndex(foodNodePrefab->transform()->GetSiblingIndex());
    }
}

// Static, so a report can work out its row count before any row exists. Without tables the cap,
// and so the count, is 0.
size_t CoffeeStatusGuestNode::GuestRowsShown(size_t listed) {
    HOTFIX_STATIC_FN(CoffeeStatusGuestNode, GuestRowsShown, 0, listed);
    TemplateManager* tables = TemplateManager::GetInstance();
    const size_t guests = tables ? static_cast<size_t>(tables->GetGuestCount()) : 0;
    return records::Shown(listed, guests, "PBCafeBusiness", "customer");
}

}  // namespace client
