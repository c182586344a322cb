#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/Thread.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/story/TextTyperEffect.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/widgets/CustomText.h"

namespace storytest {
namespace {

using namespace client;
using engine::GameObject;
using V = std::vector<std::string>;

class TextTyperEffectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
        SetSpeed(0.5f);
        GameObject* go = GameObject::Create("Dialogue");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
        label = go->AddComponent<engine::Text>();
        receiver = GameObject::Create("Receiver");
    }
    void TearDown() override {
        ModelManager::ClearAll();
        EngineTest::TearDown();
    }
    static void SetSpeed(float speed) { ModelManager::GetRequired<GlobalPrefsModel>()->SetDialogueTextSpeed(speed); }
    DelegateUtils::VoidDelegate Finished() {
        return DelegateUtils::VoidDelegate([this] { ++finished; });
    }
    // Steps frames of 0.05 s; the texts the label showed, each change once.
    V Run(int frames) {
        V shown;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.05f);
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        }
        return shown;
    }

    engine::Text* label = nullptr;
    GameObject* receiver = nullptr;
    int finished = 0;
};

struct PaceRow {
    float speed;
    int frames;  // of 0.05 s until the 30 characters are all shown
};

TEST_F(TextTyperEffectTest, ThirtyCharactersTakeTheTimeTheSpeedSettingGives) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123";
    for (const PaceRow row : {PaceRow{0.5f, 60}, PaceRow{0.0f, 120}, PaceRow{1.0f, 40}}) {
        SCOPED_TRACE(row.speed);
        SetSpeed(row.speed);
        finished = 0;
        TextTyperEffect* typer = TextTyperEffect::Do(label, text, Finished(), false, {}, false);
        ASSERT_NE(typer, nullptr);
        EXPECT_FLOAT_EQ(typer->GetPrefsTextSpeed(), row.speed + 0.5f);
        EXPECT_EQ(label->text(), "") << "Do empties the control";
        const int mid = row.frames * 35 / 100;  // 10.5 characters' time
        Run(mid);
        EXPECT_EQ(label->text(), text.substr(0, 10));
        Run(row.frames - mid - 1);
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(typer->IsPlaying());
        Run(2);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(typer->IsFinish());
        EXPECT_FALSE(typer->IsPlaying());
        Run(10);
        EXPECT_EQ(finished, 1) << "the end is reported once";
    }
    EXPECT_EQ(label->gameObject()->GetComponents<TextTyperEffect>().size(), 1u) << "the effect is reused";
}

TEST_F(TextTyperEffectTest, RichTextRevealsOneVisibleCharacterPerChangeAndRunsItsCommands) {
    V commands;
    auto onCommand = StoryRichTextParser::CommandAction::Bind(
        receiver, [&](std::vector<std::string> cmds) { commands.insert(commands.end(), cmds.begin(), cmds.end()); });
    // Four visible characters (H, i, !, ?): 0.4 s at speed 0.5, half a character a frame. The
    // markup stays in place and unrevealed characters are spaces.
    TextTyperEffect::Do(label, "<b>H<cmd>shake</cmd>i</b>!?", Finished(), true, onCommand, false);
    EXPECT_EQ(Run(8), (V{"", "<b>H </b>  ", "<b>Hi</b>  ", "<b>Hi</b>! ", "<b>Hi</b>!?"}));
    EXPECT_EQ(commands, V{"shake"});
    EXPECT_EQ(finished, 1);

    // A command action that is a plain static function does not run.
    static int staticRuns = 0;
    TextTyperEffect::Do(label, "a<cmd>x</cmd>bc", Finished(), true,
                        StoryRichTextParser::CommandAction::Static(+[](std::vector<std::string>) { ++staticRuns; }), false);
    Run(8);
    EXPECT_EQ(staticRuns, 0);
    EXPECT_EQ(label->text(), "abc");
}

TEST_F(TextTyperEffectTest, RichTextWithNoVisibleCharacterRunsForASecondAndShowsTheParsersText) {
    TextTyperEffect* typer = TextTyperEffect::Do(label, "<b></b><cmd>wait</cmd>", Finished(), true, {}, false);
    EXPECT_FLOAT_EQ(typer->mTestTextConfig.mStep, 1.0f);
    Run(19);
    EXPECT_EQ(finished, 0);
    Run(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text(), "<b></b>");
}

TEST_F(TextTyperEffectTest, ForceCompleteReportsOnceAndTheNextFrameShowsTheParsersText) {
    TextTyperEffect* typer = TextTyperEffect::Do(label, "<b>Hello</b><cmd>go</cmd> world", Finished(), true, {}, false);
    Run(2);
    typer->ForceComplete();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text(), "<b>Hello</b><cmd>go</cmd> world") << "at once: the unparsed text";
    Run(1);
    EXPECT_EQ(label->text(), "<b>Hello</b> world");
    EXPECT_FALSE(typer->m_Valid);
    Run(5);
    EXPECT_EQ(finished, 1) << "the end of the run is not reported a second time";

    typer->ForceComplete();
    EXPECT_EQ(finished, 2) << "also without a run";
}

TEST_F(TextTyperEffectTest, ALoopTypesAgainWithoutReportingUntilForcedOrCleared) {
    TextTyperEffect* typer = TextTyperEffect::Do(label, "", Finished(), false, {}, false);
    EXPECT_EQ(finished, 1) << "an empty text finishes at once";
    EXPECT_EQ(label->text(), "");
    finished = 0;
    typer->SetContent("abcde", true);  // 0.5 s a round
    V shown = Run(24);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(typer->IsPlaying());
    EXPECT_GE(std::count(shown.begin(), shown.end(), "abcde"), 2) << shown.size();
    EXPECT_GE(std::count(shown.begin(), shown.end(), "a"), 1) << "typed again from the start";
    typer->ForceComplete();
    EXPECT_EQ(finished, 1);
    Run(10);
    EXPECT_FALSE(typer->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text(), "abcde");

    typer->SetContent("abcde", true);
    typer->ClearStatusAndContent();
    Run(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text(), "");
}

// A picture of the screen taken for a person shows a typed line whole: asked for while a looping
// line is half typed, it is taken at the end of a loop, when the line shows in full; a line that
// ends stays whole; a typer that is not active holds no picture back; one that cannot finish in
// the bound is pictured as it is then.
TEST_F(TextTyperEffectTest, APictureWaitsForTheTypedLineToBeWhole) {
    testsupport::TempDir dir;
    std::vector<std::string> seen;  // the label's text when each picture was taken
    auto ask = [&](const std::string& name, int bound) {
        engine::ScreenCapture::CaptureWhenWhole((dir / name).string(), bound, [&](bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            seen.push_back(label->text());
        });
    };
    TextTyperEffect* typer = TextTyperEffect::Do(label, "", {}, false, {}, false);
    typer->SetContent("abcdefgh", true);  // 0.8 s a round, 16 frames
    Run(5);
    ASSERT_NE(label->text(), "abcdefgh");
    ask("loop.png", 240);
    EXPECT_TRUE(seen.empty()) << "not while the line is half typed";
    for (int i = 0; i < 40 && seen.empty(); ++i) Frames(1, 0.05f);
    EXPECT_EQ(seen, V{"abcdefgh"});
    EXPECT_TRUE(std::filesystem::exists(dir / "loop.png"));
    EXPECT_TRUE(typer->IsPlaying()) << "the loop goes on";

    // A line that ends stays whole: a picture then is taken at once.
    typer->ForceComplete();
    Frames(1, 0.05f);
    seen.clear();
    ask("ended.png", 240);
    EXPECT_EQ(seen, V{"abcdefgh"});

    // A typer on an inactive object holds nothing back.
    typer->SetContent("abcdefgh", true);
    Run(3);
    label->gameObject()->SetActive(false);
    seen.clear();
    ask("hidden.png", 240);
    EXPECT_EQ(seen.size(), 1u);
    label->gameObject()->SetActive(true);

    // Slowest speed, a long line and a short bound: taken after the bound, half typed.
    SetSpeed(0);
    typer->SetContent(std::string(200, 'x'), false);
    Run(2);
    seen.clear();
    ask("bound.png", 3);
    Frames(2, 0.05f);
    EXPECT_TRUE(seen.empty());
    Frames(1, 0.05f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_LT(seen[0].size(), 200u);
}

TEST_F(TextTyperEffectTest, TheSpeedCanChangeDuringARunAndCharactersCountCodePoints) {
    // Five code points, of which two are three bytes long.
    TextTyperEffect* typer = TextTyperEffect::Do(label, "ab\u3042\u3044c", Finished(), false, {}, false);
    Run(5);
    EXPECT_EQ(label->text(), "ab");
    typer->RefreshTextSpeed(2.0f);  // twice the pace of speed 0.5
    Run(2);
    EXPECT_EQ(label->text(), "ab\u3042\u3044");
    SetSpeed(0.0f);
    typer->RefreshTextSpeedBySetting();
    EXPECT_FLOAT_EQ(typer->mTestTextConfig.mStepRate, 0.5f);
}

TEST_F(TextTyperEffectTest, OnAFadingTextTheFinishActionWaitsForTheLastGlyph) {
    GameObject* go = GameObject::Create("Bubble");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
    auto* bubble = go->AddComponent<CustomText>();
    TextTyperEffect* typer = TextTyperEffect::Do(bubble, "abc", Finished(), false, {}, true);
    ASSERT_NE(bubble->textAlphaGradualChange, nullptr) << "the fade is switched on";
    Run(6);  // 0.3 s: the run is over, the last glyph has only begun to fade in
    EXPECT_FALSE(typer->m_Valid);
    EXPECT_EQ(bubble->text(), "abc");
    EXPECT_EQ(finished, 0);
    Run(20);
    EXPECT_TRUE(bubble->IsFinish());
    EXPECT_EQ(finished, 1);

    // Forced, every glyph shows at once and the action runs once.
    TextTyperEffect::Do(bubble, "abcdef", Finished(), false, {}, true);
    Run(2);
    typer->ForceComplete();
    EXPECT_TRUE(bubble->IsFinish());
    EXPECT_EQ(finished, 2);
    Run(20);
    EXPECT_EQ(finished, 2);

    // Without a fading control the option changes nothing.
    TextTyperEffect::Do(label, "ab", Finished(), false, {}, true);
    Run(5);
    EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace storytest
