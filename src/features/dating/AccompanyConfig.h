#pragma once
// The outings' fixed values. Stand-in (docs/stand-ins.md): only the kinds of outing event, which
// the render holder reads to pick the heroine's outing make-up.
#include <cstdint>

#include "features/charactermodel/AccompanyEventType.h"

namespace client {

class AccompanyConfig {
public:
    using AccompanyEventType = ::client::AccompanyEventType;
};

}  // namespace client
