/*
 * Turns the choice on a conversation line into the ids of the lines its answers start with.
 * StoryRoot::Build calls this for a choice not yet made and builds a branch from each id, so the
 * order here becomes the order of the branches.
 */
#include "features/phone/StoryTemplateBase.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/global/TemplateConst.h"

namespace client {

// Sets just the three identifying values; the other fields stay 0 until they are filled from
// outside this constructor.
StoryTemplateBase::StoryTemplateBase(uint32_t storyType_, uint32_t telephoneId_, uint32_t contentId_)
    : storyType(storyType_), telephoneId(telephoneId_), contentId(contentId_) {
    HOTFIX_CTOR(StoryTemplateBase, 0, storyType_, telephoneId_, contentId_);
}

std::vector<uint32_t> StoryTemplateBase::GetNextEventIdListByOptionId() {
    HOTFIX_FN(StoryTemplateBase, GetNextEventIdListByOptionId, 0);
    std::vector<uint32_t> out;
    if (optionId == 0) return out;
    TemplateManager* tables = TemplateManager::GetInstance();
    // Both row types are copied into one array so that a single loop can serve them.
    uint32_t events[4] = {0, 0, 0, 0};
    if (storyType == TemplateConst::MESSAGE) {
        const tvrtemplate::SELECT* row = tables->GetSELECTById(optionId);
        if (!row) return out;
        events[0] = row->option_event_1, events[1] = row->option_event_2;
        events[2] = row->option_event_3, events[3] = row->option_event_4;
    } else if (storyType == TemplateConst::TELEPHONE) {
        const tvrtemplate::CHOICE* row = tables->GetCHOICEById(optionId);
        if (!row) return out;
        events[0] = row->option_event_1, events[1] = row->option_event_2;
        events[2] = row->option_event_3, events[3] = row->option_event_4;
    } else {
        return out;
    }
    for (uint32_t event : events) {
        // A 0 marks an unused answer slot: events 12, 0, 15, 0 give at most two ids, so a position
        // in the result is not an answer number.
        if (event == 0) continue;
        if (storyType == TemplateConst::MESSAGE) {
            if (const tvrtemplate::TEXT* first = tables->GetTEXTByEventId(event, 1)) out.push_back(first->id);
        } else if (const tvrtemplate::CONTENT* first = tables->GetContentByEventId(event, 1)) {
            out.push_back(first->id);
        }
    }
    return out;
}

HOTFIX_EXPOSE(StoryTemplateBase, storyType, telephoneId, eventId, contentId, dialogId, optionId, dlg_type, contents, sound);

}  // namespace client
