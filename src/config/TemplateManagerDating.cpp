// TemplateManager, dating family: dating and companions.
#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/DatingTables.h"

namespace {

// The board site of an event that no event group lists.
constexpr uint32_t DEFAULT_EVENT_SITE = 1;

}  // namespace

// Holds the table twice, as a list and as an index. Ids 5, 5, 7 give a list of three rows, while
// the index gains at most two entries and answers 5 with the second of its rows.
void TemplateManager::OnLoadDate(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::DATE_ARRAY>(obj);
    if (!table) return;
    // The file's own row list, repeated ids included, in place of the one held before.
    mDateList = table->items;
    // The index is added to, not renewed, so an id from an earlier table can still be found here
    // after it has left mDateList.
    StoreById<tvrtemplate::DATE_ARRAY>(mDicDate, obj, Repeat::Replace, "OnLoadDate", pathName);
}

void TemplateManager::OnLoadDateInstance(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::INSTANCE_ARRAY>(mDicDateInstance, obj, Repeat::Replace, "OnLoadDateInstance", pathName);
}

void TemplateManager::OnLoadDateSection(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SECTION_ARRAY>(mDicDateSection, obj, Repeat::Replace, "OnLoadDateSection", pathName);
}

// The first group of an id stays and a repeat is logged. The events of a refused group therefore
// play no part in GetCompanyEventSiteById.
void TemplateManager::OnGEventArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GEVENT_ARRAY>(mDicGEVENT, obj, Repeat::Unique, "OnGEventArray", pathName);
}

void TemplateManager::OnCompanyEventArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COMPANYEVENT_ARRAY>(mDicCOMPANYEVENT, obj, Repeat::Unique, "OnCompanyEventArray", pathName);
}

void TemplateManager::OnLoadCompanyItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COMPANYITEM_ARRAY>(mCompanyItemDic, obj, Repeat::Unique, "OnLoadCompanyItem", pathName);
}

// Indexes each row by id and again by people_id, and in each index the last row wins. After (id 1,
// people 10) and (id 2, people 10), both ids are found, and people 10 gives the row of id 2.
void TemplateManager::OnLoadCCPEOPLE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::CCPEOPLE_ARRAY>(obj);
    if (!table) return;
    // Store returns false for a null row, and this test is what keeps people_id from being read
    // through a null pointer. The key 0 passed for such a row is never stored.
    for (const auto& row : table->items)
        if (Store(mDicCCPEOPLE, row ? row->id : 0, row, Repeat::Replace, "OnLoadCCPEOPLE", pathName))
            Store(mDicCCPEOPLEAndKeyIsPeopleId, row->people_id, row, Repeat::Replace, "OnLoadCCPEOPLE", pathName);
}

void TemplateManager::OnLoadCCPLACE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CCPLACE_ARRAY>(mDicCCPLACE, obj, Repeat::Replace, "OnLoadCCPLACE", pathName);
}

void TemplateManager::OnLoadCCGIFT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CCGIFT_ARRAY>(mDicCCGIFT, obj, Repeat::Replace, "OnLoadCCGIFT", pathName);
}

tvrtemplate::DATE* TemplateManager::GetDateByID(uint32_t id) const { return Get(mDicDate, id); }

tvrtemplate::INSTANCE* TemplateManager::GetDateInstanceByID(uint32_t id) const { return Get(mDicDateInstance, id); }

tvrtemplate::SECTION* TemplateManager::GetDateSectionByID(uint32_t id) const { return Get(mDicDateSection, id); }

tvrtemplate::CCPEOPLE* TemplateManager::GetCCPEOPLE(uint32_t id) const { return Get(mDicCCPEOPLE, id); }

// Several rows may share a people_id; this gives the one stored last.
tvrtemplate::CCPEOPLE* TemplateManager::GetCCPEOPLEByPeopleId(uint32_t peopleId) const {
    return Get(mDicCCPEOPLEAndKeyIsPeopleId, peopleId);
}

tvrtemplate::CCPLACE* TemplateManager::GetCCPLACE(uint32_t id) const { return Get(mDicCCPLACE, id); }

tvrtemplate::CCGIFT* TemplateManager::GetCCGIFT(uint32_t id) const { return Get(mDicCCGIFT, id); }

// Find leaves a miss unlogged, where the getters above report it through Get. The result is null
// in both cases.
tvrtemplate::COMPANYEVENT* TemplateManager::GetCompanyEventById(uint32_t id) const { return Find(mDicCOMPANYEVENT, id); }

tvrtemplate::GEVENT* TemplateManager::GetGEventById(uint32_t id) const { return Find(mDicGEVENT, id); }

// Searches the event lists of the groups for the id. With one group at site 2 listing 10 and 11,
// event 11 gives 2 and event 12 gives the default 1. The id is not checked against the company
// events, so an unknown id gets the default too.
uint32_t TemplateManager::GetCompanyEventSiteById(uint32_t id) const {
    for (const auto& entry : mDicGEVENT) {
        const std::vector<uint32_t>& events = entry.second->event_id;
        // An event listed by two groups takes the site of the group met first in index order.
        if (std::find(events.begin(), events.end(), id) != events.end()) return entry.second->site;
    }
    return DEFAULT_EVENT_SITE;
}

// The index holds one row per id, so the row stored under the id is the first whose id matches.
tvrtemplate::COMPANYITEM* TemplateManager::GetCompanyItemById(uint32_t id) const { return Find(mCompanyItemDic, id); }
