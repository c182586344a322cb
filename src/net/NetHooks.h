#pragma once
// Installs the hooks through which the lower layers hand work to the network layer: the login
// model, the platform SDK agent and the analytics; and the client log as the SDK stand-in's log
// sink (docs/layers.md). Installs those of the layers below first (UIHooks). Called at start-up
// through FeatureHooks, and by the tests of this layer.
namespace client {

class NetHooks {
public:
    static void Install();
};

}  // namespace client
