#pragma once
// The table model: every row type and every container type of the tables under a fixed key,
// and the dispatch by key that writes and reads a record of any of them.
//
// Keys run from 0 to 371: the row type at position i of the name order has key 2i and its
// container (the name with "_ARRAY") key 2i + 1. The name order compares character codes,
// except that the underscore ranks below every letter (BATTLE_STORY before BATTLEUNIT).

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "config/tables/ColumnLookup.h"
#include "config/tables/TableRecord.h"
#include "protocol/wire/WireError.h"
#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

namespace tvrtemplate {

struct EncodeResult {
    std::vector<uint8_t> bytes;
    tvrprotocol::WireError error;
    bool Ok() const { return error.Ok(); }
};

template <class T>
struct DecodeResult {
    std::shared_ptr<T> value;  // null when decoding failed
    tvrprotocol::WireError error;
    bool Ok() const { return error.Ok(); }
};

class TovarinTemplSerializer {
public:
    static constexpr int32_t TYPE_COUNT = 372;

    TovarinTemplSerializer() = default;

    // The key of exactly that type, or -1 for any other type (a derived one included).
    static int32_t GetKeyImpl(std::type_index type);

    // Writes value as a record of the key's type. A key outside the table writes nothing and
    // is no error. A missing value fails; a value of another class than the key's (or one
    // derived from it) fails with the invalid-cast error before anything is written; a value
    // of a derived class reaches the writer, which refuses it as an unexpected sub-type.
    void Serialize(int32_t key, const TableRecord* value, tvrprotocol::WireWriter& writer) const;
    // Reads a record of the key's type into value when one is given, else into a new record,
    // and returns it; none after a failure, which stays in the reader. A key outside the table
    // reads nothing and gives none; a value of another class fails with the invalid-cast error.
    std::shared_ptr<TableRecord> Deserialize(int32_t key, std::shared_ptr<TableRecord> value,
                                             tvrprotocol::WireReader& reader) const;

    // A whole table file: the record through its key, and bytes to a new record of the key's
    // type. A decoding failure gives no record and an error with the table files' texts.
    EncodeResult Encode(int32_t key, const TableRecord& record) const;
    DecodeResult<TableRecord> Decode(int32_t key, std::span<const uint8_t> bytes) const;

    // The columns of a row of the key's type, in field order; none for a container, a key
    // outside the table or a record of another class.
    static std::vector<Column> Columns(int32_t key, TableRecord& record);

    // The type's name ("TAG_ARRAY"), or empty for a key outside the table.
    static std::string_view TypeName(int32_t key);
    // The key of the type with that name, or -1.
    static int32_t KeyOfName(std::string_view name);
};

template <class T>
int32_t GetKey() {
    return TovarinTemplSerializer::GetKeyImpl(typeid(T));
}

template <class T>
EncodeResult EncodeTable(const T& record) {
    return TovarinTemplSerializer{}.Encode(GetKey<T>(), record);
}

// A table file decoded as T (a container, or a single row).
template <class T>
DecodeResult<T> DecodeTable(std::span<const uint8_t> bytes) {
    auto result = TovarinTemplSerializer{}.Decode(GetKey<T>(), bytes);
    return {std::static_pointer_cast<T>(std::move(result.value)), std::move(result.error)};
}

}  // namespace tvrtemplate
