// The speech-bubble height rule: growth by the missing text height over the pivot, shrinking back.
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/input/InputFixture.h"
#include "ui/widgets/TalkBubbleFit.h"

namespace uitest {
namespace {

using client::TalkBubbleFit;
using engine::GameObject;

class TalkBubbleFitTest : public InputTest {
protected:
    // A bubble background of 400 × 100 with the given pivot y, and a text of font size 20 and
    // line spacing 1 whose rectangle holds two lines (40 high).
    void MakeBubble(float pivotY) {
        GameObject* canvas = MakeCanvas("Canvas");
        bg = Box(canvas, "bkg_words", {640, 360}, {400, 100});
        bg->rectTransform()->SetPivot({0.5f, pivotY});
        bg->rectTransform()->SetAnchoredPosition({10, 20});
        text = Box(bg, "m_text_words", {640, 360}, {380, 40}, false);
        auto* label = text->AddComponent<engine::Text>();
        label->SetFontSize(20);
        label->SetLineSpacing(1);
    }
    float Height() { return bg->rectTransform()->rect().height; }

    GameObject* bg = nullptr;
    GameObject* text = nullptr;
};

TEST_F(TalkBubbleFitTest, ABackgroundGrowsByTheMissingHeightOverItsPivotAndShrinksBackForAShortText) {
    struct Row {
        const char* what;
        float pivotY;
        const char* content;
        float height;
    };
    const Row rows[] = {
        {"three lines, pivot 0.5: twice the missing 20", 0.5f, "one\ntwo\nthree", 140},
        {"three lines, pivot 1: the missing 20", 1.0f, "one\ntwo\nthree", 120},
        {"three lines, pivot 0: the missing 20, no division", 0.0f, "one\ntwo\nthree", 120},
        {"four lines, pivot 0.5", 0.5f, "1\n2\n3\n4", 180},
        {"two lines fit", 0.5f, "one\ntwo", 100},
        {"one line fits", 0.5f, "one", 100},
    };
    for (const Row& row : rows) {
        MakeBubble(row.pivotY);
        TalkBubbleFit::SetTextBgRectSizeStatic(bg, text, row.content, 40, engine::Rect{0, 0, 400, 100}, {99, 99, 0});
        EXPECT_FLOAT_EQ(Height(), row.height) << row.what;
        EXPECT_FLOAT_EQ(bg->rectTransform()->rect().width, 400) << row.what;
        EXPECT_EQ(bg->rectTransform()->anchoredPosition(), (engine::Vector2{10, 20})) << row.what << ": never moved";
    }

    // A grown bubble takes back its set-up height for a line that fits.
    MakeBubble(0.5f);
    TalkBubbleFit::SetTextBgRectSizeStatic(bg, text, "one\ntwo\nthree", 40, engine::Rect{0, 0, 400, 100}, {});
    TalkBubbleFit::SetTextBgRectSizeStatic(bg, text, "one", 40, engine::Rect{0, 0, 400, 100}, {});
    EXPECT_FLOAT_EQ(Height(), 100);

    // Missing pieces change nothing.
    TalkBubbleFit::SetTextBgRectSizeStatic(nullptr, text, "one\ntwo\nthree", 40, engine::Rect{0, 0, 400, 100}, {});
    TalkBubbleFit::SetTextBgRectSizeStatic(bg, nullptr, "one\ntwo\nthree", 40, engine::Rect{0, 0, 400, 100}, {});
    EXPECT_FLOAT_EQ(Height(), 100) << "no text: nothing needed beyond the set-up height";
}

}  // namespace
}  // namespace uitest
