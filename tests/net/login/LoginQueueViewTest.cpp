/*
 * Drives the login queue view through its text lines, its timed requests and its cancel button.
 * Three network manager calls go to counting bridges instead, so the tests read counters. Figures
 * enter through the model's SetQueueInfo, and the open view has to follow them. Time passes by
 * StepUntil with a condition that stays false, at thirty steps a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginQueueView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace logintest {
namespace {

using namespace client;

struct CallCounter : hotfix::Bridge {
    int calls = 0;
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>&) override {
        ++calls;
        return {};
    }
};

class LoginQueueViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(LoginQueueView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* {
            return go->AddComponent<LoginQueueView>();
        });
        AddDialog(7, LoginQueueView::VIEW_NAME);
        // The place and the wait figure replace {0}; text 425 is for a wait that is not known.
        mTables->Text(420, "Busy").Text(421, "Place {0}").Text(422, "{0} min").Text(425, "Unknown");
        ConfigManager::GetInstance()->InitGlobalConfig(std::string(R"(<INITIAL><AUTH_QUEUE_FAKE_DESC val="lots"/></INITIAL>)"));
        // The timing instance asks the network manager; here nobody answers.
        mCheck = hotfix::Registry::Find("client.NetManager", "__Hotfix0_CheckAuthQueue");
        mOffline = hotfix::Registry::Find("client.NetManager", "__Hotfix0_Offline");
        mLogin = hotfix::Registry::Find("client.NetManager", "__Hotfix0_Login");
        ASSERT_TRUE(mCheck && mOffline && mLogin);
        mCheck->Set(&mChecks);
        mOffline->Set(&mOfflines);
        mLogin->Set(&mLogins);
        Start();
    }
    void TearDown() override {
        // The slots point at members of this fixture and must be emptied before it goes. A slot
        // may be null when SetUp stopped at its assertion.
        for (hotfix::Slot* s : {mCheck, mOffline, mLogin})
            if (s) s->Set(nullptr);
        LoginQueueView::Hide();
        ConfigManager::GetInstance()->ClearAll();
        DialogTest::TearDown();
    }
    LoginQueueView* OpenQueue(int32_t place, int32_t wait) {
        // The figures go in before Show so that the view finds them when it opens.
        ModelManager::GetRequired<LoginModel>()->SetQueueInfo(place, wait);
        LoginQueueView::Show();
        LoginQueueView* view = Open<LoginQueueView>(LoginQueueView::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view;
    }

    CallCounter mChecks, mOfflines, mLogins;
    hotfix::Slot* mCheck = nullptr;
    hotfix::Slot* mOffline = nullptr;
    hotfix::Slot* mLogin = nullptr;
};

TEST_F(LoginQueueViewTest, TheLinesFollowThePlaceAndTheWaitFigure) {
    LoginQueueView* view = OpenQueue(5, 120);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "TextLine_1"), "Busy");
    struct Case {
        int32_t place, wait;
        const char* placeLine;
        const char* waitLine;
    };
    // The wait is in seconds and shown as whole minutes, rounded down but at least 1: 119 gives 1,
    // 179 gives 2. Below zero it is unknown, unless the place is -1, which brings the configured
    // text and 60 min.
    const Case cases[] = {
        {5, 0, "Place 5", "1 min"},     {5, 59, "Place 5", "1 min"},  {5, 119, "Place 5", "1 min"},
        {4, 120, "Place 4", "2 min"},   {4, 179, "Place 4", "2 min"}, {3, 600, "Place 3", "10 min"},
        {2, -1, "Place 2", "Unknown"},  {-1, 30, "Place lots", "60 min"},
        {-1, -1, "Place lots", "60 min"},
    };
    for (const Case& c : cases) {
        // No step runs between this and the checks, so the view must update within the call.
        ModelManager::GetRequired<LoginModel>()->SetQueueInfo(c.place, c.wait);
        EXPECT_EQ(TextOf(view, "TextLine_2"), c.placeLine) << c.place << "/" << c.wait;
        EXPECT_EQ(TextOf(view, "TextLine_3"), c.waitLine) << c.place << "/" << c.wait;
    }
}

TEST_F(LoginQueueViewTest, OneRequestPerFiguresInTheQueueAndANewLoginEveryTenSecondsOutside) {
    ASSERT_NE(OpenQueue(5, 120), nullptr);
    StepUntil([] { return false; }, 30 * 5);  // 5 s
    EXPECT_EQ(mChecks.calls, 1) << "one request for the next reply per set of figures";
    ModelManager::GetRequired<LoginModel>()->SetQueueInfo(4, 60);
    StepUntil([] { return false; }, 30 * 5);
    EXPECT_EQ(mChecks.calls, 2) << "new figures allow the next request";
    EXPECT_EQ(mLogins.calls, 0);

    ModelManager::GetRequired<LoginModel>()->SetQueueInfo(-1, 0);
    // Logins fall due at about 10 and 20 s; the spare second keeps the second one inside the span
    // and the third well outside.
    StepUntil([] { return false; }, 30 * 21);  // 21 s
    EXPECT_EQ(mChecks.calls, 2) << "no reply is asked for outside the queue";
    EXPECT_EQ(mLogins.calls, 2) << "the login starts again every ten seconds";
}

TEST_F(LoginQueueViewTest, CancelGoesOfflineAndClosesAndASecondShowOpensOnce) {
    ModelManager::GetRequired<LoginModel>()->SetQueueInfo(5, 120);
    LoginQueueView::Show();
    LoginQueueView::Show();  // while the first request still waits
    LoginQueueView* view = Open<LoginQueueView>(LoginQueueView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(Order().size(), 1u) << "opened once";
    Click(view, "ButtonCancel");
    EXPECT_EQ(mOfflines.calls, 1);
    // Closing may take some steps, so the test waits for it instead of checking at once.
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(LoginQueueView::VIEW_NAME); }));
}

}  // namespace
}  // namespace logintest
