#pragma once
// The common base of every table row and table container: the store of fields that the
// reader does not know, and a virtual destructor so that a record's exact type can be told at
// run time (a writer refuses any type derived from its own).

#include <memory>
#include <string_view>
#include <vector>

#include "protocol/RecordPool.h"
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
    // A copy has its own copy of the unknown fields.
    TableRecord(const TableRecord& other);
    TableRecord(TableRecord&&) noexcept = default;
    TableRecord& operator=(const TableRecord& other);
    TableRecord& operator=(TableRecord&&) noexcept = default;

private:
    // Held apart: few rows have unknown fields, and every row pays for this slot.
    std::unique_ptr<ExtensionData> mExtensionObject;
};

// A new record of any table type, record and shared count in one allocation: from the pool when
// one is given (the rows of one file), else from the heap. Records are owned through their
// common base, so that all of them share one kind of control block instead of instantiating
// one per type. Every column is declared with its initial value (the codec's instantiation
// requires it), so the initialisers alone set a record up.
template <class T>
std::shared_ptr<T> NewTableRecord(tvrprotocol::RecordPool* pool = nullptr) {
    return tvrprotocol::MakePooledRecord<TableRecord, T, tvrprotocol::RecordInit::Declared>(pool);
}

// The container of a table file: its rows in file order, field 1 on the wire. Rows are
// shared, because the table manager keeps them in its indexes after dropping the container.
template <class R>
struct TableArray : TableRecord {
    using Row = R;
    std::vector<std::shared_ptr<R>> items;
};

}  // namespace tvrtemplate
