/*
 * Looks up the effect's graphic on each call and marks its vertices dirty.
 */
#include "engine/BaseMeshEffect.h"

#include "engine/GameObject.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
