#include "features/lobbystate/RedDotModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

RedDotModel::RedDotModel() { HOTFIX_CTOR(RedDotModel, 0); }

void RedDotModel::SetServerRedDot(ServerRedDotType id, uint32_t num) {
    HOTFIX_VOID(RedDotModel, SetServerRedDot, 0, id, num);
    StandIn::Record("RedDotModel.SetServerRedDot(" + std::to_string(static_cast<int32_t>(id)) + ", " + std::to_string(num) + ")");
}

}  // namespace client
