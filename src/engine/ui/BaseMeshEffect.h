#pragma once
// Base of the mesh modifiers that sit beside a graphic (Shadow, Outline, and the game's own):
// enabling, disabling or changing one rebuilds the graphic's mesh.
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    // The graphic on the same object, or nullptr.
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    // Asks the graphic to build its mesh again.
    void Refresh();
};

}  // namespace engine
