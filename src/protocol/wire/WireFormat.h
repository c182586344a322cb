#pragma once
// The byte-level vocabulary of the protocol-buffer wire format, shared by the writer and the
// reader and by every codec built on them (message records, configuration tables).

#include <cstdint>
#include <type_traits>
#include <vector>

namespace tvrprotocol {

enum class WireType : uint8_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

// Largest field number the format allows (29 bits).
inline constexpr uint32_t MAX_FIELD_NUMBER = (1u << 29) - 1;

// A varint never takes more than ten bytes.
inline constexpr int MAX_VARINT_BYTES = 10;

// Unknown fields of a record, header and value, exactly as they arrived and in arrival order.
using ExtensionData = std::vector<uint8_t>;

constexpr uint32_t MakeFieldKey(uint32_t fieldNumber, WireType type) {
    return (fieldNumber << 3) | static_cast<uint32_t>(type);
}

// The wire type of a number of type V, alone or in a packed block.
template <class V>
constexpr WireType ScalarWireType() {
    if constexpr (std::is_same_v<V, float>) {
        return WireType::Fixed32;
    } else if constexpr (std::is_same_v<V, double>) {
        return WireType::Fixed64;
    } else {
        return WireType::Varint;
    }
}

}  // namespace tvrprotocol
