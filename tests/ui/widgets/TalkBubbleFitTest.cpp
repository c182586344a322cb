// Speech bubbles sized to their text: font size × line spacing × line count against the label's
// laid-out height, the growth divided by the bubble's pivot y, the width and position kept. The
// layout has fixed advances: at font size 10 a wide (CJK) character is 10 units, so a 50-unit
// wide label holds five a line.
#include <gtest/gtest.h>

#include <string>

#include "engine/rendering/Font.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/input/InputFixture.h"
#include "ui/widgets/TalkBubbleFit.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

class TalkBubbleFitTest : public InputTest {
protected:
    // A bubble 200 × 100 with its pivot at (0.5, pivotY), at (7, 9), and a 50-unit wide label in it.
    void Make(float pivotY) {
        mBubble = GameObject::Create("bkg_words");
        auto* rect = mBubble->AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, pivotY});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({7, 9});
        mLabel = GameObject::Create("m_text_words");
        mLabel->transform()->SetParent(mBubble->transform());
        mLabel->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 40});
        auto* text = mLabel->AddComponent<engine::Text>();
        text->SetFont(engine::Font::Create("Arial"));
        text->SetFontSize(10);
        text->SetLineSpacing(2.0f);
    }
    void Fit(const std::string& content) {
        TalkBubbleFit::SetTextBgRectSizeStatic(mBubble, mLabel, content, 40.0f, engine::Rect{0, 0, 200, 100}, engine::Vector3{1, 2, 0});
    }
    engine::RectTransform* Bubble() { return mBubble->GetComponent<engine::RectTransform>(); }

    GameObject* mBubble = nullptr;
    GameObject* mLabel = nullptr;
};

TEST_F(TalkBubbleFitTest, ATextTallerThanTheLabelGrowsTheBubbleByTheDifferenceOverItsPivot) {
    struct Row {
        const char* why;
        float pivotY;
        std::string content;
        float height;
    };
    // A line needs 10 × 2 = 20 units; the label is laid out 40 high.
    const Row rows[] = {
        {"one line fits", 1.0f, "一二三", 100},
        {"two lines fill the label exactly", 1.0f, "一二三四五六七", 100},
        {"three lines need 20 more, pivot at the top", 1.0f, "一二三四五六七八九十一", 120},
        {"the same at a centred pivot grows twice as much", 0.5f, "一二三四五六七八九十一", 140},
        {"four lines at a pivot of 0.8", 0.8f, "一二三四五六七八九十一二三四五六", 150},
        {"a pivot at the bottom edge grows by the difference alone", 0.0f, "一二三四五六七八九十一", 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Make(row.pivotY);
        Fit(row.content);
        EXPECT_FLOAT_EQ(Bubble()->rect().height, row.height);
        EXPECT_FLOAT_EQ(Bubble()->rect().width, 200) << "the width never changes";
        EXPECT_EQ(Bubble()->anchoredPosition(), (engine::Vector2{7, 9})) << "the bubble never moves";
    }
}

TEST_F(TalkBubbleFitTest, AShorterTextGivesTheLaidOutHeightBackAndMissingNodesChangeNothing) {
    Make(1.0f);
    Fit("一二三四五六七八九十一");
    ASSERT_FLOAT_EQ(Bubble()->rect().height, 120);
    Fit("一");
    EXPECT_FLOAT_EQ(Bubble()->rect().height, 100) << "sized from the laid-out values, not the last line's";

    Fit("一二三四五六七八九十一");
    TalkBubbleFit::SetTextBgRectSizeStatic(mBubble, nullptr, "一", 40.0f, engine::Rect{0, 0, 200, 100}, engine::Vector3{});
    EXPECT_FLOAT_EQ(Bubble()->rect().height, 120) << "no label: the bubble stays";
    TalkBubbleFit::SetTextBgRectSizeStatic(nullptr, mLabel, "一", 40.0f, engine::Rect{0, 0, 200, 100}, engine::Vector3{});
    EXPECT_FLOAT_EQ(TalkBubbleFit::NeededHeight(nullptr, "一"), 0);
}

// Whole lines in a label that holds two: the table of pivots and line counts.
class TalkBubbleFitLinesTest : public InputTest {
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

TEST_F(TalkBubbleFitLinesTest, ABackgroundGrowsByTheMissingHeightOverItsPivotAndShrinksBackForAShortText) {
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
