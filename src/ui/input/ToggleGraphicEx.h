#pragma once
// A light on/off switcher: shows m_On while its toggle is on and m_Off while it is off, looking
// at the toggle every frame, so that a change made without notification shows on the next frame.
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace client {

class ToggleGraphicEx : public engine::Behaviour {
public:
    ToggleGraphicEx();
    // Makes the type known to templates ("ToggleGraphicEx", fields m_On and m_Off).
    static void RegisterComponent();

    // Shows the objects of the toggle's state and records it.
    void ChangeState();
    // The toggle exists and differs from the state last shown.
    bool IsStateChanged();
    // Skips an absent object.
    void SetGameObjectActive(engine::GameObject* go, bool show);

    engine::Ref<engine::GameObject> m_On;
    engine::Ref<engine::GameObject> m_Off;
    engine::Ref<engine::Toggle> mToggle;
    bool mToggleState = false;

protected:
    // Takes the toggle on the object ("Can not find toggle component" without one).
    void Start() override;
    void Update() override;
};

}  // namespace client
