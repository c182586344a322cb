#pragma once
// The compile-time description of a record's fields, which the codec template expands into
// the record's reader and writer.
//
//     struct PBScreenOrientationREQ : Message {
//         int32_t orientation = 1;
//         using Fields = FieldList<
//             Field<1, &PBScreenOrientationREQ::orientation, Default<1>>>;
//     };
//
// A field names its number, the member that holds it and its mark. The kind follows from the
// member's type: uint32_t, int32_t, uint64_t, bool, float, NullableString, NullableBytes, an
// enumeration with EnumTraits, std::shared_ptr<Record>, or std::vector of any of these (a
// list; strings in a list are std::string). The mark says when a singular field is written:
//   Plain       numbers when not 0, bools when true, strings when present and not empty
//   Required    numbers and bools always, strings whenever present (the empty string too)
//   Default<V>  numbers, bools and enumerations when they differ from V, their initial value
// Records, bytes and lists carry no mark: a record or bytes value is written when present, a
// list one field per element.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/wire/WireFormat.h"

namespace tvrprotocol {

// A string the schema may leave absent.
using NullableString = std::optional<std::string>;
// A byte array the schema may leave absent.
using NullableBytes = std::optional<std::vector<uint8_t>>;

struct Plain {};
struct Required {};
template <auto V>
struct Default {
    static constexpr auto kValue = V;
};

// Names and members of an enumeration; specialised next to each enumeration:
//   static constexpr std::string_view kWireName, kFullName;
//   static constexpr bool IsMember(int32_t number);
template <class E>
struct EnumTraits;

namespace detail {

template <class M>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class R>
struct IsShared<std::shared_ptr<R>> : std::true_type {};

template <class T>
inline constexpr bool IsNumber = std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t> ||
                                 std::is_same_v<T, uint64_t> || std::is_same_v<T, bool> ||
                                 std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_enum_v<T>;

template <class M>
struct IsDefaultMark : std::false_type {};
template <auto V>
struct IsDefaultMark<Default<V>> : std::true_type {};

}  // namespace detail

template <uint32_t Number, auto Member, class Mark = Plain>
struct Field {
    using Type = typename detail::MemberPointer<decltype(Member)>::Type;
    using MarkType = Mark;
    static constexpr uint32_t kNumber = Number;
    static constexpr auto kMember = Member;

    static_assert(Number >= 1 && Number <= MAX_FIELD_NUMBER, "field number out of range");
    static_assert(std::is_same_v<Mark, Plain> || detail::IsNumber<Type> || std::is_same_v<Type, NullableString>,
                  "only numbers, bools, enumerations and strings carry a mark");
    static_assert(!detail::IsDefaultMark<Mark>::value || detail::IsNumber<Type>,
                  "only numbers, bools and enumerations have a default");
};

template <class... F>
struct FieldList {
    static constexpr size_t kCount = sizeof...(F);
};

// A list of types, such as all records of a schema.
template <class... T>
struct TypeList {};

}  // namespace tvrprotocol
