#pragma once
// The card fragments: the list of the player's fragments (built afresh on each ask), whether any
// can be combined into its card (the fragment tab's red dot), and the combine reply.
#include <memory>
#include <vector>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBItemDis;
}

namespace client {

class CardFragmentData;

class CardFragmentModel : public IModel {
public:
    CardFragmentModel();
    std::vector<std::shared_ptr<CardFragmentData>> GetCardFragmentDataList();
    bool CanCoumpond();
    // Raises CompoundSuccess, then shows what the combine gave (a new card is revealed first).
    void OnCardCompoundACK(std::shared_ptr<tvrprotocol::PBItemDis> item);
};

}  // namespace client
