#pragma once
// One preload request of a view: an asset id and the type to load it as (Any: its own kind). The
// scene mode is never set by either constructor; it stays Single.
#include <cstdint>

#include "engine/assets/SceneManager.h"
#include "engine/base/AssetManifest.h"

namespace client {

struct LoadAssetDesc {
    LoadAssetDesc();
    LoadAssetDesc(int32_t id, engine::AssetKind type);

    int32_t assetId = 0;
    engine::AssetKind assetType = engine::AssetKind::Any;
    engine::LoadSceneMode sceneMode = engine::LoadSceneMode::Single;
};

}  // namespace client
