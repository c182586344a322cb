/*
 * Creates the store of unknown fields on first demand, so a record without such fields carries
 * none; the pointers handed out point into the record and end with it.
 */
#include "config/assets/BundleRecord.h"

namespace bundle_def {

BundleRecord::~BundleRecord() = default;

tvrprotocol::ExtensionData* BundleRecord::GetExtensionObject(bool createIfMissing) {
    if (!mExtensionObject && createIfMissing) mExtensionObject.emplace();
    return mExtensionObject ? &*mExtensionObject : nullptr;
}

const tvrprotocol::ExtensionData* BundleRecord::GetExtensionObject() const {
    return mExtensionObject ? &*mExtensionObject : nullptr;
}

}  // namespace bundle_def
