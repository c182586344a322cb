#pragma once
// Tables of byte cases for protocol records, as data: each case names a record type, how to
// build the record in code, and bytes. One generic runner (RecordVectorTests.cpp) checks
// every case through the dispatch by key; records are compared member by member, nested
// records and unknown fields included, by the comparison of the type walk (PropertyCases.h),
// so a table costs its fills and nothing per case beyond them.
//
// - Vector<T>(name, fill, bytes): the record built writes exactly these bytes, and the bytes
//   read back into a record equal to it that writes them again; AlsoReads(input) names other
//   input that reads to the same record, ReadsAs(fill) the record the bytes read as when it is
//   not the one built (an absent string comes back empty).
// - Read<T>(name, input, fill, rewritten): input that is not what a record writes (packed
//   lists, another order, unknown fields) gives the record built by fill, which writes
//   `rewritten` (null: not checked); KeepsUnknown(hex) names the unknown fields it keeps.
// - Into<T>(name, into, input, fill, rewritten): the same, read into the record built by
//   `into`, which is the record filled.
// - WriteFails<T>(name, fill, written, code[, message]): the record cannot be written; the
//   writer holds `written` (null: not checked) when it stops, and no bytes are handed out.
//   WriteFails<T>(name, fill, code) checks the error alone.
// - ReadFails<T>(name, input, code[, message]): the input reads as no record.
// - Member<E>(name, value, bytes), NoMember<E>(name, number): a bare enumeration value
//   through the dispatch, written as field 1 and read as the number alone.
//
// A table is registered under a prefix and a suite name:
//     RECORD_CASES(Food, FoodVectors, VECTORS);
// gives the tests "Food/FoodVectors.Writes/<case>", "Food/FoodVectors.ReadsBack/<case>", ...

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "protocol/Message.h"
#include "protocol/ProtocolTestUtil.h"
#include "protocol/RecordFiller.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/wire/WireError.h"

namespace protocoltest {

using tvrprotocol::Message;
using tvrprotocol::WireErrorCode;

// A record for a case's fill, value-initialised as std::make_shared's are, made by its type's
// maker (RecordFiller.h), so that a table compiles no shared count of its own per record type.
template <class R>
std::shared_ptr<R> MakeCleared() {
    return std::static_pointer_cast<R>(MAKER_OF<R>(true));
}

// A fill of a record of one type, held without its type: the type's own step casts back.
class RecordFill {
public:
    RecordFill() = default;
    template <class T>
    RecordFill(void (*fill)(T&)) {  // NOLINT: a fill converts where a case takes one
        if (fill != nullptr) {
            mApply = &Apply<T>;
            mFill = reinterpret_cast<void (*)()>(fill);
        }
    }

    explicit operator bool() const { return mApply != nullptr; }
    void operator()(Message& record) const {
        if (mApply != nullptr) mApply(mFill, record);
    }

private:
    template <class T>
    static void Apply(void (*fill)(), Message& record) {
        reinterpret_cast<void (*)(T&)>(fill)(static_cast<T&>(record));
    }

    void (*mApply)(void (*)(), Message&) = nullptr;
    void (*mFill)() = nullptr;
};

enum class CaseKind { Vector, Read, ReadInto, WriteFailure, ReadFailure, EnumPair };

struct RecordCase {
    CaseKind kind = CaseKind::Vector;
    std::string name;
    const std::type_info* type = nullptr;  // the record or enumeration type
    RecordFill make;     // the record built (Vector, WriteFailure) or expected (Read, ReadInto)
    RecordFill readsAs;  // Vector: the record the bytes read as, when not the one built
    RecordFill into;     // ReadInto: the record read into
    // Vector: what the record writes; Read, ReadInto, ReadFailure: the input; EnumPair: what
    // the value writes, up to the failure when there is one.
    std::string bytes;
    std::vector<std::string> alsoReads;   // Vector: further input that reads to the record
    std::optional<std::string> rewritten;  // Read, ReadInto: what the record read writes
    std::optional<std::string> unknown;    // Read: the unknown fields the record keeps
    std::optional<std::string> written;    // WriteFailure: what the writer holds
    WireErrorCode code = WireErrorCode::None;
    std::string message;  // empty: not checked
    int32_t number = 0;   // EnumPair
    bool member = false;  // EnumPair: the number names a member

    RecordCase KeepsUnknown(std::string hex) && {
        unknown = std::move(hex);
        return std::move(*this);
    }
};

// A case of records of type T, until it is stored.
template <class T>
struct TypedCase : RecordCase {
    TypedCase AlsoReads(std::string input) && {
        alsoReads.push_back(std::move(input));
        return std::move(*this);
    }
    TypedCase ReadsAs(void (*fill)(T&)) && {
        readsAs = fill;
        return std::move(*this);
    }
};

inline std::optional<std::string> HexOrNone(const char* hex) {
    return hex == nullptr ? std::nullopt : std::optional<std::string>(hex);
}

template <class T>
TypedCase<T> Vector(std::string name, void (*fill)(T&), std::string bytes) {
    TypedCase<T> c;
    c.kind = CaseKind::Vector;
    c.name = std::move(name);
    c.type = &typeid(T);
    c.make = fill;
    c.bytes = std::move(bytes);
    return c;
}

// A fresh record.
template <class T>
TypedCase<T> Vector(std::string name, std::string bytes) {
    return Vector<T>(std::move(name), static_cast<void (*)(T&)>(nullptr), std::move(bytes));
}

template <class T>
RecordCase Read(std::string name, std::string input, void (*fill)(T&), const char* rewritten) {
    RecordCase c;
    c.kind = CaseKind::Read;
    c.name = std::move(name);
    c.type = &typeid(T);
    c.make = fill;
    c.bytes = std::move(input);
    c.rewritten = HexOrNone(rewritten);
    return c;
}

template <class T>
RecordCase Into(std::string name, void (*into)(T&), std::string input, void (*fill)(T&),
                const char* rewritten = nullptr) {
    RecordCase c = Read<T>(std::move(name), std::move(input), fill, rewritten);
    c.kind = CaseKind::ReadInto;
    c.into = into != nullptr ? RecordFill(into) : RecordFill(+[](T&) {});
    return c;
}

template <class T>
RecordCase WriteFails(std::string name, void (*fill)(T&), const char* written, WireErrorCode code,
                      std::string message = "") {
    RecordCase c;
    c.kind = CaseKind::WriteFailure;
    c.name = std::move(name);
    c.type = &typeid(T);
    c.make = fill;
    c.written = HexOrNone(written);
    c.code = code;
    c.message = std::move(message);
    return c;
}

template <class T>
RecordCase WriteFails(std::string name, void (*fill)(T&), WireErrorCode code) {
    return WriteFails<T>(std::move(name), fill, nullptr, code);
}

template <class T>
RecordCase ReadFails(std::string name, std::string input, WireErrorCode code, std::string message = "") {
    RecordCase c;
    c.kind = CaseKind::ReadFailure;
    c.name = std::move(name);
    c.type = &typeid(T);
    c.bytes = std::move(input);
    c.code = code;
    c.message = std::move(message);
    return c;
}

template <class E>
RecordCase Member(std::string name, E value, std::string bytes) {
    RecordCase c;
    c.kind = CaseKind::EnumPair;
    c.name = std::move(name);
    c.type = &typeid(E);
    c.bytes = std::move(bytes);
    c.number = static_cast<int32_t>(value);
    c.member = true;
    return c;
}

template <class E>
RecordCase NoMember(std::string name, int32_t number) {
    RecordCase c;
    c.kind = CaseKind::EnumPair;
    c.name = std::move(name);
    c.type = &typeid(E);
    c.bytes = "08";
    c.number = number;
    c.member = false;
    return c;
}

// ---- Building records in a fill ----

inline constexpr auto Fresh = [](auto&) {};

template <class T>
std::shared_ptr<T> New() {
    return MakeCleared<T>();
}

template <class T, class F>
std::shared_ptr<T> New(F&& fill) {
    auto record = MakeCleared<T>();
    fill(*record);
    return record;
}

// Adds bytes to a record's unknown fields, as a reader that kept them would.
void Retain(Message& record, const char* hex);
// Makes bytes a record's unknown fields.
void SetUnknown(Message& record, const char* hex);

// Where actual differs from expected, member by member, nested records and unknown fields
// included (floats bit for bit), as a path of field numbers and list indexes ("6.3[0].2 (0
// against 3)"); empty when they are equal. Both must be records of one type of the table.
std::string RecordDifference(const Message& expected, const Message& actual);

// The dispatch by key, and the record a value read through it holds (null for none).
const tvrprotocol::TovarinProtoSerializer& Serializer();
std::shared_ptr<Message> RecordOf(const tvrprotocol::ProtoObject& value);

// Registers the tests of a table; true, for a static to hold.
bool RegisterRecordCases(const char* prefix, const char* suite, std::span<const RecordCase> cases,
                         const char* file, int line);

}  // namespace protocoltest

#define RECORD_CASES_JOIN2(a, b) a##b
#define RECORD_CASES_JOIN(a, b) RECORD_CASES_JOIN2(a, b)
#define RECORD_CASES(prefix, suite, table)                                                        \
    [[maybe_unused]] const bool RECORD_CASES_JOIN(kRegistered, __LINE__) =                        \
        ::protocoltest::RegisterRecordCases(#prefix, #suite, table, __FILE__, __LINE__)
