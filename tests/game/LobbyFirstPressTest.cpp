// The lobby answers at once after a login: through the loopback login, with the login screen's
// notice board (its page never loads here, so its load would hold the waiting overlay up for its
// whole time-out), the daily sign-in that opens over the lobby takes a press on its Collect
// button within one second of the lobby's first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>

#include "core/GameCore.h"
#include "engine/base/Application.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/activity/UniWebManager.h"
#include "game/ClientFixture.h"
#include "net/Envelope.h"
#include "net/NetManager.h"
#include "net/login/LoginBoardView.h"
#include "net/login/ServerChoice.h"
#include "platform/web/WebView.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;
using nettest::EnvelopeBytes;
using testsupport::ReadFile;

// When the login button is pressed, and when the board asks for its page: the login at once, with
// the board still opening; the login once the page is loading; the page asked for in the frame the
// lobby opens, which asks the login's views to close (the board's request comes 0.1 s after it
// is built, so a quick login meets it there).
enum class LoginPress { AtOnce, AfterThePageAsked, PageAskedAsTheLobbyOpens };

class LobbyFirstPressTest : public testsupport::ClientTest, public ::testing::WithParamInterface<LoginPress> {
protected:
    void AddViews(testsupport::ViewPackage& package, testsupport::TableEncoder& views) override {
        const std::filesystem::path ui = std::filesystem::path(std::getenv("QVN_SOURCE_DIR")) / "data/Assets/ui";
        using testsupport::AddViewRow;
        AddViewRow(views, {.id = 6, .name = "uilogin_board", .sortBase = 300, .type = 4, .orientation = 1, .asset = 10006});
        AddViewRow(views, {.id = 50, .name = "ui_waiting", .sortBase = 900, .type = 4, .orientation = 1, .asset = 10050});
        AddViewRow(views, {.id = 1961, .name = "uicheckin_main", .sortBase = 300, .type = 4, .orientation = 3, .asset = 11961});
        package.Template(10006, "uilogin_board", ReadFile(ui / "uilogin_board.json"))
            .Template(10050, "ui_waiting", ReadFile(ui / "ui_waiting.json"))
            .Template(11961, "uicheckin_main", ReadFile(ui / "uicheckin_main.json"))
            .Asset(11962, "template", "ui/prefabs/uicheckin_group1.json", ReadFile(ui / "prefabs/uicheckin_group1.json"),
                   "assets/allresources/ui/prefabs/uicheckin_group1.prefab");
        // Sign-in group 1: a seven-day calendar in that layout, day 3 to collect.
        mTables->Table("bonus_group.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 1964u}, {4, 1965u}, {6, 7u}, {8, 7u}, {9, "uicheckin_group1"}});
        for (uint32_t d = 1; d <= 7; ++d)
            mTables->Table("bonus_content.bytes")
                .AddRow({{1, 1u}, {2, d}, {3, 1u}, {4, d}, {5, testsupport::UInt32s{6}}, {6, testsupport::UInt32s{4}},
                         {7, testsupport::UInt32s{100u * d}}, {9, "Day" + std::to_string(d)}});
    }

    void SetUp() override {
        ClientTest::SetUp();
        // A desktop build with an in-game web view, whose board asks for its page.
        engine::Application::SetPlatform(engine::RuntimePlatform::OSXPlayer);
        mServer.OnAuthRequest([](const std::string&) { return std::vector<testsupport::AuthReply>{{"0,uid-1,sid-1\n"}}; });
        mServer.OnGameFrame([this](const testsupport::GameFrame& frame) {
            auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
            if (!env.Ok()) return;
            const std::string proto = env.value->proto.value_or("");
            if (proto == "PBCheckInGetBonusREQ") mCollects++;
            if (proto != "PBHandshakeREQ") return;
            mServer.SendFrame(EnvelopeBytes(tvrprotocol::PBHandshakeACK()));
            tvrprotocol::PBRoleInfoNOTIFY role;
            role.uid = "uid-1";
            role.name = "Mira";
            // The force tutorial done: the login goes on to the lobby.
            auto force = std::make_shared<tvrprotocol::TutorialTriggerState>();
            force->trigger_id = 1;
            force->trigger_state = 3;
            role.tutorial_trigger_state_list.push_back(force);
            mServer.SendFrame(EnvelopeBytes(role));
            tvrprotocol::PBCheckInNOTIFY checkIn;
            auto day = std::make_shared<tvrprotocol::PBCheckInRecord>();
            day->id = 1;
            day->times = 2;
            checkIn.records.push_back(day);
            mServer.SendFrame(EnvelopeBytes(checkIn));
            mServer.SendFrame(EnvelopeBytes(tvrprotocol::PBInitEndNOTIFY()));
        });
    }

    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        ClientTest::TearDown();
    }
    // One frame of 1/30 s while the sockets' threads run in real time.
    void Frame() { Frames(1, 1.0f / 30.0f); }
    bool FramesUntil(const std::function<bool()>& pred) {
        return testsupport::StepUntilEvent([this](float) { Frame(); }, pred, testsupport::kEventWallCap, 1.0f / 30.0f);
    }
    static bool Built(const char* view) {
        UILogicView* holder = UIManager::GetInstance()->FindView(view);
        return holder && holder->uiDialog();
    }
    // The holder of a view, closing or not.
    static UILogicView* Holder(const char* view) {
        for (UILogicView* holder : UIManager::GetInstance()->GetViewList())
            if (holder->dlgName() == view && holder->uiDialog()) return holder;
        return nullptr;
    }
    static platform::WebView* Page() {
        engine::GameObject* root = UniWebManager::GetInstance()->GetRoot();
        return root ? root->GetComponent<platform::WebView>() : nullptr;
    }

    testsupport::LoopbackServer mServer;
    std::atomic<int> mCollects{0};
};

TEST_P(LobbyFirstPressTest, TheSignInsCollectTakesAPressWithinASecondOfTheLobbysFirstFrame) {
    // The start scene's UI camera, through which the board's page is placed.
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->AddComponent<engine::RectTransform>();
    engine::GameObject* camera = engine::GameObject::Create("MainCamera");
    camera->transform()->SetParent(ui->transform(), false);
    camera->AddComponent<engine::Camera>();

    StartGame();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    testsupport::ChooseLocalServer(mServer.authPort(), mServer.gamePort());
    GameCore::SetUserName("bob");
    if (GetParam() == LoginPress::AfterThePageAsked) {
        ASSERT_TRUE(FramesUntil([] { return Page() != nullptr; })) << "the board opened with the login screen asks for its page";
    }
    if (GetParam() == LoginPress::PageAskedAsTheLobbyOpens) {
        ASSERT_TRUE(FramesUntil([] { return Built("uilogin_board"); }));
    }
    NetManager::GetInstance()->Login();  // the login screen's button

    if (GetParam() == LoginPress::PageAskedAsTheLobbyOpens) {
        // The lobby asked for (the login's views are asked to close) and the connection running
        // (its hide of the waiting overlay done).
        ASSERT_TRUE(FramesUntil([] {
            return UIManager::GetInstance()->IsInQueue("ui_lobby") && NetManager::GetInstance()->GetNetState() == ENetState::Run;
        }));
        Frame();
        UILogicView* board = Holder("uilogin_board");
        ASSERT_NE(board, nullptr) << "the board waits for the lobby's rebuild to go";
        auto* view = dynamic_cast<LoginBoardView*>(board->uiDialog());
        ASSERT_NE(view, nullptr);
        view->ShowURL("https://notes.example/board");  // what its routine does then
        ASSERT_NE(Page(), nullptr) << "the page is loading";
    }
    ASSERT_TRUE(FramesUntil([] { return Built("ui_lobby"); }));
    // The lobby's first frame is this one; a second is 30 frames. A press (down, then up the
    // frame after) while Collect is up, again until one takes: Collect hides itself.
    int frames = 0;
    bool taken = false;
    while (!taken && frames < 30) {
        engine::GameObject* collect = engine::GameObject::Find("ButtonCollect");
        if (collect && collect->activeInHierarchy()) {
            engine::Input::QueueTouchDown(0, engine::PointerDriver::ScreenPointOf(collect->rectTransform()));
            engine::Input::QueueTouchUp(0);
            Frame();
            Frame();
            frames += 2;
            taken = !collect->activeInHierarchy();
        } else {
            Frame();
            ++frames;
        }
    }
    ASSERT_TRUE(taken) << "no press reached the sign-in's Collect within a second of the lobby's first frame";
    EXPECT_TRUE(testsupport::WaitUntil([this] { return mCollects.load() == 1; })) << "the collect request reached the server";
}

std::string CaseName(const ::testing::TestParamInfo<LoginPress>& p) {
    const char* names[] = {"AtOnce", "AfterThePageAsked", "PageAskedAsTheLobbyOpens"};
    return names[static_cast<int>(p.param)];
}

INSTANTIATE_TEST_SUITE_P(Login, LobbyFirstPressTest,
                         ::testing::Values(LoginPress::AtOnce, LoginPress::AfterThePageAsked, LoginPress::PageAskedAsTheLobbyOpens),
                         CaseName);

}  // namespace
