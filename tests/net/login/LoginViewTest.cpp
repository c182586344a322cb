#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InputField.h"
#include "net/NetHooks.h"
#include "net/WaitingCalls.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace logintest {
namespace {

using namespace client;

// Stands in for the network manager's login: what it was started with.
struct LoginCatcher : hotfix::Bridge {
    struct Start {
        std::string user, password;
    };
    std::vector<Start> starts;
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>&) override {
        starts.push_back({GameCore::GetUserName(), GameCore::GetPassword()});
        return {};
    }
};

// The global preferences model as the login screen sees it: it tells its listeners of every
// stored choice.
class PrefsProbe : public IModel {};

class LoginViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        NetHooks::Install();
        Global::sPackageChannelNameHook.Install([] { return std::string("win"); });
        ConfigManager::GetInstance()->ClearAll();
        ConfigManager::GetInstance()->InitPackageCfg(
            std::string(R"(<uinfo_list><uinfo channel_name="win" server_mark="0"/></uinfo_list>)"));
        LoginModel::sGlobalPrefsModelHook.Install([this]() -> IModel* { return &mPrefs; });
        LoginModel::sSetSelectServerIDHook.Install([this](int32_t id) {
            engine::PlayerPrefs::SetInt(LoginModel::PREFS_SELECT_SERVER_ID, id);
            mPrefs.InvokeDelegates(0);
        });
        UIPaths::SetDialogFactory(UIPaths::UI_LOGIN, [](engine::GameObject* go) -> UIDialog* {
            return go->AddComponent<LoginView>();
        });
        AddDialog(2, UIPaths::UI_LOGIN);
        mLoginSlot = hotfix::Registry::Find("client.NetManager", "__Hotfix0_Login");
        ASSERT_NE(mLoginSlot, nullptr);
        mLoginSlot->Set(&mLogins);
        GameCore::ClearUser();
        LoginView::SetNameOnlyPassword("name-only-pw");
        LoginView::SetAutoLoginName("");
    }
    void TearDown() override {
        if (mLoginSlot) mLoginSlot->Set(nullptr);
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        LoginModel::sGlobalPrefsModelHook.Install({});
        LoginModel::sSetSelectServerIDHook.Install({});
        ConfigManager::GetInstance()->ClearAll();
        NetHooks::Install();
        DialogTest::TearDown();
    }
    void Servers(const std::string& nodes) {
        ConfigManager::GetInstance()->GetServerListConfig()->InitLocalServerData("<ServerList><Content>" + nodes +
                                                                                 "</Content></ServerList>");
    }
    LoginView* OpenLogin() {
        ui()->Show(UIPaths::UI_LOGIN, std::any());
        LoginView* view = Open<LoginView>(UIPaths::UI_LOGIN);
        StepUntil([] { return false; }, 2);  // its first frame
        return view;
    }
    void Type(LoginView* view, const std::string& name) {
        view->GetItem("InputField")->GetComponent<engine::InputField>()->SetText(name);
    }

    PrefsProbe mPrefs;
    LoginCatcher mLogins;
    hotfix::Slot* mLoginSlot = nullptr;
};

const char* kTwoServers =
    R"(<ServerNode id="1" server_mark="0" server_name="Harbour" auto_sel="false"/>)"
    R"(<ServerNode id="2" server_mark="0" server_name="Garden" auto_sel="true"/>)";

TEST_F(LoginViewTest, OpensOnTheAutomaticChoiceAndLogsInByNameWithTheNameOnlyPassword) {
    Servers(kTwoServers);
    engine::PlayerPrefs::SetString("LoginName", "amy");
    Start();
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "text_server_name"), "Garden");
    EXPECT_EQ(LoginModel::SelectServerID(), 2) << "the automatic choice is stored";
    EXPECT_EQ(ModelManager::GetRequired<LoginModel>()->GetLoginName(), "amy") << "the stored name reaches the model";
    auto* serverRect = view->GetItem("Server")->GetComponent<engine::RectTransform>();
    auto* inputRect = view->GetItem("InputField")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(serverRect->anchoredPosition().y, inputRect->anchoredPosition().y + 120) << "above the name field";
    EXPECT_FLOAT_EQ(serverRect->anchoredPosition().x, 0);

    Type(view, "bea");
    Click(view, "LoginButton");
    ASSERT_EQ(mLogins.starts.size(), 1u);
    EXPECT_EQ(mLogins.starts[0].user, "bea");
    EXPECT_EQ(mLogins.starts[0].password, "name-only-pw");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName", ""), "bea");
    EXPECT_EQ(ModelManager::GetRequired<LoginModel>()->GetLoginName(), "bea");

    // A second press within the interval starts nothing; one after it starts the next login.
    engine::PointerEventData press;
    auto* click = view->GetItem("LoginButton")->GetComponent<EventTriggerClick>();
    click->OnPointerClick(press);
    EXPECT_EQ(mLogins.starts.size(), 1u) << "a double press starts one login";
    StepUntil([] { return false; }, 16);  // past the interval
    Click(view, "LoginButton");
    EXPECT_EQ(mLogins.starts.size(), 2u);
}

TEST_F(LoginViewTest, AnEmptyNameDoesNotLogInAsThePreviousUser) {
    Servers(kTwoServers);
    Start();
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    GameCore::SetUserName("previous");
    GameCore::SetPassword("previous-pw");
    Type(view, "");
    Click(view, "LoginButton");
    ASSERT_EQ(mLogins.starts.size(), 1u);
    EXPECT_EQ(mLogins.starts[0].user, "") << "the network manager sees no user and says so";
    EXPECT_EQ(mLogins.starts[0].password, "");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName", "unset"), "");
}

TEST_F(LoginViewTest, WithoutAChoiceTheLoginButtonOpensTheServerListAndAPickRefreshesTheName) {
    Servers(R"(<ServerNode id="1" server_mark="0" server_name="Harbour" auto_sel="false"/>)");
    engine::PlayerPrefs::SetInt(LoginModel::PREFS_SELECT_SERVER_ID, 9);  // a server that left the list
    Start();
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "text_server_name"), "Choose a server") << "the template's text stays";
    EXPECT_EQ(LoginModel::SelectServerID(), 9) << "no automatic choice replaces it";
    Type(view, "amy");
    Click(view, "LoginButton");
    EXPECT_TRUE(mLogins.starts.empty());
    EXPECT_TRUE(IsOpen(UIPaths::UI_LOGIN_SERVERLIST));

    LoginModel::sSetSelectServerIDHook(1);  // the pick in the list
    EXPECT_EQ(TextOf(view, "text_server_name"), "Harbour");
    StepUntil([] { return false; }, 16);  // past the interval
    Click(view, "LoginButton");
    EXPECT_EQ(mLogins.starts.size(), 1u);
}

TEST_F(LoginViewTest, ANameGivenAtStartLogsInOnceByItself) {
    Servers(kTwoServers);
    LoginView::SetAutoLoginName("cli");
    Start();
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(mLogins.starts.size(), 1u);
    EXPECT_EQ(mLogins.starts[0].user, "cli");
    EXPECT_EQ(mLogins.starts[0].password, "name-only-pw");
    ui()->Close(UIPaths::UI_LOGIN);
    StepUntil([&] { return !IsOpen(UIPaths::UI_LOGIN); });
    ui()->Show(UIPaths::UI_LOGIN, std::any());
    StepUntil([] { return false; }, 4);
    EXPECT_EQ(mLogins.starts.size(), 1u) << "the name is used once";
}

TEST_F(LoginViewTest, OnSdkBuildsThePlatformLoginStartsByItselfAndItsSuccessHidesTheWaitingView) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::GameObject::Create(KestrelSDKAgent::AGENT_OBJECT_NAME)->AddComponent<KestrelSDKAgent>();
    Servers(kTwoServers);
    Start();
    StandIn::ClearCalls();
    platform::KestrelSDK::ClearCalls();
    nettest::WaitingCalls waiting;
    ASSERT_TRUE(waiting.caught());
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 4);  // past the 0.05 s wait
    auto methods = platform::KestrelSDK::Methods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "login"), 1) << "one platform login";
    EXPECT_FALSE(view->GetItem("InputField")->activeSelf()) << "no name field";
    EXPECT_FALSE(IsOpen(UIPaths::UI_LOGIN_BOAED)) << "on Android the board waits for the SDK login";
    EXPECT_EQ(waiting.calls, (std::vector<std::string>{"Show(true)"}));
    ModelManager::GetRequired<LoginModel>()->SdkLoginSuccess();
    ASSERT_FALSE(waiting.calls.empty());
    EXPECT_EQ(waiting.calls.back(), "Hide");
    EXPECT_TRUE(mLogins.starts.empty()) << "the player presses the button";
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace logintest
