#pragma once
// Installs the hooks through which the lower layers hand work to the feature models and proxies
// (docs/layers.md), after those of the layers below (NetHooks). Called by Game at start-up, and
// by the tests of this layer.
namespace client {

class FeatureHooks {
public:
    static void Install();
    // Every feature's proxy registers its handlers, in the login's order.
    static void RegisterProxies();
};

}  // namespace client
