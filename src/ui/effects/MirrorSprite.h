#pragma once
// Lets an image whose art holds one half (or one quarter) of a symmetric picture fill its whole
// rectangle: on each mesh build the graphic's triangles are squeezed into the left half, the
// bottom half or the bottom-left quarter, and mirrored copies fill the rest. Only positions
// change; every other vertex attribute is copied. Configured in templates, not by code.
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace client {

class MirrorSprite : public engine::BaseMeshEffect {
public:
    // Horizontal: the art is the left half; Vertical: the bottom half; Quarter: the bottom-left
    // quarter, mirrored right and then up. Any other value leaves the mesh as built.
    enum MirrorType { Horizontal = 0, Vertical = 1, Quarter = 2 };

    MirrorSprite();
    // Makes the type known to templates ("MirrorSprite", field mirrorType).
    static void RegisterComponent();

    void ModifyMesh(engine::VertexHelper& vh) override;

    int mMirrorType();
    // A new value rebuilds the graphic's mesh; the same value does nothing.
    void set_mMirrorType(int value);
    engine::RectTransform* mRectTransform();

    // The two paths, over a list whose first `count` vertices are the graphic's triangles.
    void DrawSimple(std::vector<engine::UIVertex>& verts, int count);
    void DrawSliced(std::vector<engine::UIVertex>& verts, int count);
    void ModifySimpleScale(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count);
    void ModifySlicedScale(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count);
    // Appends the mirror images of the first `count` vertices about the rectangle's centre.
    void MirrorVerts(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count, bool isHorizontal);
    // Room for `addCount` more vertices; capacity is never lowered.
    void ExtendCapacity(std::vector<engine::UIVertex>& verts, int addCount);
    // The border of the sprite shown (left, bottom, right, top) in sprite pixels, unscaled.
    engine::Vector4 GetAdjustedBorders(const engine::Rect& rect);

    int mirrorType = Horizontal;

private:
    void Mirror(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count);

    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace client
