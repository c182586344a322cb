#pragma once
// On the object of a toggle group: the label colours of every toggle of the group. A toggle's
// ToggleComp reads them on every refresh, so they win over what the toggle took itself.
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace client {

class ToggleGroupEx : public engine::Behaviour {
public:
    ToggleGroupEx();
    // Makes the type known to templates ("ToggleGroupEx", the four colours).
    static void RegisterComponent();

    engine::Color GetActiveColor();
    engine::Color GetDisactiveColor();
    engine::Color GetActiveOutlineColor();
    engine::Color GetDisactiveOutlineColor();

    engine::Color m_ActiveColor{31 / 255.0f, 61 / 255.0f, 121 / 255.0f, 1};
    engine::Color m_DisactiveColor = engine::Color::white();
    engine::Color m_ActiveOutlineColor{31 / 255.0f, 61 / 255.0f, 121 / 255.0f, 1};
    engine::Color m_DisactiveOutlineColor = engine::Color::white();
};

}  // namespace client
