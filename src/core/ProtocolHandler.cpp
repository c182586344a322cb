/*
 * Opens the constructor to hotfixes; the fields keep their header defaults.
 */
#include "core/ProtocolHandler.h"

#include "core/Hotfix.h"

namespace client {

ProtocolHandler::ProtocolHandler() { HOTFIX_CTOR(ProtocolHandler, 0); }

}  // namespace client
