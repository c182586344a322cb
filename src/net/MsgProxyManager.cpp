#include "net/MsgProxyManager.h"

namespace client {

namespace {
std::unordered_map<std::string, std::shared_ptr<IMsgProxy> (*)()>& Factories() {
    static std::unordered_map<std::string, std::shared_ptr<IMsgProxy> (*)()> factories;
    return factories;
}
}  // namespace

std::unordered_map<std::string, std::shared_ptr<IMsgProxy>>& MsgProxyManager::s_Dict() {
    HOTFIX_STATIC_FN(MsgProxyManager, s_Dict, 0);
    static std::unordered_map<std::string, std::shared_ptr<IMsgProxy>> dict(100);
    return dict;
}

bool MsgProxyManager::RegisterFactory(const std::string& typeName, Make make) {
    HOTFIX_STATIC_FN(MsgProxyManager, RegisterFactory, 0, typeName, make);
    Factories()[typeName] = make;
    return true;
}

std::shared_ptr<IMsgProxy> MsgProxyManager::Obtain(const std::string& typeName, IMsgProxy* (*make)()) {
    HOTFIX_STATIC_FN(MsgProxyManager, Obtain, 0, typeName, make);
    auto& dict = s_Dict();
    auto it = dict.find(typeName);
    if (it != dict.end()) return it->second;
    // Owned through IMsgProxy's virtual destructor: one control block type for all proxies.
    std::shared_ptr<IMsgProxy> proxy(make());
    dict.emplace(typeName, proxy);
    return proxy;
}

std::shared_ptr<IMsgProxy> MsgProxyManager::GetRequired_Lua(const std::string& typeName) {
    HOTFIX_STATIC_FN(MsgProxyManager, GetRequired_Lua, 0, typeName);
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

void MsgProxyManager::Register() {
    HOTFIX_STATIC_VOID(MsgProxyManager, Register, 0);
    // Registering again without UnRegister (the login state entered again while on the stack)
    // starts from an empty registry instead of failing at the first record type.
    if (!s_Dict().empty()) UnRegister();
    sRegisterProxiesHook();
}

void MsgProxyManager::UnRegister() {
    HOTFIX_STATIC_VOID(MsgProxyManager, UnRegister, 0);
    for (auto& [name, proxy] : s_Dict())
        if (proxy) proxy->UnRegister();
    s_Dict().clear();
}

int32_t MsgProxyManager::GetProxyCount() {
    HOTFIX_STATIC_FN(MsgProxyManager, GetProxyCount, 0);
    return static_cast<int32_t>(s_Dict().size());
}

}  // namespace client
