/*
 * Resets by handing straight over to the base model, since this class has no fields to clear.
 */
#include "features/stage/UILevel_StoryNameModel.h"

#include "core/Hotfix.h"

namespace client {

UILevel_StoryNameModel::UILevel_StoryNameModel() { HOTFIX_CTOR(UILevel_StoryNameModel, 0); }

void UILevel_StoryNameModel::Reset() {
    HOTFIX_VOID(UILevel_StoryNameModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(UILevel_StoryNameModel, BaseProxy_Reset);

}  // namespace client
