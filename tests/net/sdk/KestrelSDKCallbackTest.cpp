/*
 * Replays SDK messages into the bridge and checks what the login, logout and status handlers make
 * of them. SetUp starts from the fixture's clean bridge, registers the handlers and listens to the
 * login model, so a message can be followed to the stored user, the model's notices, the uploaded
 * event and the console. Messages come in either straight through Replay or as the SDK's own
 * answer to an agent call; the second way needs a frame to pass before the results can be checked.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "net/login/LoginModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "net/sdk/SdkFixture.h"
#include "platform/sdk/KestrelSDK.h"
#include "ui/framework/UIManager.h"

namespace client {

// Stands for the empty state, which lives in a higher layer.
class ProbeEmptyState : public IGameState {
public:
    // Static because the factory makes the state itself and the test never holds the object; a
    // test that counts entries has to zero it first.
    static inline int entered = 0;
    void Enter() override { ++entered; }
    void Leave() override {}
};

}  // namespace client

namespace {

using namespace client;
using platform::KestrelSDK;
using List = std::vector<std::string>;

class KestrelSDKCallbackTest : public testsupport::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Has to follow the base SetUp, whose ResetBridge unregisters the callbacks; registered
        // earlier, the slots would be empty again.
        KestrelSDKCallback::Register();
        // Keeps the notice type and drops the payload. The listener captures this; the base
        // TearDown clears the models while the test object is still alive.
        ModelManager::GetRequired<LoginModel>()->AddDelegate("view", [this](int32_t ty, std::any) { mNotices.push_back(ty); });
    }
    std::vector<int32_t> mNotices;
};

TEST_F(KestrelSDKCallbackTest, RegisterInstallsTheSameHandlersEveryTimeAndUnRegisterKeepsTheStatusSlot) {
    // Copies taken before UnRegister, so that the ids after the second Register can be compared
    // with those of the first.
    auto login = KestrelSDKAgent::OnLoginCallback;
    auto pay = KestrelSDKAgent::OnPaySuccessCallback;
    auto status = KestrelSDKAgent::OnRefreshStatus;
    KestrelSDKCallback::UnRegister();
    KestrelSDKCallback::Register();
    // Stops the test on an empty slot, since the lines below index callables()[0].
    ASSERT_TRUE(login && pay && status);
    EXPECT_EQ(KestrelSDKAgent::OnLoginCallback.callables()[0].id, login.callables()[0].id);
    EXPECT_EQ(KestrelSDKAgent::OnPaySuccessCallback.callables()[0].id, pay.callables()[0].id);
    EXPECT_EQ(KestrelSDKAgent::OnRefreshStatus.callables()[0].id, status.callables()[0].id);
    EXPECT_FALSE(KestrelSDKAgent::OnCopyExceptionCallback || KestrelSDKAgent::OnCapPictureCallback);

    KestrelSDKCallback::UnRegister();
    EXPECT_FALSE(KestrelSDKAgent::OnLoginCallback || KestrelSDKAgent::OnLogoutCallback ||
                 KestrelSDKAgent::OnPaySuccessCallback || KestrelSDKAgent::OnPayOrderedCallback ||
                 KestrelSDKAgent::OnPayFailedCallback || KestrelSDKAgent::OnPayCancelledCallback ||
                 KestrelSDKAgent::OnPayOrderParamsFailedCallback);
    // UnRegister leaves the status handler in place, which is why ResetBridge has to null this
    // slot by itself.
    EXPECT_TRUE(KestrelSDKAgent::OnRefreshStatus);
}

TEST_F(KestrelSDKCallbackTest, LoginResultsOfThreeOrFourLines) {
    struct Case {
        const char* text;
        // Three line feeds are needed: split there, "bob\ntk1\npw1" gives three pieces and is
        // refused, while a final line feed adds an empty fourth piece and the text is accepted.
        bool accepted;
    } cases[] = {
        {"bob\ntk1\npw1", false},         // three lines without the final line feed
        {"bob\ntk1\npw1\n", true},        // the same, accepted
        {"bob\ntk1\npw1\nmore\nx", true},  // lines after the third are not read
        {"bob\ntk1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // User, notices, SDK calls and console are emptied for each case, so the exact counts
        // below belong to that case alone.
        GameCore::ClearUser();
        mNotices.clear();
        AnalysisUtility::Init();
        KestrelSDK::ClearCalls();
        ClearConsole();
        KestrelSDK::Replay("DidLoginSucceed", c.text);
        // Flushes the analysis point to the SDK, so the upload is among the calls read below.
        AnalysisUtility::Update();
        if (c.accepted) {
            EXPECT_EQ(GameCore::GetUserName(), "bob") << c.text;
            EXPECT_EQ(GameCore::GetKestrelSDKToken(), "tk1");
            EXPECT_EQ(GameCore::GetPassword(), "pw1");
            EXPECT_EQ(ModelManager::GetRequired<LoginModel>()->GetLoginName(), "bob");
            EXPECT_EQ(mNotices, std::vector<int32_t>{1});
            EXPECT_EQ(SDKCalls("UploadAnalysisEvent"), List{"UploadAnalysisEvent(08_sdk_login_success)"});
            EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "userName: bob"), 1);
        } else {
            EXPECT_EQ(GameCore::GetUserName(), "") << c.text;
            EXPECT_EQ(GameCore::GetKestrelSDKToken(), "");
            EXPECT_TRUE(mNotices.empty());
            EXPECT_TRUE(SDKCalls("UploadAnalysisEvent").empty());
            EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                                   "@ KestrelSDKCallback:OnLoginKestrelSDKCallback failed, params invalid!"),
                      1);
        }
        // Checked for both outcomes: the user name may be logged, but neither the token nor the
        // password.
        EXPECT_FALSE(ConsoleHas("tk1")) << c.text;
        EXPECT_FALSE(ConsoleHas("pw1")) << c.text;
    }
}

TEST_F(KestrelSDKCallbackTest, AFailedLoginOnlyLogs) {
    KestrelSDK::Replay("DidLoginFailed", "network");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ KestrelSDKCallback:OnLoginKestrelSDKCallback failed: network"), 1);
    EXPECT_EQ(GameCore::GetUserName(), "");
    EXPECT_TRUE(mNotices.empty());
}

TEST_F(KestrelSDKCallbackTest, OnAndroidTheNoticeBoardOpensAfterTheLogin) {
    KestrelSDK::Replay("DidLoginSucceed", "bob\nt\np\n");
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("uilogin_board"));
    // The same message is replayed with only the platform changed, so the board in the queue is
    // due to Android.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    KestrelSDK::Replay("DidLoginSucceed", "bob\nt\np\n");
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uilogin_board"));
}

TEST_F(KestrelSDKCallbackTest, ALogoutTellsTheServerAndRestartsFromTheEmptyState) {
    ProbeEmptyState::entered = 0;
    GameStateManager::SetStateFactory([](EGAMESTATE type) -> std::shared_ptr<IGameState> {
        if (type == EGAMESTATE::EMPTY) return std::make_shared<ProbeEmptyState>();
        return nullptr;
    });
    // A failed logout is only logged: the server is not told and the state does not change.
    KestrelSDK::Replay("DidLogoutFailed", "busy");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ KestrelSDKCallback:OnLogoutKestrelSDKCallback failed: busy"), 1);
    EXPECT_EQ(ProbeEmptyState::entered, 0);
    EXPECT_TRUE(HandedOn().empty());
    Agent()->Logout();
    Frames(1);  // the SDK answers on a later frame
    EXPECT_EQ(HandedOn(), List{"Logout"});
    EXPECT_EQ(ProbeEmptyState::entered, 1);
    EXPECT_EQ(GameStateManager::GetInstance()->GetCurrentStateType(), EGAMESTATE::EMPTY);
}

TEST_F(KestrelSDKCallbackTest, StatusChangesReachTheCertificationModel) {
    // Two different SDK messages end in the same hook, once each; the first carries no text at
    // all.
    KestrelSDK::Replay("IdentificationFinished", std::nullopt);
    KestrelSDK::Replay("DidRefreshSDKStatus", "bind=1");
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(HandedOn(), (List{"RefreshStatus", "RefreshStatus"}));
}

TEST_F(KestrelSDKCallbackTest, TheDesktopLoginUsesTheStoredAccountName) {
    // The desktop login takes its name from this preference and then ends like a replayed success,
    // with the same notice 1.
    engine::PlayerPrefs::SetString("LoginName", "carol");
    Agent()->Login();
    Frames(1);
    EXPECT_EQ(GameCore::GetUserName(), "carol");
    EXPECT_EQ(mNotices, std::vector<int32_t>{1});
}

}  // namespace
