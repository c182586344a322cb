#pragma once
// What the property tests need of each type of the key table: for a record its fill and
// comparison walks and the facts of its field list, for an enumeration its member test. One
// row per type, built at compile time from the type lists.
//
// The rows are compiled in slices of the type list, one source file each (PropertyCases0.cpp
// and on), so that no one file takes long to compile.

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "net/protocol/ProtocolTypes.h"
#include "net/protocol/TovarinProtoSerializer.h"
#include "RecordFiller.h"

namespace protocoltest {

using tvrprotocol::EnumTraits;
using tvrprotocol::FieldList;
using tvrprotocol::Message;
using tvrprotocol::Required;
using tvrprotocol::TypeList;
using tvrprotocol::WireType;
using tvrprotocol::WireWriter;

enum class ListForm { Packed, Mixed };

struct RecordOps;

struct NestedField {
    uint32_t number;
    const RecordOps& (*ops)();
};

struct RecordOps {
    std::shared_ptr<Message> (*make)();
    void (*fill)(Message& record, const FillPlan& plan);
    bool (*same)(const Message& a, const Message& b, std::string& where);
    // A required enumeration field starts on a number of no member: the fresh record cannot
    // be written.
    bool unwritable;
    std::span<const uint32_t> numbers;
    // The lists of numbers: how many, written in a form, cleared.
    int numberLists;
    void (*writeLists)(WireWriter& w, const Message& record, ListForm form);
    void (*clearLists)(Message& record);
    // The nested record fields (not lists of records).
    std::span<const NestedField> nested;
};

template <class T>
const RecordOps& OpsOf();

// What the checks need to know of a member kind.
template <class M>
struct MemberFacts {
    static constexpr bool kNumberList = false;
    static constexpr bool kNested = false;
    static constexpr const RecordOps& (*kNestedOps)() = nullptr;
    template <class Mark>
    static constexpr bool kUnwritable = false;
};

template <class V>
    requires std::is_arithmetic_v<V> || std::is_enum_v<V>
struct MemberFacts<std::vector<V>> : MemberFacts<void> {
    static constexpr bool kNumberList = true;
};

template <class R>
struct MemberFacts<std::shared_ptr<R>> : MemberFacts<void> {
    static constexpr bool kNested = true;
    static constexpr const RecordOps& (*kNestedOps)() = &OpsOf<R>;
};

// A required enumeration starts on 0, as the declaration checks hold it.
template <class E>
    requires std::is_enum_v<E>
struct MemberFacts<E> : MemberFacts<void> {
    template <class Mark>
    static constexpr bool kUnwritable = std::is_same_v<Mark, Required> && !EnumTraits<E>::IsMember(0);
};

template <class... F>
constexpr bool UnwritableOf(FieldList<F...>) {
    return (false || ... || MemberFacts<typename F::Type>::template kUnwritable<typename F::MarkType>);
}

template <class... F>
constexpr int NumberListsOf(FieldList<F...>) {
    return (0 + ... + int{MemberFacts<typename F::Type>::kNumberList});
}

template <class... F>
constexpr auto NestedFieldsOf(FieldList<F...>) {
    std::array<NestedField, (size_t{0} + ... + size_t{MemberFacts<typename F::Type>::kNested})> fields{};
    [[maybe_unused]] size_t i = 0;
    ((MemberFacts<typename F::Type>::kNested
          ? void(fields[i++] = NestedField{F::kNumber, MemberFacts<typename F::Type>::kNestedOps})
          : void()),
     ...);
    return fields;
}

template <class T>
inline constexpr auto NESTED_OF = NestedFieldsOf(typename T::Fields{});

inline void WriteElement(WireWriter& w, uint32_t v) { w.WriteUInt32(v); }
inline void WriteElement(WireWriter& w, int32_t v) { w.WriteInt32(v); }
inline void WriteElement(WireWriter& w, uint64_t v) { w.WriteUInt64(v); }
inline void WriteElement(WireWriter& w, bool v) { w.WriteBool(v); }
inline void WriteElement(WireWriter& w, float v) { w.WriteFloat(v); }
inline void WriteElement(WireWriter& w, double v) { w.WriteDouble(v); }
template <class E>
    requires std::is_enum_v<E>
void WriteElement(WireWriter& w, E v) {
    w.WriteInt32(static_cast<int32_t>(v));
}

template <class V>
constexpr WireType ElementWireType() {
    if constexpr (std::is_same_v<V, float>) {
        return WireType::Fixed32;
    } else if constexpr (std::is_same_v<V, double>) {
        return WireType::Fixed64;
    } else {
        return WireType::Varint;
    }
}

template <class It>
void WritePackedBlock(WireWriter& w, uint32_t number, It begin, It end) {
    WireWriter block;
    using V = typename std::iterator_traits<It>::value_type;
    for (It it = begin; it != end; ++it) WriteElement(block, static_cast<V>(*it));
    w.WriteFieldHeader(number, WireType::LengthDelimited);
    w.WriteBytes(block.Buffer());
}

// Packed: an empty block, then one block of all elements. Mixed: the first element as a
// field of its own, then a block of the others.
template <class M>
void WriteListForms(WireWriter&, uint32_t, const M&, ListForm) {}

template <class V>
    requires MemberFacts<std::vector<V>>::kNumberList
void WriteListForms(WireWriter& w, uint32_t number, const std::vector<V>& list, ListForm form) {
    if (form == ListForm::Packed) {
        WritePackedBlock(w, number, list.end(), list.end());
        WritePackedBlock(w, number, list.begin(), list.end());
    } else {
        w.WriteFieldHeader(number, ElementWireType<V>());
        WriteElement(w, static_cast<V>(list.front()));
        WritePackedBlock(w, number, list.begin() + 1, list.end());
    }
}

template <class M>
void ClearList(M&) {}

template <class V>
    requires MemberFacts<std::vector<V>>::kNumberList
void ClearList(std::vector<V>& list) {
    list.clear();
}

template <class T, class... F>
void WriteListsOf(WireWriter& w, const T& record, ListForm form, FieldList<F...>) {
    (WriteListForms(w, F::kNumber, record.*(F::kMember), form), ...);
}

template <class T, class... F>
void ClearListsOf(T& record, FieldList<F...>) {
    (ClearList(record.*(F::kMember)), ...);
}

template <class T>
void WriteLists(WireWriter& w, const Message& record, ListForm form) {
    WriteListsOf(w, static_cast<const T&>(record), form, typename T::Fields{});
}

template <class T>
void ClearLists(Message& record) {
    ClearListsOf(static_cast<T&>(record), typename T::Fields{});
}

template <class T>
std::shared_ptr<Message> MakeRecord() {
    return OwnRecord(new T());
}

template <class T>
const RecordOps& OpsOf() {
    using Fields = typename T::Fields;
    constexpr int lists = NumberListsOf(Fields{});
    static constexpr RecordOps ops = [] {
        RecordOps o{&MakeRecord<T>, &FillRecord<T>, &SameRecord<T>, UnwritableOf(Fields{}), NUMBERS_OF<T>, lists,
                    nullptr, nullptr, NESTED_OF<T>};
        if constexpr (lists > 0) {
            o.writeLists = &WriteLists<T>;
            o.clearLists = &ClearLists<T>;
        }
        return o;
    }();
    return ops;
}

struct TypeCase {
    std::string_view wireName;  // empty in the rows of other slices
    const std::type_info* type;
    const RecordOps& (*record)();      // records
    bool (*isMember)(int32_t number);  // enumerations
};

template <class T>
constexpr TypeCase CaseOf() {
    if constexpr (std::is_enum_v<T>) {
        return {EnumTraits<T>::kWireName, &typeid(T), nullptr, &EnumTraits<T>::IsMember};
    } else {
        return {T::kWireName, &typeid(T), &OpsOf<T>, nullptr};
    }
}

template <class... A, class... B>
TypeList<A..., B...> Concat(TypeList<A...>, TypeList<B...>);

using AllTypes = decltype(Concat(tvrprotocol::TweenTypes{}, tvrprotocol::ProtocolTypes{}));

inline constexpr size_t SLICE_COUNT = 4;

template <size_t Slice, size_t Count, size_t I, class T>
constexpr TypeCase CaseIn() {
    if constexpr (I * SLICE_COUNT / Count == Slice) {
        return CaseOf<T>();
    } else {
        return {};
    }
}

template <size_t Slice, class... T, size_t... I>
constexpr std::array<TypeCase, sizeof...(T)> SliceOf(TypeList<T...>, std::index_sequence<I...>) {
    return {CaseIn<Slice, sizeof...(T), I, T>()...};
}

// The rows of all types, those outside the slice left empty; in the order of the type lists.
template <size_t Slice>
constexpr auto SliceOf() {
    return SliceOf<Slice>(AllTypes{}, std::make_index_sequence<tvrprotocol::TovarinProtoSerializer::TYPE_COUNT>{});
}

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

}  // namespace protocoltest
