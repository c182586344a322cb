/*
 * Constructs a launch character's record, whose fields start from their in-class defaults.
 */
#include "config/launch/LaunchConfigData.h"

#include "core/Hotfix.h"

namespace client {

LaunchConfigData::LaunchConfigData() { HOTFIX_CTOR(LaunchConfigData, 0); }

}  // namespace client
