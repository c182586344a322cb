// Glyph fade-in, letter spacing and localized labels on the engine's text control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/TableFixture.h"
#include "ui/input/InputFixture.h"
#include "ui/widgets/TextAlphaGradualChange.h"
#include "ui/widgets/TextLocalize.h"
#include "ui/widgets/TextSpacing.h"

namespace {

using client::TextAlphaGradualChange;
using client::TextLocalize;
using client::TextSpacing;

// n glyph quads of grey vertices with alpha 200 (the fade must replace the alpha only).
engine::VertexHelper Glyphs(int n) {
    // Quad q spans x from q × 10 to q × 10 + 10 and y from 0 to 10, so quad 1 covers x 10 to 20.
    // Its corners run bottom-left, top-left, top-right, bottom-right.
    engine::VertexHelper vh;
    for (int q = 0; q < n; ++q) {
        for (int v = 0; v < 4; ++v) vh.AddVert({float(q * 10 + (v >= 2 ? 10 : 0)), float(v == 1 || v == 2 ? 10 : 0), 0},
                                               {90, 100, 110, 200}, {});
        // Both triangles share the diagonal between the first and third corner; quad 1 gives 4, 5,
        // 6 and 6, 7, 4.
        vh.AddTriangle(q * 4, q * 4 + 1, q * 4 + 2);
        vh.AddTriangle(q * 4 + 2, q * 4 + 3, q * 4);
    }
    return vh;
}

// The alpha of each quad (checked equal over its four vertices), the colour kept.
std::vector<int> Alphas(const engine::VertexHelper& vh) {
    std::vector<int> out;
    // The inner loop reads i + 3, so the mesh must hold a multiple of four vertices.
    for (int i = 0; i < vh.currentVertCount(); i += 4) {
        for (int k = 0; k < 4; ++k) {
            const engine::Color32 c = vh.vertices()[i + k].color;
            EXPECT_EQ(c.a, vh.vertices()[i].color.a);
            EXPECT_EQ(c.r, 90);
            EXPECT_EQ(c.b, 110);
        }
        out.push_back(vh.vertices()[i].color.a);
    }
    return out;
}

class TextEffectsTest : public uitest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // Builds at the given number of seconds after the fade's first build.
    std::vector<int> BuildAt(TextAlphaGradualChange& fade, float seconds, int glyphs = 3) {
        // Frames of 0.075 s at most (frame times are capped).
        for (float now = engine::Time::time() - mStart; seconds - now > 1e-6f; now = engine::Time::time() - mStart)
            Frames(1, std::min(0.075f, seconds - now));
        // By now the clock stands at mStart + seconds; a time already passed steps no frame, so
        // calls after one Start need rising times. The mesh is new for each build because the fade
        // overwrites alphas in place, and a larger glyph count plays text that has grown since the
        // last build.
        engine::VertexHelper vh = Glyphs(glyphs);
        fade.OnPopulateMesh(vh);
        return Alphas(vh);
    }
    // No frame may run between reading the clock and the first build, or the times given to
    // BuildAt would no longer match the glyphs' start times.
    void Start(TextAlphaGradualChange& fade) {
        fade.Reset();
        mStart = engine::Time::time();
        engine::VertexHelper vh = Glyphs(3);
        fade.OnPopulateMesh(vh);
    }

    engine::GameObject* canvas = nullptr;
    // Engine time of the latest Start, the zero point for BuildAt.
    float mStart = 0;
};

// With 0.15 s per glyph the three fades cover 0 to 0.15 s, 0.15 to 0.30 s and 0.30 to 0.45 s, one
// after the other.
TEST_F(TextEffectsTest, EachGlyphFadesInOverTheGlyphTimeStartingThatLongAfterTheOneBefore) {
    TextAlphaGradualChange fade(nullptr);
    Start(fade);
    EXPECT_EQ(BuildAt(fade, 0.0f), (std::vector<int>{0, 0, 0}));
    // 0.375 s: the first two glyphs are done, the third is half way: 0.075 / 0.15 × 255 = 127.5.
    EXPECT_EQ(BuildAt(fade, 0.375f), (std::vector<int>{255, 255, 127}));
    EXPECT_FALSE(fade.IsFinish());
    EXPECT_EQ(BuildAt(fade, 0.45f), (std::vector<int>{255, 255, 255}));
    EXPECT_TRUE(fade.IsFinish());
    // A glyph the typewriter reveals later starts one glyph time after the last node's start.
    ASSERT_EQ(fade.Nodes().size(), 3u);
    Start(fade);
    // The fourth glyph first appears at 0.25 s, before the third has begun at 0.30 s. It still
    // queues behind it and begins at 0.45 s, not at the time it appeared.
    BuildAt(fade, 0.25f, 4);
    EXPECT_FLOAT_EQ(fade.Nodes()[3].startTime - fade.Nodes()[2].startTime, 0.15f);
    // A mesh that is not whole quads is left unfaded.
    engine::VertexHelper odd = Glyphs(1);
    odd.AddVert({}, {90, 100, 110, 200}, {});
    fade.OnPopulateMesh(odd);
    EXPECT_EQ(odd.vertices()[0].color.a, 200);
}

TEST_F(TextEffectsTest, FinishingWithoutAnActionShowsEveryGlyphAtOnceAndAnActionRunsOnceAfterTheLastGlyph) {
    TextAlphaGradualChange fade(nullptr);
    Start(fade);
    fade.SetFinish(nullptr);
    // Without the finish call, 0.05 s would give the first glyph 0.05 / 0.15 × 255 = 85 and the
    // other two 0.
    EXPECT_EQ(BuildAt(fade, 0.05f), (std::vector<int>{255, 255, 255}));

    int runs = 0;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    Start(fade);
    fade.SetFinish(client::DelegateUtils::VoidDelegate::Bind(owner, [&runs] { ++runs; }));
    // At 0.3 s two glyphs are complete and the third is just about to begin, so Update must hold
    // the action back.
    BuildAt(fade, 0.3f);
    fade.Update();
    EXPECT_EQ(runs, 0) << "the last glyph is not fully visible yet";
    BuildAt(fade, 0.45f);
    // The second Update shows that the action is given up once it has run.
    fade.Update();
    fade.Update();
    EXPECT_EQ(runs, 1);
}

TEST_F(TextEffectsTest, SpacingMovesEachGlyphByItsIndexCountingOnAcrossLines) {
    auto* text = Box(canvas, "Label", {640, 360}, {300, 100}, false)->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("abc\nde");
    Frames(1);
    // A copy is needed here, because the next frame rebuilds the renderer's vertices with the
    // spacing applied.
    const std::vector<engine::UIVertex> plain = text->canvasRenderer().vertices();
    ASSERT_GE(plain.size(), 5u * 4);
    auto* spacing = text->gameObject()->AddComponent<TextSpacing>();
    spacing->_textSpacing = 2;
    Frames(1);
    const std::vector<engine::UIVertex>& spaced = text->canvasRenderer().vertices();
    ASSERT_EQ(spaced.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        // Integer division turns a vertex index into its glyph index: vertices 0 to 3 stay put, 4
        // to 7 move by 2, 8 to 11 by 4.
        EXPECT_FLOAT_EQ(spaced[i].position.x - plain[i].position.x, 2.0f * float(i / 4));
        EXPECT_FLOAT_EQ(spaced[i].position.y, plain[i].position.y);
    }
    // The last glyph (on the second line) moved by its index over the whole text.
    EXPECT_FLOAT_EQ(spaced.back().position.x - plain.back().position.x, 2.0f * float(plain.size() / 4 - 1));
}

// Loads a one-entry text table in English, so that key 501 resolves when a label wakes. The entry
// holds a backslash and an n as two characters, which the label is expected to show as a real line
// feed.
class TextLocalizeTest : public TextEffectsTest {
protected:
    void SetUp() override {
        TextEffectsTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        tables.Text(501, "Hello\\nthere");
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
    }
    void TearDown() override {
        ::TemplateManager::DeleteSelf();
        ::TextManager::DeleteSelf();
        TextEffectsTest::TearDown();
    }
    // An inactive label from a template: its localizer wakes when it is shown.
    engine::Text* Label(bool useDefault) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        // Deactivated before the localizer is added, so that it cannot wake until its key and flag
        // are set.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText("template");
        auto* loc = go->AddComponent<TextLocalize>();
        loc->textKey = 501;
        loc->isUseDefaultValue = useDefault;
        return text;
    }
};

TEST_F(TextLocalizeTest, ALabelFillsItselfUnlessItsFlagIsOffOrAViewSetItsText) {
    engine::Text* filled = Label(true);
    filled->gameObject()->SetActive(true);
    EXPECT_EQ(filled->text(), "Hello\nthere");

    engine::Text* kept = Label(false);
    kept->gameObject()->SetActive(true);
    EXPECT_EQ(kept->text(), "template");

    engine::Text* set = Label(true);
    // The flag is on, so only the text set beforehand can keep the localizer from filling in entry
    // 501 when the label wakes.
    client::Global::SetItemText(set->gameObject(), "From the view");
    set->gameObject()->SetActive(true);
    EXPECT_EQ(set->text(), "From the view");
}

TEST_F(TextLocalizeTest, RecursiveFindNamesTheObjectFirstAndTheRootLast) {
    engine::GameObject* z = engine::GameObject::Create("Z");
    engine::GameObject* y = engine::GameObject::Create("Y");
    engine::GameObject* x = engine::GameObject::Create("X");
    y->transform()->SetParent(z->transform());
    x->transform()->SetParent(y->transform());
    std::string list = "start:";
    // Names are appended on the way up from x through its parents, each followed by a slash, and
    // what the string already held stays in front.
    TextLocalize::recursiveFind(list, x);
    EXPECT_EQ(list, "start:X/Y/Z/");
}

}  // namespace
