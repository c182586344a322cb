#pragma once
// Which card list a filter belongs to, and which panel of the filter view opens.
#include <cstdint>

namespace client {

enum class CardBagPageType : int32_t { Card = 0, Fragment = 1, AlbumInSetting = 2 };

enum class CardBagFilterOrSortType : int32_t { Filter = 0, Sort = 1 };

}  // namespace client
