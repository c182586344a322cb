/*
 * Splits a vertical text into entries and glyph quads, then gives the text back entry by entry
 * while a few images dissolve over the quads. Awake or SetContent prepares the lists, the time per
 * entry and the image records, and empties the visible text; Update then advances the records and
 * appends entries. Two positions run side by side: _textIndex is the last entry shown, while each
 * record's processIndex counts quads, from which line feeds and inline tags are absent.
 */
#include "ui/effects/DissolveText.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/effects/DissolveGlyph.h"

namespace client {

namespace {

// Code points in a UTF-8 text.
int CodePoints(const std::string& text, size_t from, size_t to) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the two bytes C3 A9
    // count as one.
    for (size_t i = from; i < to && i < text.size(); ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return n;
}

// Spaces (U+0020) in a UTF-8 text.
int Spaces(const std::string& text, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from; i < to && i < text.size(); ++i) n += text[i] == ' ';
    return n;
}

}  // namespace

DissolveText::DissolveText() { HOTFIX_CTOR(DissolveText, 0); }

void DissolveText::RegisterComponent() {
    HOTFIX_STATIC_VOID(DissolveText, RegisterComponent, 0);
    engine::ComponentFactory::Register<DissolveText>("DissolveText")
        .Field("m_material", &DissolveText::m_material)
        .Field("m_numPlayWord", &DissolveText::m_numPlayWord)
        .Field("m_PlayTime", &DissolveText::m_PlayTime)
        .Field("m_StartDissolve", &DissolveText::m_StartDissolve)
        .Field("m_EndDissolve", &DissolveText::m_EndDissolve);
}

float DissolveText::CalWordTime(float PlayTime, int numPlayWord, int numTotalWords) {
    HOTFIX_STATIC_FN(DissolveText, CalWordTime, 0, PlayTime, numPlayWord, numTotalWords);
    return dissolve::WordTime(PlayTime, numPlayWord, numTotalWords);
}

float DissolveText::CalPlayTime(float perWordTime, int numPlayWord, int numTotalWords) {
    HOTFIX_STATIC_FN(DissolveText, CalPlayTime, 0, perWordTime, numPlayWord, numTotalWords);
    return dissolve::PlayTime(perWordTime, numPlayWord, numTotalWords);
}

const std::regex& DissolveText::QuadRegex() {
    // Built once, on the first call, and shared by all instances.
    HOTFIX_STATIC_FN(DissolveText, QuadRegex, 0);
    // Non-greedy, and the tag's inside may run over line breaks.
    static const std::regex quad("<quad ([\\s\\S]+?)/>");
    return quad;
}

int DissolveText::textIndex() {
    HOTFIX_FN(DissolveText, get_textIndex, 0);
    return _textIndex;
}

void DissolveText::Awake() {
    HOTFIX_VOID(DissolveText, Awake, 0);
    _sourceText = engine::Ref<VerticalText>(GetComponent<VerticalText>());
    if (!_sourceText) {
        engine::Debug::LogError("DissolveText on " + gameObject()->name() + ": no vertical text to reveal");
        return;
    }
    // Kept here because the visible text is emptied below and refilled from the entries.
    _allText = _sourceText->text();
    InitStrListAndVertex();
    // The count divides in the time formulas and in Update, so it is raised to at least 1 before
    // its first use.
    if (m_numPlayWord < 1) m_numPlayWord = 1;
    _perWordTime = CalWordTime(m_PlayTime, m_numPlayWord, static_cast<int>(_StringList.size()));
    CreateImageObject(_perWordTime);
    _sourceText->SetText("");
}

void DissolveText::InitStrListAndVertex() {
    HOTFIX_VOID(DissolveText, InitStrListAndVertex, 0);
    _quadIdxList.clear();
    _VertexList = _sourceText ? _sourceText->TextGenerator(_allText) : std::vector<engine::UIVertex>{};
    _StringList.clear();
    int newlines = 0, removed = 0;
    size_t index = 0;
    std::smatch match;
    auto begin = _allText.cbegin();
    // Each round handles the plain text before the next tag, then the tag itself. The match
    // position is relative to where the search began, hence the added index.
    while (std::regex_search(begin + static_cast<long>(index), _allText.cend(), match, QuadRegex())) {
        const size_t start = index + static_cast<size_t>(match.position(0));
        for (const std::string& c : dissolve::Characters(_allText.substr(index, start - index))) {
            _StringList.push_back(c);
            newlines += c == "\n";
        }
        const std::string tag = match.str(0);
        // The vertical text places no glyph for a space: neither the tag's own nor those before it
        // have quads, so the tag's quads are its other characters, counted from the glyphs before.
        const int length = CodePoints(tag, 0, tag.size()) - Spaces(tag, 0, tag.size());
        // First vertex of the tag: characters before it, less those without a quad and the quads
        // already taken out for earlier tags, times four. For "ab<quad n=1/>c" the tag has 11
        // characters, one of them a space, so length is 10 and v is 2 * 4 = 8; vertices 8 to 47
        // go. Of 13 quads 3 remain, for a, b and c.
        const long v =
            static_cast<long>(CodePoints(_allText, 0, start) - Spaces(_allText, 0, start) - newlines - removed) * 4;
        if (v < 0 || static_cast<long>(_VertexList.size()) < v + 4L * length) {
            engine::Debug::LogError("The part of text which includes quad is out of the range");
            // With no vertices left _numVertex becomes 0, and Update then skips every image.
            _VertexList.clear();
        } else {
            _VertexList.erase(_VertexList.begin() + v, _VertexList.begin() + v + 4L * length);
            removed += length;
        }
        // Recorded before the push, so it is the tag's own index in _StringList; Update compares
        // it with _textIndex.
        _quadIdxList.push_back(static_cast<int>(_StringList.size()));
        _StringList.push_back(tag);
        index = start + tag.size();
    }
    for (const std::string& c : dissolve::Characters(_allText.substr(index))) _StringList.push_back(c);
    _numVertex = static_cast<int>(_VertexList.size() / 4);
}

void DissolveText::CreateImageObject(float perWordTime) {
    HOTFIX_VOID(DissolveText, CreateImageObject, 0, perWordTime);
    if (!_sourceText) return;
    _textImage = dissolve::CreateImages(*_sourceText, m_material, m_numPlayWord, perWordTime);
}

void DissolveText::ResetImageObject(float perWordTime) {
    HOTFIX_VOID(DissolveText, ResetImageObject, 0, perWordTime);
    for (size_t i = 0; i < _textImage.size(); ++i) {
        // Puts the records back to the state CreateImages gives them, so the existing image
        // objects serve the new text.
        _textImage[i].timeCounter = perWordTime;
        _textImage[i].isProcessing = false;
        _textImage[i].processIndex = static_cast<int>(i);
    }
}

void DissolveText::DrawImage(engine::GameObject* obj, int index, float threshold) {
    HOTFIX_VOID(DissolveText, DrawImage, 0, obj, index, threshold);
    if (_sourceText) dissolve::DrawGlyph(obj, *_sourceText, _VertexList, index, threshold, true);
}

void DissolveText::SetContent(const std::string& str) {
    HOTFIX_VOID(DissolveText, SetContent, 0, str);
    if (!_sourceText) return;
    _sourceText->SetText(str);
    // The order matters: the entries are built from _allText, the time per entry needs their
    // number, and the records need that time. Both text positions go back to the start because the
    // lists they index are rebuilt.
    _allText = _sourceText->text();
    _textIndex = -1;
    _quadCurrentIdx = 0;
    InitStrListAndVertex();
    _perWordTime = CalWordTime(m_PlayTime, m_numPlayWord, static_cast<int>(_StringList.size()));
    ResetImageObject(_perWordTime);
    _sourceText->SetText("");
}

void DissolveText::AppendNext() {
    HOTFIX_VOID(DissolveText, AppendNext, 0);
    // Requires _textIndex + 1 to be a valid entry; Update checks this before each call.
    _sourceText->SetText(_sourceText->text() + _StringList[static_cast<size_t>(_textIndex + 1)]);
    ++_textIndex;
}

void DissolveText::Update() {
    HOTFIX_VOID(DissolveText, Update, 0);
    const int total = static_cast<int>(_StringList.size());
    if (!_sourceText || _textIndex + 1 >= total || total == 0) return;
    for (size_t i = 0; i < _textImage.size(); ++i) {
        TextImage& rec = _textImage[i];
        // This image has run past the last quad and has nothing more to show.
        if (rec.processIndex + 1 > _numVertex) continue;
        if (!rec.isProcessing) {
            // An image starts once the one before it has used 1 / m_numPlayWord of its time. With
            // 2 s and 4 images due is 1.5, so the next starts about 0.5 s later. Quad 0 has no
            // predecessor and starts at once.
            const double due = static_cast<double>(_perWordTime) * (1.0 - 1.0 / m_numPlayWord);
            if (rec.processIndex == 0 || (i > 0 && _textImage[i - 1].timeCounter <= due)) {
                rec.isProcessing = true;
                if (rec.imageObj) rec.imageObj->SetActive(true);
                DrawImage(rec.imageObj.get(), rec.processIndex, 1);
            }
            // The starting frame only draws the untouched glyph at threshold 1; its timer begins
            // to run on the next frame.
            continue;
        }
        if (rec.timeCounter > 0) {
            rec.timeCounter -= kFrameStep;
        } else {
            // The time is up: the finished character passes into the real text and the image takes
            // its next quad.
            rec.timeCounter = _perWordTime;
            if (_textIndex + 1 < total) {
                AppendNext();
                // A line feed or an inline image comes with the next character.
                while (true) {
                    // Looks at the entry just appended. For "a", line feed, "b", the second
                    // finished glyph appends the line feed, sees it needs no glyph and appends "b"
                    // too. The loop also ends at the last entry.
                    const bool lineFeed = _StringList[static_cast<size_t>(_textIndex)] == "\n";
                    const bool tag = _quadCurrentIdx < static_cast<int>(_quadIdxList.size()) &&
                                     _quadIdxList[static_cast<size_t>(_quadCurrentIdx)] == _textIndex;
                    if (tag) ++_quadCurrentIdx;
                    if ((!lineFeed && !tag) || _textIndex + 1 >= total) break;
                    AppendNext();
                }
            }
            // Images take turns over the quads: with two of them, one shows 0, 2, 4 and the other
            // 1, 3, 5.
            rec.processIndex += m_numPlayWord;
            if (rec.processIndex >= _numVertex) {
                if (rec.imageObj) rec.imageObj->SetActive(false);
                continue;
            }
        }
        if (rec.imageObj) rec.imageObj->SetActive(true);
        const float left = _perWordTime > 0 ? rec.timeCounter / _perWordTime : 0;
        // left falls from 1 to 0. With the default start 0 and end 1 the threshold equals left: at
        // a quarter of the time remaining, 1 - (1 - 0.25) = 0.25.
        const float threshold = 1 - (m_EndDissolve + (m_StartDissolve - m_EndDissolve) * left);
        DrawImage(rec.imageObj.get(), rec.processIndex, threshold);
    }
}

}  // namespace client
