// TemplateManager, makeup family: parts, items, styles, defaults, origins, talks, labels.
#include <cctype>
#include <charconv>

#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/global/Strings.h"

namespace {

// A decimal int32 as the tables write part numbers ("002"): blanks around it and a sign allowed.
std::optional<int32_t> ParseDecimal(const std::string& text) {
    // The view shortens in steps without copying: " +002 " becomes "+002", then "002", which reads
    // as 2.
    std::string_view digits = client::strings::TrimView(text);
    // std::from_chars takes a minus sign but not a plus, so the plus has to be removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must use up the whole text: "2a" reads as 2 but stops at the a and is refused. A
    // value too large for int32 is refused through ec.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Rows give a category as `desc_type`, the category plus 1.
client::MakeUpDescType CategoryOf(uint32_t desc_type) {
    // A desc_type of 3 becomes category 2. A 0 wraps round in unsigned arithmetic and ends as -1,
    // which GetMakeUpPartsCount answers with 0.
    return static_cast<client::MakeUpDescType>(static_cast<int32_t>(desc_type - 1));
}

// Returns void so that a handler can log and leave in a single return statement.
void LogNoTable(std::string_view handler) {
    client::Log::LogError("$$$ TemplateManager:" + std::string(handler) + " Data error, obj is null!");
}

}  // namespace

// Keeps the highest part number seen in a category, not the number of rows. From a count of 0,
// desc_type 3 with parts "002", "005" and "004" takes entry 2 to 2, then 5, and leaves it there.
// This method never lowers a count, so replacing a row does not undo what it raised.
void TemplateManager::RaiseMakeUpPartsCount(uint32_t desc_type, const std::string& param, uint32_t id,
                                            std::string_view handler) {
    std::optional<int32_t> part = ParseDecimal(param);
    // desc_type is used as an index below, so it must lie between 1 and MAKEUP_PARTS_NUM. A row
    // outside that range or with an unreadable part is logged and leaves the counts alone, though
    // its caller has already stored it.
    if (desc_type < 1 || desc_type > static_cast<uint32_t>(MAKEUP_PARTS_NUM) || !part) {
        client::Log::LogError("$$$ TemplateManager:" + std::string(handler) + " Data error, row " + std::to_string(id) +
                              " has desc_type " + std::to_string(desc_type) + " and part [" + param + "]");
        return;
    }
    int32_t& count = mMakeUpPartsCount[desc_type - 1];
    if (*part > count) count = *part;
}

void TemplateManager::OnLoadMakeUpPartArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::MAKEUPPART_ARRAY>(obj)) return LogNoTable("OnLoadMakeUpPartArray");
    StoreById<tvrtemplate::MAKEUPPART_ARRAY>(mDictMakeUpPart, obj, Repeat::Replace, "OnLoadMakeUpPartArray", pathName);
}

// Stores each item and lets those with change equal to 1 raise the part count of their category.
// Store comes first because its false result for a null row guards the reads of the row that
// follow.
void TemplateManager::OnLoadMakeUpArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::MAKEUP_ARRAY>(obj);
    if (!table) return LogNoTable("OnLoadMakeUpArray");
    for (const auto& row : table->items) {
        if (!Store(mDictMakeUp, row ? row->id : 0, row, Repeat::Replace, "OnLoadMakeUpArray", pathName)) continue;
        // Only items that show another part variant count; the others recolour.
        if (row->change == 1) RaiseMakeUpPartsCount(row->desc_type, row->param, row->id, "OnLoadMakeUpArray");
    }
}

void TemplateManager::OnLoadMakeUpStyleArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::MAKEUPSTYLE_ARRAY>(obj)) return LogNoTable("OnLoadMakeUpStyleArray");
    StoreById<tvrtemplate::MAKEUPSTYLE_ARRAY>(mDictMakeUpStyle, obj, Repeat::Replace, "OnLoadMakeUpStyleArray",
                                              pathName);
}

// Keyed by category, not by row id, so a row with desc_type 4 is stored under category 3. If two
// rows name the same category the later one takes its place, without a log.
void TemplateManager::OnLoadMakeUpDefaultArray(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::MAKEUPDEFAULT_ARRAY>(obj);
    if (!table) {
        client::Log::LogError("$$$ TemplateManager:OnLoadMakeUpDefaultArray Data error, default make-up data is missing!");
        return;
    }
    for (const auto& row : table->items) {
        if (!row) {
            client::Log::LogError("value is NULL!!!");
            continue;
        }
        mDictMakeUpDefault.Set(CategoryOf(row->desc_type), row);
    }
}

// Each stored row raises the part count, with no test of a change field as in OnLoadMakeUpArray.
// Both handlers feed the same counts, and as these keep a maximum, the two tables may load in
// either order.
void TemplateManager::OnLoadMakeUpOriginArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::MAKEUPORIGIN_ARRAY>(obj);
    if (!table) return LogNoTable("OnLoadMakeUpOriginArray");
    for (const auto& row : table->items) {
        if (!Store(mDictMakeUpOrigin, row ? row->id : 0, row, Repeat::Replace, "OnLoadMakeUpOriginArray", pathName))
            continue;
        RaiseMakeUpPartsCount(row->desc_type, row->param, row->id, "OnLoadMakeUpOriginArray");
    }
}

void TemplateManager::OnLoadMakeUpTalkArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::MAKEUPTALK_ARRAY>(obj)) return LogNoTable("OnLoadMakeUpTalkArray");
    StoreById<tvrtemplate::MAKEUPTALK_ARRAY>(mDictMakeUpTalk, obj, Repeat::Replace, "OnLoadMakeUpTalkArray", pathName);
}

void TemplateManager::OnLoadMakeUpLabelArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::LABEL_ARRAY>(obj)) return LogNoTable("OnLoadMakeUpLabelArray");
    StoreById<tvrtemplate::LABEL_ARRAY>(mDictMakeUpLabel, obj, Repeat::Replace, "OnLoadMakeUpLabelArray", pathName);
}

tvrtemplate::MAKEUP* TemplateManager::GetMakeUpByID(uint32_t ID) { return Find(mDictMakeUp, ID); }

bool TemplateManager::MakeUpDictContains(uint32_t ID) { return mDictMakeUp.Contains(ID); }

// An unknown id gives YanXian, which is also a category that real items can have. Ask
// MakeUpDictContains first where the difference matters.
client::MakeUpDescType TemplateManager::GetMakeUpDescTypeByID(uint32_t ID) {
    const tvrtemplate::MAKEUP* row = Find(mDictMakeUp, ID);
    return row ? CategoryOf(row->desc_type) : client::MakeUpDescType::YanXian;
}

// No value means that no item is loaded, so a list that is returned has at least one row. The
// pointers in it are borrowed from the index.
std::optional<std::vector<tvrtemplate::MAKEUP*>> TemplateManager::GetMakeUpList() {
    if (mDictMakeUp.empty()) return std::nullopt;
    std::vector<tvrtemplate::MAKEUP*> rows;
    rows.reserve(mDictMakeUp.size());
    for (const auto& [id, row] : mDictMakeUp) rows.push_back(row.get());
    return rows;
}

// Takes the category itself, which is one less than the desc_type in the row.
tvrtemplate::MAKEUPDEFAULT* TemplateManager::GetDefaultMakeUpByDescType(client::MakeUpDescType descType) {
    return Find(mDictMakeUpDefault, descType);
}

tvrtemplate::MAKEUPORIGIN* TemplateManager::GetMakeOriginUpByID(uint32_t ID) { return Find(mDictMakeUpOrigin, ID); }

tvrtemplate::MAKEUPPART* TemplateManager::GetMakeUpPartInfoByID(uint32_t ID) { return Find(mDictMakeUpPart, ID); }

tvrtemplate::MAKEUPSTYLE* TemplateManager::GetMakeUpStyleByID(uint32_t ID) { return Find(mDictMakeUpStyle, ID); }

tvrtemplate::MAKEUPTALK* TemplateManager::GetMakeUpTalkByID(uint32_t ID) { return Find(mDictMakeUpTalk, ID); }

tvrtemplate::LABEL* TemplateManager::GetMakeUpLabelByID(uint32_t id) { return Find(mDictMakeUpLabel, id); }

// Gives the highest part number the loads have recorded for the category. FaSe gives 0 whatever
// was recorded, and a value outside the array gives 0 instead of being used as an index.
int32_t TemplateManager::GetMakeUpPartsCount(client::MakeUpDescType descType) {
    auto category = static_cast<int32_t>(descType);
    if (descType == client::MakeUpDescType::FaSe || category < 0 || category >= MAKEUP_PARTS_NUM) return 0;
    return mMakeUpPartsCount[static_cast<size_t>(category)];
}

// The number of categories that have a count, not the number of parts in one of them.
int32_t TemplateManager::GetMakeUpPartsNum() { return MAKEUP_PARTS_NUM; }
