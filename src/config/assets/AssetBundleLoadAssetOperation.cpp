/*
 * Holds one load's result by a non-owning reference that GetAsset resolves on each call, so test
 * every result for null.
 */
#include "config/assets/AssetBundleLoadAssetOperation.h"

namespace client {

AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation(engine::Object* asset) : mAsset(asset) {
    HOTFIX_CTOR(AssetBundleLoadAssetOperation, 0, asset);
}

engine::Object* AssetBundleLoadAssetOperation::GetAsset() {
    HOTFIX_FN(AssetBundleLoadAssetOperation, GetAsset, 0);
    return mAsset.get();
}

}  // namespace client
