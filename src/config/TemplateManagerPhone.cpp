// TemplateManager, phone family: calls, contents, choices, messages, texts, wallpapers.
// The by-event questions scan the line tables in file order; there is no index by event, and
// where two lines match the one earlier in the file wins.
#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/PhoneTables.h"

namespace {

// Walks the index from the front and stops at the first row where both event_id and dialog_id
// match, so a miss costs a pass over the whole table. It needs only those two fields, which lets
// CONTENT and TEXT share it. The result is a raw pointer to a row that the index keeps alive
// through its shared_ptr, or nullptr when nothing matches. Rows are dereferenced without a test,
// so the index must never hold an empty one.
template <class Index>
typename Index::mapped_type::element_type* FirstLineOf(const Index& lines, uint32_t eventId, uint32_t dialogId) {
    for (const auto& [id, row] : lines)
        if (row->event_id == eventId && row->dialog_id == dialogId) return row.get();
    return nullptr;
}

// Collects all rows of an event in index order instead of stopping at the first. The pointers are
// borrowed, so a caller must not keep the vector across a reload that may replace those rows. An
// event without lines gives an empty vector.
template <class Index>
std::vector<typename Index::mapped_type::element_type*> LinesOf(const Index& lines, uint32_t eventId) {
    std::vector<typename Index::mapped_type::element_type*> out;
    for (const auto& [id, row] : lines)
        if (row->event_id == eventId) out.push_back(row.get());
    return out;
}

// The smallest line id of the event of a call or thread; eventId 0 stands for its own event.
template <class Conversations, class Lines>
uint32_t MinLineId(const Conversations& conversations, const Lines& lines, uint32_t storyId, uint32_t eventId) {
    // The conversation is looked up first, so an unknown storyId gives 0 even when the caller
    // named an eventId explicitly.
    const auto* conversation = conversations.Find(storyId);
    if (!conversation) return 0;
    // Find returns a pointer to the stored shared_ptr, hence the dereference before the arrow.
    if (eventId == 0) eventId = (*conversation)->event;
    // 0 is "none yet": a line of id 0 is passed over by the next match.
    uint32_t result = 0;
    // Line ids are not assumed to be sorted, so the scan runs to the end. Matching ids 205, 203
    // and 204 take the result from 0 to 205, then to 203, where it stays.
    for (const auto& [id, row] : lines) {
        if (row->event_id != eventId) continue;
        // Seeds the minimum with the first match. Without this step std::min would compare against
        // the initial 0 and the answer could never leave it.
        if (result == 0) result = row->id;
        result = std::min(result, row->id);
    }
    // Still 0 when the event has no lines, which a caller cannot tell apart from an unknown
    // conversation.
    return result;
}

}  // namespace

// The loaders of this family differ only in array type, target index and repeat policy. The array
// type has to fit the row type of the index, and the quoted name is passed by hand, so both need
// attention when a loader is copied.
void TemplateManager::OnLoadTELEPHONE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TELEPHONE_ARRAY>(mDictTELEPHONE, obj, Repeat::Replace, "OnLoadTELEPHONE", pathName);
}

void TemplateManager::OnLoadCONTENT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CONTENT_ARRAY>(mDictCONTENT, obj, Repeat::Replace, "OnLoadCONTENT", pathName);
}

void TemplateManager::OnLoadCHOICE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHOICE_ARRAY>(mDictCHOICE, obj, Repeat::Replace, "OnLoadCHOICE", pathName);
}

void TemplateManager::OnLoadMESSAGE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MESSAGE_ARRAY>(mDictMESSAGE, obj, Repeat::Replace, "OnLoadMESSAGE", pathName);
}

void TemplateManager::OnLoadTEXT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TEXT_ARRAY>(mDictTEXT, obj, Repeat::Replace, "OnLoadTEXT", pathName);
}

void TemplateManager::OnLoadSELECT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SELECT_ARRAY>(mDictSELECT, obj, Repeat::Replace, "OnLoadSELECT", pathName);
}

// Wallpapers are stored with Repeat::KeepFirst, while the other phone tables use Repeat::Replace,
// so this loader cannot simply be folded in with them.
void TemplateManager::OnLoadPhoneBackgroundArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PHONE_BACKGROUND_ARRAY>(mDictPhoneWallpaper, obj, Repeat::KeepFirst,
                                                   "OnLoadPhoneBackgroundArray", pathName);
}

tvrtemplate::TELEPHONE* TemplateManager::GetTELEPHONEById(uint32_t id) { return Find(mDictTELEPHONE, id); }

tvrtemplate::MESSAGE* TemplateManager::GetMESSAGEById(uint32_t id) { return Find(mDictMESSAGE, id); }

tvrtemplate::CONTENT* TemplateManager::GetCONTENTById(uint32_t id) { return Find(mDictCONTENT, id); }

tvrtemplate::TEXT* TemplateManager::GetTEXTById(uint32_t id) { return Find(mDictTEXT, id); }

tvrtemplate::CHOICE* TemplateManager::GetCHOICEById(uint32_t id) { return Find(mDictCHOICE, id); }

tvrtemplate::SELECT* TemplateManager::GetSELECTById(uint32_t id) { return Find(mDictSELECT, id); }

tvrtemplate::PHONE_BACKGROUND* TemplateManager::GetPhoneBackground(uint32_t id) { return Find(mDictPhoneWallpaper, id); }

int32_t TemplateManager::GetTELEPHONECount() { return static_cast<int32_t>(mDictTELEPHONE.size()); }

int32_t TemplateManager::GetMESSAGECount() { return static_cast<int32_t>(mDictMESSAGE.size()); }

// Hands out the live index by reference, not a snapshot. A later load changes what the caller
// sees, so no table should be loaded while someone iterates over it.
const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CONTENT>>& TemplateManager::GetCONTENT() {
    return mDictCONTENT;
}

const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TEXT>>& TemplateManager::GetTEXT() { return mDictTEXT; }

// Gives the same answer as GetDictCONTENTByEventId, since both go through FirstLineOf with the
// same index.
tvrtemplate::CONTENT* TemplateManager::GetContentByEventId(uint32_t eventId, uint32_t dialogId) {
    return FirstLineOf(mDictCONTENT, eventId, dialogId);
}

tvrtemplate::CONTENT* TemplateManager::GetDictCONTENTByEventId(uint32_t eventId, uint32_t dialogId) {
    return FirstLineOf(mDictCONTENT, eventId, dialogId);
}

tvrtemplate::TEXT* TemplateManager::GetTEXTByEventId(uint32_t eventId, uint32_t dialogId) {
    return FirstLineOf(mDictTEXT, eventId, dialogId);
}

tvrtemplate::TEXT* TemplateManager::GetDictTEXTByEventId(uint32_t eventId, uint32_t dialogId) {
    return FirstLineOf(mDictTEXT, eventId, dialogId);
}

std::vector<tvrtemplate::CONTENT*> TemplateManager::GetDictCONTENTListByEventId(uint32_t eventId) {
    return LinesOf(mDictCONTENT, eventId);
}

std::vector<tvrtemplate::TEXT*> TemplateManager::GetDictTEXTListByEventId(uint32_t eventId) {
    return LinesOf(mDictTEXT, eventId);
}

// storyId is looked up among the calls in mDictTELEPHONE, and the lines come from mDictCONTENT.
uint32_t TemplateManager::GetMinContentIdByCONTENTEventId(uint32_t storyId, uint32_t eventId) {
    return MinLineId(mDictTELEPHONE, mDictCONTENT, storyId, eventId);
}

// The thread counterpart: storyId is a key of mDictMESSAGE here, so a call id would select an
// unrelated conversation or none.
uint32_t TemplateManager::GetMinContentIdByTEXTEventId(uint32_t storyId, uint32_t eventId) {
    return MinLineId(mDictMESSAGE, mDictTEXT, storyId, eventId);
}

// Takes no eventId, unlike the minimum queries, so the answer is always about the thread's own
// event.
uint32_t TemplateManager::GetMaxContentIdByTEXTEventId(uint32_t storyId) {
    const auto* thread = mDictMESSAGE.Find(storyId);
    if (!thread) return 0;
    const uint32_t eventId = (*thread)->event;
    // Ids are unsigned, so 0 is a valid starting point for a maximum and no seeding is needed as
    // in MinLineId. Matching ids 203, 205 and 204 give 205, and no match leaves 0.
    uint32_t result = 0;
    for (const auto& [id, row] : mDictTEXT)
        if (row->event_id == eventId) result = std::max(result, row->id);
    return result;
}

std::vector<tvrtemplate::PHONE_BACKGROUND*> TemplateManager::GetPhoneBackgroundList() {
    return templatemanager_detail::RowPointersOf(mDictPhoneWallpaper);
}
