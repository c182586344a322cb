#pragma once
// Envelopes as the game server writes them, for tests that play the server.
#include <cstdint>
#include <memory>
#include <string>

#include "protocol/Codec.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"

namespace nettest {

// An envelope around bytes already encoded (or deliberately not a record).
inline testsupport::Bytes RawEnvelope(const std::string& proto, const testsupport::Bytes& payload,
                                      uint32_t serverIndex = 0) {
    tvrprotocol::PBNetMsg env;
    env.head = std::make_shared<tvrprotocol::PBHeader>();
    env.head->server_msg_index = serverIndex;
    env.proto = proto;
    env.payload = payload;
    return tvrprotocol::Encode(env).bytes;
}

// An envelope around a record: its index, the client index it acknowledges and an error code.
inline testsupport::Bytes EnvelopeBytes(const tvrprotocol::Message& record, uint32_t serverIndex = 0,
                                        uint32_t ack = 0, int32_t errorCode = 0) {
    tvrprotocol::TovarinProtoSerializer serializer;
    tvrprotocol::PBNetMsg env;
    env.head = std::make_shared<tvrprotocol::PBHeader>();
    env.head->server_msg_index = serverIndex;
    env.head->client_msg_index = ack;
    env.proto = std::string(record.WireName());
    env.payload = serializer.Encode(record).bytes;
    if (errorCode != 0) {
        env.errmsg = std::make_shared<tvrprotocol::PBErrMsg>();
        env.errmsg->code = errorCode;
    }
    return tvrprotocol::Encode(env).bytes;
}

}  // namespace nettest
