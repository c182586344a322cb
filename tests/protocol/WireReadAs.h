#pragma once
// A value read from a wire reader as text, "" when the read fails: lets one table of cases
// hold reads of every type.
#include <cstdint>
#include <string>

#include "protocol/wire/WireReader.h"

namespace wiretest {

inline constexpr auto OK = tvrprotocol::WireErrorCode::None;

inline std::string AsUInt32(tvrprotocol::WireReader& r) { uint32_t v = 0; return r.ReadUInt32(v) ? std::to_string(v) : ""; }
inline std::string AsInt32(tvrprotocol::WireReader& r) { int32_t v = 0; return r.ReadInt32(v) ? std::to_string(v) : ""; }
inline std::string AsUInt64(tvrprotocol::WireReader& r) { uint64_t v = 0; return r.ReadUInt64(v) ? std::to_string(v) : ""; }
inline std::string AsBool(tvrprotocol::WireReader& r) { bool v = false; return r.ReadBool(v) ? (v ? "true" : "false") : ""; }
inline std::string AsFloat(tvrprotocol::WireReader& r) { float v = 0; return r.ReadFloat(v) ? std::to_string(v) : ""; }
inline std::string AsString(tvrprotocol::WireReader& r) { std::string v; return r.ReadString(v) ? "'" + v + "'" : ""; }

}  // namespace wiretest
