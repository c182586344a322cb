#pragma once
// A number shown on digit wheels, one block-aligned vertical scroll view per decimal digit, most
// significant first; each wheel's blocks are the digits 0 to 9.
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/widgets/ScrollRectCorrect.h"

namespace client {

class DigitalWheel : public engine::Behaviour {
public:
    DigitalWheel();
    static void RegisterComponent();

    int32_t DigitalLength();
    bool CanDisplay(int32_t value);
    // Nothing when the value cannot be shown.
    void SetValue(int32_t value);
    int32_t Value();

    std::vector<engine::Ref<ScrollRectCorrect>> mDigitalArray;
};

}  // namespace client
