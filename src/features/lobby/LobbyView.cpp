#include "features/lobby/LobbyView.h"

#include "core/Hotfix.h"

namespace client {

LobbyView::LobbyView() { HOTFIX_CTOR(LobbyView, 0); }

}  // namespace client
