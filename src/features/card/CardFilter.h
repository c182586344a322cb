#pragma once
// One card page's choice of filters (person, star, quality, attribute) and sort order, and the
// list of cards it turns a page's cards into; also the fixed orders of the star-up and upgrade
// materials. Every change is announced to the owner model (when there is one) and then on
// CardFilterModule, with the page type as parameter.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/card/CardBagPageType.h"
#include "features/card/CardFilterTypes.h"
#include "ui/widgets/FilterSortParam.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData;
class ICardFilterable;
class IModel;

class CardFilter {
public:
    using CardList = std::vector<std::shared_ptr<ICardFilterable>>;
    using ItemList = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    using Values = std::shared_ptr<std::vector<uint32_t>>;

    // The owner may be none; it must outlive the filter.
    CardFilter(IModel* model, CardBagPageType pageType);

    CardBagPageType GetPageType();
    CardItemGORefreshType GetCardBagRefreshType();
    void SetCardBagRefreshType(CardItemGORefreshType type);

    // The stored entry; when absent a new empty entry of type none, not stored.
    std::shared_ptr<FilterSortParam> GetFilterParam(CardBagOptionType type);
    CardBagSortType GetCardBagViewSortType();
    void SetSortDefaultParam();
    // True when the stored values changed.
    bool SetFilterSortItemParam(CardBagOptionType type, Values param);
    bool RemoveFilterItemParam(CardBagOptionType type);
    // The filter view's confirm: a missing or empty list removes that filter. Notifies only on
    // a change.
    void SetFilterAndSortAllParam(Values peopleID, Values star, Values quality, Values attribute, CardBagSortType sort);
    void ClearFilterSortParam(bool refreshUI, bool clearSort);

    CardList GetFilterAndSortCardDataList(const CardList& list);
    CardList GetFilteredList(const CardList& list, CardBagOptionType filter);
    CardList GetSortList(CardList list);
    // Same length and the same values once both are sorted (both are left sorted).
    bool IsListTheSame(Values a, Values b);
    bool IsIdsInList(const std::vector<uint32_t>& ids, const std::vector<uint32_t>& list);
    bool IsIdInList(uint32_t id, const std::vector<uint32_t>& list);

    // Negative: the first card ranks first.
    int32_t SortByQualityDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByLevelDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByStarDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByUpgradeDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByIDUp(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByAttributeDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByQualityLevelStarUpgradeIDDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByQualityLevelStarUpgradeIDUp(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByLevelQualityStarUpgradeIDDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByLevelQualityStarUpgradeIDUp(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByAttributeQualityIDDown(ICardFilterable* x, ICardFilterable* y);
    int32_t SortByAttributeQualityIDUp(ICardFilterable* x, ICardFilterable* y);

    // Cards of other templates, then the target's copies, each low first; locked ones last.
    ItemList GetUpStarSortList(const ItemList& list, CCardData* card);
    // Ordinary cards low first, then the common items; locked ones last.
    ItemList GetUpgradeSortList(const ItemList& list);

private:
    void Notify(int32_t type);

    IModel* mModel = nullptr;
    CardBagPageType mPageType = CardBagPageType::Card;
    CardItemGORefreshType mCardBagRefreshType = CardItemGORefreshType::type_bagCard;
    // At most one entry per option type; an absent filter entry: no filter of that kind.
    std::map<CardBagOptionType, std::shared_ptr<FilterSortParam>> mDicFilterSortParam;
};

}  // namespace client
