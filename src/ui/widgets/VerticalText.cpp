/*
 * Builds the mesh of a text in columns. OnPopulateMesh and TextGenerator both go through
 * HandleText, which splits the text at line feeds and has AlignVertex place each segment's glyphs
 * at the end of _verts. The running column count passes from segment to segment, and the closing
 * quad travels in _tempVerts until the last one is done. Both callers then derive a sideways shift
 * from the total number of columns.
 */
#include "ui/widgets/VerticalText.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace client {

namespace {

// Highest first. Glyphs of equal height have no defined order in the layout; a stable sort keeps
// the generator's order for them.
struct WordHigher {
    bool operator()(const VerticalText::Word& a, const VerticalText::Word& b) const {
        return a.vertex[0].position.y > b.vertex[0].position.y;
    }
};

// Top and Bottom rely on the corner order within a quad: vertex 1 is an upper corner, vertex 3 a
// lower one.
float Top(const VerticalText::Word& w) { return w.vertex[1].position.y; }
float Bottom(const VerticalText::Word& w) { return w.vertex[3].position.y; }

// Both ends of the range are included; a range whose last quad precedes its first moves nothing.
void MoveQuadsDown(std::vector<engine::UIVertex>& verts, int firstQuad, int lastQuad, float by) {
    for (int q = firstQuad; q <= lastQuad; ++q)
        for (int i = 0; i < 4; ++i) {
            size_t index = static_cast<size_t>(q) * 4 + static_cast<size_t>(i);
            if (index < verts.size()) verts[index].position.y -= by;
        }
}

}  // namespace

VerticalText::VerticalText() { HOTFIX_CTOR(VerticalText, 0); }

void VerticalText::RegisterComponent() {
    HOTFIX_STATIC_VOID(VerticalText, RegisterComponent, 0);
    engine::ComponentFactory::Register<VerticalText>("VerticalText").Base<engine::Text>().Field("m_Width", &VerticalText::m_Width);
}

float VerticalText::VerticalWidth() {
    HOTFIX_FN(VerticalText, get_VerticalWidth, 0);
    return m_Width;
}

// Negative values become 0. At 0 the columns lie on top of one another and the width test in
// AlignVertex does not stop the layout.
void VerticalText::SetVerticalWidth(float value) {
    HOTFIX_VOID(VerticalText, set_VerticalWidth, 0, value);
    m_Width = std::max(0.0f, value);
}

engine::TextAnchor VerticalText::ConvertTextAnchor(engine::TextAnchor anchor) {
    HOTFIX_STATIC_FN(VerticalText, ConvertTextAnchor, 0, anchor);
    using A = engine::TextAnchor;
    switch (anchor) {
        case A::MiddleLeft:
        case A::MiddleCenter:
        case A::MiddleRight: return A::MiddleCenter;
        case A::LowerLeft:
        case A::LowerCenter:
        case A::LowerRight: return A::LowerCenter;
        default: return A::UpperCenter;
    }
}

void VerticalText::OnPopulateMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(VerticalText, OnPopulateMesh, 0, vh);
    if (!font()) return;
    _verts.clear();
    // Stays raised during the whole build and is lowered on the last line, so a return added in
    // between would leave it set.
    mDisableFontTextureRebuiltCallback = true;
    engine::RectTransform* r = rectTransform();
    const engine::Rect rect = r ? r->rect() : engine::Rect{};
    engine::TextGenerationSettings settings = GetGenerationSettings({0, rect.height});
    const int columns = HandleText(text(), settings);
    const float unit = 1 / pixelsPerUnit();
    engine::Vector2 offset;
    if (!_verts.empty()) {
        // The snapping correction is measured on the first vertex alone and added to all, which
        // keeps the spacing between glyphs intact.
        engine::Vector2 first{_verts[0].position.x * unit, _verts[0].position.y * unit};
        offset = PixelAdjustPoint(first) - first;
    }
    vh.Clear();
    const float ax = GetTextAnchorPivot(alignment()).x;
    const bool snapped = offset.x != 0 || offset.y != 0;
    // Columns are laid leftwards from the first one, so the block needs (1 - ax) of its extent
    // back: 3 columns, font size 20, m_Width 1 and ax 0.5 give 20. It is added before scaling by
    // unit.
    const float shift = ax == 1 ? 0.0f : (1 - ax) * (static_cast<float>(fontSize()) * m_Width * static_cast<float>(columns - 1));
    std::array<engine::UIVertex, 4> quad;
    for (size_t i = 0; i < _verts.size(); ++i) {
        engine::UIVertex v = _verts[i];
        if (snapped) {
            v.position = v.position * unit;
            v.position.x += offset.x;
            v.position.y += offset.y;
        } else {
            v.position.x += shift;
            v.position = v.position * unit;
        }
        quad[i & 3] = v;
        if ((i & 3) == 3) vh.AddUIVertexQuad(quad);
    }
    mDisableFontTextureRebuiltCallback = false;
}

int VerticalText::HandleText(const std::string& text, const engine::TextGenerationSettings& settings) {
    HOTFIX_FN(VerticalText, HandleText, 0, text, settings);
    int columns = 0;
    std::string rest = text;
    rest.erase(std::remove(rest.begin(), rest.end(), ' '), rest.end());
    while (true) {
        size_t feed = rest.find('\n');
        // Quads already in _verts come first, so this is the index the segment's first glyph will
        // get.
        int start = static_cast<int>(_verts.size() / 4);
        if (feed == std::string::npos) {
            AlignVertex(rest, settings, _verts, start, columns);
            _verts.insert(_verts.end(), _tempVerts.begin(), _tempVerts.end());
            return columns;
        }
        // Once the width has run out, the remaining segments are not laid out; the closing quad is
        // still appended.
        if (AlignVertex(rest.substr(0, feed), settings, _verts, start, columns)) {
            _verts.insert(_verts.end(), _tempVerts.begin(), _tempVerts.end());
            return columns;
        }
        rest = rest.substr(feed + 1);
    }
}

bool VerticalText::AlignVertex(const std::string& text, const engine::TextGenerationSettings& settings,
                               std::vector<engine::UIVertex>& vertexs, int start, int& line) {
    HOTFIX_FN(VerticalText, AlignVertex, 0, text, settings, vertexs, start, line);
    engine::TextGenerationSettings s = settings;
    // Wrapping in the zero-width extents gives one glyph a line, and vertical overflow keeps the
    // glyphs below the rectangle, which the loop moves to further columns. Best fit is off so that
    // glyphs match the fontSize() used for the column pitch.
    s.verticalOverflow = engine::VerticalWrapMode::Overflow;
    s.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    s.alignByGeometry = true;
    s.resizeTextForBestFit = false;
    engine::TextGenerator& generator = cachedTextGenerator();
    generator.Populate(text, s);
    const std::vector<engine::UIVertex>& generated = generator.verts();
    const int n = static_cast<int>(generated.size());

    _allWord.clear();
    // The last four vertices are the closing quad and are left out: 12 vertices give 2 words.
    for (int q = 0; (q + 1) * 4 <= n - 4; ++q) {
        Word w;
        for (int i = 0; i < 4; ++i) w.vertex[static_cast<size_t>(i)] = generated[static_cast<size_t>(q * 4 + i)];
        _allWord.push_back(w);
    }
    std::stable_sort(_allWord.begin(), _allWord.end(), WordHigher());

    engine::RectTransform* r = rectTransform();
    const engine::Rect rect = r ? r->rect() : engine::Rect{};
    const float H = rect.height;
    const float W = rect.width;
    const engine::Vector2 pivot = r ? r->pivot() : engine::Vector2{0.5f, 0.5f};
    const engine::Vector2 anchorPivot = GetTextAnchorPivot(alignment());
    const float ax = anchorPivot.x;
    const float ay = anchorPivot.y;
    const float fs = static_cast<float>(fontSize());
    const float top = H * (1 - pivot.y);
    // How far the highest glyph sticks out above the rectangle; it is taken off every height below
    // so the first column starts within it.
    const float f = n - 4 >= 1 && !_allWord.empty() ? std::max(0.0f, _allWord.front().vertex[0].position.y - top) : 0.0f;

    int g = 1;
    float shifted = 0;
    float h = 0;
    int aligned = start;
    bool result = false;
    int k = 0;
    for (; k < static_cast<int>(_allWord.size()); ++k) {
        Word w = _allWord[static_cast<size_t>(k)];
        const float t = Bottom(w) - top - f - shifted;
        // The glyph opens a new column when its bottom falls more than half a unit below the
        // current one. With H 100, top 50, and f and shifted 0, a glyph from -45 to -65 has t =
        // -115, under -100.5. Then shifted becomes 100 - 115 + 20 = 5, and dy below is 100 - 5 =
        // 95, which puts the glyph's top at 50, the top edge.
        if (static_cast<double>(t) < -static_cast<double>(g) * static_cast<double>(H) - 0.5) {
            shifted += static_cast<float>(g) * H + t + Top(w) - Bottom(w);
            g += 1;
            const int b = k + start;
            // Runs before h is updated, so h still holds the bottom of the finished column's last
            // glyph. An anchor pivot y of 1 makes the distance 0.
            if (aligned < b) MoveQuadsDown(vertexs, aligned, b - 1, (1 - ay) * (H + h));
            aligned = b;
        }
        h = H * static_cast<float>(g - 1) + Bottom(w) - shifted - f;
        // Tests the columns of earlier segments plus this one: at font size 20, m_Width 1 and W
        // 50, a third column needs 60 and is refused. Taking g back keeps it out of the count.
        if (m_Width * (static_cast<float>(line + g) * fs) > W) {
            result = true;
            g -= 1;
            break;
        }
        const float dy = H * static_cast<float>(g - 1) - shifted - f;
        const float dx = -m_Width * (fs * static_cast<float>(g - 1 + line)) + W * (ax - pivot.x);
        for (engine::UIVertex& v : w.vertex) {
            v.position.y += dy;
            v.position.x += dx;
            vertexs.push_back(v);
        }
    }
    // Aligns the last column, which no later wrap has handled. After a break the range is empty,
    // since k is then the glyph that was refused.
    if (g >= 2) MoveQuadsDown(vertexs, aligned, k + start - 1, (1 - ay) * (H + h));
    if (n >= 4)
        for (int i = 0; i < 4; ++i) _tempVerts[static_cast<size_t>(i)] = generated[static_cast<size_t>(n - 4 + i)];
    // A segment without glyphs still adds 1, so a blank line leaves an empty column.
    line += g;
    return result;
}

std::vector<engine::UIVertex> VerticalText::TextGenerator(const std::string& text) {
    HOTFIX_FN(VerticalText, TextGenerator, 0, text);
    engine::RectTransform* r = rectTransform();
    const engine::Rect rect = r ? r->rect() : engine::Rect{};
    const engine::TextGenerationSettings settings = GetGenerationSettings({0, rect.height});
    // The layout is appended to _verts, and only the part after this mark is returned; quads from
    // earlier calls stay there until the next mesh build clears them.
    const size_t before = _verts.size();
    const int columns = HandleText(text, settings);
    std::vector<engine::UIVertex> result(_verts.begin() + static_cast<std::ptrdiff_t>(before), _verts.end());
    const float ax = GetTextAnchorPivot(alignment()).x;
    if (ax != 1) {
        const float dx = (1 - ax) * static_cast<float>(columns - 1) * static_cast<float>(fontSize()) * m_Width * pixelsPerUnit();
        for (engine::UIVertex& v : result) v.position.x += dx;
    }
    return result;
}

}  // namespace client
