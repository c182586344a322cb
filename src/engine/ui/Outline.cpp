/*
 * Makes an outline by running the shadow step on four fresh copies of the mesh, keeping what each
 * run appends, and adding the original last so that it is drawn over them.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    const std::vector<UIVertex>& original = vh.vertices();
    const std::vector<int>& originalIndices = vh.indices();
    int n = static_cast<int>(original.size());
    Vector2 d = effectDistance();
    std::vector<UIVertex> verts;
    std::vector<int> indices;
    const float offsets[4][2] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (const auto& o : offsets) {
        std::vector<UIVertex> copy = original;
        std::vector<int> copyIndices = originalIndices;
        ApplyShadow(copy, copyIndices, effectColor(), 0, n, o[0], o[1]);
        int base = static_cast<int>(verts.size());
        verts.insert(verts.end(), copy.begin() + n, copy.end());
        // Appended indices count from n in the copy; with n = 4 and base 8, index 5 becomes 9.
        for (size_t i = originalIndices.size(); i < copyIndices.size(); ++i) indices.push_back(copyIndices[i] - n + base);
    }
    int base = static_cast<int>(verts.size());
    verts.insert(verts.end(), original.begin(), original.end());
    for (int i : originalIndices) indices.push_back(i + base);
    // Clear waits until the original's vertices and indices have been read, as both are references
    // obtained from vh.
    vh.Clear();
    vh.AddUIVertexStream(verts, indices);
}

}  // namespace engine
