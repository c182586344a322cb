/*
 * Builds an event from its kind and payload.
 */
#include "features/tutorial/TutorialTriggerCondition.h"

#include "core/Hotfix.h"

namespace client {

TutorialTriggerCondition::TutorialTriggerCondition() { HOTFIX_CTOR(TutorialTriggerCondition, 0); }

TutorialTriggerCondition::TutorialTriggerCondition(TutorialTriggerType type_, std::any param_)
    : type(type_), param(std::move(param_)) {
    // param_ was moved from above, so the hook gets the member.
    HOTFIX_CTOR(TutorialTriggerCondition, 1, type_, param);
}

}  // namespace client
