#pragma once
// Installs the hooks through which the lower layers hand work to the feature models and proxies,
// and those through which a lower feature folder hands work to a higher one (docs/layers.md),
// after those of the layers below (NetHooks). Called by Game at start-up, and by the tests of
// this layer.
namespace client {

class FeatureHooks {
public:
    static void Install();
    // Only the hand-offs between the floors of this layer: a lower feature folder handing work to
    // a higher one (docs/layers.md). Part of Install; tests of a lower layer's fixture call it alone.
    static void InstallFloorHooks();
    // Every feature's proxy registers its handlers, in the login's order.
    static void RegisterProxies();
};

}  // namespace client
