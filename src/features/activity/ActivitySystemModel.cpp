#include "features/activity/ActivitySystemModel.h"

#include "core/Hotfix.h"

namespace client {

ActivitySystemModel::ActivitySystemModel() { HOTFIX_CTOR(ActivitySystemModel, 0); }

bool ActivitySystemModel::IsValidActivity(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, IsValidActivity, 0, activityId);
    return mValid.count(activityId) > 0;
}

void ActivitySystemModel::StandInSetValidActivity(uint32_t activityId, bool valid) {
    HOTFIX_VOID(ActivitySystemModel, StandInSetValidActivity, 0, activityId, valid);
    if (valid)
        mValid.insert(activityId);
    else
        mValid.erase(activityId);
}

}  // namespace client
