/*
 * Reveals a text one character at a time while images dissolve the upcoming characters in. Start
 * keeps the full text, splits it into characters, lays it out in _generator and blanks the text
 * component. Update then runs the staggered slots of _textImage, each with an image and a timer;
 * when a timer ends, one character is appended to the real text and the slot moves on. Once
 * _textIndex reaches the last character, Update does nothing more.
 */
#include "ui/effects/ColumnText.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/DissolveGlyph.h"

namespace client {

ColumnText::ColumnText() { HOTFIX_CTOR(ColumnText, 0); }

void ColumnText::RegisterComponent() {
    HOTFIX_STATIC_VOID(ColumnText, RegisterComponent, 0);
    engine::ComponentFactory::Register<ColumnText>("ColumnText")
        .Field("m_material", &ColumnText::m_material)
        .Field("m_numPlayWord", &ColumnText::m_numPlayWord)
        .Field("m_PlayTime", &ColumnText::m_PlayTime)
        .Field("m_StartDissolve", &ColumnText::m_StartDissolve)
        .Field("m_EndDissolve", &ColumnText::m_EndDissolve);
}

float ColumnText::CalWordTime(float PlayTime, int numPlayWord, int numTotalWords) {
    HOTFIX_STATIC_FN(ColumnText, CalWordTime, 0, PlayTime, numPlayWord, numTotalWords);
    return dissolve::WordTime(PlayTime, numPlayWord, numTotalWords);
}

float ColumnText::CalPlayTime(float perWordTime, int numPlayWord, int numTotalWords) {
    HOTFIX_STATIC_FN(ColumnText, CalPlayTime, 0, perWordTime, numPlayWord, numTotalWords);
    return dissolve::PlayTime(perWordTime, numPlayWord, numTotalWords);
}

void ColumnText::Start() {
    HOTFIX_VOID(ColumnText, Start, 0);
    _sourceText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (!_sourceText) {
        engine::Debug::LogError("ColumnText on " + gameObject()->name() + ": no text to reveal");
        return;
    }
    _allText = _sourceText->text();
    mChars = dissolve::Characters(_allText);
    // Update divides by this number and advances slots by it, so it must be at least 1 before the
    // calls below use it.
    if (m_numPlayWord < 1) m_numPlayWord = 1;
    _perWordTime = CalWordTime(m_PlayTime, m_numPlayWord, static_cast<int>(mChars.size()));
    CreateImageObject();
    const engine::Vector2 size = _sourceText->rectTransform() ? _sourceText->rectTransform()->rect().size()
                                                              : engine::Vector2{};
    // Laid out from the full text, so Update can draw the glyph of a character the text component
    // does not hold yet.
    _generator.Populate(_allText, _sourceText->GetGenerationSettings(size));
    _sourceText->SetText("");
    const engine::Canvas* canvas = _sourceText->canvas();
    engine::Debug::Log("ColumnText canvas render mode: " +
                       std::to_string(canvas ? static_cast<int>(canvas->renderMode()) : -1));
}

void ColumnText::CreateImageObject() {
    HOTFIX_VOID(ColumnText, CreateImageObject, 0);
    if (!_sourceText) return;
    _textImage = dissolve::CreateImages(*_sourceText, m_material, m_numPlayWord, _perWordTime);
}

void ColumnText::DrawImage(engine::GameObject* obj, int index, float threshold) {
    HOTFIX_VOID(ColumnText, DrawImage, 0, obj, index, threshold);
    if (_sourceText) dissolve::DrawGlyph(obj, *_sourceText, _generator.verts(), index, threshold, false);
}

void ColumnText::Update() {
    HOTFIX_VOID(ColumnText, Update, 0);
    const int total = static_cast<int>(mChars.size());
    if (!_sourceText || _textIndex + 1 >= total || total == 0 || m_numPlayWord <= 0) return;
    for (size_t i = 0; i < _textImage.size(); ++i) {
        TextImage& rec = _textImage[i];
        if (rec.processIndex + 1 > total) continue;
        if (!rec.isProcessing) {
            // A slot starts once the one before it has no more than this much time left. With 4
            // slots and 0.8 seconds per character that is 0.6, so a slot starts about 0.2 seconds
            // after its neighbour began a full timer.
            const double due = static_cast<double>(_perWordTime) * (1.0 - 1.0 / m_numPlayWord);
            if (rec.processIndex == 0 || (i > 0 && _textImage[i - 1].timeCounter <= due)) rec.isProcessing = true;
            continue;
        }
        if (rec.timeCounter > 0) {
            rec.timeCounter -= engine::Time::deltaTime();
        } else {
            rec.timeCounter = _perWordTime;
            // Several slots can end in the same frame, so the test at the top of Update is not
            // enough here.
            if (_textIndex + 1 < total) {
                _sourceText->SetText(_sourceText->text() + mChars[static_cast<size_t>(_textIndex + 1)]);
                ++_textIndex;
            }
            // With 4 slots, a slot at character 1 goes on to 5, then 9.
            rec.processIndex += m_numPlayWord;
            if (rec.processIndex >= total) {
                // The index stays past the end, so the first test in the loop skips this slot from
                // now on.
                if (rec.imageObj) rec.imageObj->SetActive(false);
                continue;
            }
        }
        // A play time of 0 gives no time per character: each shows at its end.
        const float left = _perWordTime > 0 ? rec.timeCounter / _perWordTime : 0;
        // As left falls from 1 to 0, the threshold moves from 1 - m_StartDissolve to 1 -
        // m_EndDissolve. Start 1, end 0 and left 0.25 give 0.75.
        const float threshold = 1 - (m_EndDissolve + (m_StartDissolve - m_EndDissolve) * left);
        DrawImage(rec.imageObj.get(), rec.processIndex, threshold);
    }
}

}  // namespace client
