#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/widgets/TextGeneratorPopulate.h"

namespace uitest {
namespace {

using namespace client;
using V = std::vector<std::string>;

// Font size 20 and line spacing 1: every line is 20 high; the box is 400 × 80, four lines.
class TextPagesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Story");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 80});
        text = go->AddComponent<engine::Text>();
        text->SetFontSize(20);
    }
    engine::Text* text = nullptr;
};

TEST_F(TextPagesTest, PagesHoldTheGivenNumberOfWholeLines) {
    const std::string seven = "l1\nl2\nl3\nl4\nl5\nl6\nl7";
    EXPECT_EQ(TextGeneratorPopulate::Calc(text, seven, 3), (V{"l1\nl2\nl3\n", "l4\nl5\nl6\n", "l7"}));
    EXPECT_EQ(TextGeneratorPopulate::Calc(text, seven, 7), V{seven});
    // Wrapped lines count like the others: "aaaa bbbb" in a box 40 wide makes two lines.
    text->rectTransform()->SetSizeDelta({40, 80});
    EXPECT_EQ(TextGeneratorPopulate::Calc(text, "aaaa bbbb", 1), (V{"aaaa ", "bbbb"}));
}

TEST_F(TextPagesTest, WithoutALineCountPagesTakeWhatTheControlShows) {
    // Seven lines in a box of four: the control shows four, its last character on its last line.
    EXPECT_EQ(TextGeneratorPopulate::Calc(text, "a\nb\nc\nd\ne\nf\ng", 0), (V{"a\nb\nc\nd\n", "e\nf\ng"}));
    // Four lines of which the last is empty: its last character (the line feed) sits a line above
    // the last line's top, so a page is one line fewer.
    EXPECT_EQ(TextGeneratorPopulate::Calc(text, "a\nb\nc\n", -1), (V{"a\nb\nc\n", ""}));
    // One line: pages of one.
    EXPECT_EQ(TextGeneratorPopulate::Calc(text, "abc", 0), V{"abc"});
}

TEST_F(TextPagesTest, NoControlOrNoTextGivesNoPages) {
    EXPECT_TRUE(TextGeneratorPopulate::Calc(nullptr, "abc", 3).empty());
    EXPECT_TRUE(TextGeneratorPopulate::Calc(text, "", 3).empty());
}

}  // namespace
}  // namespace uitest
