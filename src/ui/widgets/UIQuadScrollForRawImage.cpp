/*
 * Skews the single quad of an image and shows half of its texture through a movable window.
 * SetScrollProgress stores the window's left edge, and ModifyMesh turns it into texture
 * coordinates when the mesh is next built.
 */
#include "ui/widgets/UIQuadScrollForRawImage.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentFactory.h"
#include "engine/ui/VertexHelper.h"

namespace client {

namespace {
// Maps the six stream vertices to four corners; corners 0 and 2 occur twice, once in each
// triangle.
constexpr int kQuadCorner[6] = {0, 1, 2, 2, 3, 0};
}  // namespace

UIQuadScrollForRawImage::UIQuadScrollForRawImage() { HOTFIX_CTOR(UIQuadScrollForRawImage, 0); }

void UIQuadScrollForRawImage::ModifyMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(UIQuadScrollForRawImage, ModifyMesh, 0, vh);
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.size() != 6) return;
    // The limit of 0.5 keeps the right edge within the texture: 0.2 shows 0.2 to 0.7, and 0.5
    // shows 0.5 to 1.
    uvXLeft = std::clamp(uvXLeft, 0.0f, 0.5f);
    const float left = uvXLeft;
    uv4 = {{{left, 0}, {left, 1}, {left + 0.5f, 1}, {left + 0.5f, 0}}};
    for (size_t i = 0; i < stream.size(); ++i) {
        const int corner = kQuadCorner[i];
        stream[i].position = stream[i].position + offsets4[corner];
        stream[i].uv0 = {uv4[corner].x, uv4[corner].y, 0, 0};
    }
    // The old vertices must go first, or the changed quad would be added to them.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void UIQuadScrollForRawImage::SetScrollProgress(float progress) {
    HOTFIX_VOID(UIQuadScrollForRawImage, SetScrollProgress, 0, progress);
    // Stored unclamped: after setting 0.8, GetScrollProgress returns 0.8 until a mesh build limits
    // it to 0.5.
    uvXLeft = progress;
}

float UIQuadScrollForRawImage::GetScrollProgress() {
    HOTFIX_FN(UIQuadScrollForRawImage, GetScrollProgress, 0);
    return uvXLeft;
}

void UIQuadScrollForRawImage::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIQuadScrollForRawImage, RegisterComponent, 0);
    engine::ComponentFactory::Register<UIQuadScrollForRawImage>("UIQuadScrollForRawImage")
        .Field("offsets4", &UIQuadScrollForRawImage::offsets4)
        .Field("uvXLeft", &UIQuadScrollForRawImage::uvXLeft);
}

}  // namespace client
