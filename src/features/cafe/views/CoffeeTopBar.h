#pragma once
// The cafe currency bar on "TopBarCurrency". Stand-in (docs/stand-ins.md): Set is recorded.
#include <cstdint>

#include "engine/scene/Component.h"

namespace client {

class CoffeeTopBar : public engine::Behaviour {
public:
    CoffeeTopBar();
    void Set(uint32_t first, uint32_t second, uint32_t third);
};

}  // namespace client
