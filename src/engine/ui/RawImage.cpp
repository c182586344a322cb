/*
 * Shows a texture, or a part of it, on one quad. The setters mark only what a change touches, and
 * do nothing when the value is the same.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (mTexture == texture) return;
    mTexture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUVRect(Rect rect) {
    if (mUVRect == rect) return;
    mUVRect = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || !mTexture || !mTexture->IsAlive()) return;
    // A 256-wide texture with a uvRect width of 0.5 gives 128 units.
    float w = std::round(mTexture->width() * mUVRect.width);
    float h = std::round(mTexture->height() * mUVRect.height);
    // The anchors are joined first, because sizeDelta is the size itself only when they coincide.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta({w, h});
}

// Falls back from the live texture to the material's, then to white, which leaves the plain
// colour.
std::shared_ptr<Texture> RawImage::mainTexture() const {
    if (mTexture && mTexture->IsAlive()) return mTexture;
    if (auto m = material(); m && m->mainTexture()) return m->mainTexture();
    return whiteTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c = Color32::FromColor(color());
    Rect u = mUVRect;
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {u.xMin(), u.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {u.xMin(), u.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {u.xMax(), u.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {u.xMax(), u.yMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
