#pragma once
// The single activity's root view. Stand-in (docs/stand-ins.md): showing it is recorded with the
// activity id; no page opens.
#include <cstdint>

namespace client {

class ActivitySingleSystem_RootUIView {
public:
    // Recorded ("ActivitySingleSystem_RootUIView.Show(7)").
    static void Show(uint32_t param);
};

}  // namespace client
