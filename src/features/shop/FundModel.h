#pragma once
// The growth funds' model. Stand-in (docs/stand-ins.md): a change of the role level is recorded;
// no fund is refreshed.
#include <cstdint>

#include "core/IModel.h"

namespace client {

class FundModel : public IModel {
public:
    FundModel();
    void OnRoleLevelChanged(uint32_t oldLevel, uint32_t newLevel);
};

}  // namespace client
