/*
 * Supplies the compiled part of the session messages: the WireName() overrides and one explicit
 * Codec instantiation per message type. The session header provides the complete structs and
 * CodecImpl.h is included for the codec templates, so both includes have to come before the
 * instantiations. The two lists name the same types in the same order, which makes a gap easy to
 * spot. A new message needs a line in each.
 */
#include "protocol/messages/SessionMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The bodies look alike but return different names, because kWireName is looked up in the class
// that owns the function. The returned view points to a string literal, so it stays valid for the
// whole run and nothing is allocated.
std::string_view PBNetMsg::WireName() const { return kWireName; }
std::string_view PBHeader::WireName() const { return kWireName; }
std::string_view PBErrMsg::WireName() const { return kWireName; }
std::string_view PBHandshakeREQ::WireName() const { return kWireName; }
std::string_view PBHandshakeACK::WireName() const { return kWireName; }
std::string_view PBHeartBeatREQ::WireName() const { return kWireName; }
std::string_view PBHeartBeatACK::WireName() const { return kWireName; }
std::string_view PBServerTimeREQ::WireName() const { return kWireName; }
std::string_view PBServerTimeACK::WireName() const { return kWireName; }
std::string_view PBInitEndNOTIFY::WireName() const { return kWireName; }
std::string_view PBSessionPostREQ::WireName() const { return kWireName; }
std::string_view PBSessionPostACK::WireName() const { return kWireName; }
std::string_view logout::WireName() const { return kWireName; }
std::string_view PBServiceCloseNOTIFY::WireName() const { return kWireName; }
std::string_view PBServiceCloseTimeNOTIFY::WireName() const { return kWireName; }
std::string_view PBGMOrderREQ::WireName() const { return kWireName; }
std::string_view PBGMOrderACK::WireName() const { return kWireName; }
std::string_view PBDevNOTIFY::WireName() const { return kWireName; }
std::string_view PBScreenOrientationREQ::WireName() const { return kWireName; }
std::string_view PBScreenOrientationACK::WireName() const { return kWireName; }
std::string_view PBServerEventNOTIFY::WireName() const { return kWireName; }
std::string_view PBLimitedInfoREQ::WireName() const { return kWireName; }
std::string_view PBLimitedInfoACK::WireName() const { return kWireName; }
std::string_view PBLuaJsonREQ::WireName() const { return kWireName; }
std::string_view PBLuaJsonACK::WireName() const { return kWireName; }

// An explicit instantiation compiles the codec's members for this type here. Each type may be
// instantiated this way only once in the program, so don't repeat a line in another source file.
template struct Codec<PBNetMsg>;
template struct Codec<PBHeader>;
template struct Codec<PBErrMsg>;
template struct Codec<PBHandshakeREQ>;
template struct Codec<PBHandshakeACK>;
template struct Codec<PBHeartBeatREQ>;
template struct Codec<PBHeartBeatACK>;
template struct Codec<PBServerTimeREQ>;
template struct Codec<PBServerTimeACK>;
template struct Codec<PBInitEndNOTIFY>;
template struct Codec<PBSessionPostREQ>;
template struct Codec<PBSessionPostACK>;
template struct Codec<logout>;
template struct Codec<PBServiceCloseNOTIFY>;
template struct Codec<PBServiceCloseTimeNOTIFY>;
template struct Codec<PBGMOrderREQ>;
template struct Codec<PBGMOrderACK>;
template struct Codec<PBDevNOTIFY>;
template struct Codec<PBScreenOrientationREQ>;
template struct Codec<PBScreenOrientationACK>;
template struct Codec<PBServerEventNOTIFY>;
template struct Codec<PBLimitedInfoREQ>;
template struct Codec<PBLimitedInfoACK>;
template struct Codec<PBLuaJsonREQ>;
template struct Codec<PBLuaJsonACK>;

}  // namespace tvrprotocol
