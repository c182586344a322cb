// Line breaks that keep punctuation off the start of wrapped lines, and the fade-in switches.
// The layout has fixed advances: at font size 10 a wide (CJK) character is 10 units, markup 0,
// so a 50-unit wide rectangle holds five wide characters a line.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/rendering/Font.h"
#include "ui/input/InputFixture.h"
#include "ui/widgets/CustomText.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

class CustomTextTest : public InputTest {
protected:
    // Makes a new label on each call. Only the width is chosen by the caller, as it decides where
    // lines wrap; at font size 10 a width of 50 wraps after five wide characters.
    CustomText* Label(float width) {
        GameObject* go = GameObject::Create("Bubble");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 200});
        auto* text = go->AddComponent<CustomText>();
        text->SetFont(engine::Font::Create("Arial"));
        text->SetFontSize(10);
        return text;
    }
};

TEST_F(CustomTextTest, NoWrappedLineStartsWithPunctuationUnlessNothingCanMoveDown) {
    struct Row {
        const char* why;
        float width;
        std::string in, out;
        int passes;
    };
    const Row rows[] = {
        {"a full-width comma opening line 2 takes the last character along", 50, "一二三四五，六", "一二三四\n五，六", 2},
        {"after an explicit line feed it stays", 50, "一二三四\n，五", "一二三四\n，五", 1},
        {"two marks in a row stay together", 50, "一二三四。，五", "一二三四。，五", 1},
        {"but a slash moves down with the mark", 50, "一二三四/，五", "一二三四\n/，五", 2},
        {"a one-character line is never emptied", 10, "一，", "一，", 1},
        {"zero-width markup is passed over", 50, "一二三四<b>五</b>，六", "一二三四<b>\n五</b>，六", 2},
        {"a space before the mark ends the search", 50, "一二三四 ，五", "一二三四 ，五", 1},
        {"a text that needs nothing is returned as given", 50, "一二，三", "一二，三", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CustomText* text = Label(row.width);
        EXPECT_EQ(text->HandleText(row.in, 0), row.out);
        EXPECT_EQ(text->layoutPasses, row.passes);
    }
}

TEST_F(CustomTextTest, ALongTextIsLaidOutOnceMoreThanItNeedsBreaks) {
    CustomText* text = Label(50);
    std::string in;
    // The pattern is six characters long and a line holds five, so commas drift back to the start
    // of a line. Among the 36 characters, breaks go in before the 5th and the 29th: two breaks,
    // three passes.
    for (int i = 0; i < 6; ++i) in += "一二三四五，";
    const std::string out = text->HandleText(in, 0);
    const auto breaks = std::count(out.begin(), out.end(), '\n');
    EXPECT_GT(breaks, 1);
    // Each pass adds at most one line feed, because a new break shifts all lines after it. The
    // last pass confirms that none is needed.
    EXPECT_EQ(text->layoutPasses, breaks + 1);
    // The result holds: laid out again, nothing more to move.
    EXPECT_EQ(text->HandleText(out, 0), out);
    // The counter covers the latest call only; it does not add up over calls.
    EXPECT_EQ(text->layoutPasses, 1);
    // Only the line feeds were added.
    std::string without = out;
    // The input held no line feeds, so removing them must give it back exactly: no character lost
    // or reordered.
    std::erase(without, '\n');
    EXPECT_EQ(without, in);
}

TEST_F(CustomTextTest, TheFadeRunsOnlyWhenTurnedOnAndNoCallbackEndsItAtOnce) {
    CustomText* text = Label(200);
    text->SetText("一二三");
    EXPECT_FALSE(text->IsFinish()) << "fading is off";
    text->SetSpeed(0.1f);
    EXPECT_EQ(text->textAlphaGradualChange, nullptr);

    // Reset(true) creates the fader. Setting a speed before it, as above, does not.
    text->Reset(true);
    ASSERT_NE(text->textAlphaGradualChange, nullptr);
    text->SetSpeed(0.1f);
    int done = 0;
    text->SetFinish(DelegateUtils::VoidDelegate([&] { ++done; }));
    EXPECT_FALSE(text->IsFinish());
    Frames(12, 0.1f);
    EXPECT_TRUE(text->IsFinish());
    EXPECT_EQ(done, 1);
    Frames(3, 0.1f);
    EXPECT_EQ(done, 1) << "once";

    text->Reset(true);
    // Without a callback there is nobody to tell, and the fade reports itself finished before a
    // frame has run.
    text->SetFinish(nullptr);
    EXPECT_TRUE(text->IsFinish()) << "no callback: finished at once";
    Frames(2, 0.1f);
    text->Reset(false);
    // Turning the fade off also clears the finished state, though the fader object is kept.
    EXPECT_FALSE(text->IsFinish());
    EXPECT_NE(text->textAlphaGradualChange, nullptr) << "the fader stays";
}

}  // namespace
}  // namespace uitest
