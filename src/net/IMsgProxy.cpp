/*
 * Keeps a proxy's own record of the handlers it has placed with the network manager, keyed by wire
 * name. AddMsgCallBack turns the name into a numeric key and stores that key, so UnRegister can
 * withdraw exactly those handlers without another lookup. Requests pass straight to the manager,
 * and are dropped silently when there is none.
 */
#include "net/IMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "net/NetManager.h"
#include "protocol/TovarinProtoSerializer.h"

namespace client {

IMsgProxy::IMsgProxy() { HOTFIX_CTOR(IMsgProxy, 0); }

IMsgProxy::~IMsgProxy() = default;


bool IMsgProxy::AddMsgCallBack(const std::string& typeName, OnReceiveProtocol cb) {
    HOTFIX_FN(IMsgProxy, AddMsgCallBack, 0, typeName, cb);
    const int32_t key = tvrprotocol::TovarinProtoSerializer::KeyOfWireName(typeName);
    if (key < 0) {
        Log::LogError("=== IMsgProxy:AddMsgCallBack error, no protocol type " + typeName + "!");
        return false;
    }
    if (mDicProtoHandler.count(typeName)) {
        Log::LogError("=== IMsgProxy:AddMsgCallBack error, " + typeName + " is already registered!");
        return false;
    }
    NetManager* net = NetManager::GetInstance();
    // The manager goes first: if it is absent or refuses, nothing is recorded here, so UnRegister
    // never withdraws a handler this proxy did not place.
    if (!net || !net->RegisterMsgCallBack(key, cb)) return false;
    ProtocolHandler handler;
    handler.callBack = std::move(cb);
    handler.type = key;
    mDicProtoHandler.emplace(typeName, std::move(handler));
    return true;
}

void IMsgProxy::SendProtocol(std::shared_ptr<tvrprotocol::Message> protocol) {
    HOTFIX_VOID(IMsgProxy, SendProtocol, 0, protocol);
    if (NetManager* net = NetManager::GetInstance()) net->SendMsg(std::move(protocol));
}

void IMsgProxy::UnRegister() {
    HOTFIX_VOID(IMsgProxy, UnRegister, 0);
    NetManager* net = NetManager::GetInstance();
    for (const auto& [name, handler] : mDicProtoHandler)
        if (net) net->UnRegisterMsgCallBack(handler.type);
    // Cleared even without a manager, so the same names can be added again.
    mDicProtoHandler.clear();
}

std::vector<std::string> IMsgProxy::GetRegisteredTypeNames() {
    HOTFIX_FN(IMsgProxy, GetRegisteredTypeNames, 0);
    std::vector<std::string> names;
    for (const auto& [name, handler] : mDicProtoHandler) names.push_back(name);
    return names;
}

}  // namespace client
