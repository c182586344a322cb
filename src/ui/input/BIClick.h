#pragma once
// The click-analytics marker of a control, placed in view templates: the control's analytics id
// (0: none). The click component sends the id with every accepted click.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class BIClick : public engine::Behaviour {
public:
    BIClick();
    // Makes the type known to templates ("BIClick", field mClickID); again does no harm.
    static void RegisterComponent();

    uint32_t mClickID = 0;
};

}  // namespace client
