/*
 * Builds the mesh of a sprite graphic and reports its natural size to the layout. OnPopulateMesh
 * clears the mesh, asks activeSprite what to show and passes on to one builder per type; the
 * builders turn sprite pixels into units with pixelsPerUnit and into texture coordinates with
 * OuterUV and InnerUV. Rectangles of texture coordinates and borders travel as a Vector4 in the
 * order left, bottom, right, top. The setters store a value and mark the graphic dirty only if it
 * changed; the mesh itself is made only in OnPopulateMesh.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// AddQuad makes four vertices per tile, hence a quarter of the vertex limit.
constexpr int kMaxTiles = 16250;  // 65000 vertices

// Cuts a part out of a rectangle of texture coordinates by fractions of its width and height: from
// {0, 0, 0.5, 0.5}, the fractions 0, 0, 0.5, 1 give {0, 0, 0.25, 0.5}.
Vector4 Lerp4(Vector4 uv, float fx0, float fy0, float fx1, float fy1) {
    return {uv.x + (uv.z - uv.x) * fx0, uv.y + (uv.w - uv.y) * fy0, uv.x + (uv.z - uv.x) * fx1, uv.y + (uv.w - uv.y) * fy1};
}

void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color32 c, Vector4 uv) {
    // Indices count from the vertices already in the mesh, so quads can be added one after
    // another.
    int start = vh.currentVertCount();
    vh.AddVert({min.x, min.y, 0}, c, {uv.x, uv.y});
    vh.AddVert({min.x, max.y, 0}, c, {uv.x, uv.w});
    vh.AddVert({max.x, max.y, 0}, c, {uv.z, uv.w});
    vh.AddVert({max.x, min.y, 0}, c, {uv.z, uv.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (mSprite == sprite) return;
    mSprite = std::move(sprite);
    // A new sprite can change the texture and the preferred size as well as the vertices, so more
    // than the mesh is marked.
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (mOverrideSprite == sprite) return;
    mOverrideSprite = std::move(sprite);
    SetAllDirty();
}

std::shared_ptr<Sprite> Image::activeSprite() const {
    // A sprite can be destroyed while this still holds a pointer to it, so being set is not
    // enough. A destroyed override gives way to the plain sprite, and callers get either a living
    // sprite or null.
    if (mOverrideSprite && mOverrideSprite->IsAlive()) return mOverrideSprite;
    if (mSprite && mSprite->IsAlive()) return mSprite;
    return nullptr;
}

void Image::SetType(Type type) {
    if (mType == type) return;
    mType = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (mPreserveAspect == value) return;
    mPreserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (mFillCenter == value) return;
    mFillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (mFillMethod == method) return;
    mFillMethod = method;
    // The same number names different places in different methods (3 is Right for Radial180 but
    // Left for Radial360), so an old origin would be meaningless.
    mFillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so passing 1.5 to an image already full changes nothing.
    amount = Mathf::Clamp01(amount);
    if (mFillAmount == amount) return;
    mFillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (mFillClockwise == value) return;
    mFillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (mFillOrigin == origin) return;
    mFillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The sliced and tiled builders divide by this, so it is kept above zero.
    value = std::max(0.01f, value);
    if (mPixelsPerUnitMultiplier == value) return;
    mPixelsPerUnitMultiplier = value;
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    auto s = activeSprite();
    float spritePpu = s ? s->pixelsPerUnit() : 100;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels take 32
    // units. Without a canvas, or with a reference that is not positive, 100 is assumed.
    return reference > 0 ? spritePpu / reference : spritePpu / 100;
}

bool Image::hasBorder() const {
    auto s = activeSprite();
    if (!s) return false;
    Vector4 b = s->border();
    return b.x + b.y + b.z + b.w > 0;
}

void Image::SetNativeSize() {
    auto s = activeSprite();
    RectTransform* r = rectTransform();
    if (!s || !r) return;
    float ppu = pixelsPerUnit();
    Vector2 size{s->rect().width / ppu, s->rect().height / ppu};
    // With the anchors joined, the size delta is the full size; with anchors apart it would be
    // added to the stretch of the parent.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(size);
    SetAllDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    // The first texture found wins: the living sprite's, then the material's, then plain white,
    // which leaves the vertex colour as it is.
    if (auto s = activeSprite(); s && s->texture() && s->texture()->IsAlive()) return s->texture();
    if (auto m = material(); m && m->mainTexture()) return m->mainTexture();
    return whiteTexture();
}

float Image::preferredWidth() const {
    auto s = activeSprite();
    if (!s) return 0;
    // The centre of a sliced or tiled image can take any size, so only the two borders ask for
    // room; a sprite without borders then asks for 0.
    if (mType == Type::Sliced || mType == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    auto s = activeSprite();
    if (!s) return 0;
    if (mType == Type::Sliced || mType == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

Vector4 Image::OuterUV(const Sprite& s) const {
    auto tex = s.texture();
    // Without a usable texture size the whole 0 to 1 range is used, which also avoids dividing by
    // zero.
    if (!tex || tex->width() == 0 || tex->height() == 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    Rect r = s.rect();
    // A sprite at x 64 and 32 wide in a texture of 256 spans 64 / 256 = 0.25 to 96 / 256 = 0.375.
    return {r.x / tw, r.y / th, r.xMax() / tw, r.yMax() / th};
}

Vector4 Image::InnerUV(const Sprite& s) const {
    auto tex = s.texture();
    Vector4 b = s.border();
    // OuterUV gives 0 to 1 in this case, so the borders are taken as fractions of the sprite
    // itself to stay inside that range.
    if (!tex || tex->width() == 0 || tex->height() == 0) {
        Rect r = s.rect();
        if (r.width <= 0 || r.height <= 0) return {0, 0, 1, 1};
        return {b.x / r.width, b.y / r.height, 1 - b.z / r.width, 1 - b.w / r.height};
    }
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    Rect r = s.rect();
    // The outer rectangle moved inwards by the border: for a sprite from 64 to 96 with side
    // borders of 8 in a texture of 256, the inner part runs from 72 / 256 to 88 / 256.
    return {(r.x + b.x) / tw, (r.y + b.y) / th, (r.xMax() - b.z) / tw, (r.yMax() - b.w) / th};
}

// The rectangle for the simple and filled meshes. With preserveAspect one side shrinks to the
// sprite's ratio, and the pivot decides how the freed room is split. The zero checks come first
// because both ratios divide by a height and the shrinking divides by the sprite's ratio.
Rect Image::DrawingRect(const Sprite* s) const {
    Rect r = GetPixelAdjustedRect();
    if (!mPreserveAspect || !s || s->rect().height <= 0 || r.height <= 0 || r.width <= 0) return r;
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    const RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    if (spriteRatio > rectRatio) {
        // A sprite of 200 by 100 in a square of 100 has ratio 2 against 1, so the height becomes
        // 50, and a pivot of 0.5 moves the bottom up by 25.
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    auto s = activeSprite();
    // Without a sprite there are no borders or tiles to work from, so each type but Filled becomes
    // a plain quad.
    if (!s) {
        if (mType == Type::Filled) PopulateFilled(vh, nullptr);
        else PopulateSimple(vh, nullptr);
        return;
    }
    switch (mType) {
        case Type::Simple: PopulateSimple(vh, s.get()); break;
        case Type::Sliced:
            // Without borders the centre would be the whole sprite, so the simple quad does, and
            // it also follows preserveAspect and ignores fillCenter.
            if (hasBorder()) PopulateSliced(vh, *s);
            else PopulateSimple(vh, s.get());
            break;
        case Type::Tiled: PopulateTiled(vh, *s); break;
        case Type::Filled: PopulateFilled(vh, s.get()); break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, const Sprite* s) {
    Rect r = DrawingRect(s);
    Vector4 uv = s ? OuterUV(*s) : Vector4{0, 0, 1, 1};
    AddQuad(vh, r.min(), r.max(), Color32::FromColor(color()), uv);
}

void Image::PopulateSliced(VertexHelper& vh, const Sprite& s) {
    Rect r = GetPixelAdjustedRect();
    float ppu = pixelsPerUnit() * mPixelsPerUnitMultiplier;
    Vector4 b = s.border();
    float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
    // Borders wider than the rectangle shrink in proportion.
    if (l + ri > r.width && l + ri > 0) {
        // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, so they meet
        // without overlapping. The texture coordinates stay, so the border picture is squeezed,
        // not cut.
        float k = r.width / (l + ri);
        l *= k;
        ri *= k;
    }
    if (bo + t > r.height && bo + t > 0) {
        float k = r.height / (bo + t);
        bo *= k;
        t *= k;
    }
    Vector4 outer = OuterUV(s), inner = InnerUV(s);
    // Four cuts on each axis bound three columns and three rows; cell (x, y) runs from cut x to x
    // + 1 and from cut y to y + 1, in position and texture alike.
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    Color32 c = Color32::FromColor(color());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!mFillCenter && x == 1 && y == 1) continue;
            // A missing border, or a centre squeezed to nothing, leaves an empty cell that needs
            // no quad.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, c, {us[x], vs[y], us[x + 1], vs[y + 1]});
        }
}

void Image::PopulateTiled(VertexHelper& vh, const Sprite& s) {
    Rect r = GetPixelAdjustedRect();
    float ppu = pixelsPerUnit() * mPixelsPerUnitMultiplier;
    Vector4 b = s.border();
    float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
    Vector4 outer = OuterUV(s), inner = InnerUV(s);
    Color32 c = Color32::FromColor(color());
    // One tile is the sprite without its borders, in canvas units.
    float tileW = (s.rect().width - b.x - b.z) / ppu;
    float tileH = (s.rect().height - b.y - b.w) / ppu;
    Vector2 innerMin{r.xMin() + l, r.yMin() + bo}, innerMax{r.xMax() - ri, r.yMax() - t};
    float areaW = innerMax.x - innerMin.x, areaH = innerMax.y - innerMin.y;
    // A sprite that is all border on this axis has no inner size, so one tile covers the area. The
    // floor of 1 keeps the loop steps positive.
    if (tileW <= 0) tileW = std::max(areaW, 1.0f);
    if (tileH <= 0) tileH = std::max(areaH, 1.0f);
    if (mFillCenter && areaW > 0 && areaH > 0) {
        double tiles = std::ceil(areaW / tileW) * std::ceil(areaH / tileH);
        if (tiles > kMaxTiles) {
            // Both sides grow by the square root, so the count falls by about the whole ratio:
            // 65000 tiles are 4 times the limit, giving k = 2 and about half as many tiles each
            // way.
            float k = static_cast<float>(std::sqrt(tiles / kMaxTiles));
            tileW *= k;
            tileH *= k;
        }
        for (float y = innerMin.y; y < innerMax.y; y += tileH) {
            float y2 = std::min(y + tileH, innerMax.y);
            for (float x = innerMin.x; x < innerMax.x; x += tileW) {
                float x2 = std::min(x + tileW, innerMax.x);
                // Tiles start at the bottom left, and those at the right and top are cut, not
                // squeezed: an area of 250 with tiles of 100 gives widths 100, 100 and 50, the
                // last showing the left half of the inner picture.
                AddQuad(vh, {x, y}, {x2, y2}, c, Lerp4(inner, 0, 0, (x2 - x) / tileW, (y2 - y) / tileH));
            }
        }
    }
    if (l + bo + ri + t <= 0) return;
    // The frame around the tiles, stretched along the edges.
    float xs[4] = {r.xMin(), innerMin.x, innerMax.x, r.xMax()};
    float ys[4] = {r.yMin(), innerMin.y, innerMax.y, r.yMax()};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // The middle belongs to the tiles above, or stays open without fillCenter.
            if (x == 1 && y == 1) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, c, {us[x], vs[y], us[x + 1], vs[y + 1]});
        }
}

void Image::PopulateFilled(VertexHelper& vh, const Sprite* s) {
    // The mesh was cleared by OnPopulateMesh, so returning here draws nothing.
    if (mFillAmount < 0.001f) return;
    Rect r = DrawingRect(s);
    Vector4 uv = s ? OuterUV(*s) : Vector4{0, 0, 1, 1};
    Color32 c = Color32::FromColor(color());
    float a = mFillAmount;
    if (mFillMethod == FillMethod::Horizontal || mFillMethod == FillMethod::Vertical) {
        int axis = mFillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 min = r.min(), max = r.max();
        Vector4 u = uv;
        float lo = axis == 0 ? u.x : u.y, hi = axis == 0 ? u.z : u.w;
        if (mFillOrigin == 1) {  // from the right / top
            // Position and texture are cut by the same fraction, so the picture is uncovered, not
            // squashed: an amount of 0.25 on a width of 200 keeps the right 50 units and the right
            // quarter of the sprite.
            min[axis] = max[axis] - (max[axis] - min[axis]) * a;
            lo = hi - (hi - lo) * a;
        } else {
            max[axis] = min[axis] + (max[axis] - min[axis]) * a;
            hi = lo + (hi - lo) * a;
        }
        if (axis == 0) {
            u.x = lo;
            u.z = hi;
        } else {
            u.y = lo;
            u.w = hi;
        }
        AddQuad(vh, min, max, c, u);
        return;
    }
    // Radial fills: the part of the rectangle swept by a ray turning around a centre.
    float start = 0, total = 0;
    // Angles below are in degrees, counted anticlockwise from the direction to the right, so a
    // clockwise turn has sign -1.
    Vector2 centre;
    float sign = mFillClockwise ? -1.0f : 1.0f;
    if (mFillMethod == FillMethod::Radial360) {
        total = 360;
        centre = r.center();
        static const float starts[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
        // An origin out of range takes the nearest valid entry, so the table is not read past its
        // ends.
        start = starts[std::clamp(mFillOrigin, 0, 3)];
    } else if (mFillMethod == FillMethod::Radial180) {
        total = 180;
        // Bottom, Left, Top, Right: the middle of that edge, facing inwards.
        static const float normals[4] = {90, 0, -90, 180};
        int o = std::clamp(mFillOrigin, 0, 3);
        Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        centre = mids[o];
        // The sweep begins along the edge, a quarter turn from the inward direction. From Bottom
        // (90), clockwise starts at 180, pointing left, and passes over the top to 0.
        start = mFillClockwise ? normals[o] + 90 : normals[o] - 90;
    } else {
        total = 90;
        // BottomLeft, TopLeft, TopRight, BottomRight: the corner, its quadrant starting at...
        static const float quadrants[4] = {0, -90, 180, 90};
        int o = std::clamp(mFillOrigin, 0, 3);
        Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
        // Clockwise starts at the far end of the quadrant: BottomLeft covers 0 to 90, so it turns
        // from 90 down to 0.
        start = mFillClockwise ? quadrants[o] + 90 : quadrants[o];
    }
    float sweep = total * a;
    // Finds where a ray from the centre leaves the rectangle: each side it heads for gives a
    // distance, and the nearest one counts.
    auto exitPoint = [&](float degrees) {
        float rad = degrees * Mathf::Deg2Rad;
        Vector2 d{std::cos(rad), std::sin(rad)};
        // The cosine of 90 degrees comes out as a tiny number, not 0. If it is negative and the
        // centre lies on the left edge, the distance to that edge would be 0 and the point would
        // fall back onto the centre.
        if (std::fabs(d.x) < 1e-6f) d.x = 0;
        if (std::fabs(d.y) < 1e-6f) d.y = 0;
        float tBest = 1e30f;
        if (d.x > 0) tBest = std::min(tBest, (r.xMax() - centre.x) / d.x);
        if (d.x < 0) tBest = std::min(tBest, (r.xMin() - centre.x) / d.x);
        if (d.y > 0) tBest = std::min(tBest, (r.yMax() - centre.y) / d.y);
        if (d.y < 0) tBest = std::min(tBest, (r.yMin() - centre.y) / d.y);
        if (tBest > 1e29f) tBest = 0;
        return centre + d * tBest;
    };
    // The outline is the centre, the exit of the starting ray, the corners passed on the way and
    // the exit of the final ray.
    std::vector<Vector2> polygon{centre, exitPoint(start)};
    std::vector<std::pair<float, Vector2>> between;
    for (Vector2 corner : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
        Vector2 d = corner - centre;
        // A corner that is itself the centre, as with Radial90, has no direction.
        if (d.magnitude() < 1e-5f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // How far the ray turns before it meets this corner. fmod keeps the sign of its input, so
        // 720 is added to make it positive. Clockwise from Bottom in a square, the bottom left
        // corner at -135 gives (-135 + 90) * -1 = 45.
        float along = std::fmod((angle - start) * sign + 720.0f, 360.0f);
        // Corners on the first or last ray are left out, since exitPoint already yields them. With
        // Radial360 at half fill in a square, clockwise from Bottom, the corners at 45 and 135
        // stay and those at 225 and 315 go.
        if (along > 1e-3f && along < sweep - 1e-3f) between.push_back({along, corner});
    }
    // The corners were visited in a fixed order; the outline needs them in the order the ray meets
    // them, or its triangles would overlap.
    std::sort(between.begin(), between.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& p : between) polygon.push_back(p.second);
    polygon.push_back(exitPoint(start + sign * sweep));
    int first = vh.currentVertCount();
    for (Vector2 p : polygon) {
        // Texture coordinates follow each point's place in the full rectangle, so the sprite stays
        // still while the fill grows. An empty side gives 0 instead of a division by zero.
        float fx = r.width > 0 ? (p.x - r.xMin()) / r.width : 0;
        float fy = r.height > 0 ? (p.y - r.yMin()) / r.height : 0;
        vh.AddVert({p.x, p.y, 0}, c, {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy});
    }
    // A fan around the centre, two triangles fewer than points. It holds for sweeps beyond 180
    // degrees too, because each outer edge is joined straight to the centre.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) vh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace engine
