#pragma once
// The filter and sort parameters of one card list, owned by a model that hears of their changes.
// Stand-in (docs/stand-ins.md): the parameters are qualities and properties that a caller sets
// (SetFilter); an entry passes when its quality and its main property are among them (an empty
// set passes all); the order is the given order. Calls are recorded in the stand-ins' journal.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/card/CardBagPageType.h"
#include "features/card/CardProperty.h"

namespace client {

class ICardFilterable;
class IModel;

class CardFilter {
public:
    // The owner hears event 0 when parameters are set and 1 when they are cleared with a view
    // refresh, with the page type as parameter; it must outlive the filter. The card filter
    // model raises the same two changes.
    CardFilter(IModel* owner, CardBagPageType pageType);

    CardBagPageType GetPageType();
    // Replaces the parameters; raises event 0.
    void SetFilter(const std::vector<uint32_t>& qualities, const std::vector<CardProperty>& properties);
    // Drops every parameter; raises event 1 when refreshUI.
    void ClearFilterAndSort(bool refreshUI);
    bool HasFilter();
    // A new list of the entries that pass, in the filter's order.
    std::vector<std::shared_ptr<ICardFilterable>> GetFilterAndSortCardDataList(
        const std::vector<std::shared_ptr<ICardFilterable>>& list);

private:
    IModel* mOwner = nullptr;
    CardBagPageType mPageType = CardBagPageType::Card;
    std::vector<uint32_t> mQualities;
    std::vector<CardProperty> mProperties;
};

}  // namespace client
