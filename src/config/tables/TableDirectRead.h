#pragma once
// The common forms of a row's fields read straight from the bytes, with the cursor in
// registers instead of in the reader: a key of one or two bytes; a uint32 as a varint of at most
// five bytes; a float as fixed 32 bits; a string of fewer than 128 bytes of well-formed UTF-8;
// lists of these, one field per element. Each read takes a field whole or not at all: anything
// else (other wire types, packed blocks, longer lengths, text to repair, cut or malformed
// bytes, unknown fields) is left, untouched, to the reader's typed reads, which give the same
// values for the forms read here and report what is wrong with the rest.
//
// One loop serves every row type, driven by the row's table of columns by field number: the
// code of all tables stays small enough to be kept close at hand while a launch reads them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/FieldList.h"
#include "protocol/wire/WireReader.h"

namespace tvrtemplate::direct {

enum class Kind : uint8_t { None, UInt32, Float, String, Nullable, UInt32List, FloatList, StringList };

template <class M>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<M, uint32_t>) return Kind::UInt32;
    if constexpr (std::is_same_v<M, float>) return Kind::Float;
    if constexpr (std::is_same_v<M, std::string>) return Kind::String;
    if constexpr (std::is_same_v<M, NullableString>) return Kind::Nullable;
    if constexpr (std::is_same_v<M, std::vector<uint32_t>>) return Kind::UInt32List;
    if constexpr (std::is_same_v<M, std::vector<float>>) return Kind::FloatList;
    if constexpr (std::is_same_v<M, std::vector<std::string>>) return Kind::StringList;
    return Kind::None;
}

// The wire type of a column's values in their common form (a list's: its elements').
constexpr uint32_t CommonWireType(Kind kind) {
    switch (kind) {
        case Kind::Float:
        case Kind::FloatList:
            return static_cast<uint32_t>(tvrprotocol::WireType::Fixed32);
        case Kind::String:
        case Kind::Nullable:
        case Kind::StringList:
            return static_cast<uint32_t>(tvrprotocol::WireType::LengthDelimited);
        default:
            return static_cast<uint32_t>(tvrprotocol::WireType::Varint);
    }
}

// A column: where its member lies in the row, its kind, and the key its values carry in their
// common form (NO_KEY for a number without a column, so that no key read matches it).
struct Slot {
    static constexpr uint32_t NO_KEY = ~uint32_t{0};
    uint32_t offset = 0;
    uint32_t key = NO_KEY;
    Kind kind = Kind::None;
};

constexpr Slot SlotOf(uint32_t number, uint32_t offset, Kind kind) {
    return {offset, kind == Kind::None ? Slot::NO_KEY : (number << 3) | CommonWireType(kind), kind};
}

// Reads the row's fields from the reader's position on while they are in their common forms;
// stops at the end of the block or before the first field that the typed reads must take.
// slots[n] describes field n, for n below count.
void ReadFields(void* row, const Slot* slots, size_t count, tvrprotocol::WireReader& r);

}  // namespace tvrtemplate::direct
