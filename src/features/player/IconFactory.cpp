#include "features/player/IconFactory.h"

#include "core/standin/StandIn.h"

namespace client::Icon {

void IconFactory::Init() { StandIn::Record("IconFactory.Init"); }

void IconFactory::Release() { StandIn::Record("IconFactory.Release"); }

}  // namespace client::Icon
