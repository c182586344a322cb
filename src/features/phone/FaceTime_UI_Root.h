#pragma once
// The phone's view launcher. Stand-in (docs/stand-ins.md): Show is recorded
// ("FaceTime_UI_Root.Show(55, 1, true)"); no view opens and no tip is pushed yet.
#include <cstdint>

#include "core/Hotfix.h"

namespace client {

class FaceTime_UI_Root {
public:
    // Rings a call or tips a text thread of the conversation (category 52 or 55, id).
    static void Show(uint32_t category, uint32_t id, bool ring);
};

}  // namespace client
