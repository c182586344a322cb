#include "features/stage/StageResultViewRoot.h"

#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CardMessages.h"

namespace client {

void StageResultViewRoot::Show(int32_t resultType, std::shared_ptr<tvrprotocol::PBBattleServingACK> verdict, bool isBack) {
    HOTFIX_STATIC_VOID(StageResultViewRoot, Show, 0, resultType, verdict, isBack);
    const std::string what = verdict ? std::string("succeed ") + (verdict->succeed ? "true" : "false") : "none";
    StandIn::Record("StageResultViewRoot.Show(" + std::to_string(resultType) + ", " + what + ", " + (isBack ? "true" : "false") + ")");
    sStandInVerdict = std::move(verdict);
}

std::shared_ptr<tvrprotocol::PBBattleServingACK> StageResultViewRoot::StandInLastVerdict() {
    HOTFIX_STATIC_FN(StageResultViewRoot, StandInLastVerdict, 0);
    return sStandInVerdict;
}

}  // namespace client
