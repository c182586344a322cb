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

bool RedDotModel::IsShowRedDot(ERedDotType type) {
    HOTFIX_FN(RedDotModel, IsShowRedDot, 0, type);
    if (type != ERedDotType::CAFE_MAKEFOODFINISH && type != ERedDotType::CAFE_CAPBOARDUPLEVEL) return false;
    return sHangUpRedDotHook.Installed() && sHangUpRedDotHook(type);
}

}  // namespace client
