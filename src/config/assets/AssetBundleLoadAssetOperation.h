#pragma once
// What an asset load hands back: the loaded asset, read through GetAsset. Each completion makes
// a new one; it does not own the asset, and reads none once the asset is unloaded.
#include "core/Hotfix.h"
#include "engine/base/Object.h"

namespace client {

class AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperation(engine::Object* asset);
    // The template object, sprite, texture or material; none when the load failed or the asset
    // has since been unloaded.
    engine::Object* GetAsset();

private:
    engine::Ref<engine::Object> mAsset;
};

}  // namespace client
