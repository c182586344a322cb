#pragma once
// The colours a dialogue box gives a line: the words (`color`) and the speaker's name.
#include "engine/scene/GameObject.h"

namespace client {

class AttachColor : public engine::Behaviour {
public:
    AttachColor();
    static void RegisterComponent();

    engine::Color color{0, 0, 0, 0};
    engine::Color nameColor{1, 1, 1, 1};
};

}  // namespace client
