#pragma once
// What the option view of a conversation gets when a line offers its answers: the answer row
// (CHOICE for a call, SELECT for a text thread), the conversation, the line, and the callback
// that takes the picked answer's event and number (1 to 4).
#include <cstdint>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"

namespace client {

class FaceTime_OptionsViewParam {
public:
    FaceTime_OptionsViewParam();
    FaceTime_OptionsViewParam(uint32_t type, uint32_t choiceId, DelegateUtils::Int2Delegate answer);

    uint32_t choice = 0;
    DelegateUtils::Int2Delegate callback;
    uint32_t storyType = 0;
    uint32_t storyId = 0;
    uint32_t contentId = 0;

    HOTFIX_EXPOSED(FaceTime_OptionsViewParam);
};

}  // namespace client
