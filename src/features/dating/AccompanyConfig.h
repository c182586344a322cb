#pragma once
// The outings' fixed values. Stand-in (docs/stand-ins.md): only the kinds of outing event, which
// the render holder reads to pick the heroine's outing make-up.
#include <cstdint>

namespace client {

class AccompanyConfig {
public:
    enum class AccompanyEventType : int32_t { NormalEvent = 0, RoleEvent = 1, DataEvent = 2, NUM = 3 };
};

}  // namespace client
