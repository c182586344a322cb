#pragma once
// The data of one conversation line: which conversation and row it is, and what the row says of
// its place, speaker, text and voice.
#include <cstdint>
#include <vector>

#include "core/Hotfix.h"

namespace client {

class StoryTemplateBase {
public:
    StoryTemplateBase(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);

    // The first line of each answer of the line's choice, in answer order; an answer whose event
    // has no first line is left out. Empty without a choice or its row.
    std::vector<uint32_t> GetNextEventIdListByOptionId();

    uint32_t storyType = 0;  // 52 a call, 55 a text thread
    uint32_t telephoneId = 0;
    uint32_t eventId = 0;
    uint32_t contentId = 0;
    uint32_t dialogId = 0;
    uint32_t optionId = 0;
    uint32_t dlg_type = 0;
    uint32_t contents = 0;
    uint32_t sound = 0;  // calls only

    HOTFIX_EXPOSED(StoryTemplateBase);
};

}  // namespace client
