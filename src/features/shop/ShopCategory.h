#pragma once
#include <cstdint>

namespace client {

// The shop's pages; the numbers are the pages' own ids.
enum class ShopCategory : int32_t { None = 0, Token = 1, Yuanbao = 2, Cash = 3, Ornament = 4 };

}  // namespace client
