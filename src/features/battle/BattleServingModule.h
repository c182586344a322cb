#pragma once
// The serving contest's model. Stand-in (docs/stand-ins.md): only the contest score of a card,
// which the card utilities rank by: here the sum of the card's values of the required attributes.
#include <cstdint>
#include <vector>

#include "core/IModel.h"

namespace client {

struct BattleCardData;

class BattleServingModule : public IModel {
public:
    BattleServingModule();
    // 0 for an entry without a card.
    uint32_t CalculateBattleCardScore(const BattleCardData& card, const std::vector<uint32_t>& reqAttributes);
};

}  // namespace client
