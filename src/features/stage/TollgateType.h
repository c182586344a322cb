#pragma once
// The kind of a chapter: the value of a CHAPTER row's chapter_type.
#include <cstdint>

namespace client {

enum class TollgateType : int32_t { Normal = 1, Activity = 2, Player = 3 };

}  // namespace client
