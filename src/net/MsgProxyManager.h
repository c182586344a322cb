#pragma once
// The registry of message proxies: one proxy per proxy type, registered with the network
// manager at login and taken out again when the login state is left.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/TypeName.h"
#include "net/IMsgProxy.h"

namespace client {

class MsgProxyManager {
public:
    // The proxy of type T, made on first use.
    template <class T>
    static std::shared_ptr<T> GetRequired() {
        HOTFIX_STATIC_FN(MsgProxyManager, GetRequired, 0);
        (void)Factory<T>::registered;
        const std::string key = FullTypeName<T>();
        auto& dict = s_Dict();
        auto it = dict.find(key);
        if (it != dict.end()) return std::static_pointer_cast<T>(it->second);
        auto proxy = std::make_shared<T>();
        dict.emplace(key, proxy);
        return proxy;
    }
    // The proxy of a type named at run time ("client.ShopMsgProxy"), for scripts; none for a
    // name of no proxy type the program knows.
    static std::shared_ptr<IMsgProxy> GetRequired_Lua(const std::string& typeName);
    // Every feature's proxy registers its handlers, in the login's order (through
    // sRegisterProxiesHook: the features know their proxies). Registering again without
    // UnRegister starts from an empty registry.
    static void Register();
    // Every proxy takes its handlers out again; the next login makes fresh proxies.
    static void UnRegister();
    static int32_t GetProxyCount();

    // Registers every feature's proxy (features).
    using RegisterProxiesHook = Hook<void()>;
    static inline RegisterProxiesHook sRegisterProxiesHook{"MsgProxyManager:Register"};

private:
    using Make = std::function<std::shared_ptr<IMsgProxy>()>;
    static std::unordered_map<std::string, std::shared_ptr<IMsgProxy>>& s_Dict();
    static bool RegisterFactory(const std::string& typeName, Make make);
    template <class T>
    struct Factory {
        static inline const bool registered = RegisterFactory(FullTypeName<T>(), [] {
            return std::static_pointer_cast<IMsgProxy>(GetRequired<T>());
        });
    };
};

}  // namespace client
