#include "features/activity/AchievementModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

AchievementModel::AchievementModel() { HOTFIX_CTOR(AchievementModel, 0); }

void AchievementModel::SetViewKey(const std::string& str, bool isClickUI) {
    HOTFIX_VOID(AchievementModel, SetViewKey, 0, str, isClickUI);
    mViewKey = str;
    StandIn::Record("AchievementModel.SetViewKey(" + str + ", " + (isClickUI ? "true" : "false") + ")");
}

std::string AchievementModel::GetViewKey() {
    HOTFIX_FN(AchievementModel, GetViewKey, 0);
    return mViewKey;
}

std::shared_ptr<AchievementItem> AchievementModel::GetAchievementItemByID(uint32_t id) {
    HOTFIX_FN(AchievementModel, GetAchievementItemByID, 0, id);
    return nullptr;
}

}  // namespace client
