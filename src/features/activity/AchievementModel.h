#pragma once
// The tasks' model. Stand-in (docs/stand-ins.md): choosing the task view is recorded; no task
// list is asked for, so no task is known and GetAchievementItemByID finds none.
#include <cstdint>
#include <memory>
#include <string>

#include "core/IModel.h"
#include "features/activity/AchievementItem.h"

namespace client {

class AchievementModel : public IModel {
public:
    AchievementModel();
    // Recorded with both values ("AchievementModel.SetViewKey(uitask_daily, false)").
    void SetViewKey(const std::string& str, bool isClickUI);
    std::string GetViewKey();
    std::shared_ptr<AchievementItem> GetAchievementItemByID(uint32_t id);

private:
    std::string mViewKey;
};

}  // namespace client
