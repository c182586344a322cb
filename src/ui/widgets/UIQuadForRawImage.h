#pragma once
// A mesh modifier of a raw image: moves the four corners of its quad by fixed offsets (a skewed
// card) and, with modifyUV, insets the texture rectangle. Corners follow the raw image's own
// vertices: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Only a one-quad mesh is
// changed; any other mesh is left as it is.
#include <array>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace client {

class UIQuadForRawImage : public engine::BaseMeshEffect {
public:
    UIQuadForRawImage();

    void ModifyMesh(engine::VertexHelper& vh) override;
    static void RegisterComponent();

    std::array<engine::Vector3, 4> offsets4{{{55.2f, 10.8f, 0}, {-19.3f, -27.7f, 0}, {-55.2f, -1.4f, 0}, {21.88f, 58.5f, 0}}};
    bool modifyUV = true;
    float uvXOffset = 0;
    float uvYOffset = 0;
    std::array<engine::Vector2, 4> uv4{};
};

}  // namespace client
