#pragma once
// "Is it shown?" for the feature tests, answered by the draw check on the drawing's own geometry
// (engine::DrawAudit): whether the screen shows a part of a view, and what is drawn over it.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/DrawAudit.h"

namespace featuretest {

// The screen shows the part's own graphic, as a player would see it (drawn, within its masks and
// the screen, readable, not covered): "" when it does, else why not.
inline std::string WhyNotSeen(engine::GameObject* part) { return engine::DrawAudit::WhyNotShown(part); }

// What is drawn over the part where the screen shows it, by path (with `by`, of what lies under
// it: a view above): empty when nothing lies over it.
inline std::vector<std::string> DrawnOver(engine::GameObject* part, engine::GameObject* by = nullptr) {
    return engine::DrawAudit::DrawnOver(part, by);
}

}  // namespace featuretest
