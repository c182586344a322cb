/*
 * Gives CMsgInfo its constructor, whose body holds just the hotfix hook; the fields keep their
 * in-class defaults.
 */
#include "net/CMsgInfo.h"

#include "core/Hotfix.h"
#include "protocol/Message.h"

namespace client {

CMsgInfo::CMsgInfo() { HOTFIX_CTOR(CMsgInfo, 0); }

}  // namespace client
