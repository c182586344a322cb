/*
 * Reshapes the single quad of an image while its mesh is built. The mesh is taken out as a
 * triangle stream, each vertex is moved by the offset of its corner and may get new texture
 * coordinates, and the stream then replaces the old mesh.
 */
#include "ui/widgets/UIQuadForRawImage.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentFactory.h"
#include "engine/ui/VertexHelper.h"

namespace client {

namespace {
// The triangle stream of one quad names its corners in this order.
constexpr int kCorner[6] = {0, 1, 2, 2, 3, 0};
}  // namespace

UIQuadForRawImage::UIQuadForRawImage() { HOTFIX_CTOR(UIQuadForRawImage, 0); }

void UIQuadForRawImage::ModifyMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(UIQuadForRawImage, ModifyMesh, 0, vh);
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // One quad is two triangles, hence six vertices.
    if (stream.size() != 6) return;
    if (modifyUV) {
        // The clamped value is written back to the field. Beyond 0.5 the opposite edges would
        // cross; x 0.1 gives a range of 0.1 to 0.9.
        uvXOffset = std::clamp(uvXOffset, 0.0f, 0.5f);
        uvYOffset = std::clamp(uvYOffset, 0.0f, 0.5f);
        const float x = uvXOffset, y = uvYOffset;
        uv4 = {{{x, y}, {x, 1 - y}, {1 - x, 1 - y}, {1 - x, y}}};
    }
    for (size_t i = 0; i < stream.size(); ++i) {
        // Entries 0 and 5 share corner 0, and 2 and 3 share corner 2; equal offsets keep the two
        // triangles joined.
        const int corner = kCorner[i];
        stream[i].position = stream[i].position + offsets4[corner];
        if (modifyUV) stream[i].uv0 = {uv4[corner].x, uv4[corner].y, 0, 0};
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void UIQuadForRawImage::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIQuadForRawImage, RegisterComponent, 0);
    engine::ComponentFactory::Register<UIQuadForRawImage>("UIQuadForRawImage")
        .Field("offsets4", &UIQuadForRawImage::offsets4)
        .Field("modifyUV", &UIQuadForRawImage::modifyUV)
        .Field("uvXOffset", &UIQuadForRawImage::uvXOffset)
        .Field("uvYOffset", &UIQuadForRawImage::uvYOffset);
}

}  // namespace client
