#pragma once
// A two-state picture of a link button (open or not). Stand-in (docs/stand-ins.md): SetStatus is
// recorded ("ActivityInnerLinkButtonStatus.SetStatus(true)") and kept (StandInStatus); no picture
// is swapped.
#include <optional>

#include "engine/scene/Component.h"

namespace client {

class ActivityInnerLinkButtonStatus : public engine::Behaviour {
public:
    ActivityInnerLinkButtonStatus();
    static void RegisterComponent();
    void SetStatus(bool status);
    std::optional<bool> StandInStatus();

private:
    std::optional<bool> mStatus;
};

}  // namespace client
