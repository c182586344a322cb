#include "features/activity/ActivityInnerLinkButtonStatus.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ActivityInnerLinkButtonStatus::ActivityInnerLinkButtonStatus() { HOTFIX_CTOR(ActivityInnerLinkButtonStatus, 0); }

void ActivityInnerLinkButtonStatus::RegisterComponent() {
    HOTFIX_STATIC_VOID(ActivityInnerLinkButtonStatus, RegisterComponent, 0);
    engine::ComponentFactory::Register<ActivityInnerLinkButtonStatus>("ActivityInnerLinkButtonStatus").Base<engine::Behaviour>();
}

void ActivityInnerLinkButtonStatus::SetStatus(bool status) {
    HOTFIX_VOID(ActivityInnerLinkButtonStatus, SetStatus, 0, status);
    StandIn::Record(std::string("ActivityInnerLinkButtonStatus.SetStatus(") + (status ? "true" : "false") + ")");
    mStatus = status;
}

std::optional<bool> ActivityInnerLinkButtonStatus::StandInStatus() {
    HOTFIX_FN(ActivityInnerLinkButtonStatus, StandInStatus, 0);
    return mStatus;
}

}  // namespace client
