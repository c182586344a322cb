#pragma once
// The rows of the property tests: one per type of the key table, for a record its fill and
// comparison walks and the facts of its field list, for an enumeration its member test.
//
// The rows are built at compile time from the type lists (PropertyWalk.h), in slices of the
// lists, one source file each (PropertyCases0.cpp and on), so that no one file takes long to
// compile.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "protocol/Message.h"
#include "protocol/wire/WireWriter.h"
#include "RecordFiller.h"

namespace protocoltest {

enum class ListForm { Packed, Mixed };

struct RecordOps;

struct NestedField {
    uint32_t number;
    const RecordOps& (*ops)();
};

struct RecordOps {
    RecordMaker make;
    void (*fill)(tvrprotocol::Message& record, const FillPlan& plan);
    bool (*same)(const tvrprotocol::Message& a, const tvrprotocol::Message& b, std::string& where);
    // A required enumeration field starts on a number of no member: the fresh record cannot
    // be written.
    bool unwritable;
    std::span<const uint32_t> numbers;
    // The lists of numbers: how many, written in a form, cleared.
    int numberLists;
    void (*writeLists)(tvrprotocol::WireWriter& w, const tvrprotocol::Message& record, ListForm form);
    void (*clearLists)(tvrprotocol::Message& record);
    // The nested record fields (not lists of records).
    std::span<const NestedField> nested;
    // A record value-initialised: every byte cleared before the declaration's initialisers run.
    std::shared_ptr<tvrprotocol::Message> makeCleared() const { return make(true); }
};

struct TypeCase {
    std::string_view wireName;  // empty in the rows of the other slices
    const std::type_info* type;
    const RecordOps& (*record)();      // records
    bool (*isMember)(int32_t number);  // enumerations
};

inline constexpr size_t SLICE_COUNT = 4;

// Defined one per source file.
template <size_t Slice>
std::span<const TypeCase> CasesOfSlice();
template <>
std::span<const TypeCase> CasesOfSlice<0>();
template <>
std::span<const TypeCase> CasesOfSlice<1>();
template <>
std::span<const TypeCase> CasesOfSlice<2>();
template <>
std::span<const TypeCase> CasesOfSlice<3>();

// The operations of the record type of that key, from the slices; null for an enumeration
// and for a key outside the table.
const RecordOps* RecordOpsOf(int32_t key);

}  // namespace protocoltest
