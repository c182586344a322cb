/*
 * Ends an asset by marking it dead; a null pointer gives false.
 */
#include "engine/base/Asset.h"

namespace engine {

bool Asset::DestroyIfAsset(Object* object) {
    auto* asset = dynamic_cast<Asset*>(object);
    if (!asset) return false;
    asset->MarkDead();
    return true;
}

}  // namespace engine
