// The on-screen log overlays: what ScreenLogTrace captures and keeps, how it draws each level, the
// single live instance, and the console's "log" and "cls" commands that drive it; then LogTrace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/base/Debug.h"
#include "engine/base/GUI.h"
#include "engine/scene/GameObject.h"
#include "features/debug/DebugCommands.h"
#include "features/debug/LogTrace.h"
#include "features/debug/ScreenLogTrace.h"
#include "script/LuaEnv.h"
#include "support/EngineFixture.h"

namespace {

using client::ScreenLogTrace;

// Runs the overlay tests against two scene objects: an empty "UI" that the overlays are attached
// to, and a "console" whose DebugCommands executes the typed commands. A test logs through
// engine::Debug, then checks either the messages the overlay holds or the labels one frame drew.
// The stack trace provider is shared static state, so SetUp installs it and TearDown takes it out
// again.
class LogOverlayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed one-line trace lets a test compare a captured message exactly, as in "after\nat
        // Frame.One".
        engine::Debug::SetStackTraceProvider([] { return std::string("at Frame.One"); });
        mUI = engine::GameObject::Create("UI");
        mConsole = engine::GameObject::Create("console")->AddComponent<client::DebugCommands>();
        mConsole->Init();
    }
    void TearDown() override {
        // The provider is static and would carry its trace text into tests outside this fixture.
        engine::Debug::SetStackTraceProvider({});
        EngineTest::TearDown();
    }
    // The overlay's labels of the last drawing pass.
    std::vector<engine::GUILabel> Drawn() {
        // Labels come from a drawing pass, so a frame has to run first. The result is a copy and
        // stays valid while later frames draw.
        Frames(1);
        return engine::GUI::Labels();
    }

    engine::GameObject* mUI = nullptr;
    client::DebugCommands* mConsole = nullptr;
};

TEST_F(LogOverlayTest, TheFiftyFirstMessageDropsTheFirst) {
    auto* overlay = mUI->AddComponent<ScreenLogTrace>();
    // One message more than the 50 kept: "message 1" goes, so index 0 holds "message 2" and index
    // 49 holds "message 51".
    for (int i = 1; i <= 51; ++i) engine::Debug::Log("message " + std::to_string(i));
    ASSERT_EQ(overlay->MessageCount(), 50);
    EXPECT_EQ(overlay->MessageContent(0), "message 2");
    EXPECT_EQ(overlay->MessageContent(49), "message 51");
}

TEST_F(LogOverlayTest, EachLevelIsDrawnInItsColourErrorsRedLogsWhiteTheRestYellow) {
    mUI->AddComponent<ScreenLogTrace>();
    // An exception logged as null still has to give a label; it is the first of the five.
    engine::Debug::LogException(nullptr);
    engine::Debug::LogAssertion("assert");
    engine::Debug::LogWarning("warning");
    engine::Debug::LogError("error");
    engine::Debug::Log("log");
    const auto labels = Drawn();
    ASSERT_EQ(labels.size(), 5u);
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    // Labels 0 to 2 are the exception, the assertion and the warning. Green above one half tells
    // yellow from red, and blue below one half tells it from white.
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(labels[i].text);
        EXPECT_EQ(labels[i].textColor.r, 1.0f);
        EXPECT_GT(labels[i].textColor.g, 0.5f);
        EXPECT_LT(labels[i].textColor.b, 0.5f) << "yellow";
    }
    EXPECT_EQ(labels[3].text, "error");
    EXPECT_EQ(labels[3].textColor.r, red.r);
    // Yellow has full red as well, so the green channel is the one that proves this label red.
    EXPECT_EQ(labels[3].textColor.g, red.g);
    EXPECT_EQ(labels[4].text, "log");
    EXPECT_EQ(labels[4].textColor.b, white.b);
    EXPECT_EQ(labels[4].fontSize, ScreenLogTrace::FONT_SIZE);
    // Stacked down the column, each at its measured height.
    EXPECT_LT(labels[0].position.y, labels[1].position.y);
}

TEST_F(LogOverlayTest, APatchScriptReplacesTheStyleMakerByItsOwnName) {
    lua::LuaEnv env;
    // The Lua function takes the place of GetGUIStyle and passes the requested colour through, so
    // the label shows both the patch's font size and the overlay's choice of colour.
    env.DoString(R"(
        hotfix.install(client.ScreenLogTrace, "GetGUIStyle", function(color)
            return { fontSize = 12, richText = false, bold = false, wordWrap = true, textColor = color }
        end)
    )");
    mUI->AddComponent<ScreenLogTrace>();
    engine::Debug::LogError("error");
    const auto labels = Drawn();
    // The registry is global. Clearing it before the first assertion keeps the patch out of later
    // tests even when that assertion ends this one early.
    hotfix::Registry::ClearAll();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].fontSize, 12) << "the patch's style";
    EXPECT_EQ(labels[0].textColor.g, 0.0f) << "in the colour it was asked for";
}

TEST_F(LogOverlayTest, StackTracesJoinOnlyTheMessagesCapturedWhileTheyAreOn) {
    auto* overlay = mUI->AddComponent<ScreenLogTrace>();
    engine::Debug::Log("before");
    // The switch acts at capture time: "before" is already stored and stays as it is, while
    // "after" gets the trace on a new line.
    overlay->EnableStackTrace(true);
    engine::Debug::Log("after");
    ASSERT_EQ(overlay->MessageCount(), 2);
    EXPECT_EQ(overlay->MessageContent(0), "before");
    EXPECT_EQ(overlay->MessageContent(1), "after\nat Frame.One");
}

TEST_F(LogOverlayTest, ASecondOverlayIsDestroyedAndTheFirstKeepsItsMessages) {
    auto* first = mUI->AddComponent<ScreenLogTrace>();
    engine::Debug::Log("kept");
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<ScreenLogTrace>();
    // The surplus component is looked for only after a frame, which gives its destruction time to
    // take effect.
    Frames(1);
    EXPECT_EQ(other->GetComponent<ScreenLogTrace>(), nullptr);
    EXPECT_EQ(ScreenLogTrace::Instance(), first);
    engine::Debug::Log("again");
    ASSERT_EQ(first->MessageCount(), 2) << "one capture per message, by the first only";
    EXPECT_EQ(first->MessageContent(0), "kept");
}

TEST_F(LogOverlayTest, DisablingTheOverlayDestroysItAndNothingIsCapturedAfterwards) {
    auto* overlay = mUI->AddComponent<ScreenLogTrace>();
    overlay->EnableLogToScreen(false);
    // The instance is given up at once, before any frame has run, so the next message finds no
    // overlay to capture it. The component itself is checked only after a frame.
    EXPECT_EQ(ScreenLogTrace::Instance(), nullptr);
    engine::Debug::Log("lost");
    Frames(1);
    EXPECT_EQ(mUI->GetComponent<ScreenLogTrace>(), nullptr);
    EXPECT_TRUE(engine::GUI::Labels().empty());
}

TEST_F(LogOverlayTest, ClearingAScrolledOverlayShowsAnEmptyViewAtTheTop) {
    auto* overlay = mUI->AddComponent<ScreenLogTrace>();
    // Forty lines stay below the limit of 50, so none is dropped and the scroll offset comes from
    // added lines alone.
    for (int i = 0; i < 40; ++i) engine::Debug::Log("line " + std::to_string(i));
    EXPECT_GT(overlay->ScrollY(), 0.0f) << "each message scrolls the view by its height";
    // Drawing twice in the scrolled state makes sure ClearLogs resets an overlay that has really
    // been shown, not one that never reached the screen.
    Drawn();
    Drawn();
    overlay->ClearLogs();
    EXPECT_EQ(overlay->MessageCount(), 0);
    EXPECT_EQ(overlay->ScrollY(), 0.0f);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(LogOverlayTest, TheLogCommandMakesShowsTracesOfAndRemovesTheOverlayOnUI) {
    // The argument picks the state: 2 is an overlay with stack traces, 1 is one without, and 0
    // removes it.
    mConsole->Execute("log 2");
    ScreenLogTrace* overlay = ScreenLogTrace::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(mUI->GetComponent<ScreenLogTrace>(), overlay);
    EXPECT_TRUE(overlay->StackTraceOn());
    // "cls" empties the list but keeps the overlay and its trace setting, as the next message
    // shows.
    mConsole->Execute("cls");
    EXPECT_EQ(overlay->MessageCount(), 0);
    engine::Debug::Log("fresh");
    ASSERT_EQ(overlay->MessageCount(), 1);
    EXPECT_EQ(overlay->MessageContent(0), "fresh\nat Frame.One") << "with its trace";
    mConsole->Execute("log 1");
    EXPECT_EQ(ScreenLogTrace::Instance(), overlay) << "no second overlay";
    EXPECT_FALSE(overlay->StackTraceOn());
    mConsole->Execute("log 0");
    EXPECT_EQ(ScreenLogTrace::Instance(), nullptr);
    Frames(1);
    EXPECT_EQ(mUI->GetComponent<ScreenLogTrace>(), nullptr);
}

TEST_F(LogOverlayTest, WithoutAnObjectNamedUITheLogCommandMakesNoOverlay) {
    // The frame completes the destruction, so that the command's search for "UI" finds nothing.
    engine::Destroy(mUI);
    Frames(1);
    mConsole->Execute("log 1");
    EXPECT_EQ(ScreenLogTrace::Instance(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "log: no scene object named \"UI\""), 1);
    mConsole->Execute("cls");  // nothing to clear, nothing fails
}

TEST_F(LogOverlayTest, LogTraceKeepsTheNewestMessagesUpToItsLimitAndTheNewestInstanceWins) {
    // The limit is static and outlives this test, which is why it is put back to 1000 at the end.
    client::LogTrace::max_logs = 1000;
    auto* first = mUI->AddComponent<client::LogTrace>();
    Frames(1);
    EXPECT_GE(client::LogTrace::max_logs, 1000);
    // Lowering the limit on a running overlay takes effect with the next messages: of m1 to m5,
    // the three newest remain.
    client::LogTrace::max_logs = 3;
    for (int i = 1; i <= 5; ++i) first->ForceLog("m" + std::to_string(i), engine::LogType::Warning);
    EXPECT_EQ(first->Conditions(), (std::vector<std::string>{"m3", "m4", "m5"}));
    const auto labels = Drawn();
    ASSERT_EQ(labels.size(), 3u);
    // The messages were forced in as warnings, so they have to use the warning style's colour.
    EXPECT_EQ(labels[0].textColor.b, first->styleW.textColor.b);
    first->EnabelLog(false);
    EXPECT_TRUE(Drawn().empty()) << "a disabled overlay is not drawn";
    // Disabling stops only the drawing; the stored messages survive it.
    EXPECT_EQ(first->Conditions().size(), 3u);

    auto* second = engine::GameObject::Create("Second")->AddComponent<client::LogTrace>();
    // The reverse of ScreenLogTrace: the newcomer becomes the instance as soon as it is added, and
    // the older component is gone after the next frame.
    EXPECT_EQ(client::LogTrace::Instance(), second);
    Frames(1);
    EXPECT_EQ(mUI->GetComponent<client::LogTrace>(), nullptr);
    engine::Destroy(second->gameObject());
    Frames(1);
    EXPECT_EQ(client::LogTrace::Instance(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "LogTrace Instace is null."), 1);
    client::LogTrace::max_logs = 1000;
}

}  // namespace
