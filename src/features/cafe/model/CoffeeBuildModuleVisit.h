#pragma once
// The cafe model's component of visits, likes and prayers: the own cafe's visit data (counters,
// visit records, collected rewards, pray card, special prayer), the visited cafe's reply, the
// visit bonus of the pray card, and the card filter of the pray card picker.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeVisitGetACK;
struct PBInterviewUpdateNOTIFY;
struct PBItem;
struct PBVisitGetBonusACK;
struct PBVisitInitNOTIFY;
struct PBVisitLikeOtherACK;
struct PBVisitPrayCardSetACK;
struct PBVisitPrayOtherACK;
struct PBVisitRec;
struct PBVisitRecAddNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CCardData;
class CardFilter;

class CoffeeBuildModuleVisit : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleVisit(CoffeeBuildModule* module);

    void Initialize() override;
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_Initialize() { CoffeeBuildModuleComponent::Initialize(); }
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    // Enters the visited cafe: keeps the reply, switches the model to the visit, applies the
    // visited places and opens the visit loading view.
    void OnPBCafeVisitGetACK(std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> record);
    void OnPBVisitInitNOTIFY(std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> record);
    void OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> record);
    void OnPBInterviewUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBInterviewUpdateNOTIFY> record);
    void OnPBVisitGetBonusACK(std::shared_ptr<tvrprotocol::PBVisitGetBonusACK> record);
    void OnPBVisitLikeOtherACK(std::shared_ptr<tvrprotocol::PBVisitLikeOtherACK> record);
    void OnPBVisitPrayCardSetACK(std::shared_ptr<tvrprotocol::PBVisitPrayCardSetACK> record);
    void OnPBVisitPrayOtherACK(std::shared_ptr<tvrprotocol::PBVisitPrayOtherACK> record);

    std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> GetPBCafeVisitGetACK();
    std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> GetPBVisitInitNOTIFY();
    // The pray card picker's filter and sort settings.
    std::shared_ptr<CardFilter> GetCardFilter();

    // Whether the next visit reward not yet collected is reached by the visit total; false
    // without own visit data or without that reward's row.
    bool IsHaveVisitReward();
    // Oldest first: -1, 0 or 1.
    int32_t SortLikeRecs(const std::shared_ptr<tvrprotocol::PBVisitRec>& a, const std::shared_ptr<tvrprotocol::PBVisitRec>& b);
    // The player's cards of quality above 3, one per card id, through the picker's filter.
    std::vector<std::shared_ptr<CCardData>> GetPlayerSetShowCardData();
    // The pray card's visit bonus as a fraction (0.05 is 5 %).
    float GetTotalVisitAddPercent();
    float GetBaseVisitAddPercent();
    float GetExtraVisitAddPercent();
    // The card ids of every limited card row running now, without repeats, in row order.
    std::vector<uint32_t> GetSocialLimitCardIdList();

    HOTFIX_EXPOSED(CoffeeBuildModuleVisit);

private:
    void SortRecs();
    void ClearFilter();

    std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> pBCafeVisitGetACK;
    std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> pBVisitInitNOTIFY;
    std::shared_ptr<CardFilter> myFilter;
};

}  // namespace client
