#pragma once
// A shadow drawn four times, at (±x, ±y) of effectDistance: the copies' vertices come first, in
// the order (+x, +y), (+x, −y), (−x, +y), (−x, −y), then the original's.
#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    Outline() = default;
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
