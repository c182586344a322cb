/*
 * Builds a UI mesh as one growing vertex list and one index list, where three indices in a row
 * make a triangle. The Add methods only append, so vertices must be in place before the triangles
 * that name them, and a block of vertices is offset by the vertex count taken before it goes in.
 * Reading the triangles back as a stream repeats shared vertices; that stream can be fed in again
 * through AddUIVertexTriangleStream.
 */
#include "engine/ui/VertexHelper.h"

#include <string>

#include "engine/base/Debug.h"

namespace engine {

VertexHelper::VertexHelper(std::vector<UIVertex> vertices, std::vector<int> indices)
    : mVertices(std::move(vertices)) {
    // The vertices are already moved in, so AddTriangle can check each index against them. Indices
    // left over at the end are dropped: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}

void VertexHelper::Clear() {
    mVertices.clear();
    mIndices.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    if (i < 0 || i >= currentVertCount()) {
        Debug::LogError("VertexHelper: there is no vertex " + std::to_string(i) + " among " +
                        std::to_string(currentVertCount()) + ".");
        return;
    }
    vertex = mVertices[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i < 0 || i >= currentVertCount()) {
        Debug::LogError("VertexHelper: there is no vertex " + std::to_string(i) + " among " +
                        std::to_string(currentVertCount()) + ".");
        return;
    }
    mVertices[static_cast<size_t>(i)] = vertex;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.normal = normal;
    v.tangent = tangent;
    mVertices.push_back(v);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    int n = currentVertCount();
    for (int i : {idx0, idx1, idx2})
        if (i < 0 || i >= n) {
            Debug::LogError("VertexHelper.AddTriangle: vertex " + std::to_string(i) + " does not exist (" +
                            std::to_string(n) + " vertices); the triangle is left out.");
            return;
        }
    mIndices.insert(mIndices.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    int start = currentVertCount();
    for (const UIVertex& v : quad) mVertices.push_back(v);
    // These need no check, as the four vertices were just added.
    mIndices.insert(mIndices.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    // Taken before the insert, since the incoming indices count from 0: with 4 vertices present,
    // index 2 becomes 6.
    int start = currentVertCount();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) AddTriangle(start + indices[i], start + indices[i + 1], start + indices[i + 2]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
    int start = currentVertCount();
    // Vertices that do not fill a last triangle are left out, so 8 vertices add 6.
    size_t whole = vertices.size() - vertices.size() % 3;
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.begin() + static_cast<long>(whole));
    for (size_t i = 0; i < whole; ++i) mIndices.push_back(start + static_cast<int>(i));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(mIndices.size());
    for (int i : mIndices) stream.push_back(mVertices[static_cast<size_t>(i)]);
}

}  // namespace engine
