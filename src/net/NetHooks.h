#pragma once
// Installs the hooks through which the lower layers hand work to the network layer: the login
// model, the platform SDK agent and the analytics (docs/layers.md), after those of the layers
// below (UIHooks). Called at start-up through FeatureHooks, and by the tests of this layer.
namespace client {

class NetHooks {
public:
    static void Install();
};

}  // namespace client
