#pragma once
// What a developer client adds at start-up: the console's components, known to the templates.
#include "core/Hotfix.h"

namespace client {

class DebugRegistration {
public:
    static void RegisterComponents();
};

}  // namespace client
