/*
 * Runs the login view from its opening to the start of a login, and the share capture taken over
 * it. The network manager's login call is caught, so a started login appears as a recorded user
 * name and password. Selecting a server goes through a hook that stores the id and then tells the
 * listeners. The tests cover the automatic choice, typed, empty and start-up names, the Android
 * SDK path, and the captured picture down to the pixels of its PNG.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InputField.h"
#include "net/NetHooks.h"
#include "net/WaitingCalls.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginView.h"
#include "engine/PointerDriver.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "net/sdk/CaptureScreenUtil.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/ShareModel.h"
#include "net/sdk/ShareView.h"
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
    // Copies the user name and password at the moment of the call, so a later change in GameCore
    // does not alter the record.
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
        // Hands out the address of a fixture member, so TearDown has to empty the hook before the
        // member dies.
        LoginModel::sGlobalPrefsModelHook.Install([this]() -> IModel* { return &mPrefs; });
        LoginModel::sSetSelectServerIDHook.Install([this](int32_t id) {
            // Store first, then notify: a listener that reads the selected id during the call must
            // get the new one.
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
        // These values are set on the classes, not on a view, and can outlive a test, so they are
        // given anew here.
        GameCore::ClearUser();
        LoginView::SetNameOnlyPassword("name-only-pw");
        LoginView::SetAutoLoginName("");
    }
    void TearDown() override {
        if (mLoginSlot) mLoginSlot->Set(nullptr);
        // Repeats the reset at the end of the SDK test, which is not reached when an assertion
        // stops that test early.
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
    // Positions are compared with each other rather than with fixed numbers, so the template may
    // move the name field as long as the gap stays 120.
    auto* serverRect = view->GetItem("Server")->GetComponent<engine::RectTransform>();
    auto* inputRect = view->GetItem("InputField")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(serverRect->anchoredPosition().y, inputRect->anchoredPosition().y + 120) << "above the name field";
    EXPECT_FLOAT_EQ(serverRect->anchoredPosition().x, 0);

    // The typed name must win over the stored amy and then replace it in both the preferences and
    // the model.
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
    // The handler is called directly, so the test adds no steps of its own and the press falls
    // inside the interval.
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
    // Set after the view is open, so that the press itself has to wipe the old user and password.
    GameCore::SetUserName("previous");
    GameCore::SetPassword("previous-pw");
    Type(view, "");
    Click(view, "LoginButton");
    ASSERT_EQ(mLogins.starts.size(), 1u);
    EXPECT_EQ(mLogins.starts[0].user, "") << "the network manager sees no user and says so";
    EXPECT_EQ(mLogins.starts[0].password, "");
    // The default "unset" tells a stored empty name from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName", "unset"), "");
}

TEST_F(LoginViewTest, WithoutAChoiceTheLoginButtonOpensTheServerListAndAPickRefreshesTheName) {
    Servers(R"(<ServerNode id="1" server_mark="0" server_name="Harbour" auto_sel="false"/>)");
    engine::PlayerPrefs::SetInt(LoginModel::PREFS_SELECT_SERVER_ID, 9);  // a server that left the list
    Start();
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    // Server 9 has no node and the list has no auto_sel server, so the view has no name to put
    // here.
    EXPECT_EQ(TextOf(view, "text_server_name"), "Choose a server") << "the template's text stays";
    EXPECT_EQ(LoginModel::SelectServerID(), 9) << "no automatic choice replaces it";
    Type(view, "amy");
    Click(view, "LoginButton");
    EXPECT_TRUE(mLogins.starts.empty());
    EXPECT_TRUE(IsOpen(UIPaths::UI_LOGIN_SERVERLIST));

    LoginModel::sSetSelectServerIDHook(1);  // the pick in the list
    // The hook notifies within the call, so the name has to change without a step.
    EXPECT_EQ(TextOf(view, "text_server_name"), "Harbour");
    StepUntil([] { return false; }, 16);  // past the interval
    Click(view, "LoginButton");
    EXPECT_EQ(mLogins.starts.size(), 1u);
}

TEST_F(LoginViewTest, ANameGivenAtStartLogsInOnceByItself) {
    Servers(kTwoServers);
    // Has to be set before the view opens, because opening is what uses it.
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
    // Twice the steps of the first opening, so a second automatic login would have shown by now.
    StepUntil([] { return false; }, 4);
    EXPECT_EQ(mLogins.starts.size(), 1u) << "the name is used once";
}

TEST_F(LoginViewTest, OnSdkBuildsThePlatformLoginStartsByItselfAndItsSuccessHidesTheWaitingView) {
    // The platform goes in before the view is built, as it decides between the name field and the
    // SDK login.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::GameObject::Create(KestrelSDKAgent::AGENT_OBJECT_NAME)->AddComponent<KestrelSDKAgent>();
    Servers(kTwoServers);
    Start();
    testsupport::Journal::Clear();
    // Cleared after Start so that the count below covers the opening of the view alone.
    platform::KestrelSDK::ClearCalls();
    nettest::WaitingCalls waiting;
    ASSERT_TRUE(waiting.caught());
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    // 0.05 s is one and a half steps at thirty a second, so four more leave a margin.
    StepUntil([] { return false; }, 4);  // past the 0.05 s wait
    auto methods = platform::KestrelSDK::Methods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "login"), 1) << "one platform login";
    EXPECT_FALSE(view->GetItem("InputField")->activeSelf()) << "no name field";
    EXPECT_FALSE(IsOpen(UIPaths::UI_LOGIN_BOAED)) << "on Android the board waits for the SDK login";
    // Exactly one show and no hide yet: the waiting view stays up until the SDK answers.
    EXPECT_EQ(waiting.calls, (std::vector<std::string>{"Show(true)"}));
    ModelManager::GetRequired<LoginModel>()->SdkLoginSuccess();
    ASSERT_FALSE(waiting.calls.empty());
    EXPECT_EQ(waiting.calls.back(), "Hide");
    EXPECT_TRUE(mLogins.starts.empty()) << "the player presses the button";
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

// The width, height and pixels (RGB, rows from the top) of a PNG file, read back by libpng.
bool DecodePng(const std::vector<uint8_t>& file, png_uint_32& width, png_uint_32& height, std::vector<uint8_t>& rgb) {
    // libpng's simplified reader needs a zeroed structure with its version set before the first
    // call. On failure the function returns false with width and height untouched, though rgb may
    // already be resized.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    // The format has to be chosen between the two read calls: PNG_IMAGE_SIZE depends on it, and
    // the pixels are converted to it. A 720 by 1280 picture in RGB needs 720 * 1280 * 3 = 2764800
    // bytes.
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows from the top, which the offset in the test below
    // relies on.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    width = image.width;
    height = image.height;
    return true;
}

TEST_F(LoginViewTest, TheShareCaptureHoldsTheLoginScreenAndItsPngReadsBackAtTheScreensSize) {
    UIPaths::SetDialogFactory(ShareView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* {
        return go->AddComponent<ShareView>();
    });
    AddDialog(46, ShareView::VIEW_NAME);
    ShareModel::sIsNewPlayerHook.Install([] { return false; });
    engine::Screen::SetResolution(720, 1280);  // the portrait screen the login is laid out for
    Servers(kTwoServers);
    Start();
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    // The login button's lower right part, clear of its label (which starts at the upper left),
    // and the background beside the button.
    const auto* button = view->GetItem("LoginButton")->GetComponent<engine::RectTransform>();
    // Points are fractions of the button's rectangle from its lower left: 0.9 and 0.15 lie inside
    // at the lower right, while -0.5 lies half a button's width to its left.
    const engine::Vector2 onButton = engine::PointerDriver::ScreenPointOf(button, {0.9f, 0.15f});
    const engine::Vector2 beside = engine::PointerDriver::ScreenPointOf(button, {-0.5f, 0.5f});

    // The capture runs as a coroutine on the login view and ends by opening the share view, so the
    // test waits for that view.
    view->StartCoroutine(CaptureScreenUtil::GetInstance()->CaptureScreenMethod());
    auto* share = Open<ShareView>(ShareView::VIEW_NAME);
    // Hook and factory are put back before the next assertion, which could otherwise leave them
    // set for later tests.
    ShareModel::sIsNewPlayerHook.Install({});
    UIPaths::SetDialogFactory(ShareView::VIEW_NAME, nullptr);
    ASSERT_NE(share, nullptr);
    auto picture = std::dynamic_pointer_cast<engine::Texture2D>(
        share->GetItem("ShareImage")->GetComponent<engine::RawImage>()->texture());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), engine::Screen::width());
    ASSERT_EQ(picture->height(), engine::Screen::height());

    // The template's colours: the main button's face "#D36A44" (its picture's), the background "#D9B99B".
    const engine::Color buttonColour{0xD3 / 255.0f, 0x6A / 255.0f, 0x44 / 255.0f, 1};
    const engine::Color background{0xD9 / 255.0f, 0xB9 / 255.0f, 0x9B / 255.0f, 1};
    // A tolerance of 0.02 is about 5 of 255 levels, the same as in the byte comparison at the end.
    // Alpha is not compared.
    auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    // The screen point goes in unflipped, since both count rows from the bottom.
    const engine::Color got = picture->GetPixel(static_cast<int>(onButton.x), static_cast<int>(onButton.y));
    EXPECT_TRUE(near(got, buttonColour)) << got.r << " " << got.g << " " << got.b;
    const engine::Color bg = picture->GetPixel(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_TRUE(near(bg, background)) << bg.r << " " << bg.g << " " << bg.b;

    png_uint_32 w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(DecodePng(engine::ImageConversion::EncodeToPNG(*picture), w, h, rgb));
    EXPECT_EQ(w, static_cast<png_uint_32>(engine::Screen::width()));
    EXPECT_EQ(h, static_cast<png_uint_32>(engine::Screen::height()));
    // The file's rows run from the top.
    const size_t at = (static_cast<size_t>(h - 1 - static_cast<png_uint_32>(onButton.y)) * w +
                       static_cast<size_t>(onButton.x)) * 3;
    // The offset flips the row and then counts three bytes a pixel. For example, in a 720 by 1280
    // picture a point at x 400, y 300 lies in row 1280 - 1 - 300 = 979 of the file, at byte (979 *
    // 720 + 400) * 3 = 2115840.
    EXPECT_NEAR(rgb[at], 0xD3, 5);
    EXPECT_NEAR(rgb[at + 1], 0x6A, 5);
    EXPECT_NEAR(rgb[at + 2], 0x44, 5);
}

}  // namespace
}  // namespace logintest
