/*
 * Carries an answer request to the option view. The longer constructor sets type, row and
 * callback; storyId and contentId stay 0 until the opener fills them in.
 */
#include "features/phone/FaceTime_OptionsViewParam.h"

namespace client {

FaceTime_OptionsViewParam::FaceTime_OptionsViewParam() { HOTFIX_CTOR(FaceTime_OptionsViewParam, 0); }

FaceTime_OptionsViewParam::FaceTime_OptionsViewParam(uint32_t type, uint32_t choiceId, DelegateUtils::Int2Delegate answer)
    : choice(choiceId), callback(answer), storyType(type) {
    HOTFIX_CTOR(FaceTime_OptionsViewParam, 1, type, choiceId, answer);
}

HOTFIX_EXPOSE(FaceTime_OptionsViewParam, choice, storyType, storyId, contentId);

}  // namespace client
