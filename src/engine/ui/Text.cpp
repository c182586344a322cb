/*
 * Feeds a string and its style to text generators, one for drawing and one for measuring. Setters
 * store a changed value and mark the mesh, and where needed the layout or material, as dirty.
 * GetGenerationSettings gathers the fields for both uses; the generators work in scaled pixels, so
 * preferred sizes and vertices are divided by pixelsPerUnit to get back to the rect's units.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/base/Generation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
struct DefaultFont {
    int generation = -1;
    std::shared_ptr<Font> font;
};
}  // namespace

std::shared_ptr<Font> Text::defaultFont() {
    static DefaultFont d;
    // One font is shared until the generation number moves on; the next call then creates a fresh
    // one.
    if (d.generation != Generation::current()) {
        d.generation = Generation::current();
        d.font = Font::Create("Arial");
    }
    return d.font;
}

Text::Text() : mFont(defaultFont()) { SetColor({50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}); }

// Setters pass false for alignment and best fit, which redraw the text without asking for a new
// layout.
void Text::Changed(bool layout) {
    SetVerticesDirty();
    if (layout) SetLayoutDirty();
}

void Text::SetText(const std::string& value) {
    // Set before the comparison, so writing the text it already has still counts as written.
    mWritten = true;
    if (mText == value) return;
    mText = value;
    Changed(true);
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (mFont == font) return;
    mFont = std::move(font);
    // mainTexture comes from the font's material, so a new font needs more than a new mesh.
    SetMaterialDirty();
    Changed(true);
}

void Text::SetFontSize(int size) {
    if (mFontSize == size) return;
    mFontSize = size;
    Changed(true);
}

void Text::SetFontStyle(FontStyle style) {
    if (mFontStyle == style) return;
    mFontStyle = style;
    Changed(true);
}

void Text::SetLineSpacing(float spacing) {
    if (mLineSpacing == spacing) return;
    mLineSpacing = spacing;
    Changed(true);
}

void Text::SetSupportRichText(bool value) {
    if (mRichText == value) return;
    mRichText = value;
    Changed(true);
}

void Text::SetAlignment(TextAnchor alignment) {
    if (mAlignment == alignment) return;
    mAlignment = alignment;
    Changed(false);
}

void Text::SetAlignByGeometry(bool value) {
    if (mAlignByGeometry == value) return;
    mAlignByGeometry = value;
    Changed(false);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mHorizontalOverflow == mode) return;
    mHorizontalOverflow = mode;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mVerticalOverflow == mode) return;
    mVerticalOverflow = mode;
    Changed(true);
}

void Text::SetResizeTextForBestFit(bool value) {
    if (mResizeTextForBestFit == value) return;
    mResizeTextForBestFit = value;
    Changed(false);
}

void Text::SetResizeTextMinSize(int size) {
    if (mResizeTextMinSize == size) return;
    mResizeTextMinSize = size;
    Changed(false);
}

void Text::SetResizeTextMaxSize(int size) {
    if (mResizeTextMaxSize == size) return;
    mResizeTextMaxSize = size;
    Changed(false);
}

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    // Falls back to 1 without a canvas, which keeps the divisions by this value neutral.
    return c ? c->scaleFactor() : 1.0f;
}

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
    int a = static_cast<int>(anchor);
    // Reads the anchor as a cell in rows of three, with integer division for the row. Value 0
    // gives {0, 1}, the top left; value 5 has column 2 and row 1, giving {1, 0.5}, the middle of
    // the right edge.
    return {(a % 3) * 0.5f, 1 - (a / 3) * 0.5f};
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = mFont;
    s.color = color();
    s.fontSize = mFontSize;
    s.lineSpacing = mLineSpacing;
    s.richText = mRichText;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = mFontStyle;
    s.textAnchor = mAlignment;
    s.alignByGeometry = mAlignByGeometry;
    s.generationExtents = extents;
    s.pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    s.horizontalOverflow = mHorizontalOverflow;
    s.verticalOverflow = mVerticalOverflow;
    s.resizeTextForBestFit = mResizeTextForBestFit;
    s.resizeTextMinSize = mResizeTextMinSize;
    s.resizeTextMaxSize = mResizeTextMaxSize;
    return s;
}

std::shared_ptr<Texture> Text::mainTexture() const {
    // Each link may be missing, so the white texture stands in when the font, its material or the
    // texture is null.
    if (mFont && mFont->material() && mFont->material()->mainTexture()) return mFont->material()->mainTexture();
    return whiteTexture();
}

float Text::preferredWidth() const {
    // Measured with its own generator, so the vertices in mGenerator are left alone. At a scale
    // factor of 2, a result of 100 pixels is 50 units.
    return mLayoutGenerator.GetPreferredWidth(mText, GetGenerationSettings({0, 0})) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    // The height depends on the rect's present width, so the width has to be settled before this
    // is asked.
    float width = rectTransform() ? rectTransform()->rect().width : 0;
    return mLayoutGenerator.GetPreferredHeight(mText, GetGenerationSettings({width, 0})) / pixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    if (!mFont) return;
    // Stays true while the mesh is built, so each return after this point has to clear it first.
    mDisableFontTextureRebuiltCallback = true;
    vh.Clear();
    RectTransform* r = rectTransform();
    Vector2 extents = r ? r->rect().size() : Vector2();
    mGenerator.Populate(mText, GetGenerationSettings(extents));
    const std::vector<UIVertex>& verts = mGenerator.verts();
    float unit = 1 / pixelsPerUnit();
    // Two characters give 12 vertices, of which 8 are used; empty output ends at the test below.
    int count = static_cast<int>(verts.size()) - 4;  // the closing quad is no character
    if (count <= 0) {
        mDisableFontTextureRebuiltCallback = false;
        return;
    }
    Vector2 first = verts[0].position.xy() * unit;
    // Only the first vertex is snapped to the pixel grid, and its shift is applied to the rest, so
    // the spacing between characters is kept. If 10.3 snaps to 10, the whole text moves by -0.3.
    Vector2 offset = PixelAdjustPoint(first) - first;
    std::array<UIVertex, 4> quad;
    for (int i = 0; i < count; ++i) {
        UIVertex v = verts[static_cast<size_t>(i)];
        v.position = v.position * unit;
        v.position.x += offset.x;
        v.position.y += offset.y;
        // The low two bits of i pick the corner, and the quad is added once its fourth corner is
        // filled.
        quad[static_cast<size_t>(i & 3)] = v;
        if ((i & 3) == 3) vh.AddUIVertexQuad(quad);
    }
    mDisableFontTextureRebuiltCallback = false;
}

}  // namespace engine
