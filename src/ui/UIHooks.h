#pragma once
// Installs the hooks through which the lower layers hand work to the views (docs/layers.md),
// after those of the layers below (ConfigHooks), and makes this layer's components known to
// templates and copies. Called at start-up by Game, and by the tests of this layer.
#include <cstdint>

namespace client {

class UIHooks {
public:
    static void Install();
    // The message of a server result code, shown as its error-code row says.
    static void ShowServerResult(uint32_t ret);
    // The input, toggle and effect components of the views, by their type names.
    static void RegisterComponents();
};

}  // namespace client
