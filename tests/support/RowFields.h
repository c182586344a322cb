#pragma once
// The wire number of a table row's column, by the column's schema name: tests write rows by name.
//
//     tables.Table("item.bytes").AddRow({{FieldNumber<tvrtemplate::ITEM>("id"), 7u}});
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/tables/FieldList.h"

namespace testsupport {

namespace detail {
template <class List>
struct ColumnNumbers;
template <class... F>
struct ColumnNumbers<tvrtemplate::FieldList<F...>> {
    static uint32_t Find(std::string_view name) {
        uint32_t found = 0;
        const auto match = [&](std::string_view column, uint32_t number) {
            if (column != name) return false;
            found = number;
            return true;
        };
        static_cast<void>((match(F::kName, F::kNumber) || ...));
        return found;
    }
};
}  // namespace detail

template <class Row>
uint32_t FieldNumber(std::string_view name) {
    uint32_t number = detail::ColumnNumbers<typename Row::Fields>::Find(name);
    if (number == 0) throw std::invalid_argument("no column " + std::string(name) + " in " + std::string(Row::kTableName));
    return number;
}

}  // namespace testsupport
