#pragma once
// The compile-time description of a table row's columns, which the table codec template
// expands into the row's reader and writer.
//
//     struct SOUND : TableRecord {
//         uint32_t type = 0;
//         uint32_t id = 0;
//         uint32_t assetid = 0;
//         using Fields = FieldList<
//             Field<1, &SOUND::type, Always, "type">,
//             Field<2, &SOUND::id, Always, "id">,
//             Field<3, &SOUND::assetid, Always, "assetid">>;
//     };
//
// A field names its number on the wire, the member that holds it, its write rule and the
// column's name in the schema (which differs from the member only where the schema's name is a
// C++ keyword). The column kind follows from the member's type:
//   uint32_t, float                      rule Always (written even when 0) or NonZero
//   std::string                          rule NonEmpty: starts "", written when not empty
//   NullableString                       rule Present: starts with no value, written whenever
//                                        it has one, the empty string too
//   std::vector<uint32_t|float|std::string>  rule Each: one field per element, never packed
// The default of every column is its kind's: 0, "", no value, an empty list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/wire/WireFormat.h"

namespace tvrtemplate {

// A string column that may hold no value, which is not the same as the empty string.
using NullableString = std::optional<std::string>;

struct Always {};
struct NonZero {};
struct NonEmpty {};
struct Present {};
struct Each {};

// A column's name as a template argument.
template <size_t N>
struct ColumnName {
    char text[N]{};
    constexpr ColumnName(const char (&name)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

namespace detail {

template <class M>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

template <class Type, class Rule>
constexpr bool RuleFits() {
    if constexpr (std::is_same_v<Type, uint32_t> || std::is_same_v<Type, float>) {
        return std::is_same_v<Rule, Always> || std::is_same_v<Rule, NonZero>;
    } else if constexpr (std::is_same_v<Type, std::string>) {
        return std::is_same_v<Rule, NonEmpty>;
    } else if constexpr (std::is_same_v<Type, NullableString>) {
        return std::is_same_v<Rule, Present>;
    } else if constexpr (std::is_same_v<Type, std::vector<uint32_t>> || std::is_same_v<Type, std::vector<float>> ||
                         std::is_same_v<Type, std::vector<std::string>>) {
        return std::is_same_v<Rule, Each>;
    } else {
        return false;
    }
}

}  // namespace detail

template <uint32_t Number, auto Member, class Rule, ColumnName Name>
struct Field {
    using Type = typename detail::MemberPointer<decltype(Member)>::Type;
    using RuleType = Rule;
    static constexpr uint32_t kNumber = Number;
    static constexpr auto kMember = Member;
    static constexpr std::string_view kName = Name.View();

    static_assert(Number >= 1 && Number <= tvrprotocol::MAX_FIELD_NUMBER, "field number out of range");
    static_assert(detail::RuleFits<Type, Rule>(), "the rule does not fit the column's kind");
};

template <class... F>
struct FieldList {
    static constexpr size_t kCount = sizeof...(F);
};

// A list of types, such as every table of the schema.
template <class... T>
struct TypeList {};

}  // namespace tvrtemplate
