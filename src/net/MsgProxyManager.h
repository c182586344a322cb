#pragma once
// The registry of message proxies: one proxy per proxy type, registered with the network
// manager at login and taken out again when the login state is left.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/TypeName.h"
#include "net/IMsgProxy.h"

namespace client {

class MsgProxyManager {
public:
    // The proxy of type T, made on first use. The lookup and the registry are compiled once in
    // the .cpp; per proxy type there is only its key and a plain maker.
    template <class T>
    static std::shared_ptr<T> GetRequired() {
        HOTFIX_STATIC_FN(MsgProxyManager, GetRequired, 0);
        (void)Factory<T>::registered;
        return std::static_pointer_cast<T>(Obtain(hotfix::TypeOf<T>().name, &Factory<T>::New));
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
    using Make = std::shared_ptr<IMsgProxy> (*)();
    static std::unordered_map<std::string, std::shared_ptr<IMsgProxy>>& s_Dict();
    static bool RegisterFactory(const std::string& typeName, Make make);
    // The proxy under typeName, made by `make` when there is none.
    static std::shared_ptr<IMsgProxy> Obtain(const std::string& typeName, IMsgProxy* (*make)());
    template <class T>
    struct Factory {
        // Owned as IMsgProxy: a type that shares itself would find no owner of its own type.
        static_assert(!std::is_base_of_v<std::enable_shared_from_this<T>, T>);
        static IMsgProxy* New() { return new T(); }
        // For GetRequired_Lua: through GetRequired, so that a patch of it applies there too.
        static std::shared_ptr<IMsgProxy> Lua() { return GetRequired<T>(); }
        static inline const bool registered = RegisterFactory(hotfix::TypeOf<T>().name, &Lua);
    };
};

}  // namespace client
