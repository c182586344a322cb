/*
 * Gives each copied record its own store of unknown fields, and creates a store only on request,
 * so other records carry just a null pointer.
 */
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

TableRecord::~TableRecord() = default;

TableRecord::TableRecord(const TableRecord& other)
    : mExtensionObject(other.mExtensionObject ? std::make_unique<ExtensionData>(*other.mExtensionObject) : nullptr) {}

// Replaces the whole store, so pointers obtained earlier from GetExtensionObject no longer hold.
TableRecord& TableRecord::operator=(const TableRecord& other) {
    if (this != &other) {
        mExtensionObject =
            other.mExtensionObject ? std::make_unique<ExtensionData>(*other.mExtensionObject) : nullptr;
    }
    return *this;
}

ExtensionData* TableRecord::GetExtensionObject(bool createIfMissing) {
    if (!mExtensionObject && createIfMissing) mExtensionObject = std::make_unique<ExtensionData>();
    return mExtensionObject.get();
}

const ExtensionData* TableRecord::GetExtensionObject() const { return mExtensionObject.get(); }

}  // namespace tvrtemplate
