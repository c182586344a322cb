/*
 * Start records the icons' authored positions and then places them; every later placement is
 * computed from that record, not from where the icons stand now.
 */
#include "ui/widgets/UpdateIconPostionByBG.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

UpdateIconPostionByBG::UpdateIconPostionByBG() { HOTFIX_CTOR(UpdateIconPostionByBG, 0); }

void UpdateIconPostionByBG::Start() {
    HOTFIX_VOID(UpdateIconPostionByBG, Start, 0);
    posList.clear();
    // An empty entry still takes a slot, so posList[i] keeps matching objs[i].
    for (const auto& obj : objs) posList.push_back(obj ? obj->transform()->localPosition() : engine::Vector3{});
    bgRectTransform = gameObject()->rectTransform();
    ResetLocalNodePosition();
}

void UpdateIconPostionByBG::ResetLocalNodePosition() {
    HOTFIX_VOID(UpdateIconPostionByBG, ResetLocalNodePosition, 0);
    // Empty until Start has run, so an earlier call changes nothing.
    if (!bgRectTransform) return;
    if (BGStandardVector2.x == 0 || BGStandardVector2.y == 0) {
        Log::LogError("UpdateIconPostionByBG: BGStandardVector2 has a zero component on " + name());
        return;
    }
    const engine::Rect bg = bgRectTransform->rect();
    const size_t count = std::min(objs.size(), posList.size());
    for (size_t i = 0; i < count; ++i) {
        if (!objs[i]) continue;
        // Starting from the authored position keeps repeated calls from compounding: x 30 on a
        // standard width of 100 becomes 60 at width 200, however often this runs. The z is set to
        // 0.
        const engine::Vector3 p = posList[i];
        objs[i]->transform()->SetLocalPosition(
            {bg.width / BGStandardVector2.x * p.x, bg.height / BGStandardVector2.y * p.y, 0});
    }
}

void UpdateIconPostionByBG::RegisterComponent() {
    HOTFIX_STATIC_VOID(UpdateIconPostionByBG, RegisterComponent, 0);
    engine::ComponentFactory::Register<UpdateIconPostionByBG>("UpdateIconPostionByBG")
        .Field("objs", &UpdateIconPostionByBG::objs)
        .Field("BGStandardVector2", &UpdateIconPostionByBG::BGStandardVector2);
}

}  // namespace client
