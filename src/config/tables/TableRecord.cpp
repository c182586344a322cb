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

}  // namespace tvrtemplate
