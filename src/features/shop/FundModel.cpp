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

void FundModel::OnShopBuyRecordChanged(uint32_t id, uint32_t num) {
    HOTFIX_VOID(FundModel, OnShopBuyRecordChanged, 0, id, num);
    StandIn::Record("FundModel.OnShopBuyRecordChanged(" + std::to_string(id) + ", " + std::to_string(num) + ")");
}

}  // namespace client
