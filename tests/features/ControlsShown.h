#pragma once
// Whether a view's sliders and toggles show their state as a player sees it: the draw check's word
// on them (a bar with its fill or handle drawn, a toggle whose on and off look apart), and where a
// bar's fill ends along its track.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/Slider.h"
#include "features/LaidOut.h"

namespace featuretest {

// The draw check's findings on the sliders and toggles of a view: empty when each shows its state.
inline std::vector<std::string> ControlsWithoutState(engine::GameObject* view) {
    std::vector<std::string> out;
    if (!view) return {"no view"};
    using Rule = engine::DrawAudit::Rule;
    for (const engine::DrawAudit::Finding& f : engine::DrawAudit::Check({view}).faults)
        if (f.rule == Rule::SliderState || f.rule == Rule::ToggleState || f.rule == Rule::ToggleGroup)
            out.push_back(f.path + ": " + engine::DrawAudit::RuleName(f.rule) + ": " + f.detail);
    return out;
}

// How far along its track a bar's fill reaches, in the track's lengths: 0 at its start, 1 at its end.
inline float FillReach(engine::Slider* bar) {
    if (!bar || !bar->fillRect()) return -1;
    const ScreenBox track = BoxOf(bar->gameObject()), fill = BoxOf(bar->fillRect()->gameObject());
    return track.x1 > track.x0 ? (fill.x1 - track.x0) / (track.x1 - track.x0) : -1;
}

// The round end a pill-shaped fill keeps at its start, in the track's lengths: as long as the bar is
// high, at most.
inline float RoundEnd(engine::Slider* bar) {
    const ScreenBox track = BoxOf(bar ? bar->gameObject() : nullptr);
    return track.x1 > track.x0 ? (track.y1 - track.y0) / (track.x1 - track.x0) : 0;
}

}  // namespace featuretest
