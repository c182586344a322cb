#include "config/tables/TableRecord.h"

namespace tvrtemplate {

TableRecord::~TableRecord() = default;

ExtensionData* TableRecord::GetExtensionObject(bool createIfMissing) {
    if (!mExtensionObject && createIfMissing) mExtensionObject.emplace();
    return mExtensionObject ? &*mExtensionObject : nullptr;
}

const ExtensionData* TableRecord::GetExtensionObject() const {
    return mExtensionObject ? &*mExtensionObject : nullptr;
}

std::shared_ptr<TableRecord> OwnTableRecord(TableRecord* record) { return std::shared_ptr<TableRecord>(record); }

}  // namespace tvrtemplate
