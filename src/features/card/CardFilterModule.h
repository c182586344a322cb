#pragma once
// The card filters' model: views that show filtered cards listen here for a change of any card
// filter. Stand-in (docs/stand-ins.md): the two change notices only, raised by whoever changes
// or clears a filter; no filter panel raises them yet.
#include <cstdint>

#include "core/IModel.h"

namespace client {

enum class CardFilterUpdateType : int32_t { ChangeFilterOrSortType = 0, ClearFilterOrSortType = 1 };

class CardFilterModule : public IModel {
public:
    CardFilterModule();
    // A filter's filter or sort settings changed; the parameter is its page type.
    void OnFilterOrSortChanged(int32_t pageType);
    // A filter's settings were cleared with a view refresh.
    void OnFilterOrSortCleared(int32_t pageType);
};

}  // namespace client
