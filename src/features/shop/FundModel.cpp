#include "features/shop/FundModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

FundModel::FundModel() { HOTFIX_CTOR(FundModel, 0); }

void FundModel::OnRoleLevelChanged(uint32_t oldLevel, uint32_t newLevel) {
    HOTFIX_VOID(FundModel, OnRoleLevelChanged, 0, oldLevel, newLevel);
    StandIn::Record("FundModel.OnRoleLevelChanged(" + std::to_string(oldLevel) + ", " + std::to_string(newLevel) + ")");
}

}  // namespace client
