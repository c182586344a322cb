#pragma once
// A share button on any screen: a tap takes a picture of the screen without the button (and its
// hint) and opens the share view with it and the button's share content id (0: no reward).
// Nothing happens for a new player or while the share view is open.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace client {

class ShareButton : public engine::Behaviour {
public:
    ShareButton();
    // Makes the component known to view templates ("ShareID", "HintShareGobj").
    static void RegisterComponent();

    void OnShareButtonClick(engine::GameObject* go);
    // Shows or hides the button's own image and the hint.
    void Show(bool show);

    engine::Ref<engine::GameObject> HintShareGobj;
    uint32_t ShareID = 0;

    // The capture's step once the frame is drawn.
    void CaptureScreen();

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> mRoot;
};

}  // namespace client
