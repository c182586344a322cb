/*
 * Turns the untyped column descriptions that ColumnsOf gathers into typed Column entries, in the
 * same order.
 */
#include "config/tables/ColumnLookup.h"

namespace tvrtemplate::detail {

namespace {

// The kind must be the one KindOf gave for this very member, since the casts from void* check
// nothing.
ColumnRef RefOf(ColumnKind kind, void* member) {
    switch (kind) {
        case ColumnKind::UInt32:
            return static_cast<uint32_t*>(member);
        case ColumnKind::Float:
            return static_cast<float*>(member);
        case ColumnKind::String:
            return static_cast<std::string*>(member);
        case ColumnKind::NullableString:
            return static_cast<NullableString*>(member);
        case ColumnKind::UInt32List:
            return static_cast<std::vector<uint32_t>*>(member);
        case ColumnKind::FloatList:
            return static_cast<std::vector<float>*>(member);
        case ColumnKind::StringList:
            return static_cast<std::vector<std::string>*>(member);
    }
    // A value outside the enumerators gives the empty reference.
    return {};
}

}  // namespace

std::vector<Column> MakeColumns(const RawColumn* raw, size_t count) {
    std::vector<Column> out;
    // A row type without fields passes count 0 and gets an empty list.
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        out.push_back({raw[i].number, raw[i].name, raw[i].rule, RefOf(raw[i].kind, raw[i].member)});
    }
    return out;
}

}  // namespace tvrtemplate::detail
