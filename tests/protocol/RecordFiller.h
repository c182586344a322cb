#pragma once
// Records of any type filled and compared through their field lists, for the property tests.
//
// A full fill gives every field a value its writer cannot skip: numbers non-zero and off their
// initial value, strings and bytes non-empty, enumerations on a member other than the initial
// one, nested records present and filled in turn, lists of two elements (the second a zero, a
// negative zero, an empty string or false, which a list writes all the same). The values
// depend on a seed and on the field number, so two fills with different seeds differ in every
// field that can differ, and the fields of one record differ from each other where their
// kinds allow.
//
// One fold over T::Fields per record type; every member kind of fixed shape is an overload
// compiled once, in RecordFiller.cpp, so that a record type costs little more than one
// FillRecord and one SameRecord.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/FieldList.h"
#include "protocol/Message.h"

namespace protocoltest {

using tvrprotocol::NullableBytes;
using tvrprotocol::NullableString;

// Which fields a fill sets and from which seed.
//   full:    every field, from seed;
//   partial: the fields of even number and the required ones, from seed;
//   merged:  what reading a full fill of `first` and then a partial fill of `seed` into the
//            same record gives: the partial fill's fields on top (lists, bytes and nested
//            records combined with the full fill's), the full fill's values elsewhere.
struct FillPlan {
    uint32_t seed = 1;
    uint32_t first = 0;  // merged only
    bool partial = false;
    bool merged = false;
    // Every record filled also carries unknown fields of its own (UnknownFieldsAround).
    bool unknown = false;
    int depth = 0;

    static FillPlan Full(uint32_t seed) { return {seed, 0, false, false, false, 0}; }
    static FillPlan Partial(uint32_t seed) { return {seed, 0, true, false, false, 0}; }
    static FillPlan Merged(uint32_t first, uint32_t second) { return {second, first, true, true, false, 0}; }
};

// Members of fixed kind.
void FillMember(uint32_t& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(int32_t& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(uint64_t& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(bool& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(float& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(double& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(NullableString& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(NullableBytes& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<uint32_t>& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<int32_t>& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<uint64_t>& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<bool>& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<float>& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<double>& v, const FillPlan& plan, uint32_t number, bool required);
void FillMember(std::vector<std::string>& v, const FillPlan& plan, uint32_t number, bool required);

// Enumerations by their member test.
void FillEnum(int32_t& v, bool (*isMember)(int32_t), const FillPlan& plan, uint32_t number, bool required);
void FillEnumList(std::vector<int32_t>& v, bool (*isMember)(int32_t), const FillPlan& plan, uint32_t number,
                  bool required);

template <class E>
    requires std::is_enum_v<E>
void FillMember(E& v, const FillPlan& plan, uint32_t number, bool required) {
    auto n = static_cast<int32_t>(v);
    FillEnum(n, &tvrprotocol::EnumTraits<E>::IsMember, plan, number, required);
    v = static_cast<E>(n);
}

template <class E>
    requires std::is_enum_v<E>
void FillMember(std::vector<E>& v, const FillPlan& plan, uint32_t number, bool required) {
    std::vector<int32_t> numbers;
    FillEnumList(numbers, &tvrprotocol::EnumTraits<E>::IsMember, plan, number, required);
    for (const int32_t n : numbers) v.push_back(static_cast<E>(n));
}

// Constructs a record at `at`, in room for its type fresh from the heap: value-initialised
// (cleared) or default-initialised, the declaration's initialisers alone, as a decode's are.
using ConstructFunction = tvrprotocol::Message* (*)(void* at, bool cleared);

// How to make a record of one type: the allocation, the shared count and the clean-up are
// compiled once for all types (RecordFiller.cpp), a type compiles only its construction, where
// std::make_shared would compile a control block per type.
struct RecordMaker {
    size_t size = 0;
    ConstructFunction construct = nullptr;

    std::shared_ptr<tvrprotocol::Message> operator()(bool cleared = false) const;
};

template <class T>
tvrprotocol::Message* ConstructRecord(void* at, bool cleared) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (cleared) return ::new (at) T();
    return ::new (at) T;
}

template <class T>
inline constexpr RecordMaker MAKER_OF{sizeof(T), &ConstructRecord<T>};

// Nested records, made and filled through their type's maker and fill function, so that the
// code to construct a record type is compiled once, not wherever it nests.
using FillFunction = void (*)(tvrprotocol::Message& record, const FillPlan& plan);

// The record of a nested record field, or null where the plan leaves it unset.
std::shared_ptr<tvrprotocol::Message> FilledRecord(const FillPlan& plan, uint32_t number, std::string_view wireName,
                                                   const RecordMaker& make, FillFunction fill);
// The elements of a list of records, none where the plan leaves it unset.
std::vector<std::shared_ptr<tvrprotocol::Message>> FilledList(const FillPlan& plan, uint32_t number,
                                                              std::string_view wireName, const RecordMaker& make,
                                                              FillFunction fill);

template <class T>
void FillRecord(tvrprotocol::Message& record, const FillPlan& plan);

template <class R>
[[gnu::noinline]] void FillMember(std::shared_ptr<R>& v, const FillPlan& plan, uint32_t number, bool) {
    if (auto record = FilledRecord(plan, number, R::kWireName, MAKER_OF<R>, &FillRecord<R>)) {
        v = std::static_pointer_cast<R>(std::move(record));
    }
}

template <class R>
[[gnu::noinline]] void FillMember(std::vector<std::shared_ptr<R>>& v, const FillPlan& plan, uint32_t number, bool) {
    for (auto& record : FilledList(plan, number, R::kWireName, MAKER_OF<R>, &FillRecord<R>)) {
        v.push_back(std::static_pointer_cast<R>(std::move(record)));
    }
}

// Unknown fields for a record that declares the given numbers, key and value each: one field
// of each wire type (varint, 64-bit, length-delimited, 32-bit), on the first three numbers it
// leaves free and on the largest number there is; each value in its shortest form, so that
// any reader keeps it byte for byte.
std::vector<std::vector<uint8_t>> UnknownFieldsAround(std::span<const uint32_t> declared);
std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& parts);
void SetUnknownFields(tvrprotocol::Message& record, std::span<const uint32_t> declared);

template <class... F>
constexpr std::array<uint32_t, sizeof...(F)> NumbersOf(tvrprotocol::FieldList<F...>) {
    return {F::kNumber...};
}

template <class T>
inline constexpr auto NUMBERS_OF = NumbersOf(typename T::Fields{});

template <class T, class... F>
void FillFields([[maybe_unused]] T& record, [[maybe_unused]] const FillPlan& plan, tvrprotocol::FieldList<F...>) {
    (FillMember(record.*(F::kMember), plan, F::kNumber, std::is_same_v<typename F::MarkType, tvrprotocol::Required>),
     ...);
}

// Fills a record of type T fresh from its constructor: the values chosen differ from the
// values held. Taking the record through its base, it serves as the type's fill function.
template <class T>
[[gnu::noinline]] void FillRecord(tvrprotocol::Message& record, const FillPlan& plan) {
    FillFields(static_cast<T&>(record), plan, typename T::Fields{});
    if (plan.unknown) SetUnknownFields(record, NUMBERS_OF<T>);
}

// Member-wise comparison; on a difference, `where` names it as a path of field numbers and
// list indexes ("3[1].2") and what differs.

bool SameValue(uint32_t a, uint32_t b, std::string& where);
bool SameValue(int32_t a, int32_t b, std::string& where);
bool SameValue(uint64_t a, uint64_t b, std::string& where);
bool SameValue(bool a, bool b, std::string& where);
bool SameValue(float a, float b, std::string& where);  // bit for bit: -0.0 is not 0.0
bool SameValue(double a, double b, std::string& where);
bool SameValue(const NullableString& a, const NullableString& b, std::string& where);
bool SameValue(const NullableBytes& a, const NullableBytes& b, std::string& where);
bool SameValue(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, std::string& where);
bool SameValue(const std::vector<int32_t>& a, const std::vector<int32_t>& b, std::string& where);
bool SameValue(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, std::string& where);
bool SameValue(const std::vector<bool>& a, const std::vector<bool>& b, std::string& where);
bool SameValue(const std::vector<float>& a, const std::vector<float>& b, std::string& where);
bool SameValue(const std::vector<double>& a, const std::vector<double>& b, std::string& where);
bool SameValue(const std::vector<std::string>& a, const std::vector<std::string>& b, std::string& where);
bool SameNumber(int32_t a, int32_t b, std::string& where);
bool SameNumbers(const std::vector<int32_t>& a, const std::vector<int32_t>& b, std::string& where);
// Both present or both absent; false with `where` set when not.
bool SamePresence(bool a, bool b, std::string& where);
bool SameSize(size_t a, size_t b, std::string& where);
// Prefixes `where` with a list index once an element differed.
bool NoteElement(bool same, size_t index, std::string& where);
// Prefixes `where` with the field number once a field differed.
bool NoteField(bool same, uint32_t number, std::string& where);
bool SameUnknownFields(const tvrprotocol::Message& a, const tvrprotocol::Message& b, std::string& where);

template <class E>
    requires std::is_enum_v<E>
bool SameValue(E a, E b, std::string& where) {
    return SameNumber(static_cast<int32_t>(a), static_cast<int32_t>(b), where);
}

template <class E>
    requires std::is_enum_v<E>
bool SameValue(const std::vector<E>& a, const std::vector<E>& b, std::string& where) {
    return SameNumbers(std::vector<int32_t>(a.begin(), a.end()), std::vector<int32_t>(b.begin(), b.end()), where);
}

template <class T>
bool SameRecord(const tvrprotocol::Message& a, const tvrprotocol::Message& b, std::string& where);

template <class R>
bool SameValue(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b, std::string& where) {
    if (a == nullptr || b == nullptr) return SamePresence(a != nullptr, b != nullptr, where);
    return SameRecord<R>(*a, *b, where);
}

template <class R>
bool SameValue(const std::vector<std::shared_ptr<R>>& a, const std::vector<std::shared_ptr<R>>& b,
               std::string& where) {
    if (!SameSize(a.size(), b.size(), where)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!NoteElement(SameValue(a[i], b[i], where), i, where)) return false;
    }
    return true;
}

template <class T, class... F>
bool SameFields([[maybe_unused]] const T& a, [[maybe_unused]] const T& b, [[maybe_unused]] std::string& where,
                tvrprotocol::FieldList<F...>) {
    return (NoteField(SameValue(a.*(F::kMember), b.*(F::kMember), where), F::kNumber, where) && ...);
}

// Two records of type T, member by member and their unknown fields.
template <class T>
[[gnu::noinline]] bool SameRecord(const tvrprotocol::Message& a, const tvrprotocol::Message& b, std::string& where) {
    return SameFields(static_cast<const T&>(a), static_cast<const T&>(b), where, typename T::Fields{}) &&
           SameUnknownFields(a, b, where);
}

}  // namespace protocoltest
