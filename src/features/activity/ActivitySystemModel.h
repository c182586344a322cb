#pragma once
// The activities' model. Stand-in (docs/stand-ins.md): an activity is valid when a test made it so.
#include <cstdint>
#include <set>

#include "core/IModel.h"

namespace client {

class ActivitySystemModel : public IModel {
public:
    ActivitySystemModel();
    // Whether the activity exists and is running now.
    bool IsValidActivity(uint32_t activityId);

    void StandInSetValidActivity(uint32_t activityId, bool valid);

private:
    std::set<uint32_t> mValid;
};

}  // namespace client
