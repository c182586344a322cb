// TemplateManager, guest family: guests, groups, orders, customers, actions, visitors, social.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/GuestTables.h"

// The repeat policy passed here decides which row the getter sees, and it differs between the
// handlers below. For two rows with id 4, Replace leaves the second, Unique leaves the first and
// logs the second, and KeepFirst leaves the first without a log.
void TemplateManager::OnLoadAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACTION_ARRAY>(mDicAction, obj, Repeat::Replace, "OnLoadAction", pathName);
}

void TemplateManager::OnLoadCustomer(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CUSTOMER_ARRAY>(mDicCustomer, obj, Repeat::Replace, "OnLoadCustomer", pathName);
}

// The guest stored first under an id stands, even against a row from a later table, and the repeat
// goes unreported. With Replace, the load order would change what GetGuestById returns.
void TemplateManager::OnLoadGuestArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GUEST_ARRAY>(mDicGuest, obj, Repeat::KeepFirst, "OnLoadGuestArray", pathName);
}

// Keeps the first row as the guests do, but logs each repeat with its key and the file's path.
void TemplateManager::OnLoadGuestGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CGROUP_ARRAY>(mDicCGroup, obj, Repeat::Unique, "OnLoadGuestGroupArray", pathName);
}

// Runs its own loop, since a repeat is reported here with a fixed text that names neither id nor
// path; the path parameter is unused and has no name. Orders of earlier calls stay, and they count
// as first against a repeat in this table.
void TemplateManager::OnLoadCafeOrder(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::CAFEORDER_ARRAY>(obj);
    if (!table) return;
    // Makes room for the whole table on top of what is held. Repeats and null rows just leave part
    // of it unused.
    mCafeOrderDic.reserve(mCafeOrderDic.size() + table->items.size());
    for (const auto& row : table->items) {
        // Must come before TryAdd, which reads the id from the row.
        if (!row) {
            client::Log::LogError("value is NULL!!!");
            continue;
        }
        // The first order of an id stays; each repeat is reported.
        if (!mCafeOrderDic.TryAdd(row->id, row))
            client::Log::LogError("-----test-----mCafeOrderDic.ContainsKey(item.id)------------------");
    }
}

// This index serves GetGuestGroupItemById, while GetCGROUPById reads mDicCGroup. An id found in
// one says nothing about the other.
void TemplateManager::OnLoadGGuest(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GGUEST_ARRAY>(mGGuestDic, obj, Repeat::Replace, "OnLoadGGuest", pathName);
}

void TemplateManager::OnLoadNPCAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::NPCACTION_ARRAY>(mNPCActionDic, obj, Repeat::Unique, "OnLoadNPCAction", pathName);
}

// Path actions have their own index, so the same id may be used here and in mNPCActionDic without
// counting as a repeat.
void TemplateManager::OnLoadNPCPathAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PATHACTION_ARRAY>(mNPCPathActionDic, obj, Repeat::Unique, "OnLoadNPCPathAction", pathName);
}

// The newest row of an id wins, the reverse of the policy for mDicGuest.
void TemplateManager::OnLoadCafeGuest(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAFEGUEST_ARRAY>(mCafeGuest, obj, Repeat::Replace, "OnLoadCafeGuest", pathName);
}

void TemplateManager::OnLoadFVisitor(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FVISITOR_ARRAY>(mDicFVisitor, obj, Repeat::Unique, "OnLoadFVisitor", pathName);
}

void TemplateManager::OnLoadVorder(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::VORDER_ARRAY>(mDicVorder, obj, Repeat::Unique, "OnLoadVorder", pathName);
}

void TemplateManager::OnLoadSocialUpperband(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOCIAL_UPPERBAND_ARRAY>(mDicSocialUpperbandDic, obj, Repeat::Unique, "OnLoadSocialUpperband",
                                                   pathName);
}

// A prize id that comes again, in this table or a later one, is logged and the first prize stays.
void TemplateManager::OnLoadSocialPrize(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOCIAL_PRIZE_ARRAY>(mDicSocialPrizeDic, obj, Repeat::Unique, "OnLoadSocialPrize", pathName);
}

void TemplateManager::OnLoadSocialLimitCard(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOCIAL_LIMITCARD_ARRAY>(mDicSocialLimitCardDic, obj, Repeat::Unique, "OnLoadSocialLimitCard",
                                                   pathName);
}

// A miss returns null and is not logged, so this also serves to test whether an id exists. The
// pointer is borrowed: the index owns the row, and the caller must not delete it.
tvrtemplate::GUEST* TemplateManager::GetGuestById(uint32_t id) const { return Find(mDicGuest, id); }

tvrtemplate::CGROUP* TemplateManager::GetCGROUPById(uint32_t id) const { return Find(mDicCGroup, id); }

// Gives the first order loaded under the id, as OnLoadCafeOrder refuses later ones.
tvrtemplate::CAFEORDER* TemplateManager::GetCafeOrderById(uint32_t id) const { return Find(mCafeOrderDic, id); }

tvrtemplate::CAFEGUEST* TemplateManager::GetCafeGuest(uint32_t id) const { return Find(mCafeGuest, id); }

// The index holds one row per id, so the row stored under the id is the first whose id matches.
tvrtemplate::GGUEST* TemplateManager::GetGuestGroupItemById(uint32_t id) const { return Find(mGGuestDic, id); }

tvrtemplate::NPCACTION* TemplateManager::GetNPCActionItemById(uint32_t id) const { return Find(mNPCActionDic, id); }

// Searches the path actions only and does not fall back to mNPCActionDic.
tvrtemplate::PATHACTION* TemplateManager::GetNPCPathActionItemById(uint32_t id) const {
    return Find(mNPCPathActionDic, id);
}

// Goes through Get, so a miss leaves a log line with the id and the table name. Use it where the
// id is expected to exist, for probing would fill the log.
tvrtemplate::ACTION* TemplateManager::GetActionByID(uint32_t id) const { return Get(mDicAction, id); }

tvrtemplate::CUSTOMER* TemplateManager::GetCustomerByID(uint32_t id) const { return Get(mDicCustomer, id); }

tvrtemplate::FVISITOR* TemplateManager::GetFVisitor(uint32_t id) const { return Get(mDicFVisitor, id); }

tvrtemplate::VORDER* TemplateManager::GetVorder(uint32_t id) const { return Get(mDicVorder, id); }

// Reports a miss, unlike the two social getters below, which return null in silence.
tvrtemplate::SOCIAL_UPPERBAND* TemplateManager::GetSocialUpperband(uint32_t id) const {
    return Get(mDicSocialUpperbandDic, id);
}

tvrtemplate::SOCIAL_PRIZE* TemplateManager::GetSocialPrizeById(uint32_t id) const { return Find(mDicSocialPrizeDic, id); }

tvrtemplate::SOCIAL_LIMITCARD* TemplateManager::GetSocialLimitCardById(uint32_t id) const {
    return Find(mDicSocialLimitCardDic, id);
}
