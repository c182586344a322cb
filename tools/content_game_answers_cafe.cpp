// The answers of the cafe: its record and business, decoration, equipment and research, dishes
// and the sell menu, the food cabinet and the store, the order board, the familiar guests and
// the visits to other cafes.
#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "config/tables/rows/AllTables.h"
#include "content_game_session.h"

namespace contentserver {

namespace {

namespace tt = tvrtemplate;

// Returns the entry that the cafe record itself holds, so a change made through the pointer is a
// change to the player's state. Null means the area is not unlocked, which UnlockArea uses to
// refuse a second unlock.
std::shared_ptr<pb::PBCafeData::Area> AreaOf(SamplePlayer& p, int32_t id) {
    for (const auto& area : p.cafe->areas)
        if (area->id == id) return area;
    return nullptr;
}

// Accepts a null area and answers null for it, so callers can chain PlaceOf(AreaOf(...)) and test
// the result once for both an area still locked and a place still locked.
std::shared_ptr<pb::PBCafeData::Area::Place> PlaceOf(const std::shared_ptr<pb::PBCafeData::Area>& area, int32_t id) {
    if (!area) return nullptr;
    for (const auto& place : area->places)
        if (place->id == id) return place;
    return nullptr;
}

// Finds a family's entry in the cafe record. An entry may exist with equipmentId 0, which counts
// as not yet unlocked, so callers test the id as well as the pointer.
std::shared_ptr<pb::PBCafeEquipment> EquipmentOf(SamplePlayer& p, int32_t group) {
    for (const auto& equipment : p.cafe->equipments)
        if (equipment->eGroupId == group) return equipment;
    return nullptr;
}

// Looks a dish up by its family, not by its level: foodId changes with upgrades while fGroupId
// stays. Null means the player does not have the dish, and the unlock and research handlers rely
// on that to keep one entry per family.
std::shared_ptr<pb::PBCafeFood> DishOf(SamplePlayer& p, int32_t group) {
    for (const auto& dish : p.dishes)
        if (dish->fGroupId == group) return dish;
    return nullptr;
}

// ---- decoration

void UnlockArea(Session& s, const pb::PBCafeDecorUnlockAreaREQ& r) {
    // The handlers here share one order: log the request's keys, check everything that needs no
    // money, charge last, then change the state and send. With the payment as the last step that
    // can refuse, a refused request costs the player nothing.
    s.Key("areaId", r.areaId);
    SamplePlayer& p = s.player();
    const auto* row = r.areaId > 0 ? s.tables().Find<tt::CAFE_ARRAY>(static_cast<uint32_t>(r.areaId)) : nullptr;
    // The row test comes first because the level comparison reads through it. An id of 0 or below
    // has no row by construction, which also keeps a negative id from being cast to a huge
    // unsigned key.
    if (!row || AreaOf(p, r.areaId) || static_cast<uint32_t>(p.cafe->level) < row->unlock_cafe_level)
        return s.Refuse("PBCafeDecorUnlockAreaACK", refusal::kNotAllowed);
    if (!s.PayAll(GoodsOf(row->cost_type, row->cost_id, row->cost_num))) return s.Refuse("PBCafeDecorUnlockAreaACK", refusal::kNotEnough);
    // The new area starts without places; UnlockPlace adds them one by one. The notice carries
    // this same object and goes out before the reply.
    auto area = std::make_shared<pb::PBCafeData::Area>();
    area->id = r.areaId;
    p.cafe->areas.push_back(area);
    pb::PBCafeDecorUnlockNOTIFY unlocked;
    unlocked.flag = 1;
    unlocked.area = area;
    s.Send(unlocked);
    s.Send(pb::PBCafeDecorUnlockAreaACK());
}

// Unlocks one place inside an area that is already open. The area named in the request must match
// the one in the place's row, otherwise a place could be filed under an area it does not belong
// to.
void UnlockPlace(Session& s, const pb::PBCafeDecorUnlockPlaceREQ& r) {
    s.Key("areaId", r.areaId);
    s.Key("placeId", r.placeId);
    SamplePlayer& p = s.player();
    auto area = AreaOf(p, r.areaId);
    const auto* row = r.placeId > 0 ? s.tables().Find<tt::PLACE_ARRAY>(static_cast<uint32_t>(r.placeId)) : nullptr;
    if (!area || !row || row->area != static_cast<uint32_t>(r.areaId) || PlaceOf(area, r.placeId) ||
        static_cast<uint32_t>(p.cafe->level) < row->unlock_cafe_level)
        return s.Refuse("PBCafeDecorUnlockPlaceACK", refusal::kNotAllowed);
    if (!s.PayAll(GoodsOf(row->cost_type, row->cost_id, row->cost_num))) return s.Refuse("PBCafeDecorUnlockPlaceACK", refusal::kNotEnough);
    auto place = std::make_shared<pb::PBCafeData::Area::Place>();
    place->id = r.placeId;
    // A fresh place is not empty: it shows the model its row names. That ornament is not added to
    // the owned ones, so once replaced it can be saved again only if OwnsOrnament finds it
    // elsewhere.
    place->ornamentId = static_cast<int32_t>(row->initial_model);
    area->places.push_back(place);
    pb::PBCafeDecorUnlockNOTIFY unlocked;
    // Flag 2 marks a place, where UnlockArea sends 1 for an area.
    unlocked.flag = 2;
    // The notice gets an area object of its own that holds just the new place. Sending the
    // player's area instead would repeat the places unlocked earlier as if they were new.
    unlocked.area = std::make_shared<pb::PBCafeData::Area>();
    unlocked.area->id = r.areaId;
    unlocked.area->places.push_back(place);
    s.Send(unlocked);
    s.Send(pb::PBCafeDecorUnlockPlaceACK());
}

// An ornament is put on an unlocked place when the player owns it.
bool OwnsOrnament(Session& s, int32_t ornament) {
    // Ornament 0 stands for an empty place, so clearing one needs no ownership. Otherwise either
    // source is enough: a count above zero among the held goods, or the id in the cafe record's
    // list of owned ornaments.
    return ornament == 0 || s.Held(category::kOrnament, static_cast<uint32_t>(ornament)) > 0 ||
           std::find(s.player().cafe->ownedOrnaments.begin(), s.player().cafe->ownedOrnaments.end(), ornament) !=
               s.player().cafe->ownedOrnaments.end();
}

// Puts an ornament on a place, or clears the place with id 0. Nothing is taken from the player's
// holdings, and the ornament that stood there before is simply overwritten.
void SaveDecor(Session& s, const pb::PBCafeDecorSaveREQ& r) {
    s.Key("areaId", r.areaId);
    s.Key("placeId", r.placeId);
    s.Key("ornamentId", r.ornamentId);
    auto place = PlaceOf(AreaOf(s.player(), r.areaId), r.placeId);
    if (!place || !OwnsOrnament(s, r.ornamentId)) return s.Refuse("PBCafeDecorSaveACK", refusal::kNotAllowed);
    place->ornamentId = r.ornamentId;
    pb::PBCafeDecorSaveACK ack;
    ack.areaId = r.areaId;
    ack.placeId = r.placeId;
    ack.ornamentId = r.ornamentId;
    s.Send(ack);
}

// Swaps the ornaments of two unlocked places, which may lie in different areas. No ownership check
// is needed, since both ornaments already stand in the cafe.
void ReplaceDecor(Session& s, const pb::PBCafeReplaceDecorREQ& r) {
    s.Key("placeId", r.placeId);
    s.Key("replacedPlaceId", r.replacedPlaceId);
    SamplePlayer& p = s.player();
    auto place = PlaceOf(AreaOf(p, r.areaId), r.placeId);
    auto other = PlaceOf(AreaOf(p, r.replacedAreaId), r.replacedPlaceId);
    // Two requests that name the same place resolve to the same object, so comparing the pointers
    // catches a swap of a place with itself.
    if (!place || !other || place == other) return s.Refuse("PBCafeReplaceDecorACK", refusal::kNotAllowed);
    // The two places swap what stands on them.
    const int32_t moved = other->ornamentId;
    other->ornamentId = place->ornamentId;
    place->ornamentId = moved;
    // The reply tells the state after the swap. If the first place held 5 and the other 9,
    // ornamentId is 9 and replacedOrnamentId is 5.
    pb::PBCafeReplaceDecorACK ack;
    ack.areaId = r.areaId;
    ack.placeId = r.placeId;
    ack.ornamentId = place->ornamentId;
    ack.replacedAreaId = r.replacedAreaId;
    ack.replacedPlaceId = r.replacedPlaceId;
    ack.replacedOrnamentId = other->ornamentId;
    s.Send(ack);
}

// ---- equipment and research

template <class Ack>
void SendEquipment(Session& s, const std::shared_ptr<pb::PBCafeEquipment>& equipment) {
    // The equipment replies differ in type but share an equipment field, so the caller names the
    // reply type explicitly. The message points at the player's own entry, which must therefore be
    // up to date before this call.
    Ack ack;
    ack.equipment = equipment;
    s.Send(ack);
}

// Unlocks a family at the first equipment in its row's list. An empty list is refused up front,
// because front() on it would be undefined.
void UnlockEquipment(Session& s, const pb::PBCafeUnlockEquipmentREQ& r) {
    s.Key("eGroupId", r.eGroupId);
    SamplePlayer& p = s.player();
    const auto* row = r.eGroupId > 0 ? s.tables().Find<tt::EGROUP_ARRAY>(static_cast<uint32_t>(r.eGroupId)) : nullptr;
    auto held = EquipmentOf(p, r.eGroupId);
    if (!row || row->equipment_id.empty() || (held && held->equipmentId > 0) || static_cast<uint32_t>(p.cafe->level) < row->unlock_level)
        return s.Refuse("PBCafeUnlockEquipmentACK", refusal::kNotAllowed);
    if (!s.Pay({category::kResource, resource::kCoin, row->unlock_cash})) return s.Refuse("PBCafeUnlockEquipmentACK", refusal::kNotEnough);
    // An entry left at equipmentId 0 is filled in place. Pushing a second one for the same group
    // would leave EquipmentOf finding the old, still locked entry.
    if (!held) {
        held = std::make_shared<pb::PBCafeEquipment>();
        held->eGroupId = r.eGroupId;
        p.cafe->equipments.push_back(held);
    }
    held->equipmentId = static_cast<int32_t>(row->equipment_id.front());
    SendEquipment<pb::PBCafeUnlockEquipmentACK>(s, held);
}

// Moves a family to the equipment its current row names as next. The lookups form a chain (entry,
// current row, next row), and a break at any link, the last level included, leaves next null, so
// one test covers them.
void UpgradeEquipment(Session& s, const pb::PBCafeUpgradeEquipmentREQ& r) {
    s.Key("eGroupId", r.eGroupId);
    SamplePlayer& p = s.player();
    auto held = EquipmentOf(p, r.eGroupId);
    const auto* row = held && held->equipmentId > 0 ? s.tables().Find<tt::EQUIPMENT_ARRAY>(static_cast<uint32_t>(held->equipmentId)) : nullptr;
    const auto* next = row && row->next != 0 ? s.tables().Find<tt::EQUIPMENT_ARRAY>(row->next) : nullptr;
    if (!next || static_cast<uint32_t>(p.cafe->level) < next->unlock_cafe_lv) return s.Refuse("PBCafeUpgradeEquipmentACK", refusal::kNotAllowed);
    // The price stands in the row being left, while the cafe level required stands in the row
    // being reached.
    if (!s.Pay({category::kResource, resource::kCoin, row->levelup_cash})) return s.Refuse("PBCafeUpgradeEquipmentACK", refusal::kNotEnough);
    held->equipmentId = static_cast<int32_t>(next->id);
    SendEquipment<pb::PBCafeUpgradeEquipmentACK>(s, held);
}

// A research runs on an unlocked family, one at a time, for the dish's unlock time; a dish whose
// family is another's cannot be researched there.
void StartResearch(Session& s, const pb::PBCafeRecipeResearchREQ& r) {
    s.Key("eGroupId", r.eGroupId);
    s.Key("recipeId", r.recipeId);
    SamplePlayer& p = s.player();
    auto held = EquipmentOf(p, r.eGroupId);
    const auto* dish = r.recipeId > 0 ? s.tables().Find<tt::FGROUP_ARRAY>(static_cast<uint32_t>(r.recipeId)) : nullptr;
    // A recipeId other than 0 means the family is busy, and it stays so after the time has run out
    // until CollectResearch clears it. The dish must also be one the player does not have yet.
    if (!held || held->equipmentId <= 0 || held->recipeId != 0 || !dish || dish->equipment_id != static_cast<uint32_t>(r.eGroupId) ||
        DishOf(p, r.recipeId))
        return s.Refuse("PBCafeRecipeResearchACK", refusal::kNotAllowed);
    held->recipeId = r.recipeId;
    // The end is stored as an absolute time in seconds, so no timer runs: the other two research
    // handlers compare it with the clock when a request comes.
    held->endTimestamp = Session::Now() + dish->unlock_time;
    SendEquipment<pb::PBCafeRecipeResearchACK>(s, held);
}

// Finishing at once costs 2 coins for each started minute left (the price GLOBAL 177 tells the
// client).
void AccelerateResearch(Session& s, const pb::PBCafeAccelerateResearchREQ& r) {
    s.Key("eGroupId", r.eGroupId);
    auto held = EquipmentOf(s.player(), r.eGroupId);
    const uint32_t now = Session::Now();
    // Refusing a research that has already ended also keeps the subtraction below from wrapping,
    // as both times are unsigned.
    if (!held || held->recipeId == 0 || held->endTimestamp <= now) return s.Refuse("PBCafeAccelerateResearchACK", refusal::kNotAllowed);
    // Adding 59 before dividing rounds up to whole minutes: 60 seconds left give 119 / 60 = 1
    // minute and 2 coins, 61 seconds give 120 / 60 = 2 minutes and 4 coins.
    if (!s.Pay({category::kResource, resource::kCoin, 2 * ((held->endTimestamp - now + 59) / 60)}))
        return s.Refuse("PBCafeAccelerateResearchACK", refusal::kNotEnough);
    // Just the end time moves. The recipe stays on the equipment, and since CollectResearch
    // refuses only an end later than now, the result can be collected in the same second.
    held->endTimestamp = now;
    SendEquipment<pb::PBCafeAccelerateResearchACK>(s, held);
}

// Turns a finished research into a dish and frees the equipment. The notices about the recipe and
// the dish go out before the reply, which shows the family idle again.
void CollectResearch(Session& s, const pb::PBCafeGetResearchResultREQ& r) {
    s.Key("eGroupId", r.eGroupId);
    SamplePlayer& p = s.player();
    auto held = EquipmentOf(p, r.eGroupId);
    if (!held || held->recipeId == 0 || held->endTimestamp > Session::Now()) return s.Refuse("PBCafeGetResearchResultACK", refusal::kNotAllowed);
    // The developed recipe becomes a dish of the player's, with its pop-up.
    if (auto known = std::find(p.recipes.begin(), p.recipes.end(), held->recipeId); known != p.recipes.end()) {
        p.recipes.erase(known);
        pb::PBRecipeRemoveNOTIFY removed;
        removed.id = held->recipeId;
        s.Send(removed);
    }
    const auto* group = s.tables().Find<tt::FGROUP_ARRAY>(static_cast<uint32_t>(held->recipeId));
    // A family without a row or without foods, or a dish gained by another way in the meantime,
    // adds nothing here; the equipment is still freed below, so it cannot stay blocked.
    if (group && !group->food_id.empty() && !DishOf(p, held->recipeId)) {
        auto dish = std::make_shared<pb::PBCafeFood>();
        dish->fGroupId = held->recipeId;
        dish->foodId = static_cast<int32_t>(group->food_id.front());
        p.dishes.push_back(dish);
        pb::PBFoodAddNOTIFY added;
        added.food = dish;
        added.tipFlag = true;
        s.Send(added);
    }
    // Cleared last, because the steps above still read the recipe from this entry. From here
    // StartResearch accepts the family again.
    held->recipeId = 0;
    held->endTimestamp = 0;
    SendEquipment<pb::PBCafeGetResearchResultACK>(s, held);
}

// ---- dishes and the menu

void UnlockDish(Session& s, const pb::PBFoodUnlockREQ& r) {
    s.Key("fGroupId", r.fGroupId);
    SamplePlayer& p = s.player();
    const auto* row = r.fGroupId > 0 ? s.tables().Find<tt::FGROUP_ARRAY>(static_cast<uint32_t>(r.fGroupId)) : nullptr;
    if (!row || row->food_id.empty() || DishOf(p, r.fGroupId)) return s.Refuse("PBFoodUnlockACK", refusal::kNotAllowed);
    if (!s.Pay({category::kResource, resource::kCoin, row->unlock_cash})) return s.Refuse("PBFoodUnlockACK", refusal::kNotEnough);
    auto dish = std::make_shared<pb::PBCafeFood>();
    dish->fGroupId = r.fGroupId;
    // The foods of a family are listed in level order, so the first one is the dish's starting
    // level. UpgradeDish walks the same list.
    dish->foodId = static_cast<int32_t>(row->food_id.front());
    // The stored dish, the notice and the reply share one object, so they cannot disagree about
    // it.
    p.dishes.push_back(dish);
    // The recipe goes, and the new dish comes with its pop-up, before the reply.
    if (auto known = std::find(p.recipes.begin(), p.recipes.end(), r.fGroupId); known != p.recipes.end()) {
        p.recipes.erase(known);
        pb::PBRecipeRemoveNOTIFY removed;
        removed.id = r.fGroupId;
        s.Send(removed);
    }
    pb::PBFoodAddNOTIFY added;
    added.food = dish;
    added.tipFlag = true;
    s.Send(added);
    pb::PBFoodUnlockACK ack;
    ack.food = dish;
    s.Send(ack);
}

// An upgrade takes the dish to the next level of its family once its proficiency reaches the
// level's requirement, for the level's price.
void UpgradeDish(Session& s, const pb::PBFoodUpgradeREQ& r) {
    s.Key("fGroupId", r.fGroupId);
    SamplePlayer& p = s.player();
    auto dish = DishOf(p, r.fGroupId);
    const auto* group = r.fGroupId > 0 ? s.tables().Find<tt::FGROUP_ARRAY>(static_cast<uint32_t>(r.fGroupId)) : nullptr;
    const auto* food = dish ? s.tables().Find<tt::FOOD_ARRAY>(static_cast<uint32_t>(dish->foodId)) : nullptr;
    auto at = group && dish ? std::find(group->food_id.begin(), group->food_id.end(), static_cast<uint32_t>(dish->foodId))
                            : std::vector<uint32_t>::const_iterator{};
    if (!food || at == group->food_id.end() || at + 1 == group->food_id.end() || static_cast<uint32_t>(dish->proficiency) < food->level_exp)
        return s.Refuse("PBFoodUpgradeACK", refusal::kNotAllowed);
    // The price comes from the level being left, as does the proficiency that was required.
    if (!s.Pay({category::kResource, resource::kCoin, food->levelup_cash})) return s.Refuse("PBFoodUpgradeACK", refusal::kNotEnough);
    // The next level is the following entry of the family's list: with foods 10, 11, 12 a dish at
    // 11 goes to 12, and one at 12 has no further level and was refused above.
    dish->foodId = static_cast<int32_t>(*(at + 1));
    // Proficiency counts within a level. Any surplus over the requirement is dropped: with 130
    // gained and 100 needed, the next level still starts at 0.
    dish->proficiency = 0;
    pb::PBFoodModifyNOTIFY changed;
    changed.food = dish;
    s.Send(changed);
    pb::PBFoodUpgradeACK ack;
    ack.food = dish;
    s.Send(ack);
}

// Each slot takes a dish the player has of the slot's food type, or none.
void SaveMenu(Session& s, const pb::PBCafeSaveMenuREQ& r) {
    s.Key("menu", r.menu);
    SamplePlayer& p = s.player();
    pb::PBCafeSaveMenuACK ack;
    for (const auto& slot : r.menu) {
        if (!slot) continue;
        const auto* row = slot->fGroupId > 0 ? s.tables().Find<tt::FGROUP_ARRAY>(static_cast<uint32_t>(slot->fGroupId)) : nullptr;
        // Slots are matched by their type, not by their place in the list. The cafe's menu decides
        // which slots exist, and a type it lacks fails instead of being added.
        auto held = std::find_if(p.cafe->menu.begin(), p.cafe->menu.end(), [&](const auto& m) { return m->type == slot->type; });
        // Group 0 empties the slot. Otherwise the dish must be known to the tables, had by the
        // player and of the slot's food type, so a drink, for instance, cannot land in a slot for
        // another type.
        const bool fits = slot->fGroupId == 0 || (row && DishOf(p, slot->fGroupId) && row->food_type == static_cast<uint32_t>(slot->type));
        if (held == p.cafe->menu.end() || !fits) {
            // A failed slot goes back as the client sent it, while a successful one is answered
            // with the server's own entry after the change.
            ack.failed.push_back(slot);
            continue;
        }
        (*held)->fGroupId = slot->fGroupId;
        ack.succeed.push_back(*held);
    }
    s.Send(ack);
}

// ---- the food cabinet and the store

std::shared_ptr<pb::PBFood> StackOf(std::vector<std::shared_ptr<pb::PBFood>>& stacks, uint32_t group, uint32_t position, bool make) {
    for (const auto& stack : stacks)
        if (stack->fGroupID == group && stack->position == position) return stack;
    if (!make) return nullptr;
    auto stack = std::make_shared<pb::PBFood>();
    stack->fGroupID = group;
    stack->position = position;
    stacks.push_back(stack);
    return stack;
}

// Removes the stacks that have run out. The handlers call it after they have finished moving
// portions, so that lookups made on the way still find a stack that has just reached zero.
void DropEmpty(std::vector<std::shared_ptr<pb::PBFood>>& stacks) {
    stacks.erase(std::remove_if(stacks.begin(), stacks.end(), [](const auto& f) { return f->num == 0; }), stacks.end());
}

// Sends the store with any batch being cooked, then the cabinet, as full lists and not as
// differences. Call it after DropEmpty, or the client would be shown stacks of zero portions.
void SendFoodState(Session& s) {
    SamplePlayer& p = s.player();
    pb::PBFoodStoreNotify store;
    store.foods = p.store;
    store.cooking = p.cooking;
    s.Send(store);
    pb::PBFoodShopNotify cabinet;
    cabinet.level = p.cabinetLevel;
    cabinet.foods = p.cabinet;
    s.Send(cabinet);
}

// The idle business: cook a batch, finish it at once, collect it, and move portions between the
// store and the cabinet's slots.
void FoodOperation(Session& s, const pb::PBFoodOperateREQ& r) {
    s.Key("operateType", r.operateType);
    s.Key("fGroupID", r.fGroupID);
    s.Key("num", r.num);
    s.Key("position", r.position);
    SamplePlayer& p = s.player();
    const uint32_t now = Session::Now();
    // May be null for an unknown dish. Cooking is the case that reads it, and it tests it first;
    // the others work on batches and stacks that exist already.
    const auto* group = s.tables().Find<tt::FGROUP_ARRAY>(r.fGroupID);
    // The row of the cabinet's present level, null if the table has none. It gives the number of
    // slots for the move into the cabinet.
    const auto* cabinetRow = [&]() -> const tt::CABINET* {
        for (const auto& row : s.tables().Rows<tt::CABINET_ARRAY>())
            if (row->lv == p.cabinetLevel) return row.get();
        return nullptr;
    }();
    bool done = false;
    switch (r.operateType) {
        case 1:  // cook
            // One batch cooks at a time, and a finished one still blocks the next until it is
            // collected. The cap of 999 portions also bounds the cost and the end time, both
            // multiplied by the count.
            if (!p.cooking && group && DishOf(p, static_cast<int32_t>(r.fGroupID)) && r.num > 0 && r.num <= 999) {
                // The batch's ingredients: the dish line's cooking costs, once a portion.
                if (!s.PayAll(GoodsOf(group->cook_cost_type, group->cook_cost_id, group->cook_cost_num, r.num))) return s.Refuse("PBFoodOperateACK", refusal::kNotEnough);
                // A portion takes the dish line's cooking time, as the cooking view counts it.
                const uint32_t interval = std::max(1u, static_cast<uint32_t>(group->cook_time));
                p.cooking = std::make_shared<pb::PBFoodCooking>();
                p.cooking->fGroupID = r.fGroupID;
                p.cooking->count = r.num;
                p.cooking->createTime = now;
                p.cooking->endTime = now + interval * r.num;
                p.cooking->interval = interval;
                done = true;
            }
            break;
        case 2:  // finish at once: the configured cash per started block of seconds left
            if (p.cooking && p.cooking->fGroupID == r.fGroupID) {
                // Kept at 1 or more because it is a divisor below.
                const uint32_t block = std::max(1u, s.tables().Value(178, 60));
                // A batch already done has nothing left, so its price works out to 0 instead of
                // wrapping around.
                const uint32_t left = p.cooking->endTime > now ? p.cooking->endTime - now : 0;
                // Rounds up to started blocks. With blocks of 60 seconds at 2 cash, 61 seconds
                // left make (61 + 59) / 60 = 2 blocks and cost 4.
                done = s.Pay({category::kResource, resource::kCash, s.tables().Value(179, 2) * ((left + block - 1) / block)});
                if (!done) return s.Refuse("PBFoodOperateACK", refusal::kNotEnough);
                // The batch is finished but not handed over: the end moves to now and the portions
                // done to the full count, and the client still has to collect it with operation 3.
                p.cooking->endTime = now;
                p.cooking->curr = p.cooking->count;
            }
            break;
        case 3:  // collect a finished batch
            if (p.cooking && p.cooking->fGroupID == r.fGroupID && p.cooking->endTime <= now) {
                // Makes the stack when the store has none of this dish, so the result can be used
                // without a test.
                StackOf(p.store, r.fGroupID, 0, true)->num += p.cooking->count;
                pb::PBFoodRewardNotify reward;
                reward.fGroupID = r.fGroupID;
                reward.num = p.cooking->count;
                reward.exp = p.cooking->count;
                // Each portion cooked gives the dish one point of proficiency, the same number the
                // reward tells as exp. UpgradeDish measures it against the level's requirement.
                if (auto dish = DishOf(p, static_cast<int32_t>(r.fGroupID))) dish->proficiency += static_cast<int32_t>(p.cooking->count);
                // The reward has already copied the count it needs from the batch. Clearing it
                // lets the next cook request through.
                p.cooking.reset();
                s.Send(reward);
                done = true;
            }
            break;
        case 4:  // store to a cabinet slot
            // A slot holds one dish family at a time: more of the same dish adds to it, another
            // dish is refused until the slot is empty. The amount is checked against the stock
            // first, so the subtraction cannot go below zero.
            if (auto stock = StackOf(p.store, r.fGroupID, 0, false);
                stock && r.num > 0 && stock->num >= r.num && r.position >= 1 && cabinetRow && r.position <= cabinetRow->place_amount &&
                std::none_of(p.cabinet.begin(), p.cabinet.end(), [&](const auto& f) { return f->position == r.position && f->fGroupID != r.fGroupID; })) {
                stock->num -= r.num;
                StackOf(p.cabinet, r.fGroupID, r.position, true)->num += r.num;
                done = true;
            }
            break;
        case 5:  // a cabinet slot back to the store
            // The reverse move needs the exact slot and dish to hold enough portions. The stack is
            // looked up without making one, so a wrong position is refused instead of leaving an
            // empty stack behind.
            if (auto shelf = StackOf(p.cabinet, r.fGroupID, r.position, false); shelf && r.num > 0 && shelf->num >= r.num) {
                shelf->num -= r.num;
                StackOf(p.store, r.fGroupID, 0, true)->num += r.num;
                done = true;
            }
            break;
        default: break;
    }
    // Reached by an unknown operation as well as by a failed condition. Nothing has been changed
    // at this point, so the food state is not sent again.
    if (!done) return s.Refuse("PBFoodOperateACK", refusal::kNotAllowed);
    DropEmpty(p.store);
    DropEmpty(p.cabinet);
    SendFoodState(s);
    pb::PBFoodOperateACK ack;
    ack.operateType = r.operateType;
    ack.fGroupID = r.fGroupID;
    ack.num = r.num;
    ack.position = r.position;
    s.Send(ack);
}

// The cabinet rises a level while the cafe's level allows it, for the next level's price.
void UpgradeCabinet(Session& s, const pb::PBFoodShopUpgradeREQ&) {
    SamplePlayer& p = s.player();
    s.Key("level", p.cabinetLevel);
    const tt::CABINET* next = nullptr;
    for (const auto& row : s.tables().Rows<tt::CABINET_ARRAY>())
        if (row->lv == p.cabinetLevel + 1) next = row.get();
    // Starts at 1 for a cafe level without a row, so the cabinet then stays at its first level.
    uint32_t allowed = 1;
    for (const auto& row : s.tables().Rows<tt::CAFELV_ARRAY>())
        if (row->cafe_level == static_cast<uint32_t>(p.cafe->level)) allowed = row->cabinet_lv;
    // No next row means the cabinet is at the top of the table. Unlike the equipment, the price is
    // read from the row being reached.
    if (!next || next->lv > allowed) return s.Refuse("PBFoodShopUpgradeACK", refusal::kNotAllowed);
    if (!s.Pay({category::kResource, resource::kCoin, next->upgrade_cost})) return s.Refuse("PBFoodShopUpgradeACK", refusal::kNotEnough);
    p.cabinetLevel = next->lv;
    SendFoodState(s);
    s.Send(pb::PBFoodShopUpgradeACK());
}

// ---- the order board

// A new order of the sample guest: two portions of the coffee cake and a club sandwich for 150
// coins.
std::shared_ptr<pb::PBOrderData> NewOrder(SamplePlayer& p) {
    // The order is added to the player's list as well as returned. Its id comes from a counter
    // that only rises, so an id is not given again after its order is gone. Adding to the list can
    // invalidate iterators from FindOrder, so finish with those first.
    auto order = std::make_shared<pb::PBOrderData>();
    order->id = "order-" + std::to_string(p.nextOrder++);
    order->level = 1;
    order->customerId = 1;
    order->res_id = 1;
    order->genTime = Session::Now();
    order->coin = 150;
    auto dish = std::make_shared<pb::PBFoodGroup>();
    dish->fGroupId = 1001;
    dish->fNum = 2;
    order->fGroups.push_back(dish);
    auto sandwich = std::make_shared<pb::PBFoodGroup>();
    sandwich->fGroupId = 1004;
    sandwich->fNum = 1;
    order->fGroups.push_back(sandwich);
    p.orders.push_back(order);
    return order;
}

// Returns an iterator, not the order, because the callers erase through it. Compare it with
// p.orders.end() before use.
std::vector<std::shared_ptr<pb::PBOrderData>>::iterator FindOrder(SamplePlayer& p, const pb::NullableString& id) {
    return std::find_if(p.orders.begin(), p.orders.end(), [&](const auto& o) { return o->id == id; });
}

// Fills the board up to two orders before answering, which also makes front() below valid.
// Entering again with two or more waiting adds none.
void EnterOrders(Session& s, const pb::PBEnterOrderSysREQ&) {
    SamplePlayer& p = s.player();
    while (p.orders.size() < 2) NewOrder(p);
    // The reply carries one order; the others come as additions.
    for (size_t i = 1; i < p.orders.size(); ++i) {
        pb::PBOrderAddNotify added;
        added.order = p.orders[i];
        s.Send(added);
    }
    // The board's counters are kept in the form of this reply, so a copy supplies them and just
    // the order has to be set. The copy keeps the order out of the stored board.
    pb::PBEnterOrderSysACK ack = p.orderBoard;
    ack.order = p.orders.front();
    s.Send(ack);
}

// A refresh replaces the order; refreshes beyond the free ones cost the configured price.
void RefreshOrder(Session& s, const pb::PBOrderRefreshREQ& r) {
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    auto order = FindOrder(p, r.id);
    if (order == p.orders.end()) return s.Refuse("PBOrderRefreshACK", refusal::kNotAllowed);
    // The count is compared before it is raised. With 3 free refreshes, counts 0, 1 and 2 pass
    // without payment and the fourth request, at count 3, is the first to pay.
    if (p.orderBoard.refresh_count >= s.tables().Value(184, 3) &&
        !s.Pay({category::kResource, resource::kCoin, s.tables().Value(185, 20)}))
        return s.Refuse("PBOrderRefreshACK", refusal::kNotEnough);
    pb::PBOrderRemoveNotify removed;
    // The id is taken before the erase, which ends the iterator's use. The client hears of the
    // removal before the reply brings the replacement.
    removed.id = (*order)->id;
    p.orders.erase(order);
    s.Send(removed);
    ++p.orderBoard.refresh_count;
    pb::PBOrderRefreshACK ack;
    ack.order = NewOrder(p);
    ack.refresh_count = p.orderBoard.refresh_count;
    ack.refresh_time = p.orderBoard.refresh_time;
    s.Send(ack);
}

// A delivery takes the order's portions from the store and pays its coins.
void DeliverOrder(Session& s, const pb::PBOrderRewardREQ& r) {
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    auto order = FindOrder(p, r.id);
    if (order == p.orders.end()) return s.Refuse("PBOrderRewardACK", refusal::kNotAllowed);
    // First pass: every dish is checked before any is taken, so an order that fails on its second
    // dish leaves the first one's portions in the store.
    for (const auto& dish : (*order)->fGroups) {
        auto stock = StackOf(p.store, dish->fGroupId, 0, false);
        if (!stock || stock->num < dish->fNum) return s.Refuse("PBOrderRewardACK", refusal::kNotEnough);
    }
    for (const auto& dish : (*order)->fGroups) StackOf(p.store, dish->fGroupId, 0, false)->num -= dish->fNum;
    DropEmpty(p.store);
    SendFoodState(s);
    // Holds the order alive and reachable after it leaves the list; the iterator is dead after the
    // erase, and the payment, the reply and the removal notice below still need the order.
    std::shared_ptr<pb::PBOrderData> delivered = *order;
    p.orders.erase(order);
    delivered->state = 2;
    delivered->endTime = Session::Now();
    s.Give(Goods{category::kResource, resource::kCoin, delivered->coin});
    pb::PBOrderRewardACK ack;
    ack.order = delivered;
    s.Send(ack);
    pb::PBOrderRemoveNotify removed;
    removed.id = delivered->id;
    s.Send(removed);
    // The board goes on to the next order, or closes on none, by this count.
    pb::PBOrderNumNOtify count;
    count.num = static_cast<uint32_t>(p.orders.size());
    s.Send(count);
}

// The orders waiting in the cafe, pushed after its record: the first as the order system's state
// (the main bar's order entry shows while one waits), the count of those waiting.
void SendWaitingOrders(Session& s) {
    SamplePlayer& p = s.player();
    if (p.orders.empty()) NewOrder(p);
    pb::PBOrderInfoNotify info;
    info.business = p.orderBoard.business;
    info.order = p.orders.front();
    info.buy_times = p.orderBoard.buy_times;
    info.refresh_count = p.orderBoard.refresh_count;
    info.refresh_time = p.orderBoard.refresh_time;
    s.Send(info);
    pb::PBOrderNumNOtify count;
    count.num = static_cast<uint32_t>(p.orders.size());
    s.Send(count);
}

// Extra orders, as many as the cafe level's count allows.
void BuyOrders(Session& s, const pb::PBOrderBuyTimesREQ& r) {
    s.Key("count", r.count);
    SamplePlayer& p = s.player();
    // A cafe level without a row, or with a count of 0 in it, falls back to 5 extra orders.
    uint32_t allowed = 0;
    for (const auto& row : s.tables().Rows<tt::CAFELV_ARRAY>())
        if (row->cafe_level == static_cast<uint32_t>(p.cafe->level)) allowed = row->total_sellorder_count;
    if (allowed == 0) allowed = 5;
    // Summed wide: a count near 2^32 would wrap past the check.
    if (r.count == 0 || uint64_t{p.orderBoard.buy_times} + r.count > allowed) return s.Refuse("PBOrderBuyTimesACK", refusal::kNotAllowed);
    p.orderBoard.buy_times += r.count;
    // Each new order is pushed by its own notice before the reply, which carries the new total and
    // the number just added.
    for (uint32_t i = 0; i < r.count; ++i) {
        pb::PBOrderAddNotify added;
        added.order = NewOrder(p);
        s.Send(added);
    }
    pb::PBOrderBuyTimesACK ack;
    ack.times = p.orderBoard.buy_times;
    ack.count = r.count;
    s.Send(ack);
}

// ---- familiar guests

std::shared_ptr<pb::FVisitor> GuestOf(SamplePlayer& p, uint32_t id) {
    for (const auto& guest : p.guests)
        if (guest->id == id) return guest;
    return nullptr;
}

template <class Ack>
void SendGuest(Session& s, const std::shared_ptr<pb::FVisitor>& guest) {
    Ack ack;
    ack.visitor = guest;
    s.Send(ack);
}

// The guest's special order: the VORDER row of the highest familiarity threshold reached.
uint32_t SpecialOrder(SampleTables& tables, const pb::FVisitor& guest) {
    const auto* row = tables.Find<tt::FVISITOR_ARRAY>(guest.id);
    uint32_t order = 0;
    if (row)
        for (size_t i = 0; i < row->unlock_fam.size() && i < row->unlock_order.size(); ++i)
            if (guest.familiarity >= row->unlock_fam[i]) order = row->unlock_order[i];
    return order;
}

void MakeGuestOrder(Session& s, const pb::PBFVisitorMakeOrderREQ& r) {
    s.Key("id", r.id);
    auto guest = GuestOf(s.player(), r.id);
    // Step 0 is a guest without an order and step 1 one whose order is placed, so a second request
    // cannot replace an order still open.
    if (!guest || guest->step != 0) return s.Refuse("PBFVisitorMakeOrderACK", refusal::kNotAllowed);
    guest->step = 1;
    guest->orderinfo = std::make_shared<pb::PBOrderData>();
    guest->orderinfo->id = "guest-" + std::to_string(r.id);
    guest->orderinfo->res_id = SpecialOrder(s.tables(), *guest);
    guest->orderinfo->state = 1;
    guest->orderinfo->genTime = Session::Now();
    guest->orderinfo->endTime = Session::Now();
    guest->orderid = *guest->orderinfo->id;
    SendGuest<pb::PBFVisitorMakeOrderACK>(s, guest);
}

// Delivering the special order takes its dishes from the store and raises the familiarity.
void CompleteGuestOrder(Session& s, const pb::PBFVisitorCompleteOrderREQ& r) {
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    auto guest = GuestOf(p, r.id);
    if (!guest) return s.Refuse("PBFVisitorCompleteOrderACK", refusal::kNotAllowed);
    // Collects the used ones of the row's five dish columns; a column with id or amount 0 is
    // unused. The order is worked out again from the familiarity, so this has to come before the
    // familiarity rises below, or the next tier's dishes could be asked for.
    std::vector<std::pair<uint32_t, uint32_t>> wanted;
    if (const auto* row = s.tables().Find<tt::VORDER_ARRAY>(SpecialOrder(s.tables(), *guest)))
        for (auto [id, num] : {std::pair{row->food1_id, row->food1_num}, {row->food2_id, row->food2_num}, {row->food3_id, row->food3_num},
                               {row->food4_id, row->food4_num}, {row->food5_id, row->food5_num}})
            if (id != 0 && num != 0) wanted.emplace_back(id, num);
    // Checks the whole list before the second loop takes anything, so a refusal leaves the store
    // as it was.
    for (auto [id, num] : wanted) {
        auto stock = StackOf(p.store, id, 0, false);
        if (!stock || stock->num < num) return s.Refuse("PBFVisitorCompleteOrderACK", refusal::kNotEnough);
    }
    for (auto [id, num] : wanted) StackOf(p.store, id, 0, false)->num -= num;
    DropEmpty(p.store);
    if (!wanted.empty()) SendFoodState(s);
    // Familiarity rises by 10 a delivery, and with it the order SpecialOrder picks may change.
    // Step 0 and the cleared order let the guest place the next one.
    guest->familiarity += 10;
    guest->step = 0;
    guest->orderinfo.reset();
    guest->orderid = "";
    SendGuest<pb::PBFVisitorCompleteOrderACK>(s, guest);
}

void CompleteGuestStory(Session& s, const pb::PBFVisitorCompleteStoryREQ& r) {
    s.Key("id", r.id);
    s.Key("storyid", r.storyid);
    auto guest = GuestOf(s.player(), r.id);
    if (!guest || r.storyid == 0) return s.Refuse("PBFVisitorCompleteStoryACK", refusal::kNotAllowed);
    // A story told again is not listed twice but still gets the normal reply, so repeating the
    // request does no harm.
    if (std::find(guest->storys.begin(), guest->storys.end(), r.storyid) == guest->storys.end()) guest->storys.push_back(r.storyid);
    SendGuest<pb::PBFVisitorCompleteStoryACK>(s, guest);
}

// ---- visits

bool KnownPlayer(SamplePlayer& p, const std::string& uid) {
    for (const auto* list : {&p.friends, &p.strangers, &p.applications})
        for (const auto& other : *list)
            if (other->uid == uid) return true;
    return false;
}

// Searches the same lists in the same order as KnownPlayer, so a uid that passed that check has an
// entry here, and Visit can use the result without a test of its own.
std::shared_ptr<pb::PBFriend> PlayerOf(SamplePlayer& p, const std::string& uid) {
    for (const auto* list : {&p.friends, &p.strangers, &p.applications})
        for (const auto& other : *list)
            if (other->uid == uid) return other;
    return nullptr;
}

// The visited cafe: level 1, its hall open, not liked yet, the pray card its owner shows (the
// first card for one who shows none), one free prayer made of the three.
void Visit(Session& s, const pb::PBCafeVisitGetREQ& r) {
    // A missing uid is read as an empty one and then goes through the usual lookup.
    const std::string uid = r.uid.value_or("");
    s.Key("uid", uid);
    s.Key("sceneFrom", r.sceneFrom);
    SamplePlayer& p = s.player();
    if (!KnownPlayer(p, uid)) return s.Refuse("PBCafeVisitGetACK", refusal::kNoSuchPlayer);
    pb::PBCafeVisitGetACK ack;
    ack.uid = uid;
    ack.sceneFrom = r.sceneFrom;
    ack.cafe = std::make_shared<pb::PBCafeVisitData>();
    ack.cafe->cafeLv = 1;
    auto area = std::make_shared<pb::PBCafeData::Area>();
    area->id = 1;
    ack.cafe->areas.push_back(area);
    const auto owner = PlayerOf(p, uid);
    ack.cafe->userName = owner->name.value_or("");
    auto card = owner->prayCard;
    if (!card) {
        card = std::make_shared<pb::PBItem>();
        card->sid = 8001;
        card->itemType = category::kCard;
        card->id = 1001;
        card->num = 1;
        card->itemCard = std::make_shared<pb::PBItemCard>();
        card->itemCard->star = 1;
        card->itemCard->level = 1;
    }
    ack.cafe->prayCard = card;
    ack.cafe->prayForFreeTimes = 1;
    s.Send(ack);
}

void Pray(Session& s, const pb::PBVisitPrayOtherREQ& r) {
    const std::string uid = r.uid.value_or("");
    s.Key("uid", uid);
    s.Key("isFree", r.isFree);
    if (!KnownPlayer(s.player(), uid)) return s.Refuse("PBVisitPrayOtherACK", refusal::kNoSuchPlayer);
    // A paid prayer takes the configured items (item type, id, amount).
    if (!r.isFree) {
        const std::vector<uint32_t> price = s.tables().List(171);
        // A price list of fewer than three numbers charges nothing; the size test keeps the
        // indexing inside the list.
        if (price.size() >= 3 && !s.Pay({price[0], price[1], price[2]})) return s.Refuse("PBVisitPrayOtherACK", refusal::kNotEnough);
    }
    pb::PBVisitPrayOtherACK ack;
    ack.uid = uid;
    ack.isFree = r.isFree;
    s.Send(ack);
}

// Interaction bonus n (from 1): its SOCIAL_PRIZE row's reward, once.
void VisitBonus(Session& s, const pb::PBVisitGetBonusREQ& r) {
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    // The tests run from left to right: the lower bound comes before the cast to an unsigned type,
    // and both bounds before the flag is read. Bonus n sits at index n - 1, so with 5 flags id 5
    // reads index 4 and id 6 is refused.
    if (r.id < 1 || static_cast<size_t>(r.id) > p.visitBonusTaken.size() || p.visitBonusTaken[static_cast<size_t>(r.id - 1)])
        return s.Refuse("PBVisitGetBonusACK", refusal::kNotAllowed);
    // Marked before the reward is looked up, so a bonus whose row is missing is also used up and
    // answered normally, without goods.
    p.visitBonusTaken[static_cast<size_t>(r.id - 1)] = true;
    if (const auto* row = s.tables().Find<tt::SOCIAL_PRIZE_ARRAY>(static_cast<uint32_t>(r.id)))
        s.Give(Goods{row->item_type, row->item_id, row->item_num});
    pb::PBVisitGetBonusACK ack;
    ack.id = r.id;
    s.Send(ack);
}

void SetPrayCard(Session& s, const pb::PBVisitPrayCardSetREQ& r) {
    s.Key("sid", r.sid);
    SamplePlayer& p = s.player();
    auto card = r.sid > 0 ? s.BagEntry(static_cast<uint32_t>(r.sid)) : nullptr;
    // Sid 0 takes the shown card away: the pointer stays null and is stored as such. A negative
    // sid, an unknown one or an entry that is no card is refused.
    if (r.sid != 0 && (!card || card->itemType != category::kCard)) return s.Refuse("PBVisitPrayCardSetACK", refusal::kNotAllowed);
    p.prayCard = card;
    pb::PBVisitPrayCardSetACK ack;
    ack.sid = r.sid;
    s.Send(ack);
}

// The cafe's experience grows by the level's need (CAFELV cafe_exp) into its next levels; each
// change is told as a property notice (1 the experience, 2 the level).
void GainCafeExperience(Session& s, int32_t gained) {
    SamplePlayer& p = s.player();
    if (gained <= 0) return;
    int32_t experience = p.cafe->experience + gained;
    int32_t level = p.cafe->level;
    // Answers 0 for a level without a row, which ends the climb in the loop below just as a need
    // of 0 in the table does.
    auto need = [&](int32_t of) -> int32_t {
        for (const auto& row : s.tables().Rows<tt::CAFELV_ARRAY>())
            if (row->cafe_level == static_cast<uint32_t>(of)) return static_cast<int32_t>(row->cafe_exp);
        return 0;
    };
    // Checked before experience is spent, so a cafe at the last level keeps what it gains instead
    // of paying for a level that does not exist.
    auto known = [&](int32_t of) {
        const auto& rows = s.tables().Rows<tt::CAFELV_ARRAY>();
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row->cafe_level == static_cast<uint32_t>(of); });
    };
    // Up while the level's need is met and a next level exists.
    while (need(level) > 0 && experience >= need(level) && known(level + 1)) {
        experience -= need(level);
        ++level;
    }
    // Both values are sent even when the level has not changed, so the client gets a consistent
    // pair.
    for (const auto& [id, value] : {std::pair{1, experience}, {2, level}}) {
        pb::PBCafePropertyUpdateNOTIFY changed;
        changed.id = id;
        changed.val = value;
        s.Send(changed);
    }
    p.cafe->experience = experience;
    p.cafe->level = level;
}

// ---- the cafe's GM orders

uint32_t CafeNumber(const std::string& word) {
    // Accepts up to nine digits, at most 999999999, so stoul cannot throw and the cast to 32 bits
    // loses nothing. The answer 0 also means failure, so ids have to start at 1.
    if (word.empty() || word.size() > 9 || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
    return static_cast<uint32_t>(std::stoul(word));
}

// Every familiar guest without an order places the special order of its level (FVISITOR
// unlock_order), told by a new-order push each.
std::string GuestOrders(Session& s, const std::vector<uint32_t>&) {
    int placed = 0;
    for (const auto& guest : s.player().guests) {
        const uint32_t order = SpecialOrder(s.tables(), *guest);
        // Passes over guests who already have an order and those whose familiarity reaches no
        // threshold; neither is counted in the returned line.
        if (guest->step != 0 || order == 0) continue;
        guest->step = 1;
        guest->orderinfo = std::make_shared<pb::PBOrderData>();
        guest->orderinfo->id = "guest-" + std::to_string(guest->id);
        guest->orderinfo->res_id = order;
        guest->orderinfo->state = 1;
        guest->orderinfo->genTime = Session::Now();
        guest->orderinfo->endTime = Session::Now() + 24 * 3600;
        guest->orderid = *guest->orderinfo->id;
        pb::PBFVisitorCreateNewNotify placedOrder;
        placedOrder.visitors = guest;
        s.Send(placedOrder);
        ++placed;
    }
    return std::to_string(placed) + " special orders placed";
}

// The next cafe record tells what the cafe did while the player was away: two hours of business,
// its customers of two kinds and what they ate, the coins and items it earned.
std::string CafeAway(Session& s, const std::vector<uint32_t>&) {
    auto summary = std::make_shared<pb::PBCafeBusiness>();
    summary->valid_time = 2 * 3600 + 15 * 60;
    summary->invalid_time = 20 * 60;
    summary->income = 360;
    summary->exp = 40;
    for (const auto& [kind, amount, dishes] :
         std::vector<std::tuple<uint32_t, uint32_t, std::vector<std::pair<uint32_t, uint32_t>>>>{{1, 4, {{1001, 3}, {1004, 1}}}, {2, 2, {{1004, 2}}}}) {
        auto record = std::make_shared<pb::PBCustomerRecord>();
        record->id = kind;
        record->amount = amount;
        for (auto [group, portions] : dishes) {
            auto food = std::make_shared<pb::PBCustomerFood>();
            food->group = group;
            food->amount = portions;
            const auto* row = s.tables().Find<tt::FGROUP_ARRAY>(group);
            // A dish is valued at the price of its family's first level. If either row is missing,
            // its money is 0 and the record still lists the portions.
            const auto* dish = row && !row->food_id.empty() ? s.tables().Find<tt::FOOD_ARRAY>(row->food_id.front()) : nullptr;
            food->money = portions * (dish ? dish->price : 0);
            record->record.push_back(food);
        }
        summary->customer.push_back(record);
    }
    for (const Goods& goods : {Goods{category::kResource, resource::kCoin, 360}, Goods{category::kExperience, 1, 2}}) {
        auto item = std::make_shared<pb::PBItemDis>();
        item->category = goods.category;
        item->id = goods.id;
        item->num = goods.count;
        summary->items.push_back(item);
    }
    // The till holds what the cafe earned meanwhile.
    s.player().cafeGold += static_cast<int32_t>(summary->income);
    s.player().cafeStoredExp += static_cast<int32_t>(summary->exp);
    // Kept until the next PBCafeGetREQ moves it into its reply; the coins and experience added to
    // the till just above wait there for PBCafeGetGoldREQ.
    s.player().awaySummary = summary;
    return "the next cafe record tells what the cafe did while you were away";
}

// The server recycles the ornaments of these ids the player holds: each one's return (ORNAMENT
// rec_item lists) is given, and the client is told which were recycled.
std::string Recycle(Session& s, const std::vector<uint32_t>& ids) {
    pb::PBCafeOrnamentRecycleNOTIFY recycled;
    for (uint32_t id : ids) {
        // The amount is read before the ornaments are taken, since the notice and the return below
        // both need the number held beforehand.
        const uint32_t held = s.Held(category::kOrnament, id);
        const auto* row = s.tables().Find<tt::ORNAMENT_ARRAY>(id);
        if (held == 0 || !row) continue;
        for (const auto& entry : s.player().bag)
            if (entry->itemType == category::kOrnament && entry->id == id) {
                // The loop ends right after this call, because taking from the bag can change the
                // list being walked.
                s.TakeFromBag(entry->sid, held);
                break;
            }
        // The id is listed once for each copy: three of ornament 7 give 7, 7, 7. The returned line
        // therefore counts copies, not kinds, and the goods given back are multiplied by the same
        // number.
        for (uint32_t n = 0; n < held; ++n) recycled.ornamentId.push_back(static_cast<int32_t>(id));
        s.Give(GoodsOf(row->rec_item_type, row->rec_item_id, row->rec_item_num, held));
    }
    if (recycled.ornamentId.empty()) return "recycle: none of these ornaments is held";
    s.Send(recycled);
    return std::to_string(recycled.ornamentId.size()) + " ornaments recycled";
}

// One row of the command table: the word that selects it, the usage line returned when too few
// numbers are given, and the handler, whose string becomes the answer to the command.
struct CafeGmOrder {
    const char* name;
    const char* usage;
    size_t fewest;  // numbers the order needs at least
    std::string (*run)(Session&, const std::vector<uint32_t>&);
};

// The names are in lower case because CafeOrder lowers the typed word before comparing. A new
// order needs just a row here and a handler of the same signature.
constexpr CafeGmOrder kCafeGmOrders[] = {
    {"guestorders", "guestorders", 0, &GuestOrders},
    {"cafeaway", "cafeaway", 0, &CafeAway},
    {"recycle", "recycle <ORNAMENT id>...", 1, &Recycle},
};

}  // namespace

// Runs a typed command and returns the line to show. An empty result means the word is not one of
// the cafe's orders, which the caller can tell apart from an order that ran, as those return text.
std::string CafeOrder(Session& s, const std::vector<std::string>& words) {
    std::string command = words.empty() ? std::string() : words[0];
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for bytes beyond ASCII.
    std::transform(command.begin(), command.end(), command.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const CafeGmOrder& order : kCafeGmOrders) {
        if (command != order.name) continue;
        std::vector<uint32_t> numbers;
        for (size_t i = 1; i < words.size(); ++i) {
            // One bad word stops the command before its handler runs, even for orders that take no
            // numbers: "recycle 7 7x" returns recycle: "7x" is not a number, and ornament 7 stays.
            if (CafeNumber(words[i]) == 0) return command + ": \"" + words[i] + "\" is not a number";
            numbers.push_back(CafeNumber(words[i]));
        }
        if (numbers.size() < order.fewest) return command + ": " + order.usage;
        return order.run(s, numbers);
    }
    return "";
}

// Binds each request type to what answers it: named functions for the longer ones, lambdas for
// those of a few lines. The functions above are local to this file, so a handler left out of this
// list or of the command table is not reachable.
std::vector<Answer> CafeAnswers() {
    return {
        On<pb::PBCafeGetREQ>([](Session& s, const auto&) {
            SamplePlayer& p = s.player();
            // The till's gold and experience travel in the cafe's record.
            p.cafe->current_gold = p.cafeGold;
            // The till is kept apart from the record, so both fields are copied in just before
            // sending; otherwise the client would see the amounts of an earlier request.
            p.cafe->current_exp = p.cafeStoredExp;
            pb::PBCafeGetACK ack;
            ack.cafe = p.cafe;
            // What the cafe did while the player was away is told once.
            ack.business = std::move(p.awaySummary);
            // The record goes first, and the opening notice and the waiting orders follow it,
            // since they refer to the cafe it describes.
            s.Send(ack);
            // The cafe is open for business.
            pb::PBCafeOpenNotify open;
            open.is_open = true;
            s.Send(open);
            SendWaitingOrders(s);
        }),
        // The client quits the cafe at once and reads no reply.
        On<pb::PBLeaveCafeREQ>([](Session&, const auto&) {}),
        // Trend 1 on offer, the till holding what the business earned.
        On<pb::PBCafeBusinessStatusREQ>([](Session& s, const auto&) {
            pb::PBCafeBusinessStatusACK ack;
            ack.popular_ia = 1;
            ack.active = s.player().popularActive;
            // An hour and a half open today, its guests and what each brought.
            ack.opening_time = 90 * 60;
            ack.average_revenue = 48;
            ack.average_customer = 6;
            ack.current_gold = s.player().cafeGold;
            ack.current_exp = s.player().cafeStoredExp;
            s.Send(ack);
        }),
        // Collecting the cafe's gold: the till's coins are the player's, its experience the cafe's
        // (which may take it to its next level), and the till is empty.
        On<pb::PBCafeGetGoldREQ>([](Session& s, const auto&) {
            SamplePlayer& p = s.player();
            s.Key("gold", p.cafeGold);
            // Held at 0 or above before the cast, as a negative amount would become a gift of
            // billions of coins.
            s.Give(Goods{category::kResource, resource::kCoin, static_cast<uint32_t>(std::max(p.cafeGold, 0))});
            p.cafeGold = 0;
            // Runs before the stored experience is cleared, as it takes its amount from there, and
            // sends its property notices ahead of the reply.
            GainCafeExperience(s, std::max(p.cafeStoredExp, 0));
            p.cafeStoredExp = 0;
            // The record's copies are cleared along with the till, so a record sent again does not
            // show gold that was already collected.
            p.cafe->current_gold = 0;
            p.cafe->current_exp = 0;
            s.Send(pb::PBCafeGetGoldACK());
            pb::PBCafeBusinessStatusNotify emptied;
            emptied.current_gold = 0;
            emptied.current_exp = 0;
            s.Send(emptied);
        }),
        On<pb::PBCafePopularEQR>([](Session& s, const auto&) {
            // The flag makes the offer a single one: a second request is refused while it is set,
            // and the business status reports it as active.
            if (s.player().popularActive) return s.Refuse("PBCafePopularACK", refusal::kNotAllowed);
            s.player().popularActive = true;
            s.Send(pb::PBCafePopularACK());
        }),
        On<pb::PBCafeDecorUnlockAreaREQ>(&UnlockArea),
        On<pb::PBCafeDecorUnlockPlaceREQ>(&UnlockPlace),
        On<pb::PBCafeDecorSaveREQ>(&SaveDecor),
        On<pb::PBCafeReplaceDecorREQ>(&ReplaceDecor),
        On<pb::PBCafeUnlockEquipmentREQ>(&UnlockEquipment),
        On<pb::PBCafeUpgradeEquipmentREQ>(&UpgradeEquipment),
        On<pb::PBCafeRecipeResearchREQ>(&StartResearch),
        On<pb::PBCafeAccelerateResearchREQ>(&AccelerateResearch),
        On<pb::PBCafeGetResearchResultREQ>(&CollectResearch),
        On<pb::PBCafeFoodReadREQ>([](Session& s, const auto& r) {
            s.Key("foods", r.foods);
            // Marks the dishes as seen. Null entries and dishes the player does not have are
            // passed over without a refusal, and the reply comes in any case.
            for (const auto& seen : r.foods)
                if (seen)
                    if (auto dish = DishOf(s.player(), seen->fGroupId)) dish->status = pb::PBEFoodStatus::OPENED;
            s.Send(pb::PBCafeFoodReadACK());
        }),
        On<pb::PBCafeSaveMenuREQ>(&SaveMenu),
        On<pb::PBFoodUnlockREQ>(&UnlockDish),
        On<pb::PBFoodUpgradeREQ>(&UpgradeDish),
        On<pb::PBFoodOperateREQ>(&FoodOperation),
        On<pb::PBFoodShopUpgradeREQ>(&UpgradeCabinet),
        On<pb::PBEnterOrderSysREQ>(&EnterOrders),
        On<pb::PBLeaveOrderSysREQ>([](Session& s, const auto&) { s.Send(pb::PBLeaveOrderSysACK()); }),
        On<pb::PBOrderRefreshREQ>(&RefreshOrder),
        On<pb::PBOrderRewardREQ>(&DeliverOrder),
        On<pb::PBOrderStateREQ>([](Session& s, const auto& r) {
            s.Key("state", r.state);
            // Stored as sent and echoed back. The board keeps it, so later replies of EnterOrders
            // and the notices of SendWaitingOrders carry the same state.
            s.player().orderBoard.business = r.state;
            pb::PBOrderStateACK ack;
            ack.state = r.state;
            s.Send(ack);
        }),
        On<pb::PBOrderBuyTimesREQ>(&BuyOrders),
        On<pb::PBFVisitorMakeOrderREQ>(&MakeGuestOrder),
        On<pb::PBFVisitorCompleteOrderREQ>(&CompleteGuestOrder),
        On<pb::PBFVisitorCompleteStoryREQ>(&CompleteGuestStory),
        On<pb::PBCafeVisitGetREQ>(&Visit),
        On<pb::PBVisitLikeOtherREQ>([](Session& s, const auto& r) {
            s.Key("uid", r.uid);
            // A like is confirmed but not recorded, so the same player can be liked again with the
            // same answer.
            if (!KnownPlayer(s.player(), r.uid.value_or(""))) return s.Refuse("PBVisitLikeOtherACK", refusal::kNoSuchPlayer);
            pb::PBVisitLikeOtherACK ack;
            ack.uid = r.uid;
            s.Send(ack);
        }),
        On<pb::PBVisitPrayOtherREQ>(&Pray),
        On<pb::PBVisitGetBonusREQ>(&VisitBonus),
        On<pb::PBVisitPrayCardSetREQ>(&SetPrayCard),
    };
}

}  // namespace contentserver
