/*
 * Holds a message proxy whose constructor and Register contain just their hotfix macros.
 */
#include "features/drawcard/AlbumMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

AlbumMsgProxy::AlbumMsgProxy() { HOTFIX_CTOR(AlbumMsgProxy, 0); }

void AlbumMsgProxy::Register() { HOTFIX_VOID(AlbumMsgProxy, Register, 0); }

}  // namespace client
