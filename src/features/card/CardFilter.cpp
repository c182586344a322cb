#include "features/card/CardFilter.h"

#include <algorithm>
#include <string>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/ModelManager.h"
#include "features/card/CardFilterModule.h"
#include "core/standin/StandIn.h"
#include "features/card/ICardFilterable.h"

namespace client {

CardFilter::CardFilter(IModel* owner, CardBagPageType pageType) : mOwner(owner), mPageType(pageType) {
    StandIn::Record("CardFilter(" + std::to_string(static_cast<int32_t>(pageType)) + ")");
    HOTFIX_CTOR(CardFilter, 0, owner, pageType);
}

CardBagPageType CardFilter::GetPageType() {
    HOTFIX_FN(CardFilter, GetPageType, 0);
    return mPageType;
}

void CardFilter::SetFilter(const std::vector<uint32_t>& qualities, const std::vector<CardProperty>& properties) {
    HOTFIX_VOID(CardFilter, SetFilter, 0, qualities, properties);
    StandIn::Record("CardFilter.SetFilter(" + std::to_string(qualities.size()) + ", " +
                    std::to_string(properties.size()) + ")");
    mQualities = qualities;
    mProperties = properties;
    if (mOwner) mOwner->InvokeDelegates(0, mPageType);
    ModelManager::GetRequired<CardFilterModule>()->OnFilterOrSortChanged(static_cast<int32_t>(mPageType));
}

void CardFilter::ClearFilterAndSort(bool refreshUI) {
    HOTFIX_VOID(CardFilter, ClearFilterAndSort, 0, refreshUI);
    StandIn::Record(std::string("CardFilter.ClearFilterAndSort(") + (refreshUI ? "true" : "false") + ")");
    mQualities.clear();
    mProperties.clear();
    if (!refreshUI) return;
    if (mOwner) mOwner->InvokeDelegates(1, mPageType);
    ModelManager::GetRequired<CardFilterModule>()->OnFilterOrSortCleared(static_cast<int32_t>(mPageType));
}

bool CardFilter::HasFilter() {
    HOTFIX_FN(CardFilter, HasFilter, 0);
    return !mQualities.empty() || !mProperties.empty();
}

std::vector<std::shared_ptr<ICardFilterable>> CardFilter::GetFilterAndSortCardDataList(
    const std::vector<std::shared_ptr<ICardFilterable>>& list) {
    HOTFIX_FN(CardFilter, GetFilterAndSortCardDataList, 0, list);
    std::vector<std::shared_ptr<ICardFilterable>> out;
    for (const auto& card : list) {
        if (!card) continue;
        if (!mQualities.empty() &&
            std::find(mQualities.begin(), mQualities.end(), card->GetCardQuality()) == mQualities.end())
            continue;
        if (!mProperties.empty() &&
            std::find(mProperties.begin(), mProperties.end(), card->GetCardProperty()) == mProperties.end())
            continue;
        out.push_back(card);
    }
    StandIn::Record("CardFilter.GetFilterAndSortCardDataList(" + std::to_string(list.size()) + " -> " +
                    std::to_string(out.size()) + ")");
    return out;
}

}  // namespace client
