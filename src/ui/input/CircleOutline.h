#pragma once
// A softer outline of a label: circleCount copies of its mesh in the effect colour, spread evenly
// round an ellipse of radii effectDistance (first copy on the right), drawn under the original.
#include <cstdint>

#include "engine/ui/Shadow.h"

namespace client {

class CircleOutline : public engine::Shadow {
public:
    CircleOutline();
    // Makes the type known to templates ("CircleOutline", the shadow's fields and circleCount).
    static void RegisterComponent();

    void ModifyMesh(engine::VertexHelper& vh) override;
    // Kept within 4..22.
    int32_t circleCount() const;
    void SetCircleCount(int32_t count);

private:
    int32_t mCircleCount = 8;
};

}  // namespace client
