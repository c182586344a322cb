#pragma once
// A vertical two-colour gradient over a UI graphic's quads: on every mesh build, for each group
// of four vertices, the first two take topColor and the last two bottomColor (replaced, not
// blended). A mesh whose vertex count is not a whole number of quads is left as built. The
// toggles set the colours by state.
#include "engine/base/Color32.h"
#include "engine/ui/BaseMeshEffect.h"

namespace client {

class Gradient : public engine::BaseMeshEffect {
public:
    Gradient();
    // Makes the type known to templates ("Gradient", fields topColor and bottomColor).
    static void RegisterComponent();

    // Stores both colours; the mesh picks them up at its next build.
    void SetColors(engine::Color32 top, engine::Color32 bottom);
    void ModifyMesh(engine::VertexHelper& vh) override;

    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
};

}  // namespace client
