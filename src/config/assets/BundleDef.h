#pragma once
// One asset definition of "Configs/BundleDef.bytes": the asset id, the asset's path inside its
// bundle (lower case; for a scene, the scene file's path) and the bundle's file name, relative
// to the asset-bundle folder. fakeBundleName is carried in the file and read by nothing.
//
// Written as a protocol-buffer message (TovarinBundle): id as field 1 (varint) when not 0, then
// fakeBundleName, asset and bundle as fields 2, 6 and 7 when present and not empty, then the
// unknown fields kept from reading, in the order read.
#include <cstdint>

#include "config/assets/BundleRecord.h"
#include "protocol/FieldList.h"

namespace bundle_def {

struct BundleDef : BundleRecord {
    int32_t id = 0;
    tvrprotocol::NullableString fakeBundleName;
    tvrprotocol::NullableString asset;
    tvrprotocol::NullableString bundle;

    // The texts, empty when absent.
    const std::string& AssetPath() const;
    const std::string& BundleName() const;

    using Fields = tvrprotocol::FieldList<tvrprotocol::Field<1, &BundleDef::id>,
                                          tvrprotocol::Field<2, &BundleDef::fakeBundleName>,
                                          tvrprotocol::Field<6, &BundleDef::asset>,
                                          tvrprotocol::Field<7, &BundleDef::bundle>>;
};

}  // namespace bundle_def
