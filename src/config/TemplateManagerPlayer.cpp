// TemplateManager, player family: items, resources, player levels, attributes, VIP, privileges, profiles, frames.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/PlayerTables.h"

namespace {

// The attribute tables are keyed by level, not by id; a later row of a level replaces the
// earlier one in its place.
template <class Array, class Index>
void StoreByLevel(Index& index, const Array& table) {
    // Makes room for the case where each incoming row brings a new level. With 10 levels stored
    // and 12 rows arriving it asks for 22, even if some rows then land on levels already present.
    index.reserve(index.size() + table.items.size());
    // An empty item is passed over before its level is read, since reading it would dereference a
    // null pointer. It also keeps empty rows out of the index.
    for (const auto& row : table.items)
        if (row) index.Set(row->level, row);
}

}  // namespace

void TemplateManager::OnLoadResourceItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RESOURCEITEM_ARRAY>(mDicResourceItem, obj, Repeat::Replace, "OnLoadResourceItem", pathName);
}

// When AsTable gives null, mDicCharm stays as it was and nothing is logged here. The path
// parameter has no name because StoreByLevel takes no path. The table pointer is used only during
// this call, while obj still holds the record.
void TemplateManager::OnLoadCharm(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::CHARM_ARRAY>(obj)) StoreByLevel(mDicCharm, *table);
}

// Follows the same route as the charm loader but into its own index, so level 3 of one attribute
// never displaces level 3 of another.
void TemplateManager::OnLoadOperate(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::OPERATE_ARRAY>(obj)) StoreByLevel(mDicOperate, *table);
}

void TemplateManager::OnLoadAffinity(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::AFFINITY_ARRAY>(obj)) StoreByLevel(mDicAffinity, *table);
}

void TemplateManager::OnLoadCooking(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::COOKING_ARRAY>(obj)) StoreByLevel(mDicCooking, *table);
}

void TemplateManager::OnLoadEloquence(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (const auto* table = AsTable<tvrtemplate::ELOQUENCE_ARRAY>(obj)) StoreByLevel(mDicEloquence, *table);
}

void TemplateManager::OnLoadITEM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ITEM_ARRAY>(mDictITEM, obj, Repeat::Replace, "OnLoadITEM", pathName);
}

// Goes through StoreById, not StoreByLevel, so the row id is the key. The level given to
// GetPLAYERLVById is therefore matched against that id.
void TemplateManager::OnLoadPLAYERLV(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PLAYERLV_ARRAY>(mDictPlayerLv, obj, Repeat::Replace, "OnLoadPLAYERLV", pathName);
}

// AsTable is called here only as a test, so that a record it rejects produces this table's own
// error line and returns before StoreById. StoreById then receives the untyped obj, not the tested
// pointer.
void TemplateManager::OnLoadProfileArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::PROFILE_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoadProfileArray Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::PROFILE_ARRAY>(mDictAvatarProfile, obj, Repeat::Replace, "OnLoadProfileArray", pathName);
}

// A record that fails the test leaves mDictAvatarFrame untouched, so frames from an earlier load
// remain available.
void TemplateManager::OnLoadFrameArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::FRAME_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoadFrameList Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::FRAME_ARRAY>(mDictAvatarFrame, obj, Repeat::Replace, "OnLoadFrameArray", pathName);
}

// Uses the same test before storing. The rows are keyed by id, and that is what the level argument
// of GetVIPByID is compared with.
void TemplateManager::OnLoadVipArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::VIP_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoad VIP Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::VIP_ARRAY>(mDicVIP, obj, Repeat::Replace, "OnLoadVipArray", pathName);
}

// Privileges have an index of their own, so privilege 4 and VIP row 4 are unrelated entries.
void TemplateManager::OnLoadPrivilegeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::PRIVILEGE_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoad privilege Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::PRIVILEGE_ARRAY>(mDicPrivilege, obj, Repeat::Replace, "OnLoadPrivilegeArray", pathName);
}

// Items and player levels are read through Find, the other keyed getters of this family through
// Get. They are separate helpers, so compare the two before exchanging one for the other.
tvrtemplate::ITEM* TemplateManager::GetITEMById(uint32_t id) { return Find(mDictITEM, id); }

tvrtemplate::PLAYERLV* TemplateManager::GetPLAYERLVById(uint32_t level) { return Find(mDictPlayerLv, level); }

tvrtemplate::RESOURCEITEM* TemplateManager::GetResourceItemByID(uint32_t id) { return Get(mDicResourceItem, id); }

tvrtemplate::VIP* TemplateManager::GetVIPByID(uint32_t level) { return Get(mDicVIP, level); }

tvrtemplate::PRIVILEGE* TemplateManager::GetVIPPrivilegeByID(uint32_t id) { return Get(mDicPrivilege, id); }

tvrtemplate::PROFILE* TemplateManager::GetProfileByID(uint32_t id) { return Get(mDictAvatarProfile, id); }

tvrtemplate::FRAME* TemplateManager::GetFrameByID(uint32_t id) { return Get(mDictAvatarFrame, id); }

// The argument must be the level, which is the key StoreByLevel chose. A row id passed here would
// reach the wrong row or none. The same holds for the four attribute getters that follow.
tvrtemplate::CHARM* TemplateManager::GetCharmByLevel(uint32_t level) { return Get(mDicCharm, level); }

tvrtemplate::OPERATE* TemplateManager::GetOperateByLevel(uint32_t level) { return Get(mDicOperate, level); }

tvrtemplate::AFFINITY* TemplateManager::GetAffinityByLevel(uint32_t level) { return Get(mDicAffinity, level); }

tvrtemplate::COOKING* TemplateManager::GetCookingByLevel(uint32_t level) { return Get(mDicCooking, level); }

tvrtemplate::ELOQUENCE* TemplateManager::GetEloquenceByLevel(uint32_t level) { return Get(mDicEloquence, level); }

// Shares ownership, unlike the raw pointers from GetITEMById: a row in the returned list stays
// alive even if a later load replaces it in the index. The list itself is a snapshot and does not
// grow with the index.
std::vector<std::shared_ptr<tvrtemplate::ITEM>> TemplateManager::GetItemList() const {
    return templatemanager_detail::RowsOf(mDictITEM);
}

// Also returns owning pointers, so the caller may keep the list across a reload, though it then
// holds the older rows.
std::vector<std::shared_ptr<tvrtemplate::RESOURCEITEM>> TemplateManager::GetAllResourceItem() const {
    return templatemanager_detail::RowsOf(mDicResourceItem);
}
