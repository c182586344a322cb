#include "features/activity/ActivitySystemModel.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/Hotfix.h"

namespace client {

ActivitySystemModel::ActivitySystemModel() { HOTFIX_CTOR(ActivitySystemModel, 0); }

bool ActivitySystemModel::IsValidActivity(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, IsValidActivity, 0, activityId);
    return mValid.count(activityId) > 0;
}

uint32_t ActivitySystemModel::GetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId) {
    HOTFIX_FN(ActivitySystemModel, GetBonusShopPrefs, 0, activityId, bonusMainId);
    auto it = mBonusShopPrefs.find({activityId, bonusMainId});
    return it == mBonusShopPrefs.end() ? 0 : it->second;
}

void ActivitySystemModel::SetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusUnLockValue) {
    HOTFIX_VOID(ActivitySystemModel, SetBonusShopPrefs, 0, activityId, bonusMainId, bonusUnLockValue);
    mBonusShopPrefs[{activityId, bonusMainId}] = bonusUnLockValue;
}

std::vector<tvrtemplate::BONUS_MAIN*> ActivitySystemModel::GetOpenBONUS_MAINListByActivityId(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, GetOpenBONUS_MAINListByActivityId, 0, activityId);
    std::vector<tvrtemplate::BONUS_MAIN*> out;
    TemplateManager* tables = TemplateManager::GetInstance();
    const auto* activity = tables->GetACTIVITYDic().Find(activityId);
    if (!activity || !*activity) return out;
    for (uint32_t id : (*activity)->bonus_main_id)
        if (tvrtemplate::BONUS_MAIN* group = tables->GetBONUS_MAINById(id)) out.push_back(group);
    return out;
}

void ActivitySystemModel::StandInSetValidActivity(uint32_t activityId, bool valid) {
    HOTFIX_VOID(ActivitySystemModel, StandInSetValidActivity, 0, activityId, valid);
    if (valid)
        mValid.insert(activityId);
    else
        mValid.erase(activityId);
}

}  // namespace client
