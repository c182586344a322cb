// The item side of the player data: the bag, cards built from it, the card-id lists, and the cafe
// dishes, recipes and menu slots that the cafe's food component reads.
#include <algorithm>
#include <unordered_map>

#include "config/TemplateManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/TemplateConst.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

// The item types whose arrival may start a tutorial.
bool RaisesTutorial(uint32_t type) {
    // PROFILE and FRAME have to stay out of this list: OnPBItemAdd asks here first, and a type
    // that answers true never reaches the branches that record pictures and frames.
    switch (type) {
        case TemplateConst::CHARACTER:
        case TemplateConst::EXPERIENCEITEM:
        case TemplateConst::ORNAMENT:
        case TemplateConst::CHARACTER_PIECE:
        case TemplateConst::ITEM:
        case TemplateConst::TICKETTEMPLATE:
        case TemplateConst::BATTLEKEY:
        case TemplateConst::ACTIVITYITEM:
        case TemplateConst::MAKEUPITEM:
            return true;
        default:
            return false;
    }
}

// A stored int group id against an asked uint one, as numbers: a negative id matches nothing.
bool UserDataModelSameGroup(int32_t stored, uint32_t asked) { return stored >= 0 && static_cast<uint32_t>(stored) == asked; }

// Makes an entry the caller may change without touching the bag. The card part gets its own
// object, because copying the pointer would let a changed star or level show up in the held item.
// Fields are carried over one by one, so one missing here keeps its default in the copy. Null
// gives null.
std::shared_ptr<tvrprotocol::PBItem> CopyItem(const std::shared_ptr<tvrprotocol::PBItem>& item) {
    if (!item) return nullptr;
    auto copy = std::make_shared<tvrprotocol::PBItem>();
    copy->sid = item->sid;
    copy->itemType = item->itemType;
    copy->id = item->id;
    copy->num = item->num;
    if (item->itemCard) copy->itemCard = std::make_shared<tvrprotocol::PBItemCard>(*item->itemCard);
    return copy;
}

}  // namespace

// ------------------------------------------------------------------ lookups

UserDataModel::PBItemList_t UserDataModel::GetPBItemByType(uint32_t type) {
    // The list is new but its entries are the bag's own objects, so writing to one changes the
    // held item.
    HOTFIX_FN(UserDataModel, GetPBItemByType, 0, type);
    PBItemList_t list;
    for (const auto& item : PBItemList)
        if (item && item->itemType == type) list.push_back(item);
    return list;
}

std::shared_ptr<tvrprotocol::PBItem> UserDataModel::GetPBItem(uint32_t type, uint32_t id) {
    // The first match in bag order wins, and counts of further entries with the same type and id
    // are not added up.
    HOTFIX_FN(UserDataModel, GetPBItem, 0, type, id);
    for (const auto& item : PBItemList)
        if (item && item->itemType == type && item->id == id) return item;
    return nullptr;
}

std::shared_ptr<tvrprotocol::PBItem> UserDataModel::GetPBItemBySID(uint32_t sid) {
    // Since OnPBItemAdd appends without merging, the older entry is the one found when a sid is
    // held twice.
    HOTFIX_FN(UserDataModel, GetPBItemBySID, 0, sid);
    for (const auto& item : PBItemList)
        if (item && item->sid == sid) return item;
    return nullptr;
}

uint32_t UserDataModel::GetPBItemCount(uint32_t type, uint32_t id) {
    HOTFIX_FN(UserDataModel, GetPBItemCount, 0, type, id);
    // Resources are counted from the role's own figures and other types from the bag. With entries
    // of 3 and then 5 for one type and id, the answer is 3, as GetPBItem stops at the first.
    if (type != TemplateConst::RESOURCEITEM) {
        std::shared_ptr<tvrprotocol::PBItem> item = GetPBItem(type, id);
        return item ? item->num : 0;
    }
    // An id without a case is logged and counts as 0, so a new resource needs its case here before
    // its amount can be seen.
    switch (id) {
        case TemplateConst::RESOURCE_STAMINA_ID: return GetRoleStamina();
        case TemplateConst::RESOURCE_SPIRIT_ID: return GetRoleSpirit();
        case TemplateConst::RESOURCE_CASH_ID: return GetRoleCash();
        case TemplateConst::RESOURCE_COIN_ID: return GetRoleCoin();
        case TemplateConst::RESOURCE_YUANBAO_ID: return GetRoleYuanbao();
        case TemplateConst::RESOURCE_JIBAN_ID: return GetRoleJiban();
        default:
            Log::LogError("UserDataModel.GetPBItemCount: Unknown RESOURCEITEM id " + std::to_string(id));
            return 0;
    }
}

std::shared_ptr<CCardData> UserDataModel::GetCardDataBySID(uint32_t sid) {
    // Wraps the held item in a new object on each call. The item type is not checked, so the
    // caller has to pass the sid of a card.
    HOTFIX_FN(UserDataModel, GetCardDataBySID, 0, sid);
    std::shared_ptr<tvrprotocol::PBItem> item = GetPBItemBySID(sid);
    return item ? std::make_shared<CCardData>(item) : nullptr;
}

std::vector<std::shared_ptr<CCardData>> UserDataModel::GetCardDataList() {
    // Cards are built anew each time, so two calls give different objects for the same card;
    // compare them by GetSID, not by pointer.
    HOTFIX_FN(UserDataModel, GetCardDataList, 0);
    std::vector<std::shared_ptr<CCardData>> cards;
    for (const auto& item : PBItemList)
        if (item && item->itemType == TemplateConst::CHARACTER) cards.push_back(std::make_shared<CCardData>(item));
    return cards;
}

std::vector<std::shared_ptr<CCardData>> UserDataModel::GetNoRepeatCardDataList() {
    // Keeps one card for each card id: the one with the highest property total, or on a tie the
    // smaller sid. A better copy takes the place of the first one found. With A (id 7, sid 30,
    // total 500), B (id 9) and C (id 7, sid 12, total 500) in the bag, C wins the tie and the
    // result is C, B.
    HOTFIX_FN(UserDataModel, GetNoRepeatCardDataList, 0);
    std::vector<std::shared_ptr<CCardData>> kept;
    std::unordered_map<uint32_t, size_t> placeOfId;
    for (const std::shared_ptr<CCardData>& card : GetCardDataList()) {
        // kept.size() is the index this card will get if its id is new. For a known id emplace
        // changes nothing and returns the index stored earlier. Indexes stay right while the
        // vector grows, where pointers into it would not.
        auto [at, isNew] = placeOfId.emplace(card->GetID(), kept.size());
        if (isNew) {
            kept.push_back(card);
            continue;
        }
        // A reference into the vector, so assigning to it swaps the card in place. Nothing is
        // pushed while it is in use, which keeps it valid.
        std::shared_ptr<CCardData>& held = kept[at->second];
        const uint32_t total = card->GetAllPropertyValue();
        const uint32_t heldTotal = held->GetAllPropertyValue();
        if (total > heldTotal || (total == heldTotal && card->GetSID() < held->GetSID())) held = card;
    }
    return kept;
}

std::shared_ptr<CCardData> UserDataModel::GetNoRepeatCardDataBySId(uint32_t sid) {
    // The argument is a sid, not a card id. A card that lost its place to a better copy gives null
    // here, though GetCardDataBySID still finds it.
    HOTFIX_FN(UserDataModel, GetNoRepeatCardDataBySId, 0, sid);
    for (const std::shared_ptr<CCardData>& card : GetNoRepeatCardDataList())
        if (card->GetSID() == sid) return card;
    return nullptr;
}

bool UserDataModel::IsHistoryCard(uint32_t id, bool fullStar) {
    // Answers from the lists that OnHistoryCardsNotify stores, not from the bag, so removing a
    // card from the bag does not change the result.
    HOTFIX_FN(UserDataModel, IsHistoryCard, 0, id, fullStar);
    const std::vector<uint32_t>& list = fullStar ? fullStarCards : historyCards;
    return std::find(list.begin(), list.end(), id) != list.end();
}

const std::vector<uint32_t>& UserDataModel::GetHistoryCardList() {
    HOTFIX_FN(UserDataModel, GetHistoryCardList, 0);
    return historyCards;
}

bool UserDataModel::IsHaveAllPbItems(const PBItemList_t& wanted, PBItemList_t& detail) {
    HOTFIX_FN(UserDataModel, IsHaveAllPbItems, 0, wanted, HOTFIX_OUT(detail));
    // Emptied before wanted is read, so the two arguments must not be the same list.
    detail.clear();
    for (const auto& want : wanted) {
        if (!want) continue;
        // Only the first entry counts, resources included: they are looked for in the bag too.
        std::shared_ptr<tvrprotocol::PBItem> held = GetPBItem(want->itemType, want->id);
        // The wanted entry itself goes into detail, with its full number and not the shortfall:
        // wanting 5 with 3 held reports 5, not 2. An empty wanted list counts as fulfilled.
        if (!held || held->num < want->num) detail.push_back(want);
    }
    return detail.empty();
}

std::shared_ptr<tvrprotocol::PBItem> UserDataModel::GetSamePBItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_FN(UserDataModel, GetSamePBItem, 0, item);
    return CopyItem(item);
}

std::shared_ptr<tvrprotocol::PBItem> UserDataModel::GetSameUpStarPBItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_FN(UserDataModel, GetSameUpStarPBItem, 0, item);
    // Works on a copy, so the held card keeps its values. A card with star 3, level 40 and exp 250
    // comes back as star 4, level 1, exp 0; no upper limit is applied to the star. An item without
    // a card part is returned as a plain copy.
    std::shared_ptr<tvrprotocol::PBItem> copy = CopyItem(item);
    if (copy && copy->itemCard) {
        copy->itemCard->star += 1;
        copy->itemCard->level = 1;
        copy->itemCard->exp = 0;
    }
    return copy;
}

std::shared_ptr<tvrprotocol::PBItem> UserDataModel::GetSameUpgradePBItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_FN(UserDataModel, GetSameUpgradePBItem, 0, item);
    std::shared_ptr<tvrprotocol::PBItem> copy = CopyItem(item);
    // Only the upgrade step rises; star, level and exp stay as they are, unlike in
    // GetSameUpStarPBItem.
    if (copy && copy->itemCard) copy->itemCard->upgrade += 1;
    return copy;
}

// ------------------------------------------------------------------ bag changes

void UserDataModel::OnPBItemAdd(PBItemList_t items) {
    // Works in two passes, so the whole batch is in the bag before the first event or hook runs
    // and a listener never finds it half filled.
    HOTFIX_VOID(UserDataModel, OnPBItemAdd, 0, items);
    // Nothing is merged: an entry whose sid is already held gets a second entry beside it.
    for (const auto& item : items)
        if (item) PBItemList.push_back(item);
    TemplateManager* tables = TemplateManager::GetInstance();
    // Gathers the need for a rebuild, so that several new pictures in one batch cost a single
    // rebuild and sort of the avatar list.
    bool newProfile = false;
    for (const auto& item : items) {
        if (!item) continue;
        // Goes out before the picture and frame lists below are extended, so those lists may still
        // lack this item while the event is handled.
        Fire(UserDataModelType::UpdatePBItem);
        const uint32_t type = item->itemType;
        if (RaisesTutorial(type)) {
            auto bundle = std::make_shared<Bundle>();
            bundle->SetValue("id", item->id).SetValue("type", type);
            sHaveGoodsHook(bundle);
        } else if (type == TemplateConst::PROFILE) {
            // An id without a table row stays in the bag but is not listed. The check for a listed
            // id is needed because OnPBItemBag empties the bag but not this list, so a second full
            // bag brings the same pictures again.
            tvrtemplate::PROFILE* row = tables->GetProfileByID(item->id);
            if (row && std::none_of(mListProfile.begin(), mListProfile.end(), [&](const auto& p) { return p->id == row->id; })) {
                // Stores a copy of the row, so the list does not hang on the table's own object.
                mListProfile.push_back(std::make_shared<const tvrtemplate::PROFILE>(*row));
                newProfile = true;
            }
        } else if (type == TemplateConst::FRAME) {
            // Same rule as for pictures, but no rebuild follows, as the avatar list is not made
            // from frames.
            tvrtemplate::FRAME* row = tables->GetFrameByID(item->id);
            if (row && std::none_of(mListFrame.begin(), mListFrame.end(), [&](const auto& f) { return f->id == row->id; }))
                mListFrame.push_back(std::make_shared<const tvrtemplate::FRAME>(*row));
        }
    }
    if (newProfile) RefreshUserAvatarList();
}

void UserDataModel::OnPBItemBag(PBItemList_t items) {
    HOTFIX_VOID(UserDataModel, OnPBItemBag, 0, items);
    // A relogin's bag again after the login's would otherwise hold every entry twice, and entries
    // the server no longer has beside the ones it has.
    PBItemList.clear();
    // A full bag takes the same path as newly gained items, so the events and the tutorial hook
    // run for its entries too. An empty bag fires nothing.
    OnPBItemAdd(std::move(items));
}

void UserDataModel::OnPBItemModify(std::shared_ptr<tvrprotocol::PBItemModifyNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBItemModify, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBItemModify PBItemModifyNOTIFY is null");
        return;
    }
    for (const auto& item : notify->items) {
        if (!item) continue;
        // The entry is replaced first, so a listener reading the bag sees the new item.
        auto at = std::find_if(PBItemList.begin(), PBItemList.end(), [&](const auto& held) { return held && held->sid == item->sid; });
        // The pointer is replaced, not the fields, so whoever holds the old object keeps the old
        // values. A sid the bag lacks is not added, but its event is still fired.
        if (at != PBItemList.end()) *at = item;
        Fire(UserDataModelType::UpdatePBItem);
    }
}

void UserDataModel::OnPBItemRemove(std::shared_ptr<tvrprotocol::PBItemRemoveNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBItemRemove, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBItemRemove PBItemRemoveNOTIFY is null");
        return;
    }
    // Taken before the removal, because the number of events follows the old size: a bag of 5 that
    // loses 2 fires 5 events.
    const size_t heldBefore = PBItemList.size();
    // Copying the survivors keeps their order and also drops null entries. Sids that the bag does
    // not hold have no effect.
    PBItemList_t kept;
    kept.reserve(PBItemList.size());
    for (const auto& item : PBItemList)
        if (item && std::find(notify->sids.begin(), notify->sids.end(), item->sid) == notify->sids.end())
            kept.push_back(item);
    PBItemList = std::move(kept);
    // One event per entry the bag held, as listeners count them, after the removal.
    for (size_t i = 0; i < heldBefore; ++i) Fire(UserDataModelType::UpdatePBItem);
}

void UserDataModel::OnPBItemAttrACK(std::shared_ptr<tvrprotocol::PBItemSetAttrACK> ack) {
    HOTFIX_VOID(UserDataModel, OnPBItemAttrACK, 0, ack);
    if (!ack) return;
    // Nothing in the bag is changed here; the answer is only passed on as an event, and other
    // operations pass silently.
    if (ack->operType == tvrprotocol::PBE_CardOperation::LOCK) Fire(UserDataModelType::UpdateCardLock);
    else if (ack->operType == tvrprotocol::PBE_CardOperation::UNLOCK) Fire(UserDataModelType::UpdateCardUnLock);
}

void UserDataModel::OnHistoryCardsNotify(std::shared_ptr<tvrprotocol::PBHistoryCardsNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnHistoryCardsNotify, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnHistoryCardsNotify PBHistoryCardsNOTIFY is null");
        return;
    }
    // Both lists are replaced whole, and both before the rebuild, since RefreshUserAvatarList
    // reads the two of them.
    historyCards = notify->ids;
    fullStarCards = notify->starIds;
    RefreshUserAvatarList();
}

// ------------------------------------------------------------------ cafe dishes

bool UserDataModel::IsFoodUnlock(uint32_t fGroupId) {
    HOTFIX_FN(UserDataModel, IsFoodUnlock, 0, fGroupId);
    // A dish counts as unlocked once its group has an entry in the dish list, whatever that
    // entry's foodId is.
    return GetPBCafeFoodDataByGroupID(fGroupId) != nullptr;
}

const std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>>& UserDataModel::GetPBCafeFoodDataList() {
    HOTFIX_FN(UserDataModel, GetPBCafeFoodDataList, 0);
    // This is the live list, which later notices replace or extend; copy it to keep a state or to
    // go through it while notices may arrive.
    return pBCafeFoodDataList;
}

const std::vector<uint32_t>& UserDataModel::GetPBFoodRecipesDataList() {
    HOTFIX_FN(UserDataModel, GetPBFoodRecipesDataList, 0);
    return pBFoodRecipesDataList;
}

const std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>>& UserDataModel::GetPBFoodMenuList() {
    HOTFIX_FN(UserDataModel, GetPBFoodMenuList, 0);
    return menuList;
}

std::shared_ptr<tvrprotocol::PBCafeFood> UserDataModel::GetPBCafeFoodDataByGroupID(uint32_t groupId) {
    HOTFIX_FN(UserDataModel, GetPBCafeFoodDataByGroupID, 0, groupId);
    for (const auto& food : pBCafeFoodDataList)
        if (food && UserDataModelSameGroup(food->fGroupId, groupId)) return food;
    return nullptr;
}

void UserDataModel::OnPBFoodInitNOTIFY(std::shared_ptr<tvrprotocol::PBFoodInitNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBFoodInitNOTIFY, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBFoodInitNOTIFY PBFoodInitNOTIFY is null");
        return;
    }
    pBCafeFoodDataList = notify->foods;
    // Cleared because the ids are appended one by one, each converted from the message's signed
    // type; without it a second init would list every recipe twice.
    pBFoodRecipesDataList.clear();
    for (int32_t id : notify->recipes) pBFoodRecipesDataList.push_back(static_cast<uint32_t>(id));
    menuList = notify->menu;
    // Called last, so a handler that reads the model finds dishes, recipes and menu all from this
    // notice.
    sFoodInitHook();
}

void UserDataModel::OnPBFoodAddNOTIFY(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBFoodAddNOTIFY, 0, notify);
    if (!notify || !notify->food) {
        Log::LogError("@@@OnPBFoodAddNOTIFY PBFoodAddNOTIFY has no food");
        return;
    }
    // No check for a held group: if there is one, lookups by group go on returning the earlier
    // entry.
    pBCafeFoodDataList.push_back(notify->food);
    sFoodAddHook(notify);
}

void UserDataModel::OnPBFoodModifyNOTIFY(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBFoodModifyNOTIFY, 0, notify);
    if (!notify || !notify->food) {
        Log::LogError("@@@OnPBFoodModifyNOTIFY PBFoodModifyNOTIFY has no food");
        return;
    }
    const std::shared_ptr<tvrprotocol::PBCafeFood>& food = notify->food;
    // Matched by group, because the foodId is the part that changes when a dish is upgraded.
    auto at = std::find_if(pBCafeFoodDataList.begin(), pBCafeFoodDataList.end(),
                           [&](const auto& held) { return held && held->fGroupId == food->fGroupId; });
    if (at != pBCafeFoodDataList.end()) {
        // The upgrade hook runs before the entry is replaced, so a handler reading the model still
        // finds the old dish. Going from foodId 101 to 102 in group 10 calls it with 101, 102, 10.
        if ((*at)->foodId != food->foodId) {
            sFoodUpgradeHook((*at)->foodId, food->foodId, food->fGroupId);
        }
        *at = food;
    }
    // Runs for each valid notice, after any replacement, even when the group is not held; such a
    // dish is not added.
    sFoodModifyHook(notify);
}

void UserDataModel::OnPBRecipeAddNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBRecipeAddNOTIFY, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBRecipeAddNOTIFY PBRecipeAddNOTIFY is null");
        return;
    }
    const auto id = static_cast<uint32_t>(notify->id);
    // Keeps each id in the list once, so that the single erase in OnPBRecipeRemoveNOTIFY is
    // enough. A repeated id is logged and its hook is not called.
    if (std::find(pBFoodRecipesDataList.begin(), pBFoodRecipesDataList.end(), id) != pBFoodRecipesDataList.end()) {
        Log::LogError("----------pBFoodRecipesDataList.Contains(id)----------");
        return;
    }
    pBFoodRecipesDataList.push_back(id);
    sRecipeAddHook(notify);
}

void UserDataModel::OnPBRecipeRemoveNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBRecipeRemoveNOTIFY, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBRecipeRemoveNOTIFY PBRecipeRemoveNOTIFY is null");
        return;
    }
    const auto id = static_cast<uint32_t>(notify->id);
    auto at = std::find(pBFoodRecipesDataList.begin(), pBFoodRecipesDataList.end(), id);
    if (at == pBFoodRecipesDataList.end()) {
        Log::LogError("----------!pBFoodRecipesDataList.Contains(id)----------");
        return;
    }
    // The list is already without the id when the hook runs, and the other recipes keep their
    // order.
    pBFoodRecipesDataList.erase(at);
    sRecipeRemoveHook(notify);
}

void UserDataModel::UpdateMenu(std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK> ack) {
    HOTFIX_VOID(UserDataModel, UpdateMenu, 0, ack);
    if (!ack) return;
    // Only slots the server confirmed change, matched by type; the rest keep their dish. The slot
    // objects are edited in place, so other holders of them see the new group. A saved type
    // without a slot is ignored, and no event or hook is raised here.
    for (const auto& saved : ack->succeed) {
        if (!saved) continue;
        for (const auto& slot : menuList)
            if (slot && slot->type == saved->type) slot->fGroupId = saved->fGroupId;
    }
}

}  // namespace client
