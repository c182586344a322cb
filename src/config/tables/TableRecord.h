#pragma once
// The common base of every table row and table container: the store of fields that the
// reader does not know, and a virtual destructor so that a record's exact type can be told at
// run time (a writer refuses any type derived from its own).

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/wire/WireFormat.h"

namespace tvrtemplate {

using tvrprotocol::ExtensionData;

class TableRecord {
public:
    virtual ~TableRecord();

    // Fields read for which the row has no column, kept to be written back. With
    // createIfMissing set, an empty store is created first; otherwise nothing is created.
    ExtensionData* GetExtensionObject(bool createIfMissing);
    const ExtensionData* GetExtensionObject() const;

protected:
    TableRecord() = default;
    TableRecord(const TableRecord&) = default;
    TableRecord(TableRecord&&) = default;
    TableRecord& operator=(const TableRecord&) = default;
    TableRecord& operator=(TableRecord&&) = default;

private:
    std::optional<ExtensionData> mExtensionObject;
};

// Takes ownership of a new record of any table type. Records are owned through their common
// base, so that all of them share one kind of shared-pointer control block instead of
// instantiating one per type.
std::shared_ptr<TableRecord> OwnTableRecord(TableRecord* record);

template <class T>
std::shared_ptr<T> NewTableRecord() {
    return std::static_pointer_cast<T>(OwnTableRecord(new T()));
}

// The container of a table file: its rows in file order, field 1 on the wire. Rows are
// shared, because the table manager keeps them in its indexes after dropping the container.
template <class R>
struct TableArray : TableRecord {
    using Row = R;
    std::vector<std::shared_ptr<R>> items;
};

}  // namespace tvrtemplate
