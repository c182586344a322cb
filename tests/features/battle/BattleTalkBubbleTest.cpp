// A speech bubble of the serving screen: captured at set-up, grown and raised by the lines of its
// text, given back its size and place for a short one; the static form grows over the pivot.
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleServingTalkBase.h"
#include "ui/input/InputFixture.h"

namespace uitest {
namespace {

using client::BattleServingTalkBase;
using engine::GameObject;

class BattleTalkBubbleTest : public InputTest {
protected:
    // A bubble background 400 × 100 at (10, 20) with its pivot in the middle, and a text of
    // font size 20, line spacing 1.5, whose rectangle holds two lines (60 high).
    void SetUp() override {
        InputTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        root = Box(canvas, "DialogBox_3_NameRight", {640, 360}, {500, 200}, false);
        bg = Box(root, "bkg_words", {640, 360}, {400, 100});
        bg->rectTransform()->SetAnchoredPosition({10, 20});
        text = Box(bg, "m_text_words", {640, 360}, {380, 60}, false);
        auto* label = text->AddComponent<engine::Text>();
        label->SetFontSize(20);
        label->SetLineSpacing(1.5f);
    }
    float Height() { return bg->rectTransform()->rect().height; }
    engine::Vector2 Place() { return bg->rectTransform()->anchoredPosition(); }

    GameObject* root = nullptr;
    GameObject* bg = nullptr;
    GameObject* text = nullptr;
};

TEST_F(BattleTalkBubbleTest, ThreeLinesInATwoLineBubbleGrowOneLineAndRiseHalfOfItAndOneLineRestores) {
    BattleServingTalkBase bubble(root);
    bubble.Init(text, bg, nullptr, nullptr);
    EXPECT_FLOAT_EQ(bubble.originalRect.height, 100);
    EXPECT_FLOAT_EQ(bubble.originalTextHeight, 60);
    EXPECT_EQ(bubble.originalPos, (engine::Vector3{10, 20, 0}));

    // One line more is 20 × 1.5 = 30.
    bubble.SetTextBgRectSize(bg, text, "one\ntwo\nthree", bubble.originalTextHeight, bubble.originalRect, bubble.originalPos);
    EXPECT_FLOAT_EQ(Height(), 130);
    EXPECT_EQ(Place(), (engine::Vector2{10, 35}));
    EXPECT_FLOAT_EQ(bg->rectTransform()->rect().width, 400);
    bubble.SetTextBgRectSize(bg, text, "one", bubble.originalTextHeight, bubble.originalRect, bubble.originalPos);
    EXPECT_FLOAT_EQ(Height(), 100);
    EXPECT_EQ(Place(), (engine::Vector2{10, 20}));

    // The static form: pivot y 0.5 grows by twice the missing height and never moves.
    BattleServingTalkBase::SetTextBgRectSizeStatic(bg, text, "one\ntwo\nthree", 60, bubble.originalRect, {99, 99, 0});
    EXPECT_FLOAT_EQ(Height(), 160);
    EXPECT_EQ(Place(), (engine::Vector2{10, 20}));
}

}  // namespace
}  // namespace uitest
