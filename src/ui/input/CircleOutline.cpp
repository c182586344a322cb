/*
 * Builds the outline by rewriting the graphic's mesh: ModifyMesh makes one shifted copy in the
 * effect colour for each step round the ellipse, gathers the copies in new lists and then replaces
 * the mesh with them. SetCircleCount marks the vertices dirty, so that the mesh is rebuilt with
 * the new number of copies.
 */
#include "ui/input/CircleOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/VertexHelper.h"

namespace client {

CircleOutline::CircleOutline() { HOTFIX_CTOR(CircleOutline, 0); }

void CircleOutline::RegisterComponent() {
    HOTFIX_STATIC_VOID(CircleOutline, RegisterComponent, 0);
    // circleCount is an accessor and not a plain field, so template values pass through the clamp
    // in SetCircleCount too.
    engine::ComponentFactory::Register<CircleOutline>("CircleOutline")
        .Base<engine::Shadow>()
        .Accessor<int32_t>(
            "circleCount", [](const CircleOutline& c) { return c.mCircleCount; },
            [](CircleOutline& c, int32_t n) { c.SetCircleCount(n); });
}

int32_t CircleOutline::circleCount() const {
    HOTFIX_FN(CircleOutline, circleCount, 0);
    return mCircleCount;
}

void CircleOutline::SetCircleCount(int32_t count) {
    HOTFIX_VOID(CircleOutline, SetCircleCount, 0, count);
    mCircleCount = std::clamp(count, 4, 22);
    if (graphic()) graphic()->SetVerticesDirty();
}

void CircleOutline::ModifyMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(CircleOutline, ModifyMesh, 0, vh);
    if (!isActiveAndEnabled()) return;
    const std::vector<engine::UIVertex> original = vh.vertices();
    const std::vector<int> originalIndices = vh.indices();
    const int n = static_cast<int>(original.size());
    const engine::Vector2 d = effectDistance();
    std::vector<engine::UIVertex> verts;
    std::vector<int> indices;
    for (int32_t k = 0; k < mCircleCount; ++k) {
        // With a count of 8, k = 2 is a quarter turn and gives the offset (0, d.y).
        const double angle = 2.0 * 3.14159265358979323846 * k / mCircleCount;
        std::vector<engine::UIVertex> copy = original;
        std::vector<int> copyIndices = originalIndices;
        ApplyShadow(copy, copyIndices, effectColor(), 0, n, d.x * static_cast<float>(std::cos(angle)),
                    d.y * static_cast<float>(std::sin(angle)));
        const int base = static_cast<int>(verts.size());
        verts.insert(verts.end(), copy.begin() + n, copy.end());
        // The appended indices count from n and are moved to where this copy starts in verts: with
        // n = 4 and base = 8, index 5 becomes 5 - 4 + 8 = 9.
        for (size_t i = originalIndices.size(); i < copyIndices.size(); ++i) indices.push_back(copyIndices[i] - n + base);
    }
    // The original goes in last, so its triangles are drawn over the copies.
    const int base = static_cast<int>(verts.size());
    verts.insert(verts.end(), original.begin(), original.end());
    for (int i : originalIndices) indices.push_back(i + base);
    vh.Clear();
    vh.AddUIVertexStream(verts, indices);
}

}  // namespace client
