/*
 * Only the constructor lives here; the slot starts out empty.
 */
#include "ui/tween/AttachInfo.h"

#include "core/Hotfix.h"

namespace client {

AttachInfo::AttachInfo() { HOTFIX_CTOR(AttachInfo, 0); }

}  // namespace client
