// The launch views made from the packaged templates: progress figures, the message box and its
// buttons, a second Init, a scene without "UI".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "config/ConfigHooks.h"
#include "config/launch/LaunchViewManager.h"
#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "features/ControlsShown.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
namespace fs = std::filesystem;

// Puts the launch templates and a small manifest into the fixture's package folder, lets
// LaunchViewManager build its views from them, and checks the result through the views' widgets. A
// test creates the object "UI", calls Init and then drives the progress calls; the last test
// leaves "UI" out to see what happens without it. The manager is a single shared instance that
// outlives a test body, so it has to be deleted before the next test starts.
class LaunchViewManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base goes first, because the steps below write into its mPackaged folder.
        EngineTest::SetUp();
        ConfigHooks::Install();
        const char* src = std::getenv("QVN_SOURCE_DIR");
        // A path cannot be built from a null pointer. A fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_NE(src, nullptr);
        fs::path from = fs::path(src) / "data/Assets/ui/launch";
        fs::path to = fs::path(mPackaged) / "Assets/ui/launch";
        // Creates the whole chain of folders. Neither copy_file nor the stream that writes the
        // manifest would create a missing one.
        fs::create_directories(to);
        for (const char* f : {"UILaunch.json", "Pad_UILaunch.json", "UILaunchMsgBox.json"}) fs::copy_file(from / f, to / f);
        // The stream is a temporary, so the manifest is flushed and closed at the end of this
        // statement, before any test reads it. Its "file" entries are relative to the Assets
        // folder.
        std::ofstream(fs::path(mPackaged) / "Assets/manifest.json")
            << R"({"assets": [], "resources": [
                {"path": "UI/UILaunch", "type": "template", "file": "ui/launch/UILaunch.json"},
                {"path": "UI/Pad_UILaunch", "type": "template", "file": "ui/launch/Pad_UILaunch.json"},
                {"path": "UI/UILaunchMsgBox", "type": "template", "file": "ui/launch/UILaunchMsgBox.json"}]})";
    }
    void TearDown() override {
        // The views are dropped while the engine they live in is still up, the reverse of the
        // order in SetUp.
        LaunchViewManager::DeleteSelf();
        EngineTest::TearDown();
    }
    // Both helpers look the view up again on each call and do not check for null, so they may be
    // used only after an Init that found "UI".
    static engine::Text* Figure() { return LaunchViewManager::GetInstance()->GetMainView()->mProgressText.get(); }
    static float Bar() { return LaunchViewManager::GetInstance()->GetMainView()->mProgressSlider->value(); }
};

TEST_F(LaunchViewManagerTest, BothViewsUnderUIWithTheirOrdersAndASecondInitAddsNone) {
    engine::GameObject* ui = engine::GameObject::Create("UI");
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    views->Init();
    // If this call built the views again, "UI" would have four children instead of two.
    views->Init();
    ASSERT_NE(views->GetMainView(), nullptr);
    ASSERT_NE(views->GetMsgBox(), nullptr);
    EXPECT_EQ(ui->transform()->childCount(), 2);
    EXPECT_EQ(views->GetMainView()->gameObject()->name(), "client.LaunchMainView");
    EXPECT_EQ(views->GetMsgBox()->gameObject()->name(), "client.LaunchMsgBoxView");
    EXPECT_EQ(views->GetMainView()->GetComponent<engine::Canvas>()->sortingOrder(), 300);
    EXPECT_EQ(views->GetMsgBox()->GetComponent<engine::Canvas>()->sortingOrder(), 400);
    EXPECT_TRUE(views->GetMainView()->gameObject()->activeSelf());
    // The message box exists from Init on but stays hidden, while the main view shows at once.
    EXPECT_FALSE(views->GetMsgBox()->gameObject()->activeSelf());
    // What a developer reads of it: each view's canvas with its order.
    for (auto [view, order] : {std::pair{views->GetMainView()->gameObject(), "300"},
                               std::pair{views->GetMsgBox()->gameObject(), "400"}}) {
        std::string dump = engine::SceneDump::Text(view);
        // The line break and exactly four spaces tie the match to a line start at that depth, so a
        // Canvas deeper in the tree is not taken.
        size_t canvas = dump.find("\n    Canvas ");  // a component of the view's root
        ASSERT_NE(canvas, std::string::npos) << dump;
        // Cuts out the one line without its line breaks. With breaks at 40 and 90 it takes 49
        // characters from 41. If no break follows, the length is huge and substr stops at the end
        // of the text.
        std::string line = dump.substr(canvas + 1, dump.find('\n', canvas + 1) - canvas - 1);
        EXPECT_NE(line.find(std::string("sortingOrder=") + order), std::string::npos) << line;
    }
}

TEST_F(LaunchViewManagerTest, ProgressFigures) {
    engine::GameObject::Create("UI");
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    views->Init();
    // The figure before any progress call has no decimal, unlike the ones SetProgressRatio writes.
    EXPECT_EQ(Figure()->text(), "0%");
    // A ratio above 1 is cut to 1 for the bar and the figure alike, so 1.7 does not read as
    // 170.0%.
    views->SetProgressRatio(1.7f);
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Figure()->text(), "100.0%");
    views->SetProgressRatio(0.5f);
    EXPECT_EQ(Figure()->text(), "50.0%");
    // One M is 1048576 bytes: 1572864 is 1.5 of them and 3145728 is 3, which puts the bar at half.
    views->SetProgressValue(1572864, 3145728);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(Figure()->text(), "1.50M / 3.00M");
    // A total of zero must give an empty bar, not the result of dividing zero by zero.
    views->SetProgressValue(0, 0);
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Figure()->text(), "0.00M / 0.00M");
    views->SetProgressNull();
    EXPECT_EQ(Figure()->text(), "");
}

// The bar as the player sees it on a phone and on a pad, each with its own template: filled as far
// along as the figure says, never a bare track.
TEST_F(LaunchViewManagerTest, TheBarIsDrawnFilledAsFarAsTheFigureSays) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The size is set before Init makes the views, so that each shape of screen gets its own
        // template.
        engine::Screen::SetResolution(width, height);
        engine::GameObject* ui = engine::GameObject::Create("UI");
        LaunchViewManager* views = LaunchViewManager::GetInstance();
        views->Init();
        ASSERT_NE(views->GetMainView(), nullptr);
        engine::Slider* bar = views->GetMainView()->mProgressSlider.get();
        ASSERT_NE(bar, nullptr);
        for (const float ratio : {0.25f, 0.8f, 1.0f}) {
            SCOPED_TRACE(ratio);
            views->SetProgressRatio(ratio);
            // One frame runs between setting the ratio and measuring, so the check looks at the
            // bar after the engine has taken up the new value.
            engine::Engine::Step(0.02f);
            EXPECT_EQ(featuretest::ControlsWithoutState(views->GetMainView()->gameObject()), std::vector<std::string>{});
            // The reach is compared with the ratio as a fraction; the permitted difference is
            // RoundEnd of this bar plus 0.01.
            EXPECT_NEAR(featuretest::FillReach(bar), ratio, featuretest::RoundEnd(bar) + 0.01f);
        }
        // Both go before the next size. A manager that stayed would keep its first views, since a
        // second Init adds none, and DestroyImmediate removes the old "UI" before another of that
        // name is created.
        LaunchViewManager::DeleteSelf();
        engine::DestroyImmediate(ui);
    }
}

TEST_F(LaunchViewManagerTest, WithoutUINothingIsMadeAndEveryOperationDoesNothing) {
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    views->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== LaunchViewManager:Init error, cannot find UI node!"), 1);
    EXPECT_EQ(views->GetMainView(), nullptr);
    // With no views made, the calls from here on must return without touching a widget, and asking
    // for the message box must not create it late.
    views->SetProgressRatio(0.5f);
    views->ShowOkOption("a", "b", {});
    EXPECT_EQ(views->GetMsgBox(), nullptr);
}

}  // namespace
