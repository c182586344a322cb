#pragma once
// Where the layout puts a part of a view: the box of its rectangle's world corners, for the tests
// that hold parts apart, inside their bars or beside each other. Whether the screen shows a part
// is the draw check's to say (features/DrawnOver.h).
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace featuretest {

struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline ScreenBox BoxOf(engine::GameObject* go) {
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    ScreenBox b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const engine::Vector3& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace featuretest
