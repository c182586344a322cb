// The in-game web page: the manager that places the device web view between two corner objects,
// the page addresses and the web page screen "uiwebmain" on its committed template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "features/activity/UniWebManager.h"
#include "features/activity/WebMainView.h"
#include "features/activity/WebURLModel.h"
#include "net/NetManager.h"
#include "platform/web/WebView.h"
#include "support/EngineFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/WaitingView.h"
#include "ui/tween/DeviceUtil.h"

namespace {

using client::UniWebManager;
using client::WebMainView;
using client::WebURLModel;

// The login notice has no entry here, which is why its address is expected to be empty. The
// HTML_ACTIVITY address already has a query, so its further values are joined with "&".
constexpr const char* kWebPageConfig =
    "<INITIAL>"
    "<SPRITE val=\"http://web.test/sprite\"/>"
    "<QUEST_WEB val=\"http://web.test/quest\"/>"
    "<HTML_ACTIVITY val=\"http://web.test/h5?v=1\"/>"
    "<IOS_INTER_BOARD_ADDRESS val=\"http://web.test/board_ios\"/>"
    "<ANDROID_INTER_BOARD_ADDRESS val=\"http://web.test/board_android\"/>"
    "</INITIAL>";

// Joins the dialog fixture with the web view manager. The tests play the device's part by calling
// CompleteLoad themselves, and read the view's recorded loads, insets and visibility. Much of the
// state is static (manager, screen scale, notch, configuration, user), so what SetUp and the tests
// change there has to be undone in TearDown.
class WebPageTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        client::UIPaths::SetDialogFactory(WebMainView::VIEW_NAME,
                                          [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<WebMainView>(); });
        client::UIPaths::SetDialogFactory(client::UIPaths::UI_WAITING,
                                          [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<client::WaitingView>(); });
        AddDialog(3871, WebMainView::VIEW_NAME);
        // The waiting indicator needs a row and a template as well, because showing a page opens
        // it and Waiting looks it up by name.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 3872, .name = client::UIPaths::UI_WAITING, .sortBase = 900, .type = 4, .orientation = 1, .asset = 4472});
        mViews->Template(4472, client::UIPaths::UI_WAITING);
        // The activity id 7 comes back as "aid=7" in the activity page's address.
        mTables->Table("global.bytes").AddRow({{2, WebURLModel::kHtml5ActivityIdGlobal}, {3, 7u}});
        mTables->Text(385, "Notice").Text(81, "No web pages here");
        Start();
        // The UI camera sees the screen one world unit a pixel, its centre at the origin.
        camera = engine::GameObject::Find("MainCamera");
        ASSERT_NE(camera, nullptr);
        auto* lens = camera->GetComponent<engine::Camera>();
        lens->SetOrthographic(true);
        // The orthographic size is half the visible height in world units: at 720 pixels it is
        // 360, which makes one unit equal one pixel.
        lens->SetOrthographicSize(engine::Screen::height() / 2.0f);
        camera->transform()->SetPosition({0, 0, -10});
        client::ConfigManager::GetInstance()->InitGlobalConfig(std::string(kWebPageConfig));
        // Comes last, after the camera and the configuration are in place.
        UniWebManager::GetInstance()->Init();
    }
    void TearDown() override {
        // The manager is finished first and deleted afterwards; Final still needs the instance.
        UniWebManager::GetInstance()->Final();
        UniWebManager::DeleteSelf();
        client::ConfigManager::GetInstance()->ClearAll();
        // Scale 1 and notch 0 are the neutral values. A value left over from the inset cases would
        // shift the insets of a later test.
        platform::WebView::SetScreenScale(1);
        client::DeviceUtil::SetNotchHeight(0);
        client::GameCore::ClearUser();
        client::UIPaths::SetDialogFactory(WebMainView::VIEW_NAME, nullptr);
        client::UIPaths::SetDialogFactory(client::UIPaths::UI_WAITING, nullptr);
        DialogTest::TearDown();
    }
    // A corner object at a screen point.
    engine::GameObject* Corner(const std::string& name, float x, float y) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Moves the origin from the lower left corner of the screen to its centre: on 1280 × 720
        // the point (100, 50) becomes (-540, -310).
        go->transform()->SetPosition({x - engine::Screen::width() / 2.0f, y - engine::Screen::height() / 2.0f, 0});
        return go;
    }
    // Null while no page is held, which the tests use to tell that nothing was loaded or that the
    // page was hidden.
    static platform::WebView* Web() { return UniWebManager::GetInstance()->GetWebView(); }
    bool Waiting() { return IsOpen(client::UIPaths::UI_WAITING); }
    engine::GameObject* camera = nullptr;
};

TEST_F(WebPageTest, TheInsetsComeFromTheCornersTheNotchAndTheOffsetInPointsOfTheWebViewsScreen) {
    struct Case {
        const char* what;
        float blX, blY, trX, trY;
        int notch, scale, offsetX;
        platform::WebViewInsets insets;  // top, left, bottom, right
    };
    // Screen 1280 × 720: top = 720 − trY + notch, left = blX + offset, bottom = blY + notch,
    // right = 1280 − trX + offset, none below 0, then divided by a scale of 1 to 3.
    const Case cases[] = {
        {"plain", 100, 50, 1180, 650, 0, 1, 0, {70, 100, 50, 100}},
        {"corners past the edges", -20, -10, 1300, 730, 0, 1, 0, {0, 0, 0, 0}},
        {"scale 2", 101, 50, 1180, 650, 0, 2, 0, {35, 50, 25, 50}},
        {"notch 80", 100, 50, 1180, 650, 80, 1, 0, {150, 100, 130, 100}},
        {"notch 80 at scale 2", 100, 50, 1180, 650, 80, 2, 0, {75, 50, 65, 50}},
        {"scale 4 stays in pixels", 100, 50, 1180, 650, 0, 4, 0, {70, 100, 50, 100}},
        {"offset 10", 100, 50, 1180, 650, 0, 1, 10, {70, 110, 50, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notch and scale are set before the page is shown, because the insets are worked out when
        // the view is created.
        client::DeviceUtil::SetNotchHeight(c.notch);
        platform::WebView::SetScreenScale(c.scale);
        // For "notch 80 at scale 2" the top is (720 − 650 + 80) / 2 = 75 and the bottom (50 + 80)
        // / 2 = 65. For "scale 2" the left is 101 / 2, where the half is dropped to give 50.
        UniWebManager::GetInstance()->ShowWeb("http://web.test/page", Corner("bl", c.blX, c.blY), Corner("tr", c.trX, c.trY), c.offsetX);
        ASSERT_NE(Web(), nullptr);
        EXPECT_EQ(Web()->insets(), c.insets);
        EXPECT_EQ(Web()->backgroundColor(), (engine::Color{1, 1, 1, 0}));
        EXPECT_TRUE(Web()->useWideViewPort());
        EXPECT_TRUE(Web()->zoomEnabled());
        // Without hiding, the next case would load into the existing view and keep the insets of
        // this one.
        UniWebManager::GetInstance()->HideUniWeb();
        EXPECT_EQ(Web(), nullptr);
    }
}

TEST_F(WebPageTest, ASecondShowLoadsIntoTheSameViewAndKeepsItsInsets) {
    UniWebManager* web = UniWebManager::GetInstance();
    web->ShowWeb("http://web.test/a", Corner("bl", 100, 50), Corner("tr", 1180, 650));
    platform::WebView* first = Web();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Waiting()) << "waiting for the page";
    // The view exists from the first call but stays hidden until its load completes.
    EXPECT_FALSE(first->isShown());
    // These corners span the whole screen and would give insets of 0, so the unchanged values
    // below show that the second call did not place the view again.
    web->ShowWeb("http://web.test/b", Corner("bl2", 0, 0), Corner("tr2", 1280, 720));
    EXPECT_EQ(Web(), first);
    EXPECT_EQ(first->insets(), (platform::WebViewInsets{70, 100, 50, 100}));
    EXPECT_EQ(first->Loads(), (std::vector<std::string>{"http://web.test/a", "http://web.test/b"}));
}

TEST_F(WebPageTest, UnusableAddressesAnchorsOrCameraChangeNothingButTheLog) {
    UniWebManager* web = UniWebManager::GetInstance();
    struct Case {
        const char* url;
        const char* log;
    };
    for (const Case& c : {Case{"", "=== UniWebManager:_ShowUniWeb error, url is null!"},
                          Case{"ftp://web.test/file", "=== UniWebManager:_ShowUniWeb error, url head format!"},
                          // Only the head counts: a web address inside another scheme's text is refused.
                          Case{"javascript:alert(1)?x=http://web.test", "=== UniWebManager:_ShowUniWeb error, url head format!"}}) {
        SCOPED_TRACE(c.url);
        // Cleared for every case, since two of them expect the same message and each count must be
        // exactly 1.
        ClearConsole();
        web->ShowWeb(c.url, Corner("bl", 100, 50), Corner("tr", 1180, 650));
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.log), 1);
        EXPECT_EQ(Web(), nullptr);
        EXPECT_FALSE(Waiting());
    }
    // This entry takes the insets directly and so needs neither corners nor a camera. Like
    // ShowWeb, it checks the head of the address.
    web->_ShowUniWeb("HTTPS://web.test/upper", 0, 0, 0, 0);
    ASSERT_NE(Web(), nullptr) << "the head in any case";

    ClearConsole();
    int finished = 0;
    web->ShowWeb("http://web.test/a", Corner("bl", 100, 50), Corner("tr", 1180, 650), 0, [&finished] { ++finished; });
    // Refused for its missing corner, this call must leave both the page and the finish action of
    // the call before it untouched.
    web->ShowWeb("http://web.test/b", nullptr, Corner("tr", 1180, 650), 0, [] { ADD_FAILURE() << "kept"; });
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the anchors."), 1);
    // The manager finds the camera by name, so renaming it is enough to make it missing. The name
    // is put back afterwards.
    camera->SetName("OtherCamera");
    web->ShowWeb("http://web.test/c", Corner("bl", 100, 50), Corner("tr", 1180, 650));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UniWebManager 'MainCamera' is null!"), 1);
    camera->SetName("MainCamera");
    // Neither refused address reached the view; its last load is still the accepted page.
    EXPECT_EQ(Web()->Loads().back(), "http://web.test/a");
}

TEST_F(WebPageTest, ALoadedPageShowsAndCallsTheFinishActionEachTimeAFailedOneStaysHidden) {
    UniWebManager* web = UniWebManager::GetInstance();
    int finished = 0;
    web->ShowWeb("http://web.test/a", Corner("bl", 100, 50), Corner("tr", 1180, 650), 0, [&finished] { ++finished; });
    ASSERT_NE(Web(), nullptr);
    ClearConsole();
    // A failed load ends the waiting but neither shows the view nor runs the finish action.
    Web()->CompleteLoad(false, "timed out");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== UniWebManager:OnLoadComplete error, Something wrong in webview loading: timed out"), 1);
    EXPECT_FALSE(Web()->isShown());
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(StepUntil([&] { return !Waiting(); })) << "the waiting indicator goes";

    // The view survives the failure, so the page can be loaded again in place, and this time the
    // load succeeds.
    web->Refresh();
    Web()->CompleteLoad(true);
    EXPECT_TRUE(Web()->isShown());
    EXPECT_FALSE(Web()->backButtonEnabled()) << "the device's back button stays with the game";
    EXPECT_EQ(finished, 1);
    // No action is passed here, yet the one given with the first page runs again.
    web->_ShowUniWeb("http://web.test/b", 0, 0, 0, 0);
    Web()->CompleteLoad(true);
    EXPECT_EQ(finished, 2) << "kept for every later page";

    // Back and forward follow the history; hiding removes the view and its cache.
    EXPECT_TRUE(web->CanGoBack());
    EXPECT_FALSE(web->CanGoForward());
    web->GoBack();
    // Going through the history is recorded as a load too, so the last entry tells which page is
    // current.
    EXPECT_EQ(Web()->Loads().back(), "http://web.test/a");
    EXPECT_TRUE(web->CanGoForward());
    web->GoForward();
    EXPECT_EQ(Web()->Loads().back(), "http://web.test/b");
    web->HideUniWeb();
    EXPECT_EQ(Web(), nullptr);
    // Three calls follow without a view: both queries answer false, GoBack does nothing, and each
    // logs the message once, hence the count of 3.
    ClearConsole();
    EXPECT_FALSE(web->CanGoBack());
    EXPECT_FALSE(web->CanGoForward());
    web->GoBack();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "---------webView == null-------------"), 3);
}

TEST_F(WebPageTest, TheAddressesCarryThePlayersIdentityAndTheSign) {
    // The blank in the uid is there to tell the escaped form in the address from the raw text that
    // is signed.
    client::GameCore::SetUID("10 01");
    // The uid is a query value: its blank is escaped; the sign is taken over the raw text.
    EXPECT_EQ(WebURLModel::ActivityURL("http://web.test/act?id=3", "10 01"), "http://web.test/act?id=3?uid=10%2001");
    auto model = client::ModelManager::GetRequired<WebURLModel>();
    EXPECT_EQ(model->GetQuestionnaireURL(), "http://web.test/quest?uid=10%2001&sid=");
    // MD5 of "10 01" (uid + an empty sid + the empty key).
    EXPECT_EQ(model->GetHtml5ActivityURL(),
              "http://web.test/h5?v=1&uid=10%2001&sid=&aid=7&sign=" + WebURLModel::Html5Sign("10 01", "", ""));
    EXPECT_EQ(WebURLModel::Html5Sign("", "", ""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(WebURLModel::Html5Sign("abc", "", ""), "900150983cd24fb0d6963f7d28e17f72");
    // The parts are joined without a separator before hashing, so "a", "b", "c" gives the same
    // sign as "abc" in one part.
    EXPECT_EQ(WebURLModel::Html5Sign("a", "b", "c"), WebURLModel::Html5Sign("abc", "", ""));
    // The configuration of the fixture has no address for this notice, and the result is an empty
    // string.
    EXPECT_EQ(model->GetLoginNotificationURL(), "");
    // The notice board's stamp changes every ten minutes: two addresses built together are equal
    // (built a third time where a boundary fell between them).
    std::string a = model->GetInnerNotificationURL(), b = model->GetInnerNotificationURL();
    // A boundary can fall between the first two calls but not again right after, so building the
    // first one anew makes both equal.
    if (a != b) a = model->GetInnerNotificationURL();
    EXPECT_EQ(a, b);
    const std::string head = "http://web.test/board_ios?timestamp=";
    ASSERT_EQ(a.rfind(head, 0), 0u) << a;
    // Eleven characters are 8 for the date, 2 for the hour and the first digit of the minutes:
    // 14:37 ends in "143" and stays so until 14:40.
    EXPECT_EQ(a.size(), head.size() + 11) << "yyyyMMddHHm";
    // The board's address depends on the platform. The Linux player used so far gets the iOS
    // entry, Android its own.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(model->GetInnerNotificationURL().rfind("http://web.test/board_android?timestamp=", 0), 0u);
    // TearDown does not reset the platform, so each test that changes it puts it back itself.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(WebPageTest, TheScreenShowsThePageAndABarThatFollowsTheReloadButton) {
    // A device with a web view.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // A view under the page, as the lobby is in the client: closing the page then ends it.
    ui()->Show("uisetting", std::any());
    ASSERT_TRUE(Built("uisetting"));
    client::GameCore::SetUID("1001");
    auto model = client::ModelManager::GetRequired<WebURLModel>();
    // The model adds the uid to the address and opens the screen, which then has the manager load
    // the page.
    model->ShowActivityPage("http://web.test/act", "Summer");
    auto* view = Open<WebMainView>(WebMainView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetShowData(), nullptr);
    EXPECT_EQ(view->GetShowData()->url, "http://web.test/act?uid=1001");
    EXPECT_EQ(view->GetShowData()->title, "Summer");
    ASSERT_NE(Web(), nullptr);
    EXPECT_EQ(Web()->Loads(), std::vector<std::string>{"http://web.test/act?uid=1001"});
    EXPECT_TRUE(view->IsActiceSelf(view->GetItem("Button_refresh")));
    EXPECT_TRUE(view->IsActiceSelf(view->GetItem("Button"))) << "the bar shows with the reload button";
    EXPECT_FALSE(view->IsActiceSelf(view->GetItem("Button_back")));
    EXPECT_FALSE(view->IsActiceSelf(view->GetItem("Button_forward")));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "webView == null"), 0) << "the buttons are set once the page's web view is there";
    // After a second page the back button takes clicks (it stays hidden).
    Web()->CompleteLoad(true);
    // Loaded past the screen, straight through the manager, to give the history a second entry;
    // the back button becomes usable once this page has completed.
    UniWebManager::GetInstance()->_ShowUniWeb("http://web.test/next", 0, 0, 0, 0);
    Web()->CompleteLoad(true);
    EXPECT_TRUE(view->GetItem("Button_back")->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(view->GetItem("Button_forward")->GetComponent<engine::Button>()->interactable());
    Click(view, "Button_back");
    EXPECT_EQ(Web()->Loads().back(), "http://web.test/act?uid=1001");
    Click(view, "Button_refresh");
    // The four loads are the first page, the next one, the first again through back, and its
    // reload.
    EXPECT_EQ(Web()->Loads().size(), 4u);
    client::NetManager* net = client::NetManager::GetInstance();
    // The flag must be off beforehand, or finding it set after the close would prove nothing.
    ASSERT_FALSE(net->GetisOfflineRelogin());
    Click(view, "button_close");
    EXPECT_EQ(Web(), nullptr) << "closing hides the page";
    EXPECT_TRUE(StepUntil([&] { return net->GetisOfflineRelogin(); })) << "a closed page ends with a fresh game connection";
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(WebMainView::VIEW_NAME); }));

    // The questionnaire offers no reload: no bar.
    model->ShowQuestionnairePage();
    view = Open<WebMainView>(WebMainView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // The questionnaire passes no title of its own here; the expected one is text 385 from SetUp.
    EXPECT_EQ(view->GetShowData()->title, "Notice");
    EXPECT_FALSE(view->IsActiceSelf(view->GetItem("Button_refresh")));
    EXPECT_FALSE(view->IsActiceSelf(view->GetItem("Button")));
    // Closes from the model's side instead of through the button; the web view goes at once, the
    // screen within a few steps.
    model->CloseView();
    EXPECT_EQ(Web(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(WebMainView::VIEW_NAME); }));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

// A desktop build has no web view: the screen says so in a tip, loads nothing and waits for
// nothing, and its close button closes it.
TEST_F(WebPageTest, ADesktopScreenTellsOfThePageAndWaitsForNothing) {
    // Each platform runs the whole path from opening to closing, so a screen left open by one
    // would disturb the next.
    for (const auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer,
                                engine::RuntimePlatform::WindowsEditor}) {
        SCOPED_TRACE(static_cast<int>(platform));
        engine::Application::SetPlatform(platform);
        client::ModelManager::GetRequired<WebURLModel>()->ShowActivityPage("http://web.test/act", "Summer");
        auto* view = Open<WebMainView>(WebMainView::VIEW_NAME);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Web(), nullptr) << "no page loads";
        EXPECT_FALSE(Waiting());
        auto pending = client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents();
        // The tip is searched for in the list, not compared with the whole of it, since other tips
        // may be pending as well.
        EXPECT_NE(std::find(pending.begin(), pending.end(), "No web pages here"), pending.end());
        Click(view, "button_close");
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(WebMainView::VIEW_NAME); }));
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(WebPageTest, MissingAddressesOpenNothingAndAScreenWithoutAPageSaysSo) {
    auto model = client::ModelManager::GetRequired<WebURLModel>();
    model->ShowActivityPage("", "Summer");
    // The console is not cleared in this test, so the counts add up: 1 after the empty activity
    // address, 2 after the empty sprite address.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "url error: "), 1);
    // Replaces the fixture's configuration with one whose sprite address is present but empty.
    client::ConfigManager::GetInstance()->InitGlobalConfig(std::string("<INITIAL><SPRITE val=\"\"/></INITIAL>"));
    model->ShowSpritePage();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "url error: "), 2);
    // Opening takes a few steps, so time passes before the screen is found not to be open.
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(WebMainView::VIEW_NAME));

    // Shown directly and with an empty parameter, bypassing the model that would have refused. The
    // screen opens without show data, puts up a tip and loads no page.
    ui()->Show(WebMainView::VIEW_NAME, std::any());
    auto* view = Open<WebMainView>(WebMainView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShowData(), nullptr);
    EXPECT_EQ(client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents(), std::vector<std::string>{"null param"});
    EXPECT_EQ(Web(), nullptr);
}

}  // namespace
