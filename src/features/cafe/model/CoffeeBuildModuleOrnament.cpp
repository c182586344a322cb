/*
 * Tracks which ornaments the player has and prepares the lists that show them. LoadOrnamentList
 * must run first, since it makes one record per table row and the item handlers only update
 * records that exist; an item without a row is skipped. Bag items reach their record by ornament
 * id, while change and removal notices find it by the sid it took from an earlier item. The ids
 * ever owned are kept apart from the counts, so an ornament that has been used up does not count
 * as new when it returns. List requests work on copies, which are split by what is placed and then
 * sorted.
 */
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"

#include <algorithm>
#include <any>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/global/TemplateConst.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// A record without a table row ranks as quality 0 and order 0, so it falls behind the ones with
// higher values.
uint32_t Quality(const CoffeeBuildOrnamentData& d) { return d.templateData ? d.templateData->quality : 0u; }
uint32_t Order(const CoffeeBuildOrnamentData& d) { return d.templateData ? d.templateData->order : 0u; }

// -1 when a goes first, 1 when b does, 0 when the rule does not decide.
int Prefer(bool aFirst, bool bFirst) { return aFirst == bFirst ? 0 : (aFirst ? -1 : 1); }
// The larger number goes first, with the same signs as Prefer: 5 against 3 gives -1, 3 against 5
// gives 1.
int Higher(uint32_t a, uint32_t b) { return a == b ? 0 : (a > b ? -1 : 1); }

// The flags are worked out once per entry: isInUse and isEverOwned walk the place list.
struct SortKey {
    std::shared_ptr<CoffeeBuildOrnamentData> data;
    bool inUse = false;
    bool everOwned = false;
};

}  // namespace

CoffeeBuildModuleOrnament::CoffeeBuildModuleOrnament(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleOrnament, 0, module);
}

void CoffeeBuildModuleOrnament::Initialize() {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, Initialize, 0);
    CoffeeBuildModuleComponent::Initialize();
    // The rows are appended without clearing the list, so this is to run once per component; a
    // second run would give each row a second record.
    LoadOrnamentList();
}

void CoffeeBuildModuleOrnament::AfterInitialize() {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, AfterInitialize, 0);
    CoffeeBuildModuleComponent::AfterInitialize();
}

void CoffeeBuildModuleOrnament::CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, CollectPreloadAssets, 0, assetList);
    CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
}

void CoffeeBuildModuleOrnament::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    if (!data) return;
    // The saved ids are merged in, not swapped for the old ones. They have to be here before
    // OnPBItemAdd runs, or an ornament owned long ago would be marked new.
    for (int32_t id : data->ownedOrnaments) AddOwnedOrnaments(id);
}

void CoffeeBuildModuleOrnament::LoadOrnamentList() {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, LoadOrnamentList, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return;
    for (const auto& row : tables->GetOrnaments()) {
        if (!row) continue;
        auto record = std::make_shared<CoffeeBuildOrnamentData>(coffeeBuildModule);
        record->id = row->id;
        // A plain pointer into the table: the record does not own the row, so the row must stay
        // loaded as long as the record or a copy of it is used.
        record->templateData = row.get();
        ornamentList.push_back(std::move(record));
    }
}

void CoffeeBuildModuleOrnament::AddOwnedOrnaments(int32_t id) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, AddOwnedOrnaments, 0, id);
    // Each id is kept once, so the callers can pass ids that are already known.
    if (std::find(ownedOrnamentsList.begin(), ownedOrnamentsList.end(), id) == ownedOrnamentsList.end())
        ownedOrnamentsList.push_back(id);
}

void CoffeeBuildModuleOrnament::InitOrnamentList(PBItemList_t items) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, InitOrnamentList, 0, items);
    for (const auto& item : items) {
        // The type is checked before the id, because the lookup compares ids alone and an item of
        // another type with the same number would overwrite an ornament.
        if (!item || item->itemType != TemplateConst::ORNAMENT) continue;
        // Only the record is filled: this path neither marks anything new nor adds to the ids ever
        // owned, which come from SetPBCafeData and OnPBItemAdd.
        if (auto record = GetOrnamentByID(item->id)) record->CopyFrom(*item);
    }
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnRecvOrnamentList), std::any());
}

void CoffeeBuildModuleOrnament::OnPBItemAdd(PBItemList_t items) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, OnPBItemAdd, 0, items);
    for (const auto& item : items) {
        if (!item || item->itemType != TemplateConst::ORNAMENT) continue;
        auto record = GetOrnamentByID(item->id);
        if (!record) continue;
        record->CopyFrom(*item);
        // The check has to come before the id is added, or nothing would ever be new. With 3
        // already known, adding 3 and 7 marks only 7.
        if (!IsOrnamentEverOwned(item->id)) {
            record->isNew = true;
            AddOwnedOrnaments(static_cast<int32_t>(item->id));
        }
    }
    // The payload is the whole list as received, other item types included, and it is raised even
    // if no ornament was in it.
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnAddOrnament), std::any(items));
}

void CoffeeBuildModuleOrnament::OnPBItemModify(std::shared_ptr<tvrprotocol::PBItemModifyNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, OnPBItemModify, 0, notify);
    if (notify) {
        // Any item type: only an ornament's sid can match a record.
        for (const auto& item : notify->items) {
            if (!item) continue;
            if (auto record = FindBySid(item->sid)) record->CopyFrom(*item);
        }
    }
    // Raised for a null notice too, so a listener must check the pointer inside the payload.
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnModifyOrnament), std::any(notify));
}

// A removed ornament keeps its record with a count of 0. It drops out of GetOwnedOrnamentCount but
// stays in the total and among the ids ever owned.
void CoffeeBuildModuleOrnament::OnPBItemRemove(std::shared_ptr<tvrprotocol::PBItemRemoveNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, OnPBItemRemove, 0, notify);
    if (notify) {
        // The sid stays, so that a later change notice finds the record again.
        for (uint32_t sid : notify->sids)
            if (auto record = FindBySid(sid)) record->count = 0;
    }
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnRemoveOrnament), std::any(notify));
}

const CoffeeBuildModuleOrnament::OrnamentList_t& CoffeeBuildModuleOrnament::OrnamentList() {
    HOTFIX_FN(CoffeeBuildModuleOrnament, get_OrnamentList, 0);
    return ornamentList;
}

std::shared_ptr<CoffeeBuildOrnamentData> CoffeeBuildModuleOrnament::GetOrnamentByID(uint32_t id) {
    HOTFIX_FN(CoffeeBuildModuleOrnament, GetOrnamentByID, 0, id);
    // The result is the live record, so a change made through it shows up in the whole component;
    // GetOrnamentDataByType hands out copies instead.
    for (const auto& record : ornamentList)
        if (record->id == id) return record;
    return nullptr;
}

bool CoffeeBuildModuleOrnament::IsOrnamentEverOwned(uint32_t id) {
    HOTFIX_FN(CoffeeBuildModuleOrnament, IsOrnamentEverOwned, 0, id);
    // The ids are stored signed but asked for unsigned, hence the cast before comparing.
    for (int32_t owned : ownedOrnamentsList)
        if (static_cast<uint32_t>(owned) == id) return true;
    return false;
}

int32_t CoffeeBuildModuleOrnament::GetOwnedOrnamentCount() {
    HOTFIX_FN(CoffeeBuildModuleOrnament, GetOwnedOrnamentCount, 0);
    // Counts records, not copies: stacks of 3, 0 and 1 give 2.
    return static_cast<int32_t>(
        std::count_if(ornamentList.begin(), ornamentList.end(), [](const auto& r) { return r->count != 0; }));
}

int32_t CoffeeBuildModuleOrnament::GetTotalOrnamentCount() {
    HOTFIX_FN(CoffeeBuildModuleOrnament, GetTotalOrnamentCount, 0);
    return static_cast<int32_t>(ornamentList.size());
}

CoffeeBuildModuleOrnament::OrnamentList_t CoffeeBuildModuleOrnament::GetOrnamentDataByType(uint32_t category, bool ownedOnly,
                                                                                           OrnamentSortType sortType) {
    HOTFIX_FN(CoffeeBuildModuleOrnament, GetOrnamentDataByType, 0, category, ownedOnly, sortType);
    OrnamentList_t result;
    for (const auto& record : ornamentList) {
        // Category 0 takes everything at once, so ownedOnly and is_show have no effect on it.
        bool take = category == 0;
        if (!take && record->templateData && record->templateData->ornament_type == category) {
            const bool owned = record->count != 0;
            // An ornament with no copies and is_show set is listed when ownedOnly is false and
            // left out when it is true; an owned one is listed whatever is_show says.
            take = owned || (!ownedOnly && record->templateData->is_show != 0);
        }
        // Copied because the split below lowers counts, which would otherwise change what the
        // player owns in the live records.
        if (take) result.push_back(std::make_shared<CoffeeBuildOrnamentData>(*record));
    }
    // Walked by index because the insert below can move the vector's storage and would invalidate
    // iterators.
    for (size_t i = 0; i < result.size(); ++i) {
        CoffeeBuildOrnamentData& entry = *result[i];
        if (entry.partial || entry.count < 2) continue;
        const int32_t used = GetOrnamentUsedCount(entry.id);
        // A stack with nothing placed, or with all its copies placed, stays one entry; only a real
        // mix is split.
        if (used < 1 || static_cast<uint32_t>(used) >= entry.count) continue;
        auto spare = std::make_shared<CoffeeBuildOrnamentData>(entry);
        // Worked out before the entry's own count is lowered. A stack of 5 with 2 placed becomes
        // an entry of 2 followed by a partial one of 3, and the sum stays 5.
        spare->count = entry.count - static_cast<uint32_t>(used);
        spare->partial = true;
        entry.count = static_cast<uint32_t>(used);
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(spare));
        ++i;  // the spare entry is not split again
    }
    // Sorting comes after the split so that the spare entries are placed by the same rules as the
    // others.
    SortOrnaments(result, sortType);
    return result;
}

int32_t CoffeeBuildModuleOrnament::GetOrnamentUsedCount(uint32_t id) {
    HOTFIX_FN(CoffeeBuildModuleOrnament, GetOrnamentUsedCount, 0, id);
    auto base = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBaseBuild>();
    if (!base) return 0;
    int32_t used = 0;
    // Counted afresh from the places on each call, so there is no stored number to keep up to
    // date. One ornament shown in three places counts 3.
    for (const auto& place : base->GetCoffeeBuildPlaceDataList()) {
        const tvrtemplate::ORNAMENT* shown = place ? place->GetOrnament() : nullptr;
        if (shown && shown->id == id) ++used;
    }
    return used;
}

bool CoffeeBuildModuleOrnament::IsOrnamentInUse(uint32_t id) {
    HOTFIX_FN(CoffeeBuildModuleOrnament, IsOrnamentInUse, 0, id);
    return GetOrnamentUsedCount(id) > 0;
}

void CoffeeBuildModuleOrnament::SortOrnaments(OrnamentList_t& list, OrnamentSortType sortType) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, SortOrnaments, 0, list, sortType);
    // Any other sort type leaves the list in the order it came in.
    if (sortType != OrnamentSortType::BagSort && sortType != OrnamentSortType::ReplaceSort) return;
    std::vector<SortKey> keys;
    keys.reserve(list.size());
    for (const auto& entry : list) keys.push_back({entry, entry->isInUse(), entry->isEverOwned()});
    // Each rule decides only when the two entries differ, otherwise the next is asked: new first,
    // then ever owned, higher quality, higher order, and in use. A new ornament of quality 2
    // therefore goes before an old one of quality 5. Full ties must return false, as std::sort
    // requires, and may come out in either order.
    auto bag = [](const SortKey& a, const SortKey& b) {
        if (int r = Prefer(a.data->isNew, b.data->isNew)) return r < 0;
        if (int r = Prefer(a.everOwned, b.everOwned)) return r < 0;
        if (int r = Higher(Quality(*a.data), Quality(*b.data))) return r < 0;
        if (int r = Higher(Order(*a.data), Order(*b.data))) return r < 0;
        return Prefer(a.inUse, b.inUse) < 0;
    };
    // For replacing, free ornaments go before those in use, hence the negated flags. New ones
    // follow, then higher quality, the larger stack and the higher order, so a free ornament of
    // quality 1 still goes before a placed one of quality 5.
    auto replace = [](const SortKey& a, const SortKey& b) {
        if (int r = Prefer(!a.inUse, !b.inUse)) return r < 0;
        if (int r = Prefer(a.data->isNew, b.data->isNew)) return r < 0;
        if (int r = Higher(Quality(*a.data), Quality(*b.data))) return r < 0;
        if (int r = Higher(a.data->count, b.data->count)) return r < 0;
        return Higher(Order(*a.data), Order(*b.data)) < 0;
    };
    if (sortType == OrnamentSortType::BagSort)
        std::sort(keys.begin(), keys.end(), bag);
    else
        std::sort(keys.begin(), keys.end(), replace);
    // There is one key per entry, so the sorted pointers fill the list exactly; the entries
    // themselves are not copied.
    for (size_t i = 0; i < keys.size(); ++i) list[i] = std::move(keys[i].data);
}

std::shared_ptr<CoffeeBuildOrnamentData> CoffeeBuildModuleOrnament::FindBySid(uint32_t sid) {
    HOTFIX_FN(CoffeeBuildModuleOrnament, FindBySid, 0, sid);
    // Sid 0 is no item: it would match the first never-owned record.
    if (sid == 0) return nullptr;
    for (const auto& record : ornamentList)
        if (record->sid == sid) return record;
    return nullptr;
}

// These let the base class steps be called on their own; BaseProxy_Initialize, for example, does
// not load the ornament list.
HOTFIX_EXPOSE(CoffeeBuildModuleOrnament, BaseProxy_Initialize, BaseProxy_AfterInitialize, BaseProxy_CollectPreloadAssets,
              BaseProxy_SetPBCafeData);

}  // namespace client
