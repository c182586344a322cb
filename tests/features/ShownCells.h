#pragma once
// The shown cells of a recycled list, by their index names: the first child of the list's
// "Content" is the cell model, the rest are cells, hidden ones out of use.
#include <algorithm>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/scene/GameObject.h"

namespace featuretest {

inline std::vector<engine::GameObject*> ShownCells(engine::GameObject* scroll) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* content = scroll ? client::Global::GetGameObjectNoErrorLog(scroll, "Content") : nullptr;
    for (int c = 1; content && c < content->transform()->childCount(); ++c) {
        engine::GameObject* cell = content->transform()->GetChild(c)->gameObject();
        if (cell->activeSelf()) out.push_back(cell);
    }
    std::sort(out.begin(), out.end(),
              [](engine::GameObject* a, engine::GameObject* b) { return std::stoi(a->name()) < std::stoi(b->name()); });
    return out;
}

}  // namespace featuretest
