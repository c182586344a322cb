#pragma once
// The registry of message proxies, registered with the network manager at login. Stand-in
// (docs/stand-ins.md): no proxy exists yet.
namespace client {

class MsgProxyManager {
public:
    // Every proxy, in the registration order, registers its handlers.
    static void Register();
    // Every proxy takes its handlers out again; the next login makes fresh proxies.
    static void UnRegister();
};

}  // namespace client
