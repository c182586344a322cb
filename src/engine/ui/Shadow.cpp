/*
 * Makes the shadow by appending a moved, recoloured copy of the mesh and then reordering the
 * result so that the copy comes first. ApplyShadow only appends; ModifyMesh reorders and hands the
 * mesh back to the vertex helper. The setters call Refresh only when the stored value changes.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMaxDistance = 600;
}

void Shadow::SetEffectColor(const Color& color) {
    if (mEffectColor == color) return;
    mEffectColor = color;
    Refresh();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    distance.x = std::clamp(distance.x, -kMaxDistance, kMaxDistance);
    distance.y = std::clamp(distance.y, -kMaxDistance, kMaxDistance);
    if (mEffectDistance == distance) return;
    mEffectDistance = distance;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (mUseGraphicAlpha == value) return;
    mUseGraphicAlpha = value;
    Refresh();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, std::vector<int>& indices, const Color& color, int start,
                         int end, float x, float y) const {
    Color32 tint = Color32::FromColor(color);
    int copyStart = static_cast<int>(verts.size());
    for (int i = start; i < end; ++i) {
        UIVertex v = verts[static_cast<size_t>(i)];
        v.position.x += x;
        v.position.y += y;
        Color32 c = tint;
        // Multiplies the two alphas as bytes: 128 and 128 give 16384 / 255, rounded to 64.
        if (mUseGraphicAlpha) c.a = static_cast<uint8_t>(std::lround(tint.a * v.color.a / 255.0f));
        v.color = c;
        verts.push_back(v);
    }
    // The count is taken before the loop, since the loop appends to the same list and would
    // otherwise visit its own output.
    size_t n = indices.size();
    for (size_t i = 0; i < n; ++i) {
        int idx = indices[i];
        if (idx >= start && idx < end) indices.push_back(idx - start + copyStart);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> verts = vh.vertices();
    std::vector<int> indices = vh.indices();
    int n = static_cast<int>(verts.size());
    ApplyShadow(verts, indices, mEffectColor, 0, n, mEffectDistance.x, mEffectDistance.y);
    // The copy is drawn first: it goes before the original.
    std::vector<UIVertex> ordered(verts.begin() + n, verts.end());
    ordered.insert(ordered.end(), verts.begin(), verts.begin() + n);
    std::vector<int> orderedIndices;
    size_t originalIndices = vh.indices().size();
    // The two vertex blocks swapped places, so the indices follow. With n = 4, the copy's index 6
    // becomes 2 and the original's index 2 becomes 6.
    for (size_t i = originalIndices; i < indices.size(); ++i) orderedIndices.push_back(indices[i] - n);
    for (size_t i = 0; i < originalIndices; ++i) orderedIndices.push_back(indices[i] + n);
    vh.Clear();
    vh.AddUIVertexStream(ordered, orderedIndices);
}

}  // namespace engine
