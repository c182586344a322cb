/*
 * Drives the login board through the real dialog flow, with the web view replaced by two hooks
 * that record what would be shown and hidden. A test opens the board, steps time until the page is
 * asked for or a wait runs out, then reads the recorded addresses and the hide count. Between them
 * the tests cover which address is chosen, platforms with and without a web view, and closing
 * before or after the page request, by the button or by the view manager.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "net/login/LoginBoardView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"

namespace logintest {
namespace {

using namespace client;

class LoginBoardViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ConfigManager::GetInstance()->InitGlobalConfig(std::string(
            R"(<INITIAL><IOS_LOGIN_BOARD_ADDRESS val="https://notes.example/ios"/>)"
            R"(<ANDROID_LOGIN_BOARD_ADDRESS val="https://notes.example/android"/></INITIAL>)"));
        // The hook stands in for the web view and also notes whether both corner nodes were
        // passed, in the right order.
        LoginBoardView::sShowWebHook.Install([this](const std::string& url, engine::GameObject* bl, engine::GameObject* tr) {
            mShown.push_back(url);
            mCorners = bl && tr && bl->name() == "bottom_left_web_node" && tr->name() == "top_right_web_node";
        });
        LoginBoardView::sHideWebHook.Install([this] { ++mHidden; });
        UIPaths::SetDialogFactory(UIPaths::UI_LOGIN_BOAED, [](engine::GameObject* go) -> UIDialog* {
            return go->AddComponent<LoginBoardView>();
        });
        AddDialog(6, UIPaths::UI_LOGIN_BOAED);
        // A phone, which has the in-game web view.
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Start();
    }
    // The hooks capture this fixture, so they are replaced with empty ones before it goes away.
    // The configuration and platform are reset as well, since both are reached through global
    // access and would carry over into later tests.
    void TearDown() override {
        LoginBoardView::sShowWebHook.Install({});
        LoginBoardView::sHideWebHook.Install({});
        ConfigManager::GetInstance()->ClearAll();
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        DialogTest::TearDown();
    }
    void Close() {
        ui()->Close(UIPaths::UI_LOGIN_BOAED);
        // Closing may take several steps, so this waits until the dialog is no longer open.
        StepUntil([&] { return !IsOpen(UIPaths::UI_LOGIN_BOAED); });
    }

    std::vector<std::string> mShown;
    bool mCorners = false;
    int mHidden = 0;
};

TEST_F(LoginBoardViewTest, TheAddressIsTheOneGivenOrTheConfiguredOneWithItsTimeStamp) {
    // The whole address must match: the configured iOS one, then the timestamp with exactly eleven
    // digits. The iOS entry is expected because SetUp selects the iPhone platform.
    const std::regex stamped(R"(https://notes\.example/ios\?timestamp=\d{11})");
    struct Case {
        const char* what;
        std::any param;
        std::string exact;  // "": the configured address with its stamp
    };
    // Only a non-empty string overrides the configured address. An absent value, an empty string
    // and an int all fall back to it.
    const Case cases[] = {
        {"no parameter", std::any(), ""},
        {"an address", std::any(std::string("https://event.example/page?a=1")), "https://event.example/page?a=1"},
        {"an empty text", std::any(std::string()), ""},
        {"not a text", std::any(7), ""},
    };
    for (const Case& c : cases) {
        mShown.clear();
        ui()->Show(UIPaths::UI_LOGIN_BOAED, c.param);
        ASSERT_NE(Open<LoginBoardView>(UIPaths::UI_LOGIN_BOAED), nullptr) << c.what;
        StepUntil([&] { return !mShown.empty(); }, 10);
        // A wait that ran out shows up here as a size of 0, and the fatal check protects the
        // mShown[0] below.
        ASSERT_EQ(mShown.size(), 1u) << c.what;
        if (c.exact.empty())
            EXPECT_TRUE(std::regex_match(mShown[0], stamped)) << c.what << ": " << mShown[0];
        else
            EXPECT_EQ(mShown[0], c.exact) << c.what;
        EXPECT_TRUE(mCorners) << c.what;
        Close();
    }
}

TEST_F(LoginBoardViewTest, ClosingBeforeThePageIsAskedForShowsNothingAndTheButtonHidesTheWebView) {
    ui()->Show(UIPaths::UI_LOGIN_BOAED, std::any());
    LoginBoardView* view = Open<LoginBoardView>(UIPaths::UI_LOGIN_BOAED);
    ASSERT_NE(view, nullptr);
    view->OnClickButtonClose(nullptr);  // within 0.1 s of the load
    // The predicate is never true, so the wait runs to its limit and gives a late page request
    // time to appear.
    StepUntil([] { return false; }, 10);
    EXPECT_TRUE(mShown.empty());
    // The button hides the web view even though no page was asked for, unlike a close by the view
    // manager, which hides only a requested page.
    EXPECT_EQ(mHidden, 1);
    EXPECT_FALSE(IsOpen(UIPaths::UI_LOGIN_BOAED));
}

TEST_F(LoginBoardViewTest, WithoutAnInGameWebViewTheBoardSaysSoInATipAndAsksForNoPage) {
    // Pending tips are read afresh on each call. The loop compares the size before and after,
    // since a tip from an earlier case may still be in the list.
    auto tips = [] { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); };
    const std::string cannot = TextManager::GetInstance()->GetLocalizationString(81, false);
    struct Case {
        engine::RuntimePlatform platform;
        const char* what;
        bool page;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::WindowsPlayer, "the Windows player", false},
        {engine::RuntimePlatform::LinuxPlayer, "the desktop build", false},
        {engine::RuntimePlatform::Android, "a phone", true},
    };
    for (const Case& c : cases) {
        // The platform is set before Show, so the board sees it from the moment it opens.
        engine::Application::SetPlatform(c.platform);
        mShown.clear();
        const size_t before = tips().size();
        ui()->Show(UIPaths::UI_LOGIN_BOAED, std::any(std::string("https://event.example/page")));
        LoginBoardView* view = Open<LoginBoardView>(UIPaths::UI_LOGIN_BOAED);
        ASSERT_NE(view, nullptr) << c.what;
        // The full wait is needed in both directions: a page must have time to be requested on the
        // phone, and to stay absent on the desktop.
        StepUntil([] { return false; }, 10);
        EXPECT_EQ(mShown.size(), c.page ? 1u : 0u) << c.what;
        const std::vector<std::string> now = tips();
        if (c.page) {
            EXPECT_EQ(now.size(), before) << c.what;
        } else {
            ASSERT_EQ(now.size(), before + 1) << c.what;
            EXPECT_EQ(now.back(), cannot) << c.what;
        }
        // Closed by its button, the board leaves no page behind whichever it showed.
        view->OnClickButtonClose(nullptr);
        StepUntil([&] { return !IsOpen(UIPaths::UI_LOGIN_BOAED); });
        EXPECT_FALSE(IsOpen(UIPaths::UI_LOGIN_BOAED)) << c.what;
    }
}

TEST_F(LoginBoardViewTest, ClosedByTheViewManagerItHidesThePageItAskedFor) {
    // The lobby closes the login's views; a board whose page was asked for takes it away.
    ui()->Show(UIPaths::UI_LOGIN_BOAED, std::any());
    ASSERT_NE(Open<LoginBoardView>(UIPaths::UI_LOGIN_BOAED), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !mShown.empty(); }, 10));
    Close();
    // The hide is waited for rather than checked at once, as it may come a few steps after the
    // dialog stops being open.
    EXPECT_TRUE(StepUntil([&] { return mHidden == 1; }, 10));

    // Closed before it asked: no page, nothing to hide, and no page later.
    mShown.clear();
    // Both records are reset so that the counts below belong to this opening alone.
    mHidden = 0;
    ui()->Show(UIPaths::UI_LOGIN_BOAED, std::any());
    ASSERT_NE(Open<LoginBoardView>(UIPaths::UI_LOGIN_BOAED), nullptr);
    Close();
    StepUntil([] { return false; }, 10);
    EXPECT_TRUE(mShown.empty());
    EXPECT_EQ(mHidden, 0);

    // Its button hides the page once; the close that follows hides nothing more.
    ui()->Show(UIPaths::UI_LOGIN_BOAED, std::any());
    LoginBoardView* view = Open<LoginBoardView>(UIPaths::UI_LOGIN_BOAED);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !mShown.empty(); }, 10));
    view->OnClickButtonClose(nullptr);
    StepUntil([&] { return !IsOpen(UIPaths::UI_LOGIN_BOAED); });
    // A count of 2 would mean that the button and the close it triggers had each hidden the page.
    EXPECT_EQ(mHidden, 1);
}

}  // namespace
}  // namespace logintest
