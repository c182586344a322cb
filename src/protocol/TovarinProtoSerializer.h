#pragma once
// The type model of the protocol: the table of all 953 protocol types, each under its fixed
// key, and the dispatch by key that writes and reads a value of any of them.
//
// The network layer holds records as std::shared_ptr<Message>; a value handed to the
// dispatch is a ProtoObject: none, a record, or a boxed enumeration value.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <variant>

#include "protocol/Codec.h"
#include "protocol/Message.h"

namespace tvrprotocol {

// An enumeration value together with the key of its enumeration type.
struct EnumValue {
    int32_t typeKey = -1;
    int32_t number = 0;
};

using ProtoObject = std::variant<std::monostate, std::shared_ptr<Message>, EnumValue>;

class TovarinProtoSerializer {
public:
    static constexpr int32_t TYPE_COUNT = 953;

    TovarinProtoSerializer() = default;

    // The key of exactly that type, or -1 for a type outside the table.
    static int32_t GetKeyImpl(std::type_index type);

    // Writes value as the type of key. A key outside the table writes nothing. A record key
    // needs a record of that type (or of a type derived from it, which its writer then
    // refuses); an enumeration key needs that enumeration's boxed value, whose number is
    // written as field 1.
    void Serialize(int32_t key, const ProtoObject& value, WireWriter& writer) const;
    // Reads a value of the type of key: a record into value's record when one is given, else
    // into a new one; an enumeration's number alone, its key having been read by the caller.
    // A key outside the table reads nothing and gives none; a failure gives none as well.
    ProtoObject Deserialize(int32_t key, const ProtoObject& value, WireReader& reader) const;

    // A record of any protocol type to bytes, through its type's key.
    EncodeResult Encode(const Message& record) const;
    // Bytes to a new record of the type of key.
    DecodeResult<Message> Decode(int32_t key, std::span<const uint8_t> bytes) const;

    // The table, by key: "tvrprotocol.PBCafeData+Area", "PBCafeData+Area".
    static std::string_view FullName(int32_t key);
    static std::string_view WireName(int32_t key);
    static bool IsEnumeration(int32_t key);
    // The key of the type with that wire name, or -1.
    static int32_t KeyOfWireName(std::string_view wireName);
};

template <class T>
int32_t GetKey() {
    return TovarinProtoSerializer::GetKeyImpl(typeid(T));
}

template <class E>
EnumValue BoxEnum(E value) {
    return {GetKey<E>(), static_cast<int32_t>(value)};
}

}  // namespace tvrprotocol
