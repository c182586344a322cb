#pragma once
// The growth funds' model. Stand-in (docs/stand-ins.md): a change of the role level and a new buy
// record of a fund's product are recorded; no fund is refreshed.
#include <cstdint>

#include "core/IModel.h"

namespace client {

class FundModel : public IModel {
public:
    FundModel();
    void OnRoleLevelChanged(uint32_t oldLevel, uint32_t newLevel);
    // The shop's buy record of a fund's cash product (id 9 or 10) changed to num.
    void OnShopBuyRecordChanged(uint32_t id, uint32_t num);
};

}  // namespace client
