#include "features/activity/UniWebManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

UniWebManager::UniWebManager() { HOTFIX_CTOR(UniWebManager, 0); }

void UniWebManager::Init() {
    HOTFIX_VOID(UniWebManager, Init, 0);
    StandIn::Record("UniWebManager.Init");
}

void UniWebManager::Final() {
    HOTFIX_VOID(UniWebManager, Final, 0);
    StandIn::Record("UniWebManager.Final");
}

void UniWebManager::ShowWeb(const std::string& url, engine::GameObject* bottomLeft, engine::GameObject* topRight) {
    HOTFIX_VOID(UniWebManager, ShowWeb, 0, url, bottomLeft, topRight);
    StandIn::Record("UniWebManager.ShowWeb(" + url + ")");
}

void UniWebManager::HideUniWeb() {
    HOTFIX_VOID(UniWebManager, HideUniWeb, 0);
    StandIn::Record("UniWebManager.HideUniWeb");
}

}  // namespace client
