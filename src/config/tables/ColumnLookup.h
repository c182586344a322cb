#pragma once
// Reaching a column of a row by its schema name, for the features that build column names as
// text ("character_exp_level_" and a step, "item_type_" and a slot). The names are compared in
// field-list order; a name that matches no column reaches nothing.
//
//     if (const uint32_t* exp = FindColumnAs<uint32_t>(curve, "character_exp_level_" + std::to_string(step)))

#include <array>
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

namespace detail {

template <class T, class... F>
ColumnRef FindColumnIn(T& row, std::string_view name, FieldList<F...>) {
    ColumnRef found;
    (void)((name == F::kName ? (found = &(row.*(F::kMember)), true) : false) || ...);
    return found;
}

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
    return FindColumnAs<V>(const_cast<T&>(row), name);
}

// The names of a row type's columns, in field order.
template <class T>
constexpr auto ColumnNames() {
    return []<class... F>(FieldList<F...>) { return std::array<std::string_view, sizeof...(F)>{F::kName...}; }(
        typename T::Fields{});
}

}  // namespace tvrtemplate
