/*
 * Turns the field list of a record type into one constant RecordOps whose functions take Message
 * references, so that the checks need not know the concrete type. MemberFacts classifies a member
 * by its C++ type, folds over the list gather those facts, and OpsOf joins them with the type's
 * fill and comparison walks. CaseOf makes a row of that, or of an enumeration's member test.
 * SliceOf lays out a row for each type but fills just those of its slice, which spares the source
 * file the instantiation of the other rows.
 */
#pragma once
// The compile-time walk that builds the property rows: each record's walks over its field
// list and the facts of that list, and the rows of one slice of the type lists.

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "protocol/ProtocolTypes.h"
#include "protocol/TovarinProtoSerializer.h"
#include "PropertyCases.h"

namespace protocoltest {

using tvrprotocol::EnumTraits;
using tvrprotocol::FieldList;
using tvrprotocol::Message;
using tvrprotocol::Required;
using tvrprotocol::TypeList;
using tvrprotocol::WireType;
using tvrprotocol::WireWriter;

// Declared ahead because MemberFacts takes its address before the definition below. Storing the
// address, not the table, lets a record type nest itself, directly or through others.
template <class T>
const RecordOps& OpsOf();

// What the checks need to know of a member kind.
template <class M>
struct MemberFacts {
    // These defaults also hold for a vector of records: its element is neither arithmetic nor an
    // enumeration, so it counts as no number list and as no nested field.
    static constexpr bool kNumberList = false;
    static constexpr bool kNested = false;
    static constexpr const RecordOps& (*kNestedOps)() = nullptr;
    // A template over the mark, because whether a field is required belongs to the field and not
    // to its member type.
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
    // The leading 0 gives a record without fields the sum 0; a plain + fold over an empty pack
    // does not compile.
    return (0 + ... + int{MemberFacts<typename F::Type>::kNumberList});
}

template <class... F>
constexpr auto NestedFieldsOf(FieldList<F...>) {
    // The array size and the fill below test the same kNested, so i ends exactly at the size. The
    // comma fold runs left to right, which keeps declaration order.
    std::array<NestedField, (size_t{0} + ... + size_t{MemberFacts<typename F::Type>::kNested})> fields{};
    [[maybe_unused]] size_t i = 0;
    ((MemberFacts<typename F::Type>::kNested
          ? void(fields[i++] = NestedField{F::kNumber, MemberFacts<typename F::Type>::kNestedOps})
          : void()),
     ...);
    return fields;
}

// A variable with static storage, since RecordOps keeps a span over it.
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

template <class It>
void WritePackedBlock(WireWriter& w, uint32_t number, It begin, It end) {
    // The elements go into a writer of their own because their length in bytes must stand before
    // them. With begin equal to end the block has length 0.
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
        // The empty block must add no element when read.
        WritePackedBlock(w, number, list.end(), list.end());
        WritePackedBlock(w, number, list.begin(), list.end());
    } else {
        w.WriteFieldHeader(number, tvrprotocol::ScalarWireType<V>());
        // Needs a list of at least one element; with exactly one, the block that follows is empty.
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
    // The cast is unchecked: the record must be a T, as one made by the same RecordOps is.
    WriteListsOf(w, static_cast<const T&>(record), form, typename T::Fields{});
}

template <class T>
void ClearLists(Message& record) {
    ClearListsOf(static_cast<T&>(record), typename T::Fields{});
}

template <class T>
const RecordOps& OpsOf() {
    using Fields = typename T::Fields;
    constexpr int lists = NumberListsOf(Fields{});
    static constexpr RecordOps ops = [] {
        // The values follow the member order of RecordOps. The two list functions stay null for a
        // record without number lists, so a caller looks at numberLists first.
        RecordOps o{MAKER_OF<T>, &FillRecord<T>, &SameRecord<T>, UnwritableOf(Fields{}), NUMBERS_OF<T>, lists,
                    nullptr, nullptr, NESTED_OF<T>};
        if constexpr (lists > 0) {
            o.writeLists = &WriteLists<T>;
            o.clearLists = &ClearLists<T>;
        }
        return o;
    }();
    return ops;
}

template <class T>
constexpr TypeCase CaseOf() {
    // Exactly one of the two function pointers is set, and a null record pointer is how the tests
    // tell an enumeration.
    if constexpr (std::is_enum_v<T>) {
        return {EnumTraits<T>::kWireName, &typeid(T), nullptr, &EnumTraits<T>::IsMember};
    } else {
        return {T::kWireName, &typeid(T), &OpsOf<T>, nullptr};
    }
}

template <class... A, class... B>
TypeList<A..., B...> Concat(TypeList<A...>, TypeList<B...>);

using AllTypes = decltype(Concat(tvrprotocol::TweenTypes{}, tvrprotocol::ProtocolTypes{}));

template <size_t Slice, size_t Count, size_t I, class T>
constexpr TypeCase CaseIn() {
    // Cuts the list into consecutive runs of nearly equal size. With 10 types, indexes 0 to 2 give
    // slice 0 (2 * 4 / 10 = 0), 3 and 4 slice 1, 5 to 7 slice 2, and 8 and 9 slice 3.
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
    // The types and the indexes are expanded together, so this compiles only while TYPE_COUNT
    // equals the length of the joined lists.
    return SliceOf<Slice>(AllTypes{}, std::make_index_sequence<tvrprotocol::TovarinProtoSerializer::TYPE_COUNT>{});
}

}  // namespace protocoltest
