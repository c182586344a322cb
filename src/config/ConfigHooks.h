#pragma once
// Installs the hooks through which the lower layers read the tables and texts (docs/layers.md).
// Called at start-up through the installers of the layers above, and by the tests of this layer.
namespace client {

class ConfigHooks {
public:
    static void Install();
};

}  // namespace client
