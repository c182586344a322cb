#pragma once
// The common base of the two records of the bundle definition file (BundleDef, BundleDefList):
// the store of fields that the reader does not know, and a virtual destructor so that a
// record's exact type can be told at run time (a writer refuses any type derived from its own).
#include <optional>

#include "protocol/wire/WireFormat.h"

namespace bundle_def {

class BundleRecord {
public:
    virtual ~BundleRecord();

    // Fields read that the record has no member for, kept to be written back after the known
    // fields. With createIfMissing set, an empty store is created first.
    tvrprotocol::ExtensionData* GetExtensionObject(bool createIfMissing);
    const tvrprotocol::ExtensionData* GetExtensionObject() const;
    bool HasExtensionObject() const { return mExtensionObject.has_value(); }

protected:
    BundleRecord() = default;
    BundleRecord(const BundleRecord&) = default;
    BundleRecord(BundleRecord&&) = default;
    BundleRecord& operator=(const BundleRecord&) = default;
    BundleRecord& operator=(BundleRecord&&) = default;

private:
    std::optional<tvrprotocol::ExtensionData> mExtensionObject;
};

}  // namespace bundle_def
