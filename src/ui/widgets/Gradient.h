#pragma once
// The vertical two-colour gradient of a text: its top and bottom colours. Only the colours are
// kept so far; the toggles set them by state.
#include "engine/Color32.h"
#include "engine/GameObject.h"

namespace client {

class Gradient : public engine::Behaviour {
public:
    Gradient();
    // Makes the type known to templates ("Gradient", fields topColor and bottomColor).
    static void RegisterComponent();

    void SetColors(engine::Color32 top, engine::Color32 bottom);

    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{255, 255, 255, 255};
};

}  // namespace client
