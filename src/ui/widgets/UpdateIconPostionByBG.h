#pragma once
// Scales the positions of a set of icons with the size of the background they sit on: each icon
// keeps the place its authored position had on a background of BGStandardVector2.
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace client {

class UpdateIconPostionByBG : public engine::Behaviour {
public:
    UpdateIconPostionByBG();

    // Places the icons for the background's current size (also after it changed size).
    void ResetLocalNodePosition();
    static void RegisterComponent();

    std::vector<engine::Ref<engine::GameObject>> objs;
    engine::Vector2 BGStandardVector2{0, 0};
    std::vector<engine::Vector3> posList;
    engine::Ref<engine::RectTransform> bgRectTransform;

protected:
    void Start() override;
};

}  // namespace client
