/*
 * Keeps a record of its Init and Final calls through StandIn and does no downloading; neither call
 * changes any state of its own.
 */
#include "config/assets/DownloadManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

DownloadManager::DownloadManager() { HOTFIX_CTOR(DownloadManager, 0); }

void DownloadManager::Init() {
    HOTFIX_VOID(DownloadManager, Init, 0);
    StandIn::Record("DownloadManager.Init");
}

void DownloadManager::Final() {
    HOTFIX_VOID(DownloadManager, Final, 0);
    StandIn::Record("DownloadManager.Final");
}

}  // namespace client
