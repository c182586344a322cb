#pragma once
// Base of every message proxy: a feature's requests go out through it, and it keeps the
// handlers it registered with the network manager so that it can take them out again.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ProtocolHandler.h"

namespace tvrprotocol {
class Message;
}

namespace client {

class IMsgProxy {
public:
    IMsgProxy();
    virtual ~IMsgProxy();
    IMsgProxy(const IMsgProxy&) = delete;
    IMsgProxy& operator=(const IMsgProxy&) = delete;

    // Adds the proxy's handlers, one AddMsgCallBack per record type it receives.
    virtual void Register() = 0;
    // Registers the handler of the record type of that wire name here and with the network
    // manager. False, with an error logged, for a name of no protocol type or one that already
    // has a handler.
    bool AddMsgCallBack(const std::string& typeName, OnReceiveProtocol cb);
    // A numbered request.
    void SendProtocol(std::shared_ptr<tvrprotocol::Message> protocol);
    // Takes this proxy's handlers out of the network manager.
    void UnRegister();
    std::vector<std::string> GetRegisteredTypeNames();

protected:
    std::map<std::string, ProtocolHandler> mDicProtoHandler;
};

}  // namespace client
