#pragma once
// The client's orientation, as views ask for it and the screen manager (src/ui/tween) turns the
// screen to it.
#include <cstdint>

namespace client {

enum class ClientOrientation : int32_t { Portrait = 1, Landscape = 2 };

}  // namespace client
