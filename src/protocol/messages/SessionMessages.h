/*
 * Declares PBNetMsg, the outer wrapper, and the small messages that keep a session running. The
 * wrapper holds its content as bytes beside a proto string, so reading a message takes two steps:
 * first the wrapper, then the payload. Each struct lists its numbered members in Fields and
 * reports its name through WireName(). Types with an empty Fields list carry no data, so their
 * arrival is the whole message.
 */
#pragma once
// The envelope of every message on the game connection, the session (handshake,
// heartbeat, server clock, logout) and the server's system messages.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"

namespace tvrprotocol {

// Needed because PBNetMsg points to PBHeader and PBErrMsg before they are defined; shared_ptr
// accepts the incomplete types.
struct PBNetMsg;
struct PBHeader;
struct PBErrMsg;
struct PBHandshakeREQ;
struct PBHandshakeACK;
struct PBHeartBeatREQ;
struct PBHeartBeatACK;
struct PBServerTimeREQ;
struct PBServerTimeACK;
struct PBInitEndNOTIFY;
struct PBSessionPostREQ;
struct PBSessionPostACK;
struct logout;
struct PBServiceCloseNOTIFY;
struct PBServiceCloseTimeNOTIFY;
struct PBGMOrderREQ;
struct PBGMOrderACK;
struct PBDevNOTIFY;
struct PBScreenOrientationREQ;
struct PBScreenOrientationACK;
struct PBServerEventNOTIFY;
struct PBLimitedInfoREQ;
struct PBLimitedInfoACK;
struct PBLuaJsonREQ;
struct PBLuaJsonACK;

// Envelope

struct PBNetMsg : Message {
    static constexpr std::string_view kWireName = "PBNetMsg";

    // Null until set, as is errmsg. No member of the wrapper is Required, so a reader has to cope
    // with any of the four being absent.
    std::shared_ptr<PBHeader> head;
    NullableString proto = "";
    // Raw bytes and not a Message pointer, so this struct does not know the inner type, and a
    // fault in the payload's content is separate from one in the wrapper.
    NullableBytes payload;
    std::shared_ptr<PBErrMsg> errmsg;

    using Fields = FieldList<
        Field<1, &PBNetMsg::head>,
        Field<2, &PBNetMsg::proto>,
        Field<3, &PBNetMsg::payload>,
        Field<4, &PBNetMsg::errmsg>>;

    std::string_view WireName() const override;
};

struct PBHeader : Message {
    static constexpr std::string_view kWireName = "PBHeader";

    NullableString uid = "";
    // Client and server indexes are two separate counters under separate numbers; don't compare
    // one with the other or advance both from a single variable.
    uint32_t client_msg_index = 0;
    uint32_t server_msg_index = 0;

    using Fields = FieldList<
        Field<1, &PBHeader::uid>,
        Field<2, &PBHeader::client_msg_index>,
        Field<3, &PBHeader::server_msg_index>>;

    std::string_view WireName() const override;
};

struct PBErrMsg : Message {
    static constexpr std::string_view kWireName = "PBErrMsg";

    // Signed and starting at 0, the same value an unset code has. The errmsg pointer being null is
    // a separate state from a PBErrMsg with code 0.
    int32_t code = 0;
    NullableString desc = "";

    using Fields = FieldList<
        Field<1, &PBErrMsg::code>,
        Field<2, &PBErrMsg::desc>>;

    std::string_view WireName() const override;
};

// Session

struct PBHandshakeREQ : Message {
    static constexpr std::string_view kWireName = "PBHandshakeREQ";

    // Optional text that starts empty, while the answer's ret is Required.
    NullableString content = "";

    using Fields = FieldList<
        Field<1, &PBHandshakeREQ::content>>;

    std::string_view WireName() const override;
};

struct PBHandshakeACK : Message {
    static constexpr std::string_view kWireName = "PBHandshakeACK";

    int32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PBHandshakeACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct PBHeartBeatREQ : Message {
    static constexpr std::string_view kWireName = "PBHeartBeatREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBHeartBeatACK : Message {
    static constexpr std::string_view kWireName = "PBHeartBeatACK";

    // The answer to an empty request carries a clock value, so a heartbeat can also deliver the
    // time. It is an unsigned 32-bit number, so subtracting a later value from an earlier one
    // wraps: 5 - 6 gives 4294967295.
    uint32_t now_time = 0;

    using Fields = FieldList<
        Field<1, &PBHeartBeatACK::now_time, Required>>;

    std::string_view WireName() const override;
};

struct PBServerTimeREQ : Message {
    static constexpr std::string_view kWireName = "PBServerTimeREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBServerTimeACK : Message {
    static constexpr std::string_view kWireName = "PBServerTimeACK";

    // Holds the same kind of value as PBHeartBeatACK::now_time under another member name, so code
    // that handles both must read each by its own name.
    uint32_t server_timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBServerTimeACK::server_timestamp, Required>>;

    std::string_view WireName() const override;
};

struct PBInitEndNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBInitEndNOTIFY";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBSessionPostREQ : Message {
    static constexpr std::string_view kWireName = "PBSessionPostREQ";

    // Required and left without an initializer, unlike the optional strings here that start as "".
    // The same goes for order, text and json below: assign them before sending.
    NullableString channelSession;

    using Fields = FieldList<
        Field<1, &PBSessionPostREQ::channelSession, Required>>;

    std::string_view WireName() const override;
};

struct PBSessionPostACK : Message {
    static constexpr std::string_view kWireName = "PBSessionPostACK";

    NullableString channelSession;

    using Fields = FieldList<
        Field<1, &PBSessionPostACK::channelSession, Required>>;

    std::string_view WireName() const override;
};

struct logout : Message {
    // Lower case and without prefix, in the type and the string alike. Code that builds or
    // compares wire names must keep this spelling.
    static constexpr std::string_view kWireName = "logout";

    // Starts false, so a default-built object reports failure rather than success.
    bool result = false;

    using Fields = FieldList<
        Field<1, &logout::result, Required>>;

    std::string_view WireName() const override;
};

// Service

struct PBServiceCloseNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBServiceCloseNOTIFY";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PBServiceCloseNOTIFY::ret, Required>>;

    std::string_view WireName() const override;
};

struct PBServiceCloseTimeNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBServiceCloseTimeNOTIFY";

    // Takes the same place as ret in PBServiceCloseNOTIFY; this type adds sec as number 2, and
    // both are Required.
    uint32_t ret = 0;
    uint32_t sec = 0;

    using Fields = FieldList<
        Field<1, &PBServiceCloseTimeNOTIFY::ret, Required>,
        Field<2, &PBServiceCloseTimeNOTIFY::sec, Required>>;

    std::string_view WireName() const override;
};

// Developer console

struct PBGMOrderREQ : Message {
    static constexpr std::string_view kWireName = "PBGMOrderREQ";

    // Free text in both directions: the order goes out as one string and comes back as the text of
    // PBGMOrderACK, so any structure inside it is up to the two ends.
    NullableString order;

    using Fields = FieldList<
        Field<1, &PBGMOrderREQ::order, Required>>;

    std::string_view WireName() const override;
};

struct PBGMOrderACK : Message {
    static constexpr std::string_view kWireName = "PBGMOrderACK";

    NullableString text;

    using Fields = FieldList<
        Field<1, &PBGMOrderACK::text, Required>>;

    std::string_view WireName() const override;
};

struct PBDevNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBDevNOTIFY";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Other system messages

struct PBScreenOrientationREQ : Message {
    static constexpr std::string_view kWireName = "PBScreenOrientationREQ";

    // The initial 1 and Default<1> in Fields have to stay equal.
    // PBRoleInfoNOTIFY::screenOrientation starts at 0 instead, so an unset orientation differs
    // between the two messages.
    int32_t orientation = 1;

    using Fields = FieldList<
        Field<1, &PBScreenOrientationREQ::orientation, Default<1>>>;

    std::string_view WireName() const override;
};

struct PBScreenOrientationACK : Message {
    static constexpr std::string_view kWireName = "PBScreenOrientationACK";

    int32_t orientation = 1;

    using Fields = FieldList<
        Field<1, &PBScreenOrientationACK::orientation, Default<1>>>;

    std::string_view WireName() const override;
};

struct PBServerEventNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBServerEventNOTIFY";

    // Optional like num, so an event with nothing set reads as id 0 and num 0.
    uint32_t id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBServerEventNOTIFY::id>,
        Field<2, &PBServerEventNOTIFY::num>>;

    std::string_view WireName() const override;
};

struct PBLimitedInfoREQ : Message {
    static constexpr std::string_view kWireName = "PBLimitedInfoREQ";

    int32_t type = 0;

    using Fields = FieldList<
        Field<1, &PBLimitedInfoREQ::type, Required>>;

    std::string_view WireName() const override;
};

struct PBLimitedInfoACK : Message {
    static constexpr std::string_view kWireName = "PBLimitedInfoACK";

    // The answer repeats only the type from the request and has no member for further information.
    int32_t type = 0;

    using Fields = FieldList<
        Field<1, &PBLimitedInfoACK::type, Required>>;

    std::string_view WireName() const override;
};

struct PBLuaJsonREQ : Message {
    static constexpr std::string_view kWireName = "PBLuaJsonREQ";

    // The JSON travels as one opaque string: this type neither parses nor checks it, so malformed
    // text shows up only where the receiver parses it.
    NullableString json;

    using Fields = FieldList<
        Field<1, &PBLuaJsonREQ::json, Required>>;

    std::string_view WireName() const override;
};

struct PBLuaJsonACK : Message {
    static constexpr std::string_view kWireName = "PBLuaJsonACK";

    NullableString json;

    using Fields = FieldList<
        Field<1, &PBLuaJsonACK::json, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
