#pragma once
// Installs what the red-dot model and the badges need of the feature models: the answers of the
// kinds whose models stand above the red-dot model's floor, and the badges' listeners.

namespace client {

class RedDotHooks {
public:
    static void Install();
};

}  // namespace client
