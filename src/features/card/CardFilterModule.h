#pragma once
// The card filters' common channel: every change of any card filter is announced here with its
// page type, so that a view can follow filters it does not own.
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
