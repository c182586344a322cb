#pragma once
// The activities' model. Stand-in (docs/stand-ins.md): an activity is valid when a test made it so;
// the points shop's records are kept in memory.
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/IModel.h"

namespace tvrtemplate {
struct BONUS_MAIN;
}

namespace client {

class ActivitySystemModel : public IModel {
public:
    ActivitySystemModel();
    // Whether the activity exists and is running now.
    bool IsValidActivity(uint32_t activityId);
    // The point count recorded for the activity's group; 0 when none is.
    uint32_t GetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId);
    void SetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusUnLockValue);
    // Every existing group row the activity names, in order, whatever their timers.
    std::vector<tvrtemplate::BONUS_MAIN*> GetOpenBONUS_MAINListByActivityId(uint32_t activityId);

    void StandInSetValidActivity(uint32_t activityId, bool valid);

private:
    std::set<uint32_t> mValid;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> mBonusShopPrefs;
};

}  // namespace client
