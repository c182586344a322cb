#pragma once
// One preload request of a view: an asset id and the type to load it as (Any: its own kind).
#include <cstdint>

#include "engine/AssetManifest.h"

namespace client {

struct LoadAssetDesc {
    int32_t assetId = 0;
    engine::AssetKind assetType = engine::AssetKind::Any;
};

}  // namespace client
