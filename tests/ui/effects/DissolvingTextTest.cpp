// The dissolving texts: time per character, staggered images, one entry per inline image tag
// appended with the next character, the vertex check of tags, new content, and the glyph images'
// placement and material values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/effects/ColumnText.h"
#include "ui/effects/DissolveText.h"

namespace {

using namespace client;
using engine::GameObject;

class DissolvingTextTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvasGo->AddComponent<engine::Canvas>();
        material = engine::Material::Create(nullptr);
    }
    // An inactive text object under the canvas; the caller adds its effect and then shows it.
    template <class T>
    GameObject* TextObject(const std::string& content, engine::Vector2 size = {400, 400}) {
        GameObject* go = GameObject::Create("Words");
        go->SetActive(false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(canvasGo->transform(), false);
        rect->SetSizeDelta(size);
        T* text = go->AddComponent<T>();
        text->SetFontSize(20);
        // Red, green and blue differ, so swapped channels would show up when the material's colour
        // is compared.
        text->SetColor({1, 0.5f, 0.25f, 1});
        text->SetText(content);
        return go;
    }
    // The texts the reveal shows, each once, until it has shown everything or `frames` ran out.
    std::vector<std::string> Reveal(engine::Text* text, int frames, float dt = 1.0f / 30.0f) {
        // Runs all the frames it is given, so the state checked afterwards is that of the finished
        // reveal.
        std::vector<std::string> seen;
        for (int f = 0; f < frames; ++f) {
            Frames(1, dt);
            // Empty text is skipped and a text is compared only with the last one kept, so the
            // list holds changes, not frames.
            if (!text->text().empty() && (seen.empty() || seen.back() != text->text())) seen.push_back(text->text());
        }
        return seen;
    }
    GameObject* canvasGo = nullptr;
    std::shared_ptr<engine::Material> material;
};

TEST_F(DissolvingTextTest, WordTimeAndPlayTimeAreInverse) {
    struct Case {
        float play;
        int together, words;
        float perWord;
    };
    // The values follow play = perWord x (1 + (words - 1) / together), since a character starts 1
    // / together of a word time after the one before. With 12 s, 4 together and 9 words: 12 / (1 +
    // 8 / 4) = 4.
    const Case cases[] = {{10, 1, 5, 2}, {10, 2, 5, 10.0f / 3}, {6, 3, 1, 6}, {12, 4, 9, 4}};
    for (const Case& c : cases) {
        // Puts both counts into one number for the failure message: 2 together and 5 words give
        // 205.
        SCOPED_TRACE(c.together * 100 + c.words);
        EXPECT_NEAR(ColumnText::CalWordTime(c.play, c.together, c.words), c.perWord, 1e-4f);
        EXPECT_NEAR(DissolveText::CalWordTime(c.play, c.together, c.words), c.perWord, 1e-4f);
        EXPECT_NEAR(ColumnText::CalPlayTime(c.perWord, c.together, c.words), c.play, 1e-4f);
    }
}

TEST_F(DissolvingTextTest, ColumnTextRevealsOneCharacterPerWordTimeOfRealFrameTime) {
    GameObject* go = TextObject<engine::Text>("ABCDE");
    auto* column = go->AddComponent<ColumnText>();
    column->m_material = material;
    go->SetActive(true);
    auto* text = go->GetComponent<engine::Text>();
    // The first frame only empties the text and sets the word time: 10 s over five characters
    // makes 2 s.
    Frames(1, 0.25f);
    EXPECT_EQ(text->text(), "") << "the text is emptied at the start";
    EXPECT_FLOAT_EQ(column->_perWordTime, 2);
    // 2 s per character at 0.25 s a frame.
    float elapsed = 0;
    // The limit on elapsed ends the loop if no character is ever shown, and the check below then
    // fails.
    while (text->text().empty() && elapsed < 10) {
        Frames(1, 0.25f);
        elapsed += 0.25f;
    }
    EXPECT_EQ(text->text(), "A");
    EXPECT_GE(elapsed, 2.0f);
    EXPECT_LE(elapsed, 2.5f);
    // 1.75 s is short of the next character; the two frames after the check bring it to 2.25 s.
    Frames(7, 0.25f);
    EXPECT_EQ(text->text(), "A") << "not before another 2 s";
    Frames(2, 0.25f);
    EXPECT_EQ(text->text(), "AB");
    // 20 s is far more than the 6 s the three remaining characters need.
    Frames(80, 0.25f);
    EXPECT_EQ(text->text(), "ABCDE");
    EXPECT_EQ(column->_textIndex, 4);
    EXPECT_FALSE(column->_textImage[0].imageObj->activeSelf()) << "past the last glyph";
}

TEST_F(DissolvingTextTest, TwoAtOnceTheSecondStartsAtHalfTheFirstsTime) {
    GameObject* go = TextObject<engine::Text>("ABCDE");
    auto* column = go->AddComponent<ColumnText>();
    column->m_material = material;
    column->m_numPlayWord = 2;
    go->SetActive(true);
    Frames(1, 0.1f);
    EXPECT_NEAR(column->_perWordTime, 10.0f / 3, 1e-4f);
    ASSERT_EQ(column->_textImage.size(), 2u);
    while (!column->_textImage[1].isProcessing) Frames(1, 0.1f);
    // A character's time is 10 / 3 s, so half of it is 10 / 6 s. When the second image starts, the
    // first's counter must lie within one 0.1 s frame below that.
    EXPECT_LE(column->_textImage[0].timeCounter, 10.0f / 6 + 1e-4f);
    EXPECT_GT(column->_textImage[0].timeCounter, 10.0f / 6 - 0.1f - 1e-4f);
}

TEST_F(DissolvingTextTest, GlyphImagesSitOverTheirGlyphWithTheMaterialCopies) {
    GameObject* go = TextObject<engine::Text>("AB");
    // An offset with different x and y makes the placement check fail if the text's world position
    // is left out or its axes are swapped.
    go->transform()->SetLocalPosition({30, 40, 0});
    auto* column = go->AddComponent<ColumnText>();
    column->m_material = material;
    column->m_numPlayWord = 0;  // raised to 1
    go->SetActive(true);
    Frames(3, 0.1f);
    ASSERT_EQ(column->m_numPlayWord, 1);
    ASSERT_EQ(column->_textImage.size(), 1u);
    GameObject* image = column->_textImage[0].imageObj.get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "new_text_image:0");
    // The image hangs under the canvas, not under the text, which is why its position has to
    // include the text's world position.
    EXPECT_EQ(image->transform()->parent(), canvasGo->transform());
    // The text's colour goes to the shared material, while the image draws with a copy that holds
    // its own glyph's corners and threshold.
    EXPECT_EQ(material->GetColor("_Color"), (engine::Color{1, 0.5f, 0.25f, 1}));
    const std::shared_ptr<engine::Material> own = image->GetComponent<engine::Image>()->material();
    ASSERT_NE(own, material);
    // Glyph quad 0 of the layout: centre and size from its first and third corners.
    const std::vector<engine::UIVertex>& v = column->_generator.verts();
    // Two glyphs need eight vertices; this guards the indexing of the first quad below.
    ASSERT_GE(v.size(), 8u);
    const engine::Vector3 centre = (v[0].position + v[2].position) * 0.5f;
    const engine::Vector3 world = go->transform()->position();
    EXPECT_FLOAT_EQ(image->transform()->position().x, centre.x + world.x);
    EXPECT_FLOAT_EQ(image->transform()->position().y, centre.y + world.y);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, std::abs(v[0].position.x - v[2].position.x) * 0.01f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().z, 0);
    for (int k = 0; k < 4; ++k) {
        const engine::Vector4 uv = own->GetVector("uv_text_" + std::to_string(k));
        EXPECT_FLOAT_EQ(uv.x, v[static_cast<size_t>(k)].uv0.x);
        EXPECT_FLOAT_EQ(uv.y, v[static_cast<size_t>(k)].uv0.y);
    }
    const float threshold = own->GetFloat("dissolveThreshold");
    EXPECT_GT(threshold, 0.9f) << "a few tenths into a 10 s character: near its start value 1";
    EXPECT_LT(threshold, 1.0f);
}

TEST_F(DissolvingTextTest, AnInlineImageTagIsOneEntryAndComesWithTheNextCharacter) {
    GameObject* go = TextObject<VerticalText>("AB<quad name=x/>\nC");
    auto* dissolve = go->AddComponent<DissolveText>();
    dissolve->m_material = material;
    // Five entries, one at a time: 0.5 / 5 = 0.1 s, with the tag and the line break each counting
    // as one entry.
    dissolve->m_PlayTime = 0.5f;  // 0.1 s per entry
    go->SetActive(true);
    EXPECT_EQ(dissolve->_StringList, (std::vector<std::string>{"A", "B", "<quad name=x/>", "\n", "C"}));
    // Holds positions in _StringList, not in the text: the tag is entry 2 after A and B.
    EXPECT_EQ(dissolve->_quadIdxList, (std::vector<int>{2}));
    EXPECT_EQ(dissolve->_numVertex, 4) << "A, B, C and the closing quad: the tag's quads are taken out, "
                                          "and only its 13 glyphs (its space places none), so C stays";
    auto* text = go->GetComponent<VerticalText>();
    // The third glyph quad left is C's: quad 15 of the full layout (A, B, the tag's 13 glyphs).
    const std::vector<engine::UIVertex> full = text->TextGenerator("AB<quad name=x/>\nC");
    // 17 quads: A, B, the tag's 13 glyphs, C and the closing one. Taking out the 13 leaves four
    // quads, hence the 16 vertices checked next.
    ASSERT_EQ(full.size(), 17u * 4);
    ASSERT_EQ(dissolve->_VertexList.size(), 16u);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(dissolve->_VertexList[8 + k].position, full[60 + k].position) << k;
    // Neither the tag nor the line break gets a step of its own; both wait and appear together
    // with C.
    EXPECT_EQ(Reveal(text, 120), (std::vector<std::string>{"A", "AB", "AB<quad name=x/>\nC"}));
    EXPECT_EQ(dissolve->textIndex(), 4);
    // The cursor has moved past the only tag.
    EXPECT_EQ(dissolve->_quadCurrentIdx, 1);

    // New content starts again, the tag cursor too.
    dissolve->SetContent("<quad a=1/>D\nE");
    EXPECT_EQ(dissolve->textIndex(), -1);
    EXPECT_EQ(dissolve->_quadCurrentIdx, 0);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(Reveal(text, 120), (std::vector<std::string>{"<quad a=1/>D", "<quad a=1/>D\nE"}));
}

TEST_F(DissolvingTextTest, DissolveTextCountsAFixedStepPerFrame) {
    std::vector<int> framesToFirst;
    // The two frame times differ sixfold. Counting real time, 0.1 s would take about 12 frames in
    // one case and 2 in the other, so equal counts prove a fixed step.
    for (float dt : {1.0f / 120, 1.0f / 20}) {
        GameObject* go = TextObject<VerticalText>("XY");
        auto* dissolve = go->AddComponent<DissolveText>();
        dissolve->m_material = material;
        dissolve->m_PlayTime = 0.2f;  // two entries: 0.1 s each, about six steps of 0.0166 s
        go->SetActive(true);
        auto* text = go->GetComponent<VerticalText>();
        int frames = 0;
        while (text->text().empty() && frames < 100) {
            Frames(1, dt);
            ++frames;
        }
        framesToFirst.push_back(frames);
        engine::Destroy(go);
    }
    EXPECT_EQ(framesToFirst[0], framesToFirst[1]);
    // 0.1 / 0.0166 is a little over 6, and the range leaves room for the frames spent starting up.
    EXPECT_GE(framesToFirst[0], 6);
    EXPECT_LE(framesToFirst[0], 10);
}

TEST_F(DissolvingTextTest, ATagBeyondTheLaidOutGlyphsEmptiesTheVertexListAndRevealsNothing) {
    // A one-line rectangle cuts the layout short of the tag on the third line.
    GameObject* go = TextObject<VerticalText>("ABCDEFGHIJKLMNOPQRST<quad a=1/>U", {40, 24});
    auto* dissolve = go->AddComponent<DissolveText>();
    dissolve->m_material = material;
    dissolve->m_PlayTime = 0.5f;
    go->SetActive(true);
    // The error comes while the object is being enabled, before any frame has run, and only once.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "The part of text which includes quad is out of the range"), 1);
    EXPECT_TRUE(dissolve->_VertexList.empty());
    EXPECT_EQ(dissolve->_numVertex, 0);
    // Time enough for the whole 0.5 s play, so an empty text means that the reveal never began.
    Frames(60);
    EXPECT_EQ(go->GetComponent<VerticalText>()->text(), "");
}

}  // namespace
