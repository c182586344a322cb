/*
 * Maps a table key to the operations of one record type and runs them. TableTypes is expanded at
 * compile time into an array of TableOps pointers, and the methods that take a key look it up
 * there through RowOfKey. Encode and Decode wrap Serialize and Deserialize with a writer or reader
 * of their own and turn the error left in it into a result. The lookups by type and by name are
 * maps built from the same array on first use.
 */
#include "config/tables/TovarinTemplSerializer.h"

#include <array>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "config/tables/TableTypes.h"

namespace tvrtemplate {

using tvrprotocol::WireError;
using tvrprotocol::WireReader;
using tvrprotocol::WireWriter;

namespace {

// The unnamed argument only lets the compiler deduce T; position i receives the address of the
// i-th type's kOps.
template <class... T>
constexpr std::array<const TableOps*, sizeof...(T)> BuildKeyTable(TypeList<T...>) {
    return {&TableOpsOf<T>::kOps...};
}

// The key is the position in this table; the tables' order is checked against the published
// key order by the tests.
constexpr auto KEY_TABLE = BuildKeyTable(TableTypes{});
static_assert(KEY_TABLE.size() == TovarinTemplSerializer::TYPE_COUNT, "the table list and the key count differ");

const TableOps* RowOfKey(int32_t key) {
    // Both bounds are tested before the cast: -1, which the reverse lookups return for an unknown
    // type or name, would otherwise become a huge index.
    if (key < 0 || key >= TovarinTemplSerializer::TYPE_COUNT) return nullptr;
    return KEY_TABLE[static_cast<size_t>(key)];
}

std::string FullNameOf(const TableOps& row) { return "tvrtemplate." + std::string(row.name); }

// The texts that a table file reports for the runtime's faults, where they differ.
WireError TableFileError(WireError error) {
    constexpr std::string_view END_GROUP = "Unexpected end-group";
    // Compares the first 20 characters only, so detail after the prefix is lost in the
    // replacement; the error code is kept.
    if (error.Message().compare(0, END_GROUP.size(), END_GROUP) == 0) {
        return {error.Code(), "Unexpected end-group in source data; this usually means the source data is corrupt"};
    }
    return error;
}

}  // namespace

int32_t TovarinTemplSerializer::GetKeyImpl(std::type_index type) {
    static const std::unordered_map<std::type_index, int32_t> knownTypes = [] {
        std::unordered_map<std::type_index, int32_t> map;
        map.reserve(TYPE_COUNT);
        // emplace keeps the first entry, so a type listed twice would resolve to its lower key.
        for (int32_t key = 0; key < TYPE_COUNT; ++key) map.emplace(*KEY_TABLE[static_cast<size_t>(key)]->type, key);
        return map;
    }();
    const auto it = knownTypes.find(type);
    return it == knownTypes.end() ? -1 : it->second;
}

void TovarinTemplSerializer::Serialize(int32_t key, const TableRecord* value, WireWriter& writer) const {
    const TableOps* row = RowOfKey(key);
    if (row == nullptr) return;
    // Must come before isInstance, which is given the dereferenced value.
    if (value == nullptr) {
        writer.Fail(WireError::NullReference("value to serialize"));
        return;
    }
    if (!row->isInstance(*value)) {
        writer.Fail(WireError::InvalidCast(FullNameOf(*row)));
        return;
    }
    row->write(*value, writer);
}

std::shared_ptr<TableRecord> TovarinTemplSerializer::Deserialize(int32_t key, std::shared_ptr<TableRecord> value,
                                                                  WireReader& reader) const {
    const TableOps* row = RowOfKey(key);
    if (row == nullptr) return nullptr;
    if (value != nullptr && !row->isInstance(*value)) {
        reader.Fail(WireError::InvalidCast(FullNameOf(*row)));
        return nullptr;
    }
    auto result = row->read(std::move(value), reader);
    // The reader's state decides, not the pointer, so a partly read result is not handed back.
    if (!reader.Ok()) return nullptr;
    return result;
}

EncodeResult TovarinTemplSerializer::Encode(int32_t key, const TableRecord& record) const {
    // Serialize passes over an unknown key silently, so without this test key 372 would give empty
    // bytes and no error.
    if (RowOfKey(key) == nullptr) return {{}, WireError::UnknownType("key " + std::to_string(key))};
    WireWriter writer;
    Serialize(key, &record, writer);
    if (!writer.Ok()) return {{}, writer.Error()};
    return {writer.TakeBuffer(), {}};
}

DecodeResult<TableRecord> TovarinTemplSerializer::Decode(int32_t key, std::span<const uint8_t> bytes) const {
    // Without this test a type outside the table, key -1, would end as a null record with Ok()
    // true.
    if (RowOfKey(key) == nullptr) return {nullptr, WireError::UnknownType("key " + std::to_string(key))};
    WireReader reader(bytes);
    auto record = Deserialize(key, nullptr, reader);
    if (!reader.Ok()) return {nullptr, TableFileError(reader.Error())};
    return {std::move(record), {}};
}

std::vector<Column> TovarinTemplSerializer::Columns(int32_t key, TableRecord& record) {
    const TableOps* row = RowOfKey(key);
    if (row == nullptr || !row->isInstance(record)) return {};
    return row->columns(record);
}

std::string_view TovarinTemplSerializer::TypeName(int32_t key) {
    const TableOps* row = RowOfKey(key);
    return row == nullptr ? std::string_view() : row->name;
}

int32_t TovarinTemplSerializer::KeyOfName(std::string_view name) {
    // Keyed by views of the row names without the namespace: "TAG_ARRAY" can match,
    // "tvrtemplate.TAG_ARRAY" gives -1.
    static const std::unordered_map<std::string_view, int32_t> keys = [] {
        std::unordered_map<std::string_view, int32_t> map;
        map.reserve(TYPE_COUNT);
        for (int32_t key = 0; key < TYPE_COUNT; ++key) map.emplace(KEY_TABLE[static_cast<size_t>(key)]->name, key);
        return map;
    }();
    const auto it = keys.find(name);
    return it == keys.end() ? -1 : it->second;
}

}  // namespace tvrtemplate
