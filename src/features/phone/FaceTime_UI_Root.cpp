#include "features/phone/FaceTime_UI_Root.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

void FaceTime_UI_Root::Show(uint32_t category, uint32_t id, bool ring) {
    HOTFIX_STATIC_VOID(FaceTime_UI_Root, Show, 0, category, id, ring);
    StandIn::Record("FaceTime_UI_Root.Show(" + std::to_string(category) + ", " + std::to_string(id) + ", " +
                    (ring ? "true" : "false") + ")");
}

}  // namespace client
