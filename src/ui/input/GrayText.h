#pragma once
// The colour a label had before the widget item base first turned it gray.
#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace client {

class GrayText : public engine::Behaviour {
public:
    GrayText();
    static void RegisterComponent();

    void SetNormalColor(engine::Color color);

    engine::Color colorNormal;
    bool isSetted = false;
};

}  // namespace client
