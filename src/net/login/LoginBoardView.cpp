#include "net/login/LoginBoardView.h"

#include "core/Hotfix.h"

namespace client {

LoginBoardView::LoginBoardView() { HOTFIX_CTOR(LoginBoardView, 0); }

}  // namespace client
