/*
 * Gives each protocol type a numeric key and turns values into bytes and back by that key. The
 * type lists become constant rows of names and function pointers, which are sorted by folded full
 * name at first use; a row's place in the finished table is its key. Lookups by type or by wire
 * name go through maps built from that table, while the entry points fetch a row by key and call
 * its codec functions. Because keys follow from the order, adding, removing or renaming a type can
 * move the keys of others.
 */
#include "protocol/TovarinProtoSerializer.h"

#include <algorithm>
#include <array>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "protocol/ProtocolTypes.h"
#include "protocol/TypeName.h"

namespace tvrprotocol {

namespace {

// One type of the table. Either the three record functions are set or isMember is, never both, and
// the dispatch tells records from enumerations by which pointers are null. The names are views and
// own nothing, so they must point at constants that last as long as the program.
struct TypeRow {
    std::string_view nameSpace;
    std::string_view wireName;
    const std::type_info* type = nullptr;
    // records
    void (*write)(const Message&, WireWriter&) = nullptr;
    // Takes the record to read into, or null to have a new one made.
    std::shared_ptr<Message> (*read)(std::shared_ptr<Message>, WireReader&) = nullptr;
    bool (*isInstance)(const Message&) = nullptr;
    // enumerations
    bool (*isMember)(int32_t) = nullptr;
    std::string_view enumFullName;
};

// Builds the row at compile time; the branch not taken is discarded, so an enumeration needs no
// Codec and a record no EnumTraits.
template <class T>
constexpr TypeRow RowOf(std::string_view nameSpace) {
    if constexpr (std::is_enum_v<T>) {
        return {nameSpace, EnumTraits<T>::kWireName, &typeid(T), nullptr, nullptr, nullptr, &EnumTraits<T>::IsMember,
                EnumTraits<T>::kFullName};
    } else {
        return {nameSpace, T::kWireName, &typeid(T), &Codec<T>::WriteMessage, &Codec<T>::ReadMessage,
                &Codec<T>::IsInstance, nullptr, {}};
    }
}

// The TypeList argument only carries the types in for deduction; its value is unused.
template <class... T>
constexpr std::array<TypeRow, sizeof...(T)> RowsOf(std::string_view nameSpace, TypeList<T...>) {
    return {RowOf<T>(nameSpace)...};
}

// The types in the order of their list, as constant data.
constexpr auto TWEEN_ROWS = RowsOf("DoTween.Battle", TweenTypes{});
constexpr auto PROTOCOL_ROWS = RowsOf("tvrprotocol", ProtocolTypes{});
// KeyTable relies on this sum: with more rows its copies would run past the array, with fewer some
// rows would keep a null type, which GetKeyImpl dereferences.
static_assert(TWEEN_ROWS.size() + PROTOCOL_ROWS.size() == TovarinProtoSerializer::TYPE_COUNT,
              "the type list and the key table differ in size");

// Folding down rather than up decides where the underscore goes: its code 95 is below 'a' (97) but
// above 'Z' (90).
constexpr char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The full name is the namespace, a point and the wire name, whose nested records are joined
// to their parents by a plus sign.
constexpr char FullNameAt(const TypeRow& row, size_t i) {
    if (i < row.nameSpace.size()) return row.nameSpace[i];
    if (i == row.nameSpace.size()) return '.';
    return row.wireName[i - row.nameSpace.size() - 1];
}

// Key order: full names compared character by character with letters folded to lower case,
// so that separators and the underscore sort before every letter and a nested record comes
// right after its parent; names equal when folded put the lower-case letter first.
constexpr bool KeyOrderLess(const TypeRow& a, const TypeRow& b) {
    const size_t na = a.nameSpace.size() + 1 + a.wireName.size();
    const size_t nb = b.nameSpace.size() + 1 + b.wireName.size();
    for (size_t i = 0; i < na && i < nb; ++i) {
        const char x = FoldCase(FullNameAt(a, i));
        const char y = FoldCase(FullNameAt(b, i));
        if (x != y) return x < y;
    }
    // One name is the start of the other here, so the shorter goes first: "Team" before
    // "TeamBaseInfo".
    if (na != nb) return na < nb;
    // Reached only by names of equal length that differ in case at most. "XinfaBag" comes before
    // "XinFaBag", since 'f' (102) is greater than 'F' (70). Identical names give false both ways,
    // and std::sort would leave their order open, so full names must be distinct for keys to be
    // stable.
    for (size_t i = 0; i < na; ++i) {
        const char x = FullNameAt(a, i);
        const char y = FullNameAt(b, i);
        if (x != y) return x > y;  // lower case (the larger code) first
    }
    return false;
}

// The table is derived once, at first use, from the type list.
const std::array<TypeRow, TovarinProtoSerializer::TYPE_COUNT>& KeyTable() {
    static const std::array<TypeRow, TovarinProtoSerializer::TYPE_COUNT> rows = [] {
        std::array<TypeRow, TovarinProtoSerializer::TYPE_COUNT> table{};
        std::copy(TWEEN_ROWS.begin(), TWEEN_ROWS.end(), table.begin());
        std::copy(PROTOCOL_ROWS.begin(), PROTOCOL_ROWS.end(), table.begin() + TWEEN_ROWS.size());
        std::sort(table.begin(), table.end(), KeyOrderLess);
        // One type holds a key out of name order, as the established table has it.
        constexpr size_t VEL_MO_ORDER_KEY = 559;
        const auto it = std::find_if(table.begin(), table.end(),
                                     [](const TypeRow& row) { return row.wireName == "PBVelMoOrderNOTIFY"; });
        // Moves the row to index 559 and shifts those between there and its sorted place up by
        // one: from 561, the rows at 559 and 560 go to 560 and 561. The sorted place must not lie
        // before 559, or the range is invalid.
        if (it != table.end()) std::rotate(table.begin() + VEL_MO_ORDER_KEY, it, it + 1);
        return table;
    }();
    return rows;
}

// The one range check for keys: 0 to 952 give a row, all else null, including the -1 that
// GetKeyImpl returns for an unknown type.
const TypeRow* RowOfKey(int32_t key) {
    if (key < 0 || key >= TovarinProtoSerializer::TYPE_COUNT) return nullptr;
    return &KeyTable()[static_cast<size_t>(key)];
}

std::string FullNameOf(const TypeRow& row) {
    return std::string(row.nameSpace) + "." + std::string(row.wireName);
}

}  // namespace

int32_t TovarinProtoSerializer::GetKeyImpl(std::type_index type) {
    static const std::unordered_map<std::type_index, int32_t> keys = [] {
        std::unordered_map<std::type_index, int32_t> map;
        map.reserve(TYPE_COUNT);
        for (int32_t key = 0; key < TYPE_COUNT; ++key) map.emplace(*KeyTable()[static_cast<size_t>(key)].type, key);
        return map;
    }();
    const auto it = keys.find(type);
    return it == keys.end() ? -1 : it->second;
}

// Failures are reported through the writer, not returned. The kind of value is tested before its
// content: a value of the wrong kind is an invalid cast, while none or a null record is a null
// reference.
void TovarinProtoSerializer::Serialize(int32_t key, const ProtoObject& value, WireWriter& writer) const {
    const TypeRow* row = RowOfKey(key);
    if (row == nullptr) return;
    const auto* record = std::get_if<std::shared_ptr<Message>>(&value);
    const auto* boxed = std::get_if<EnumValue>(&value);
    if (row->write != nullptr) {
        if (boxed != nullptr) {
            writer.Fail(WireError::InvalidCast(FullNameOf(*row)));
        } else if (record == nullptr || *record == nullptr) {
            writer.Fail(WireError::NullReference("value to serialize"));
        } else if (!row->isInstance(**record)) {
            writer.Fail(WireError::InvalidCast(FullNameOf(*row)));
        } else {
            row->write(**record, writer);
        }
        return;
    }
    if (boxed == nullptr) {
        if (record != nullptr && *record != nullptr) {
            writer.Fail(WireError::InvalidCast(FullNameOf(*row)));
        } else {
            writer.Fail(WireError::NullReference("value to serialize"));
        }
        return;
    }
    // The number alone does not identify an enumeration, so a box of another one is refused even
    // if its number would be a member here.
    if (boxed->typeKey != key) {
        writer.Fail(WireError::InvalidCast(FullNameOf(*row)));
        return;
    }
    // The header goes out before the membership test, so the position given to the error is taken
    // after it.
    writer.WriteFieldHeader(1, WireType::Varint);
    if (!row->isMember(boxed->number)) {
        writer.Fail(WireError::EnumWrite(row->enumFullName, boxed->number, writer.Position()));
        return;
    }
    writer.WriteInt32(boxed->number);
}

ProtoObject TovarinProtoSerializer::Deserialize(int32_t key, const ProtoObject& value, WireReader& reader) const {
    const TypeRow* row = RowOfKey(key);
    if (row == nullptr) return {};
    const auto* record = std::get_if<std::shared_ptr<Message>>(&value);
    const auto* boxed = std::get_if<EnumValue>(&value);
    if (row->read != nullptr) {
        std::shared_ptr<Message> existing;
        if (boxed != nullptr || (record != nullptr && *record != nullptr && !row->isInstance(**record))) {
            reader.Fail(WireError::InvalidCast(FullNameOf(*row)));
            return {};
        }
        // Shares the caller's record, so what is read into it shows through the caller's pointer
        // too.
        if (record != nullptr) existing = *record;
        auto result = row->read(std::move(existing), reader);
        if (!reader.Ok()) return {};
        return result;
    }
    // A boxed value of the right enumeration is accepted, but its number is ignored and replaced
    // by the one read.
    if ((record != nullptr && *record != nullptr) || (boxed != nullptr && boxed->typeKey != key)) {
        reader.Fail(WireError::InvalidCast(FullNameOf(*row)));
        return {};
    }
    // No field header is read here although Serialize writes one; the reader must already stand at
    // the number.
    int32_t number = 0;
    if (!reader.ReadInt32(number)) return {};
    if (!row->isMember(number)) {
        reader.Fail(WireError::EnumRead(row->enumFullName, number));
        return {};
    }
    return EnumValue{key, number};
}

// Goes by the record's dynamic type, so no instance test is needed, and a class derived from a
// listed one but not listed itself is an unknown type. A record's type never matches an
// enumeration's row, so write is set.
EncodeResult TovarinProtoSerializer::Encode(const Message& record) const {
    const TypeRow* row = RowOfKey(GetKeyImpl(typeid(record)));
    if (row == nullptr) return {{}, WireError::UnknownType(FullTypeName(typeid(record)))};
    return detail::EncodeWith([&](WireWriter& writer) { row->write(record, writer); });
}

// Enumeration keys are refused like unknown ones, as the result can only hold a record.
DecodeResult<Message> TovarinProtoSerializer::Decode(int32_t key, std::span<const uint8_t> bytes) const {
    const TypeRow* row = RowOfKey(key);
    if (row == nullptr || row->read == nullptr) {
        return {nullptr, WireError::UnknownType("key " + std::to_string(key))};
    }
    WireReader reader(bytes);
    auto record = row->read(nullptr, reader);
    if (!reader.Ok()) return {nullptr, reader.Error()};
    return {std::move(record), {}};
}

// The joined names exist nowhere as constants, so they are built once and kept; the views returned
// stay valid until the program ends.
std::string_view TovarinProtoSerializer::FullName(int32_t key) {
    static const std::array<std::string, TYPE_COUNT> names = [] {
        std::array<std::string, TYPE_COUNT> list;
        for (size_t i = 0; i < list.size(); ++i) list[i] = FullNameOf(KeyTable()[i]);
        return list;
    }();
    const TypeRow* row = RowOfKey(key);
    return row == nullptr ? std::string_view() : std::string_view(names[static_cast<size_t>(key)]);
}

std::string_view TovarinProtoSerializer::WireName(int32_t key) {
    const TypeRow* row = RowOfKey(key);
    return row == nullptr ? std::string_view() : row->wireName;
}

bool TovarinProtoSerializer::IsEnumeration(int32_t key) {
    const TypeRow* row = RowOfKey(key);
    return row != nullptr && row->isMember != nullptr;
}

// The comparison is exact, case included. Should two namespaces share a wire name, emplace keeps
// the first, which is the lower key.
int32_t TovarinProtoSerializer::KeyOfWireName(std::string_view wireName) {
    static const std::unordered_map<std::string_view, int32_t> keys = [] {
        std::unordered_map<std::string_view, int32_t> map;
        map.reserve(TYPE_COUNT);
        for (int32_t key = 0; key < TYPE_COUNT; ++key) map.emplace(KeyTable()[static_cast<size_t>(key)].wireName, key);
        return map;
    }();
    const auto it = keys.find(wireName);
    return it == keys.end() ? -1 : it->second;
}

}  // namespace tvrprotocol
