// TemplateManager, story family: story lines, options, interactions.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/UniformStoryData.h"
#include "config/tables/rows/StoryTables.h"

namespace {

// Appends each row to its event's list; a second load of a table adds to the lists already there.
template <class Array, class Index>
void GroupByEvent(Index& index, const Array* table) {
    // The loaders pass the result of AsTable on without testing it, so a null table has to be
    // caught here.
    if (!table) return;
    for (const auto& row : table->items) {
        if (!row) continue;
        // An event's list is created together with its first row, so a stored list is never empty.
        // Rows of events A, B, A leave A with two rows in table order and B with one.
        if (auto* rows = index.Find(row->event_id))
            rows->push_back(row);
        else
            index.Set(row->event_id, {row});
    }
}

// Appends the event's rows as new records; false, after the miss line, when the table lacks it.
template <class Index>
bool AppendEvent(const Index& index, const std::string& eventId,
                 std::vector<std::shared_ptr<client::Story::UniformStoryData>>& out) {
    using Row = typename Index::mapped_type::value_type::element_type;
    // The event id is a string key here, unlike the numeric ids of the option and interaction
    // tables.
    const auto* rows = index.Find(eventId);
    if (!rows) {
        // Names the table that lacked the event. A miss line is not a failure by itself: an event
        // found only in the company table logs misses for the main and date tables first.
        client::Log::log("MISS ID: [" + eventId + "], TYPE: [List<tvrtemplate." + std::string(Row::kTableName) + ">]");
        return false;
    }
    // Sizes out for this table's rows alone, which is enough because a table that misses appends
    // nothing and GetStoryList stops at the first hit.
    out.reserve(rows->size());
    // Wraps each row in a new record, so two queries for the same event do not share their
    // UniformStoryData objects.
    for (const auto& row : *rows) out.push_back(std::make_shared<client::Story::UniformStoryData>(row));
    return true;
}

}  // namespace

// The four story loaders append and never clear, so loading the same table twice would make
// GetStoryList return each of its lines twice.
void TemplateManager::OnLoadedStoryMainArray(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    GroupByEvent(mDictStoryMainList, AsTable<tvrtemplate::STORY_ARRAY>(obj));
}

void TemplateManager::OnLoadedStoryDateArray(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    GroupByEvent(mDictStoryDateList, AsTable<tvrtemplate::STORYDATE_ARRAY>(obj));
}

void TemplateManager::OnLoadedStoryCompanyArray(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    GroupByEvent(mDictStoryCompanyList, AsTable<tvrtemplate::STORYCOMPANY_ARRAY>(obj));
}

void TemplateManager::OnLoadedStoryNPCArray(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    GroupByEvent(mDictStoryNPCList, AsTable<tvrtemplate::STORYNPC_ARRAY>(obj));
}

void TemplateManager::OnLoadedOptionArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::OPTION_ARRAY>(mDictOption, obj, Repeat::Replace, "OnLoadedOptionArray", pathName);
}

void TemplateManager::OnLoadedInteractionArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::INTERACTION_ARRAY>(mDictInteraction, obj, Repeat::Replace, "OnLoadedInteractionArray",
                                              pathName);
}

std::vector<std::shared_ptr<client::Story::UniformStoryData>> TemplateManager::GetStoryList(const std::string& eventId) {
    // The first table that has the event decides; events are never merged across tables.
    std::vector<std::shared_ptr<client::Story::UniformStoryData>> list;
    // The order of these calls is the precedence. An event id present in both the main and the
    // date table yields only the main rows, so reordering them can change which story is played.
    if (AppendEvent(mDictStoryMainList, eventId, list)) return list;
    if (AppendEvent(mDictStoryDateList, eventId, list)) return list;
    if (AppendEvent(mDictStoryCompanyList, eventId, list)) return list;
    // The last table's answer is not needed, because the list is returned either way. After four
    // misses it is empty, and the caller has to be ready for that.
    AppendEvent(mDictStoryNPCList, eventId, list);
    return list;
}

tvrtemplate::OPTION* TemplateManager::GetOption(uint32_t id) { return Get(mDictOption, id); }

tvrtemplate::INTERACTION* TemplateManager::GetInteraction(uint32_t id) { return Get(mDictInteraction, id); }
