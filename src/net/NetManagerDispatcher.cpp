/*
 * Delivers incoming protocol messages to their registered handlers and calls a handler again later
 * when it asks for that. DispatchMsg first ages the delayed records, then takes what the session
 * socket has received and passes each envelope to HandleMessage. That checks the message indices
 * and the error code, finds the handler by type name and hands over to DataDistribution, which
 * decodes the payload and calls it. A handler returns the seconds until it wants the same message
 * again, or zero when it is done; a positive answer becomes a record in the delayed list.
 */
#include "net/NetManagerDispatcher.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "net/NetManagerSender.h"
#include "net/NetManagerSession.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

NetManager::Dispatcher::Dispatcher(NetManager& net) : mNet(net) {}

void NetManager::Dispatcher::Clear() {
    mDicProtocolHandler.clear();
    mListReceiveMsg.clear();
    mListDelayedMessage.clear();
}

// Handlers are stored under the type's wire name, because that is what an envelope carries. A
// second handler for the same type is refused and the first stays, so unregister before replacing
// one.
bool NetManager::Dispatcher::RegisterMsgCallBack(int32_t typeKey, OnReceiveProtocol cb) {
    std::string name(tvrprotocol::TovarinProtoSerializer::WireName(typeKey));
    if (name.empty()) {
        Log::LogError("=== NetManager:RegisterMsgCallBack error, unknown type key: " + std::to_string(typeKey));
        return false;
    }
    if (mDicProtocolHandler.count(name)) {
        Log::LogError("=== NetManager:RegisterMsgCallBack error, a handler of " + name + " is already registered!");
        return false;
    }
    ProtocolHandler handler;
    handler.callBack = std::move(cb);
    handler.type = typeKey;
    mDicProtocolHandler.emplace(name, std::move(handler));
    return true;
}

// An unknown key gives an empty name, which is never registered, so the erase then does nothing.
void NetManager::Dispatcher::UnRegisterMsgCallBack(int32_t typeKey) {
    mDicProtocolHandler.erase(std::string(tvrprotocol::TovarinProtoSerializer::WireName(typeKey)));
}

bool NetManager::Dispatcher::HasMsgCallBack(const std::string& typeName) { return mDicProtocolHandler.count(typeName) > 0; }

int32_t NetManager::Dispatcher::GetMsgCallBackCount() { return static_cast<int32_t>(mDicProtocolHandler.size()); }

// Without a session socket nothing happens at all: delayed records neither age nor run until there
// is one again.
void NetManager::Dispatcher::DispatchMsg() {
    if (!mNet.mSession->Socket()) return;
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < mListDelayedMessage.size();) {
        // This copy keeps the record alive while its handler runs, even if the handler empties the
        // list through Clear.
        std::shared_ptr<DelayedMessage> delayed = mListDelayedMessage[i];
        if (!delayed) {
            mListDelayedMessage.erase(mListDelayedMessage.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        delayed->leftSeconds -= dt;
        delayed->totalSeconds += dt;
        // A record runs when its time is up, or one last time when it has waited too long. The
        // small tolerance absorbs float rounding, so 0.5 seconds counted down in steps of 0.1 does
        // not need an extra frame. The flag true tells the handler that this is a repeat.
        if (delayed->leftSeconds < 0.00001f || delayed->ExceedsMaxDelaySeconds()) {
            try {
                if (delayed->callBack) delayed->leftSeconds = delayed->callBack(delayed->obj, true, delayed->param);
            } catch (const std::exception& e) {
                // A handler that throws leaves leftSeconds as it was. If its time was up, the test
                // below therefore removes the record instead of running it again every frame.
                Log::LogException(e);
            }
        }
        if (delayed->leftSeconds <= 0.00001f || delayed->ExceedsMaxDelaySeconds()) {
            if (delayed->ExceedsMaxDelaySeconds())
                Log::LogError("Protocol " + delayed->proto + " has delayed too long time: " +
                              std::to_string(delayed->totalSeconds) + " seconds");
            // The list may have changed inside the handler: remove this entry by identity.
            for (size_t j = 0; j < mListDelayedMessage.size(); ++j)
                if (mListDelayedMessage[j] == delayed) {
                    mListDelayedMessage.erase(mListDelayedMessage.begin() + static_cast<std::ptrdiff_t>(j));
                    // When the entry has moved below i, the entries after it move down one more
                    // place. With i = 3 and the entry found at 2, the next unvisited one is now at
                    // 2, so i must follow. If the entry was at i itself, i already points to the
                    // next one.
                    if (j < i) --i;
                    break;
                }
            continue;
        }
        ++i;
    }
    mListReceiveMsg.clear();
    // The socket is fetched again because a delayed handler may have closed the session. Receiving
    // after the loop also means that a message delayed now does not lose this frame's time.
    if (ClientSocket* socket = mNet.mSession->Socket()) mListReceiveMsg = socket->TakeReceived();
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> received;
    // Iterating over a local list keeps the loop valid when a handler calls Clear. The rest of the
    // batch is still passed on.
    received.swap(mListReceiveMsg);
    for (const auto& msg : received) mNet.HandleMessage(msg);
    mListReceiveMsg.clear();
}

// Exceptions are caught per message, so one failing handler does not keep the rest of the batch
// from being handled.
void NetManager::Dispatcher::HandleMessage(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg) {
    if (!netMsg) {
        Log::LogError("HandleMessage: netMsg is null");
        return;
    }
    try {
        const std::string proto = netMsg->proto.value_or("");
        if (sShowMessage.load() && netMsg->head)
            Log::LogWarning("-><color=#00EEEE> [Recv]: " + proto + ", client_idx: " +
                            std::to_string(netMsg->head->client_msg_index) + ", server_idx: " +
                            std::to_string(netMsg->head->server_msg_index) + " </color>");
        // This comes before the error check, so envelopes that carry an error are counted as well.
        // A false result ends the handling here.
        if (netMsg->head && !mNet.mSender->Acknowledge(netMsg->head->server_msg_index, netMsg->head->client_msg_index))
            return;
        if (netMsg->errmsg && netMsg->errmsg->code != 0) {
            Global::CheckServerMsgRet(static_cast<uint32_t>(netMsg->errmsg->code));
            return;
        }
        auto it = mDicProtocolHandler.find(proto);
        if (it == mDicProtocolHandler.end()) {
            Log::LogWarning("[Networking] No protocol handler: " + proto);
            return;
        }
        // The handler is passed by value, so a callback may unregister itself while it is running.
        mNet.DataDistribution(netMsg, it->second, std::any());
    } catch (const std::exception& e) {
        Log::LogException(e);
    }
}

void NetManager::Dispatcher::DataDistribution(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg, ProtocolHandler handler,
                                              std::any param) {
    if (!netMsg || !handler.callBack) {
        Log::LogError("NetMsg or ProtocolHandler is NULL!!");
        return;
    }
    // Static, so that the reference below has a lasting object to refer to; a missing payload is
    // decoded as zero bytes.
    static const std::vector<uint8_t> kEmpty;
    const std::vector<uint8_t>& payload = netMsg->payload ? *netMsg->payload : kEmpty;
    tvrprotocol::DecodeResult<tvrprotocol::Message> decoded = mSerializer.Decode(handler.type, payload);
    const std::string proto = netMsg->proto.value_or("");
    if (!decoded.Ok() || !decoded.value) {
        MsgBoxView::Show("Failed to deserialize protocol: " + proto + " length:" + std::to_string(payload.size()), nullptr,
                         true, "", "");
        return;
    }
    // The flag false marks the first delivery. If the handler throws here, HandleMessage logs it
    // and no delayed record is made.
    float again = handler.callBack(decoded.value, false, param);
    if (again > 0.00001f) {
        auto delayed = std::make_shared<DelayedMessage>();
        delayed->proto = proto;
        delayed->obj = decoded.value;
        delayed->param = param;
        delayed->callBack = handler.callBack;
        delayed->leftSeconds = again;
        mListDelayedMessage.push_back(std::move(delayed));
    }
}

}  // namespace client
