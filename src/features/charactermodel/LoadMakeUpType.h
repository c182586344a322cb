#pragma once
#include <cstdint>

namespace client {

// Which make-up the heroine's talk model takes: the player's current one, or the one stored for
// the companion scenes.
enum class LoadMakeUpType : int32_t { Default = 0, Accompany = 1 };

}  // namespace client
