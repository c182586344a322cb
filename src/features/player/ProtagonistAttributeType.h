#pragma once
// The protagonist's five attributes; the numbers are also the property types of the server's
// property notices and awards (83 is none of them).
#include <cstdint>

namespace client {

enum class ProtagonistAttributeType : int32_t { Operate = 82, Affinity = 84, Cooking = 85, Eloquence = 86, Charm = 87 };

}  // namespace client
