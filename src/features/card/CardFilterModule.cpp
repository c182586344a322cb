/*
 * Passes a filter's page type on to the delegates registered under the matching update type; the
 * module keeps no filter state of its own.
 */
#include "features/card/CardFilterModule.h"

#include "core/Hotfix.h"

namespace client {

CardFilterModule::CardFilterModule() { HOTFIX_CTOR(CardFilterModule, 0); }

void CardFilterModule::OnFilterOrSortChanged(int32_t pageType) {
    HOTFIX_VOID(CardFilterModule, OnFilterOrSortChanged, 0, pageType);
    // The value is held as int32_t, so std::any_cast must name exactly that type.
    InvokeDelegates(static_cast<int32_t>(CardFilterUpdateType::ChangeFilterOrSortType), std::any(pageType));
}

void CardFilterModule::OnFilterOrSortCleared(int32_t pageType) {
    HOTFIX_VOID(CardFilterModule, OnFilterOrSortCleared, 0, pageType);
    InvokeDelegates(static_cast<int32_t>(CardFilterUpdateType::ClearFilterOrSortType), std::any(pageType));
}

}  // namespace client
