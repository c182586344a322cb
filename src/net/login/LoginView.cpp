#include "net/login/LoginView.h"

#include "core/Hotfix.h"

namespace client {

LoginView::LoginView() { HOTFIX_CTOR(LoginView, 0); }

}  // namespace client
