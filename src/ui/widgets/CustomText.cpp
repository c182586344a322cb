/*
 * Lays out dialogue text so that wrapped lines avoid starting with punctuation, then builds its
 * quads. OnPopulateMesh asks HandleText for the text with extra line feeds, generates that layout,
 * and hands the finished mesh to the fade if one is on. The fade is switched on by Reset(true),
 * which must come before SetSpeed and SetFinish, since both ignore their argument without it.
 * Update then advances the fade and requests a new mesh while it runs.
 */
#include "ui/widgets/CustomText.h"

#include <string_view>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/VertexHelper.h"

namespace client {

namespace {

// Unicode punctuation (connector, dash, open, close, initial and final quote, other) of the
// blocks dialogue text uses: ASCII, Latin-1, general punctuation, CJK and full-width forms.
bool IsPunctuation(char32_t c) {
    if (c < 0x80) {
        // ASCII symbols such as $, +, <, = and ~ are left out, so a line may begin with them.
        constexpr std::u32string_view kAscii = U"!\"#%&'()*,-./:;?@[\\]_{}";
        return kAscii.find(c) != std::u32string_view::npos;
    }
    switch (c) {
        case 0xA1: case 0xA7: case 0xAB: case 0xB6: case 0xB7: case 0xBB: case 0xBF:
        case 0x30FB: case 0xFF3F: case 0xFF5B: case 0xFF5D:
            return true;
        default:
            break;
    }
    if (c >= 0x2010 && c <= 0x2027) return true;
    if (c >= 0x2030 && c <= 0x205E) return c != 0x2044 && c != 0x2052;  // two mathematical signs
    if ((c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301F)) return true;
    if (c == 0x3030 || c == 0x303D) return true;
    if (c >= 0xFE10 && c <= 0xFE19) return true;
    if (c >= 0xFE30 && c <= 0xFE4F) return true;
    if (c >= 0xFF01 && c <= 0xFF0F) return c != 0xFF04 && c != 0xFF0B;  // not the dollar and plus signs
    if (c == 0xFF1A || c == 0xFF1B || c == 0xFF1F || c == 0xFF20) return true;
    if (c >= 0xFF3B && c <= 0xFF3D) return true;
    if (c >= 0xFF5F && c <= 0xFF65) return true;
    return false;
}

}  // namespace

CustomText::CustomText() { HOTFIX_CTOR(CustomText, 0); }

void CustomText::RegisterComponent() {
    HOTFIX_STATIC_VOID(CustomText, RegisterComponent, 0);
    engine::ComponentFactory::Register<CustomText>("CustomText").Base<engine::Text>();
}

// Passing false keeps an existing fade object but turns it off; a later true reuses and restarts
// it.
void CustomText::Reset(bool changeAlpha) {
    HOTFIX_VOID(CustomText, Reset, 0, changeAlpha);
    isChangeAlpha = changeAlpha;
    if (!changeAlpha) return;
    if (!textAlphaGradualChange) textAlphaGradualChange = std::make_unique<TextAlphaGradualChange>(this);
    textAlphaGradualChange->Reset();
}

void CustomText::SetSpeed(float speed) {
    HOTFIX_VOID(CustomText, SetSpeed, 0, speed);
    if (isChangeAlpha && textAlphaGradualChange) textAlphaGradualChange->SetSpeed(speed);
}

void CustomText::SetFinish(DelegateUtils::VoidDelegate finishCallback) {
    HOTFIX_VOID(CustomText, SetFinish, 0, finishCallback);
    if (isChangeAlpha && textAlphaGradualChange) textAlphaGradualChange->SetFinish(std::move(finishCallback));
    SetAllDirty();
}

// False also when no fade is on, so it cannot be used to wait for plain text.
bool CustomText::IsFinish() {
    HOTFIX_FN(CustomText, IsFinish, 0);
    return isChangeAlpha && textAlphaGradualChange && textAlphaGradualChange->IsFinish();
}

void CustomText::Update() {
    HOTFIX_VOID(CustomText, Update, 0);
    if (!isChangeAlpha || !textAlphaGradualChange) return;
    // The mesh is marked before the fade advances, so a step that completes the fade still gets a
    // redraw.
    if (!textAlphaGradualChange->IsFinish()) SetVerticesDirty();
    textAlphaGradualChange->Update();
}

std::string CustomText::HandleText(const std::string& handleText, int startLineIdx) {
    HOTFIX_FN(CustomText, HandleText, 0, handleText, startLineIdx);
    std::string current = handleText;
    layoutPasses = 0;
    engine::RectTransform* r = rectTransform();
    const engine::Vector2 extents = r ? r->rect().size() : engine::Vector2();
    engine::TextGenerator& generator = cachedTextGenerator();
    // Each pass puts one line feed in and lays out again from the line it changed; a text of n
    // characters takes at most n of them.
    const int limit = engine::TextGenerator::CharacterLength(handleText) + 2;
    while (layoutPasses < limit) {
        ++layoutPasses;
        generator.Populate(current, GetGenerationSettings(extents));
        const auto& lines = generator.lines();
        const auto& chars = generator.characters();
        const std::u32string text = engine::TextGenerator::Decode(current);
        const int length = static_cast<int>(text.size());
        int breakAt = -1, breakLine = 0;
        for (int i = std::max(startLineIdx, 1); i < static_cast<int>(lines.size()) && breakAt < 0; ++i) {
            const int s = lines[i].startCharIdx;
            const int p = lines[i - 1].startCharIdx;
            // A previous line of one character is left alone, since moving that character down
            // would empty it.
            if (s >= length || !IsPunctuation(text[s]) || s - 1 == p) continue;
            for (int j = s - 1; j > p; --j) {
                const char32_t c = text[j];
                // A line feed or space before the mark means the line already ends at a natural
                // break, so this line is left as it is.
                if (c == U'\n' || c == U' ') break;
                // Another mark in front ends the search, as a break there would put that mark
                // first on the line; a slash is allowed.
                if (IsPunctuation(c) && c != U'/') break;
                // Characters without width are stepped over, so the break falls before one that
                // shows.
                if (j >= static_cast<int>(chars.size()) || !(chars[j].charWidth > 0)) continue;
                breakAt = j;
                breakLine = i;
                break;
            }
        }
        if (breakAt < 0) return current;
        // With four characters to a line, "abcd,ef" wraps before the comma: s is 4, j is 3, and
        // the text becomes "abc\nd,ef". Positions count characters, not bytes.
        current = engine::TextGenerator::Substring(current, 0, breakAt) + "\n" +
                  engine::TextGenerator::Substring(current, breakAt, length - breakAt);
        // Lines before this one have passed the check, and the new feed lies after their text.
        startLineIdx = breakLine;
    }
    Log::LogError("CustomText:HandleText gave up on the line breaks of " + handleText);
    return current;
}

void CustomText::OnPopulateMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(CustomText, OnPopulateMesh, 0, vh);
    if (!font()) return;
    // Raised during generation and lowered at the end; a return added in between would leave it
    // raised.
    mDisableFontTextureRebuiltCallback = true;
    vh.Clear();
    engine::RectTransform* r = rectTransform();
    const engine::Vector2 extents = r ? r->rect().size() : engine::Vector2();
    const std::string shown = HandleText(text(), 0);
    engine::TextGenerator& generator = cachedTextGenerator();
    // Needed when HandleText gave up, because the generator then still holds the layout from
    // before the last line feed.
    generator.Populate(shown, GetGenerationSettings(extents));
    const std::vector<engine::UIVertex>& verts = generator.verts();
    const float unit = 1 / pixelsPerUnit();
    const int count = static_cast<int>(verts.size()) - 4;  // the closing quad is no character
    if (count > 0) {
        const engine::Vector2 first = verts[0].position.xy() * unit;
        // One pixel correction, taken from the first vertex, moves all vertices alike, so the
        // spacing between characters stays as generated.
        const engine::Vector2 offset = PixelAdjustPoint(first) - first;
        for (int i = 0; i < count; ++i) {
            engine::UIVertex v = verts[static_cast<size_t>(i)];
            v.position = v.position * unit;
            v.position.x += offset.x;
            v.position.y += offset.y;
            // Vertices collect in fours and every fourth one emits a quad: three characters give
            // 16 vertices, less the closing 4, so 12 and three quads.
            m_TempVerts[i & 3] = v;
            if ((i & 3) == 3) vh.AddUIVertexQuad({m_TempVerts[0], m_TempVerts[1], m_TempVerts[2], m_TempVerts[3]});
        }
        if (isChangeAlpha && textAlphaGradualChange) textAlphaGradualChange->OnPopulateMesh(vh);
    }
    mDisableFontTextureRebuiltCallback = false;
}

}  // namespace client
