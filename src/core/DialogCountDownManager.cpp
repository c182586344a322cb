#include "core/DialogCountDownManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

DialogCountDownManager::DialogCountDownManager() { HOTFIX_CTOR(DialogCountDownManager, 0); }

void DialogCountDownManager::Init() { HOTFIX_VOID(DialogCountDownManager, Init, 0); }

void DialogCountDownManager::Final() {
    HOTFIX_VOID(DialogCountDownManager, Final, 0);
    StandIn::Record("DialogCountDownManager.Final");
}

}  // namespace client
