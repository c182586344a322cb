/*
 * Finds the graphic beside the effect and, if there is one, marks its vertices dirty.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
