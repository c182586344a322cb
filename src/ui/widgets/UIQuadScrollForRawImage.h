#pragma once
// A mesh modifier of a raw image: the corner offsets of UIQuadForRawImage, with a texture window
// half a texture wide whose left edge (the scroll progress, 0 to 0.5) is set from outside. A new
// progress shows at the control's next mesh rebuild.
#include <array>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace client {

class UIQuadScrollForRawImage : public engine::BaseMeshEffect {
public:
    UIQuadScrollForRawImage();

    void ModifyMesh(engine::VertexHelper& vh) override;
    void SetScrollProgress(float progress);
    float GetScrollProgress();
    static void RegisterComponent();

    std::array<engine::Vector3, 4> offsets4{{{55.2f, 10.8f, 0}, {-19.3f, -27.7f, 0}, {-55.2f, -1.4f, 0}, {21.88f, 58.5f, 0}}};
    float uvXLeft = 0;
    std::array<engine::Vector2, 4> uv4{};
};

}  // namespace client
