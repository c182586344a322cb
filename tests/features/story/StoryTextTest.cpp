// The story line mark-up and the dialogue box frame.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "features/story/DialogBoxBg.h"
#include "features/story/StoryRichTextParser.h"
#include "support/EngineFixture.h"

namespace {

using client::StoryRichTextParser;
using Cmds = std::vector<std::string>;

class StoryRichTextTest : public testsupport::EngineTest {
protected:
    // The callback is bound to a game object as its receiver and stores each batch of commands it
    // is given. The number of entries in runs is therefore the number of times the parser fired,
    // not the number of commands.
    void SetUp() override {
        EngineTest::SetUp();
        receiver = engine::GameObject::Create("receiver");
        parser.Init(StoryRichTextParser::CommandAction::Bind(receiver, [this](Cmds list) { runs.push_back(list); }));
    }
    engine::GameObject* receiver = nullptr;
    StoryRichTextParser parser;
    std::vector<Cmds> runs;
};

TEST_F(StoryRichTextTest, ACommandRunsWhenTheCharacterAfterItIsRevealed) {
    // The command and its tags take no visible place, so eight characters remain: a, b, the space
    // and c to g. Characters not yet revealed stand in the text as spaces, which keeps its length
    // the same from the start.
    parser.InitTemplateContent("ab<cmd>playsound</cmd> cdefg");
    EXPECT_EQ(parser.GetText(), std::string(8, ' '));
    EXPECT_EQ(parser.VisiableLength(), 8);
    EXPECT_EQ(parser.GetInnerCommands(), (Cmds{"playsound"}));
    parser.MoveToNextVisiableChar();
    parser.MoveToNextVisiableChar();
    EXPECT_TRUE(runs.empty());
    // The command sits behind two visible characters, so the third reveal fires it. That character
    // is the space itself, which is why the text looks the same as after the second one.
    EXPECT_EQ(parser.MoveToNextVisiableChar(), "ab      ");
    EXPECT_EQ(runs, (std::vector<Cmds>{{"playsound"}}));
}

TEST_F(StoryRichTextTest, TagsAndCommandsByTheRules) {
    struct Case {
        const char* line;
        const char* parsed;  // the output right after parsing
        int visible;
        Cmds commands;
    };
    // Tags are passed through to the output and do not count as visible. This also holds inside a
    // command: in the fifth line p, q and r are hidden, yet the bold tags appear both in the
    // output and in the command text. Commands that follow each other directly are kept apart, in
    // the order of the line.
    const Case cases[] = {
        {"<color=#f00>hi</color>", "<color=#f00>  </color>", 2, {}},
        {"a<cmd>x</cmd><cmd>y</cmd>b", "  ", 2, {"x", "y"}},
        {"ab<c", "  ", 2, {}},                        // an unclosed "<" hides the rest
        {"a>b", "   ", 3, {}},                         // ">" outside a tag is visible
        {"a<cmd>p<b>q</b>r</cmd>c", " <b></b> ", 2, {"p<b>q</b>r"}},
        {"ab</cmd>c", "   ", 3, {"ab"}},                // a close without an open: from the start
        {"x<a<b>y", " <b> ", 2, {}},                    // a second "<" restarts the tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        parser.InitTemplateContent(c.line);
        EXPECT_EQ(parser.GetText(), c.parsed);
        EXPECT_EQ(parser.VisiableLength(), c.visible);
        EXPECT_EQ(parser.GetInnerCommands(), c.commands);
    }
}

TEST_F(StoryRichTextTest, ForceComplateRunsNoCommandAndAFinishedLineStays) {
    parser.InitTemplateContent("a<cmd>one</cmd>b<cmd>two</cmd>c");
    parser.MoveToNextVisiableChar();
    // One character has been revealed, so both commands are still ahead. Completing the line shows
    // the whole text and drops them, and a later reveal neither adds text nor runs them after all.
    parser.ForceComplate();
    EXPECT_EQ(parser.GetText(), "abc");
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(parser.MoveToNextVisiableChar(), "abc");
    parser.InitTemplateContent("z");
    EXPECT_EQ(parser.GetInnerCommands(), Cmds{}) << "a new line drops the old commands";
    EXPECT_EQ(parser.VisiableLength(), 1);
}

using DialogBoxBgTest = testsupport::EngineTest;

TEST_F(DialogBoxBgTest, ModifyHeightGrowsTheFrameDownwards) {
    engine::GameObject* frame = engine::GameObject::Create("frame");
    auto* rect = frame->AddComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    rect->SetSizeDelta({300, 100});
    rect->SetAnchoredPosition({0, 0});
    engine::GameObject* arrow = engine::GameObject::Create("TalkBoxClickArrow");
    arrow->transform()->SetParent(frame->transform(), false);
    // The arrow has to exist under the frame, with this exact name, before the component is added,
    // because the component hides it as soon as it is created.
    auto* bg = frame->AddComponent<client::Story::DialogBoxBg>();
    EXPECT_FALSE(arrow->activeSelf()) << "hidden at creation";
    auto* r = dynamic_cast<engine::RectTransform*>(frame->transform());
    // The frame grows by 40 and moves down by half of that, 20, which keeps its upper edge in
    // place: -20 + 70 gives 50, as 0 + 50 did before. ResetHeight restores both the height and the
    // position.
    bg->ModifyHeight(40);
    EXPECT_FLOAT_EQ(r->rect().height, 140);
    EXPECT_FLOAT_EQ(r->anchoredPosition().y, -20);
    bg->ResetHeight();
    EXPECT_FLOAT_EQ(r->rect().height, 100);
    EXPECT_FLOAT_EQ(r->anchoredPosition().y, 0);
    // Showing the box and showing the arrow are separate switches: a visible box keeps its arrow
    // hidden until it is asked for, so a line still being typed does not invite a tap.
    bg->SetVisible(true);
    EXPECT_FALSE(arrow->activeSelf());
    bg->SetArrowVisible(true);
    EXPECT_TRUE(arrow->activeSelf());
}

}  // namespace
