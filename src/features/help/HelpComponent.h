#pragma once
// The help button of a view: a click opens the help popup with the button's HELP row.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class HelpComponent : public engine::Behaviour {
public:
    HelpComponent();
    // Makes the type known to templates ("HelpComponent", field m_HelpId).
    static void RegisterComponent();

    void OnClickButton(engine::GameObject* obj);

    uint32_t m_HelpId = 0;  // 0: the button does nothing

protected:
    void Awake() override;
};

}  // namespace client
