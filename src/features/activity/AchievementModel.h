#pragma once
// The tasks' model. Stand-in (docs/stand-ins.md): choosing the task view is recorded; no task
// list is asked for.
#include <string>

#include "core/IModel.h"

namespace client {

class AchievementModel : public IModel {
public:
    AchievementModel();
    // Recorded with both values ("AchievementModel.SetViewKey(uitask_daily, false)").
    void SetViewKey(const std::string& str, bool isClickUI);
    std::string GetViewKey();

private:
    std::string mViewKey;
};

}  // namespace client
