/*
 * Turns raw column descriptions into ColumnInfo entries in the same order, adding to each the
 * typed reference that RefOf makes from its kind and member.
 */
#include "config/tables/ColumnView.h"

namespace tablestest {

std::vector<ColumnInfo> Columns(const RawColumn* raw, size_t count) {
    std::vector<ColumnInfo> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        out.push_back({raw[i].number, raw[i].name, raw[i].rule, raw[i].kind, raw[i].member,
                       RefOf(raw[i].kind, raw[i].member)});
    }
    return out;
}

}  // namespace tablestest
