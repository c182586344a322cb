#pragma once
// What the dispatch by key needs of one table type: its name, its run-time type and its
// reader and writer behind plain function pointers. Each family of tables defines these next
// to its codec (rows/*.cpp), so that the dispatch compiles without the rows themselves.

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "config/tables/ColumnLookup.h"
#include "config/tables/TableRecord.h"
#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"

namespace tvrtemplate {

struct TableOps {
    std::string_view name;
    const std::type_info* type = nullptr;
    // The record must be of the type or derived from it (isInstance).
    void (*write)(const TableRecord& record, tvrprotocol::WireWriter& writer) = nullptr;
    std::shared_ptr<TableRecord> (*read)(std::shared_ptr<TableRecord> existing, tvrprotocol::WireReader& reader) = nullptr;
    bool (*isInstance)(const TableRecord& record) = nullptr;
    // A row's columns in field order; a container has none.
    std::vector<Column> (*columns)(TableRecord& record) = nullptr;
};

template <class T>
struct TableOpsOf {
    static const TableOps kOps;
};

}  // namespace tvrtemplate
