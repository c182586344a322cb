// Byte vectors of the envelope of every message on the game connection, its header and error
// record, and of the handshake, heartbeat and server time records.

#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace session_envelope_vectors {

std::vector<uint8_t> Bytes(const char* hex) { return FromHex(hex); }

const RecordCase VECTORS[] = {
    // The envelope of a heartbeat request: header without indexes, type name, present empty payload.
    Vector<PBNetMsg>("heartbeat_envelope", [](auto& r) {
        r.head = MakeCleared<PBHeader>();
        r.head->uid = "abcde";
        r.proto = "PBHeartBeatREQ";
        r.payload = std::vector<uint8_t>{};
    }, "0A 07 0A 05 61 62 63 64 65 12 0E 50 42 48 65 61 72 74 42 65 61 74 52 45 51 1A 00"),
    Vector<PBNetMsg>("envelope_fresh", ""),
    Vector<PBNetMsg>("envelope_empty_header", [](auto& r) { r.head = MakeCleared<PBHeader>(); }, "0A 00"),
    Vector<PBNetMsg>("envelope_empty_error", [](auto& r) { r.errmsg = MakeCleared<PBErrMsg>(); }, "22 00"),
    Vector<PBNetMsg>("envelope_empty_proto_left_out", [](auto& r) { r.proto = ""; }, ""),
    Vector<PBNetMsg>("envelope_null_proto_left_out", [](auto& r) { r.proto.reset(); }, "").ReadsAs([](auto&) {}),
    Vector<PBNetMsg>("envelope_without_payload", [](auto& r) { r.proto = "PBHeartBeatREQ"; },
                     "12 0E 50 42 48 65 61 72 74 42 65 61 74 52 45 51"),
    Vector<PBNetMsg>("envelope_payload_twice_concatenated", [](auto& r) { r.payload = Bytes("08 01 10 02 18"); },
                     "1A 05 08 01 10 02 18")
        .AlsoReads("1A 02 08 01 1A 03 10 02 18")
        .AlsoReads("1A 00 1A 05 08 01 10 02 18 1A 00"),
    Vector<PBNetMsg>("envelope_lined_up_request", [](auto& r) {
        r.head = MakeCleared<PBHeader>();
        r.head->uid = "u";
        r.head->client_msg_index = 1;
        r.head->server_msg_index = 300;
        r.proto = "PBHeartBeatREQ";
        r.payload = Bytes("08 01");
    }, "0A 08 0A 01 75 10 01 18 AC 02 12 0E 50 42 48 65 61 72 74 42 65 61 74 52 45 51 1A 02 08 01"),
    Vector<PBNetMsg>("envelope_with_error", [](auto& r) {
        r.errmsg = MakeCleared<PBErrMsg>();
        r.errmsg->code = -1;
        r.errmsg->desc = "x";
    }, "22 0E 08 FF FF FF FF FF FF FF FF FF 01 12 01 78"),
    Vector<PBNetMsg>("envelope_header_twice_merges", [](auto& r) {
        r.head = MakeCleared<PBHeader>();
        r.head->uid = "a";
        r.head->client_msg_index = 2;
    }, "0A 05 0A 01 61 10 02").AlsoReads("0A 03 0A 01 61 0A 02 10 02"),
    // Header and error record.
    Vector<PBHeader>("header_empty_writes_nothing", ""),
    Vector<PBHeader>("header_null_uid_left_out", [](auto& r) { r.uid.reset(); }, "").ReadsAs([](auto&) {}),
    Vector<PBHeader>("header_indexes", [](auto& r) {
        r.client_msg_index = 7;
        r.server_msg_index = 9;
    }, "10 07 18 09"),
    Vector<PBErrMsg>("error_empty_writes_nothing", ""),
    Vector<PBErrMsg>("error_code", [](auto& r) { r.code = 268; }, "08 8C 02"),
    // Handshake, heartbeat and server time.
    Vector<PBHandshakeREQ>("handshake_req_content", [](auto& r) { r.content = "u,1,s,0"; },
                           "0A 07 75 2C 31 2C 73 2C 30"),
    Vector<PBHandshakeREQ>("handshake_req_empty", ""),
    Vector<PBHandshakeACK>("handshake_ack_ret_zero", "08 00"),
    Vector<PBHandshakeACK>("handshake_ack_refused", [](auto& r) { r.ret = 3; }, "08 03"),
    Vector<PBHandshakeACK>("handshake_ack_negative", [](auto& r) { r.ret = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBHeartBeatREQ>("heartbeat_req_no_fields", ""),
    Vector<PBHeartBeatREQ>("heartbeat_req_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBHeartBeatACK>("heartbeat_ack_zero", "08 00"),
    Vector<PBHeartBeatACK>("heartbeat_ack_time", [](auto& r) { r.now_time = 1700000000; }, "08 80 E2 CF AA 06"),
    Vector<PBServerTimeACK>("server_time_ack_zero", "08 00"),
    Vector<PBServerTimeACK>("server_time_ack_largest", [](auto& r) { r.server_timestamp = 0xFFFFFFFFu; },
                            "08 FF FF FF FF 0F"),
    Vector<PBServerTimeREQ>("server_time_req_no_fields", ""),
};

RECORD_CASES(SessionEnvelope, SessionEnvelopeVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBNetMsg>("payload_appends_to_the_one_held", [](auto& r) { r.payload = Bytes("01"); }, "1A 01 02",
                   [](auto& r) { r.payload = Bytes("01 02"); }),
    Into<PBNetMsg>("empty_payload_leaves_the_one_held", [](auto& r) { r.payload = Bytes("01"); }, "1A 00",
                   [](auto& r) { r.payload = Bytes("01"); }),
    Into<PBNetMsg>("empty_payload_into_an_empty_one", [](auto& r) { r.payload = Bytes(""); }, "1A 00",
                   [](auto& r) { r.payload = Bytes(""); }),
    Into<PBNetMsg>("header_into_the_one_held", [](auto& r) {
        r.head = MakeCleared<PBHeader>();
        r.head->uid = "u1";
        r.head->client_msg_index = 3;
    }, "12 03 6E 65 77 0A 02 18 09", [](auto& r) {
        r.head = MakeCleared<PBHeader>();
        r.head->uid = "u1";
        r.head->client_msg_index = 3;
        r.head->server_msg_index = 9;
        r.proto = "new";
    }),
};

RECORD_CASES(SessionEnvelope, SessionEnvelopeMerges, MERGES);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBNetMsg>("payload_as_varint", "18 01", WireErrorCode::WrongWireType),
    ReadFails<PBNetMsg>("payload_past_the_end", "1A 03 01", WireErrorCode::LengthPastEnd),
    ReadFails<PBNetMsg>("header_past_the_envelope", "0A 02 0A 05 61 62 63 64 65", WireErrorCode::LengthPastEnd),
    ReadFails<PBHeartBeatACK>("time_beyond_32_bits", "08 80 80 80 80 10", WireErrorCode::Overflow),
};

RECORD_CASES(SessionEnvelope, SessionEnvelopeReadFailures, READ_FAILURES);

}  // namespace session_envelope_vectors
