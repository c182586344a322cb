/*
 * Rewrites a graphic's triangle list so that one part of the picture is drawn together with its
 * reflections. ModifyMesh pulls the triangles out, picks the simple or sliced path by image type,
 * and puts the result back. Each path first squeezes the original vertices toward the left or
 * bottom edge, then Mirror appends the reflected copies. The squeeze has to come first, because
 * the reflection is taken about the rectangle's centre and would otherwise land on top of the
 * original.
 */
#include "ui/effects/MirrorSprite.h"

#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace client {

MirrorSprite::MirrorSprite() { HOTFIX_CTOR(MirrorSprite, 0); }

void MirrorSprite::RegisterComponent() {
    HOTFIX_STATIC_VOID(MirrorSprite, RegisterComponent, 0);
    engine::ComponentFactory::Register<MirrorSprite>("MirrorSprite").Field("mirrorType", &MirrorSprite::mirrorType);
}

int MirrorSprite::mMirrorType() {
    HOTFIX_FN(MirrorSprite, get_mMirrorType, 0);
    return mirrorType;
}

void MirrorSprite::set_mMirrorType(int value) {
    HOTFIX_VOID(MirrorSprite, set_mMirrorType, 0, value);
    if (value == mirrorType) return;
    mirrorType = value;
    // The mesh is changed only during a rebuild, so a new type needs one requested here. Writing
    // the public field directly requests none.
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

engine::RectTransform* MirrorSprite::mRectTransform() {
    HOTFIX_FN(MirrorSprite, get_mRectTransform, 0);
    if (!rectTransform) rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return rectTransform.get();
}

void MirrorSprite::ModifyMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(MirrorSprite, ModifyMesh, 0, vh);
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UIVertex> verts;
    vh.GetUIVertexStream(verts);
    const int count = static_cast<int>(verts.size());
    // A graphic that is not an image takes the simple path. An image of a type other than Sliced
    // or Simple matches neither branch and gets its triangles back unchanged.
    if (auto* image = dynamic_cast<engine::Image*>(graphic())) {
        if (image->type() == engine::Image::Type::Sliced) DrawSliced(verts, count);
        else if (image->type() == engine::Image::Type::Simple) DrawSimple(verts, count);
    } else {
        DrawSimple(verts, count);
    }
    // The list already contains the original triangles, so the old mesh must go first or they
    // would be in it twice.
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

void MirrorSprite::DrawSimple(std::vector<engine::UIVertex>& verts, int count) {
    HOTFIX_VOID(MirrorSprite, DrawSimple, 0, verts, count);
    engine::Graphic* g = graphic();
    if (!g) return;
    const engine::Rect rect = g->GetPixelAdjustedRect();
    ModifySimpleScale(rect, verts, count);
    Mirror(rect, verts, count);
}

void MirrorSprite::DrawSliced(std::vector<engine::UIVertex>& verts, int count) {
    HOTFIX_VOID(MirrorSprite, DrawSliced, 0, verts, count);
    auto* image = dynamic_cast<engine::Image*>(graphic());
    // Without a border there is nothing to keep unscaled, so the whole picture is squeezed evenly.
    if (!image || !image->hasBorder()) {
        DrawSimple(verts, count);
        return;
    }
    const engine::Rect rect = image->GetPixelAdjustedRect();
    ModifySlicedScale(rect, verts, count);
    Mirror(rect, verts, count);
}

void MirrorSprite::Mirror(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count) {
    HOTFIX_VOID(MirrorSprite, Mirror, 0, rect, verts, count);
    switch (mirrorType) {
        case Horizontal:
            ExtendCapacity(verts, count);
            MirrorVerts(rect, verts, count, true);
            break;
        case Vertical:
            ExtendCapacity(verts, count);
            MirrorVerts(rect, verts, count, false);
            break;
        case Quarter:
            // Quarter ends with four times the vertices: 6 become 12 after the mirror to the
            // right, and the second call reflects all 12 upward to make 24. Hence the room for
            // count * 3 more and the doubled count below.
            ExtendCapacity(verts, count * 3);
            MirrorVerts(rect, verts, count, true);
            MirrorVerts(rect, verts, count * 2, false);
            break;
        default:
            break;
    }
}

void MirrorSprite::ModifySimpleScale(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count) {
    HOTFIX_VOID(MirrorSprite, ModifySimpleScale, 0, rect, verts, count);
    const bool alongX = mirrorType == Horizontal || mirrorType == Quarter;
    const bool alongY = mirrorType == Vertical || mirrorType == Quarter;
    for (int i = 0; i < count && i < static_cast<int>(verts.size()); ++i) {
        engine::Vector3& p = verts[static_cast<size_t>(i)].position;
        // Halves the distance to the rectangle's left edge. With rect.x = -50 and width 100, x =
        // -50 stays, 50 moves to the centre at 0, and 0 moves to -25.
        if (alongX) p.x = (p.x + rect.x) * 0.5f;
        if (alongY) p.y = (p.y + rect.y) * 0.5f;
    }
}

void MirrorSprite::ModifySlicedScale(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count) {
    HOTFIX_VOID(MirrorSprite, ModifySlicedScale, 0, rect, verts, count);
    const engine::Vector4 border = GetAdjustedBorders(rect);
    const float halfWidth = rect.width * 0.5f, halfHeight = rect.height * 0.5f;
    const engine::Vector2 centre = rect.center();
    const bool alongX = mirrorType == Horizontal || mirrorType == Quarter;
    const bool alongY = mirrorType == Vertical || mirrorType == Quarter;
    for (int i = 0; i < count && i < static_cast<int>(verts.size()); ++i) {
        engine::Vector3& p = verts[static_cast<size_t>(i)].position;
        if (alongX) {
            // A left border wider than half the rectangle would reach past the centre, so vertices
            // there are pulled back onto it. Otherwise vertices below the border value keep their
            // place: with rect.x = -50, width 100 and border 10, columns at -50, -40, 40, 50
            // become -50, -40, -5, 0.
            if (border.x > halfWidth && p.x >= centre.x) p.x = centre.x;
            else if (p.x >= border.x) p.x = (p.x + rect.x) * 0.5f;
        }
        if (alongY) {
            if (border.y > halfHeight && p.y >= centre.y) p.y = centre.y;
            else if (p.y >= border.y) p.y = (p.y + rect.y) * 0.5f;
        }
    }
}

void MirrorSprite::MirrorVerts(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count,
                               bool isHorizontal) {
    HOTFIX_VOID(MirrorSprite, MirrorVerts, 0, rect, verts, count, isHorizontal);
    const engine::Vector2 centre = rect.center();
    // The limit is fixed before the loop because the list grows inside it; the copies must not be
    // reflected in turn. Vertex order is kept, so a reflected triangle has the opposite winding.
    const int n = std::min(count, static_cast<int>(verts.size()));
    for (int i = 0; i < n; ++i) {
        engine::UIVertex v = verts[static_cast<size_t>(i)];
        if (isHorizontal) v.position.x = 2 * centre.x - v.position.x;
        else v.position.y = 2 * centre.y - v.position.y;
        verts.push_back(v);
    }
}

void MirrorSprite::ExtendCapacity(std::vector<engine::UIVertex>& verts, int addCount) {
    HOTFIX_VOID(MirrorSprite, ExtendCapacity, 0, verts, addCount);
    // A negative addCount counts as zero. Reserving up front spares the appends in MirrorVerts
    // repeated reallocation; the size itself does not change.
    const size_t need = verts.size() + static_cast<size_t>(std::max(0, addCount));
    if (verts.capacity() < need) verts.reserve(need);
}

engine::Vector4 MirrorSprite::GetAdjustedBorders(const engine::Rect& rect) {
    HOTFIX_FN(MirrorSprite, GetAdjustedBorders, 0, rect);
    auto* image = dynamic_cast<engine::Image*>(graphic());
    if (!image) return {};
    std::shared_ptr<engine::Sprite> sprite = image->activeSprite();
    return sprite ? sprite->border() : engine::Vector4{};
}

}  // namespace client
