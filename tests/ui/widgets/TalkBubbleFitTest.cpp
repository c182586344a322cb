// Speech bubbles sized to their text: font size × line spacing × line count against the label's
// laid-out height, the growth divided by the bubble's pivot y, the width and position kept. The
// layout has fixed advances: at font size 10 a wide (CJK) character is 10 units, so a 50-unit
// wide label holds five a line.
#include <gtest/gtest.h>

#include <string>

#include "engine/rendering/Font.h"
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

}  // namespace
}  // namespace uitest
