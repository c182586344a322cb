#pragma once
// The mesh builder of UI graphics: vertices and triangles (three vertex indices each). A graphic
// fills one in OnPopulateMesh, its mesh modifiers change it (ModifyMesh), and the result becomes
// the graphic's mesh (CanvasRenderer). Quads are added as two triangles, vertices 0, 1, 2 and
// 2, 3, 0 of the quad.
#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

class VertexHelper {
public:
    VertexHelper() = default;
    // Starts from an existing mesh.
    VertexHelper(std::vector<UIVertex> vertices, std::vector<int> indices);

    void Clear();
    int currentVertCount() const { return static_cast<int>(mVertices.size()); }
    int currentIndexCount() const { return static_cast<int>(mIndices.size()); }

    // Reads / writes vertex i (an index outside the vertices is a logged error).
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(const UIVertex& vertex) { mVertices.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1 = {}, Vector3 normal = {0, 0, -1},
                 Vector4 tangent = {1, 0, 0, -1});
    // Indices of vertices already added; a triangle naming another vertex is a logged error and
    // is left out.
    void AddTriangle(int idx0, int idx1, int idx2);
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Vertices with their own triangles (indices relative to the first of these vertices).
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    // Three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
    // The triangles as a list of vertices, three per triangle (a quad gives vertices 0, 1, 2, 2, 3, 0).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return mVertices; }
    const std::vector<int>& indices() const { return mIndices; }
    void FillMesh(std::vector<UIVertex>& vertices, std::vector<int>& indices) const {
        vertices = mVertices;
        indices = mIndices;
    }

private:
    std::vector<UIVertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace engine
