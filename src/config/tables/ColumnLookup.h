#pragma once
// Reaching a column of a row by its schema name, for the features that build column names as
// text ("character_exp_level_" and a step, "item_type_" and a slot), and listing a row's
// columns, for code that handles rows of any table (the dispatch offers it by key). The names
// are compared in field-list order; a name that matches no column reaches nothing.
//
//     if (const uint32_t* exp = FindColumnAs<uint32_t>(curve, "character_exp_level_" + std::to_string(step)))

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/tables/FieldList.h"

namespace tvrtemplate {

// A column of some kind, or nothing.
using ColumnRef = std::variant<std::monostate, uint32_t*, float*, std::string*, NullableString*,
                               std::vector<uint32_t>*, std::vector<float>*, std::vector<std::string>*>;

enum class WriteRule : uint8_t { Always, NonZero, NonEmpty, Present, Each };

// One column of a row: its field number, schema name, write rule and the member itself.
struct Column {
    uint32_t number = 0;
    std::string_view name;
    WriteRule rule = WriteRule::Each;
    ColumnRef ref;
};

namespace detail {

template <class T, class... F>
ColumnRef FindColumnIn(T& row, std::string_view name, FieldList<F...>) {
    ColumnRef found;
    (void)((name == F::kName ? (found = &(row.*(F::kMember)), true) : false) || ...);
    return found;
}

enum class ColumnKind : uint8_t { UInt32, Float, String, NullableString, UInt32List, FloatList, StringList };

struct RawColumn {
    uint32_t number;
    std::string_view name;
    WriteRule rule;
    ColumnKind kind;
    void* member;
};

template <class V>
constexpr ColumnKind KindOf() {
    if constexpr (std::is_same_v<V, uint32_t>) return ColumnKind::UInt32;
    if constexpr (std::is_same_v<V, float>) return ColumnKind::Float;
    if constexpr (std::is_same_v<V, std::string>) return ColumnKind::String;
    if constexpr (std::is_same_v<V, NullableString>) return ColumnKind::NullableString;
    if constexpr (std::is_same_v<V, std::vector<uint32_t>>) return ColumnKind::UInt32List;
    if constexpr (std::is_same_v<V, std::vector<float>>) return ColumnKind::FloatList;
    return ColumnKind::StringList;
}

template <class R>
constexpr WriteRule RuleOf() {
    if constexpr (std::is_same_v<R, Always>) return WriteRule::Always;
    if constexpr (std::is_same_v<R, NonZero>) return WriteRule::NonZero;
    if constexpr (std::is_same_v<R, NonEmpty>) return WriteRule::NonEmpty;
    if constexpr (std::is_same_v<R, Present>) return WriteRule::Present;
    return WriteRule::Each;
}

// Compiled once: the columns from their plain description.
std::vector<Column> MakeColumns(const RawColumn* raw, size_t count);

}  // namespace detail

template <class T>
ColumnRef FindColumn(T& row, std::string_view name) {
    return detail::FindColumnIn(row, name, typename T::Fields{});
}

// The column of that name when it is of kind V (uint32_t, float, std::string, NullableString
// or a list of them); null otherwise.
template <class V, class T>
V* FindColumnAs(T& row, std::string_view name) {
    ColumnRef ref = FindColumn(row, name);
    V** p = std::get_if<V*>(&ref);
    return p ? *p : nullptr;
}

template <class V, class T>
const V* FindColumnAs(const T& row, std::string_view name) {
    // The column is handed out read-only.
    return FindColumnAs<V>(const_cast<T&>(row), name);
}

// Every column of the row, in field order.
template <class T>
std::vector<Column> ColumnsOf(T& row) {
    return [&]<class... F>(FieldList<F...>) {
        const detail::RawColumn raw[] = {
            {0, {}, WriteRule::Each, detail::ColumnKind::UInt32, nullptr},
            {F::kNumber, F::kName, detail::RuleOf<typename F::RuleType>(), detail::KindOf<typename F::Type>(),
             static_cast<void*>(&(row.*(F::kMember)))}...};
        return detail::MakeColumns(raw + 1, sizeof...(F));
    }(typename T::Fields{});
}

// The names of a row type's columns, in field order.
template <class T>
constexpr auto ColumnNames() {
    return []<class... F>(FieldList<F...>) { return std::array<std::string_view, sizeof...(F)>{F::kName...}; }(
        typename T::Fields{});
}

}  // namespace tvrtemplate
