#pragma once
// What hides a part of a view: the graphics drawn after it under a common root (a canvas draws its
// children in hierarchy order, a parent before its children), or those of a view drawn above, that
// are seen (active, enabled, of a colour and canvas-group alpha above 0) and overlap its
// rectangle. Each is named; an empty list: nothing is drawn over the part.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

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

inline bool Seen(engine::GameObject* go) {
    auto* g = go ? go->GetComponent<engine::Graphic>() : nullptr;
    return g && go->activeInHierarchy() && g->enabled() && g->color().a > 0 && engine::CanvasGroup::GetInheritedAlpha(go) > 0;
}

// Under `root`, what is drawn after `part`; with `all`, every graphic of `root` (a view above).
inline std::vector<std::string> DrawnOver(engine::GameObject* root, engine::GameObject* part, bool all = false) {
    std::vector<std::string> over;
    if (!root || !part) return over;
    const ScreenBox mine = BoxOf(part);
    bool after = all;
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
        if (go == part) {
            after = true;
        } else if (after && Seen(go)) {
            const ScreenBox b = BoxOf(go);
            if (b.x0 < mine.x1 && mine.x0 < b.x1 && b.y0 < mine.y1 && mine.y0 < b.y1) over.push_back(go->name());
        }
        for (engine::Transform* child : go->transform()->children()) walk(child->gameObject());
    };
    walk(root);
    return over;
}

}  // namespace featuretest
