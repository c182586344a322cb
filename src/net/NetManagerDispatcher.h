#pragma once
// NetManager's dispatch: the handler table by type name, the envelopes received in a frame and
// the records whose handlers asked to have them again later.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DelayedMessage.h"
#include "core/ProtocolHandler.h"
#include "net/NetManager.h"
#include "protocol/TovarinProtoSerializer.h"

namespace client {

class NetManager::Dispatcher {
public:
    explicit Dispatcher(NetManager& net);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // The handler table, the received and the delayed records emptied.
    void Clear();

    // The bodies of NetManager's steps of the same names.
    bool RegisterMsgCallBack(int32_t typeKey, OnReceiveProtocol cb);
    void UnRegisterMsgCallBack(int32_t typeKey);
    bool HasMsgCallBack(const std::string& typeName);
    int32_t GetMsgCallBackCount();
    void DispatchMsg();
    void HandleMessage(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg);
    void DataDistribution(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg, ProtocolHandler handler, std::any param);

private:
    NetManager& mNet;
    tvrprotocol::TovarinProtoSerializer mSerializer;
    std::map<std::string, ProtocolHandler> mDicProtocolHandler;
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> mListReceiveMsg;
    std::vector<std::shared_ptr<DelayedMessage>> mListDelayedMessage;
};

}  // namespace client
