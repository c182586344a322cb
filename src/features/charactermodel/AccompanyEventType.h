#pragma once
// The kinds of outing event. The render holder loads the heroine's outing make-up when the value
// handed to it is DataEvent, so the kinds sit here, below the outings; the outings name them
// AccompanyConfig::AccompanyEventType.
#include <cstdint>

namespace client {

enum class AccompanyEventType : int32_t { NormalEvent = 0, RoleEvent = 1, DataEvent = 2, NUM = 3 };

}  // namespace client
