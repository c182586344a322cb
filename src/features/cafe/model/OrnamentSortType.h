#pragma once
// The two orders of ornament lists: the bag's and the replacement panel's.
#include <cstdint>

namespace client {

enum class OrnamentSortType : int32_t { BagSort = 0, ReplaceSort = 1 };

}  // namespace client
