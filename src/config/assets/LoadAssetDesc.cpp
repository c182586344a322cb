/*
 * Builds preload requests; the default constructor leaves the header's initial values, the other
 * sets id and type.
 */
#include "config/assets/LoadAssetDesc.h"

#include "core/Hotfix.h"

namespace client {

LoadAssetDesc::LoadAssetDesc() { HOTFIX_CTOR(LoadAssetDesc, 0); }

LoadAssetDesc::LoadAssetDesc(int32_t id, engine::AssetKind type) : assetId(id), assetType(type) {
    HOTFIX_CTOR(LoadAssetDesc, 1, id, type);
}

}  // namespace client
