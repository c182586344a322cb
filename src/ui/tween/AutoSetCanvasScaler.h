#pragma once
// Sets its canvas's reference resolution and width-or-height match from the client orientation,
// again whenever the screen manager turns the screen.
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace client {

class AutoSetCanvasScaler : public engine::Behaviour {
public:
    AutoSetCanvasScaler();
    static void RegisterComponent();

    void RefreshCanvasScaler();
    void ChangeCanvasScaler();

    // Set in the editor; a scaler set there is not registered for later turns.
    engine::Ref<engine::CanvasScaler> m_CanvasScaler;

protected:
    void Awake() override;
};

}  // namespace client
