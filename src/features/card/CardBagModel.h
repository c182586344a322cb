#pragma once
// The card bag's model: the filters of its card and fragment pages, how the bag lists its cards
// and which card is in front, questions about the player's cards (read afresh from the item
// list each time), the star-up and upgrade materials, the bag's red dot, and the destroy reply.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/IModel.h"
#include "features/card/CardBagPageType.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

class CCardData;
class CardFilter;

enum class CardBagUpdateType : int32_t {
    ChangeFilterOrSortType = 0,
    ClearFilterOrSortType = 1,
    DestroySuccess = 2,
    CompoundSuccess = 3,
    ClosePage = 4,
};

class CardBagModel : public IModel {
public:
    using ItemList = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    using DisList = std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>;

    CardBagModel();

    // The filter of the Card or Fragment page; none for another page.
    std::shared_ptr<CardFilter> GetFilter(CardBagPageType type);
    // Every filter back to no filter and the default sort, without notice.
    void ClearAllFilterSortParam();
    void SetCardListState(bool isBig);
    bool IsListBigCard();
    void SetCurrentCard(uint32_t sid);
    uint32_t GetCurrentCardSID();

    uint32_t GetCardCountByID(uint32_t id);
    bool IsCardInBag(uint32_t id);
    // The owned copy of that template with the highest property sum (the smaller sid on a tie).
    std::shared_ptr<CCardData> GetCardDataByID(uint32_t id);
    // The number of experience item records of that id (records, not their counts).
    uint32_t GetExperienceItemCountByID(uint32_t id);

    // Every other card of the same star, any template, locked ones too, in item-list order.
    ItemList GetUpStarNotSortList(CCardData* card);
    ItemList GetUpStarSortList(CCardData* card);
    // The card's other copies and the common upgrade cards of its quality, in item-list order.
    ItemList GetUpgradeNotSortList(CCardData* card);
    ItemList GetUpgradeSortList(CCardData* card);

    // Some card can be raised a star now. Costly: grows with the square of the cards.
    bool IsShowBagRedDot();
    // One entry per category and id, counts added into the first record of the pair.
    DisList MergePBItemDis(const DisList& list);
    void OnCardDestroyACK(const DisList& list);

private:
    std::map<CardBagPageType, std::shared_ptr<CardFilter>> mFilters;
    bool mIsBigCardList = true;
    uint32_t mCurrentCardSID = 0;
};

}  // namespace client
