// The phone's home screen with the lobby's 3D phone, and the wallpaper chooser, on their
// committed templates, on a client logged in to a game server on 127.0.0.1.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "features/FeatureHooks.h"
#include "features/activity/AchievementModel.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/phone/Phone3D.h"
#include "features/phone/PhoneSystemModel.h"
#include "features/phone/PhoneSystemView.h"
#include "features/phone/PhoneViewFixture.h"
#include "features/phone/UIPhoneWallpaper.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/LoadingScrollPage.h"

namespace phonetest {
namespace {

using engine::GameObject;

// Checks the home screen, the wallpaper chooser and the lobby's 3D phone by opening the views,
// pressing their buttons and reading back the results. The chosen wallpaper reaches the client
// either through Role, straight into the user model, or through an acknowledgement sent by the
// loopback server. Requests going the other way are read from the frames that server received. The
// zoom tests first build a phone with LobbyPhone, which records each zoom in mZooms, and then pass
// simulated time to see in what order things happen.
class PhoneShellTest : public PhoneViewTest {
protected:
    void AddViews() override {
        AddView<PhoneSystemView>(2814);
        AddView<UIPhoneWallpaper>(2815);
        // Float rows the zoom tests rest on. Row 182 is the wait in seconds between a tap on the
        // lobby's phone and the home screen opening, so changing 0.8 also means changing the 0.6 s
        // and 1.0 s passes below.
        mTables->Table("global.bytes").AddRow({{2, 181u}, {4, 0.5f}});
        mTables->Table("global.bytes").AddRow({{2, 182u}, {4, 0.8f}});
        // Wallpapers 1, 2 and 3 with the pictures 31, 32 and 33.
        for (uint32_t id : {1u, 2u, 3u}) {
            // Wallpaper id and picture id are kept 30 apart, so a check on a picture cannot pass
            // by reading the wallpaper id or the page index: wallpaper 2 is page index 1 and
            // picture 32.
            mTables->Table("phone_background.bytes").AddRow({{1, 1u}, {2, id}, {3, 30u + id}});
            mViews->Asset(static_cast<int>(30 + id), "sprite", "ui/wall" + std::to_string(id) + ".json", R"({"width": 8, "height": 8})");
        }
        mTables->Text(1104, "changed").Text(1105, "use it?").Text(1133, "already yours");
    }
    void TearDown() override {
        // The factories are registered by view name through static calls, not held by the fixture,
        // so both names are set back to null before the base tears the engine down.
        UIPaths::SetDialogFactory(PhoneSystemView::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(UIPhoneWallpaper::VIEW_NAME, nullptr);
        PhoneViewTest::TearDown();
    }
    // Hands the role message directly to the model, without a trip through the server, so the
    // chosen wallpaper is in place as soon as this returns. Call it before opening a view that
    // reads it.
    void Role(uint32_t wallpaper) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->wallpaper = wallpaper;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    static std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    // The asset id the object's UIAssetSpecify holds, or 0 when the object or the component is
    // absent. As no test picture is 0, a wait on it just keeps waiting in that case.
    static int32_t Picture(GameObject* go) {
        auto* holder = go ? go->GetComponent<UIAssetSpecify>() : nullptr;
        return holder ? holder->AssetID() : 0;
    }
    // The lobby's phone; with a camera at its path carrying the zoom clip when asked.
    Phone3D* LobbyPhone(bool withCamera) {
        // The three objects form the path SceneRoot/camer/center_Camera, which InitCam looks up,
        // so they have to exist before the phone is initialised below.
        if (withCamera) {
            GameObject* root = GameObject::Create("SceneRoot");
            GameObject* camer = GameObject::Create("camer");
            camer->transform()->SetParent(root->transform());
            GameObject* cam = GameObject::Create("center_Camera");
            cam->transform()->SetParent(camer->transform());
            auto* animation = cam->AddComponent<engine::Animation>();
            // The clip is added under the same name that InitCam is given, and the tests later
            // look up its state by that name.
            animation->AddClip(engine::AnimationClip::Create(Phone3D::CAMERA_CLIP, 1.0f), Phone3D::CAMERA_CLIP);
            mCamera = animation;
            engine::Input::SetGyroscopePresent(true);
            mGyro = cam->AddComponent<GyroscopeCom>();  // the lobby's tilt, which the phone stops and starts
            mGyro->StartGyro();
        }
        auto* phone = GameObject::Create("Phone3D")->AddComponent<Phone3D>();
        phone->InitCam(Phone3D::CAMERA_PATH, Phone3D::CAMERA_CLIP);
        // Set before any tap, so mZooms holds the whole sequence: true for a zoom in, false for a
        // zoom out.
        phone->OnCameraZoomIn = Delegate<void(bool)>([this](bool in) { mZooms.push_back(in); });
        return phone;
    }
    static std::vector<std::string> Calls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& call : testsupport::Journal::Calls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }
    static bool ShownDot(UIDialog* view, const std::string& button) {
        return Active(Global::GetGameObjectNoErrorLog(view->GetItem(button), "RedDot"));
    }

    // Both stay null unless LobbyPhone was called with a camera. They point at components owned by
    // the scene's objects.
    engine::Animation* mCamera = nullptr;
    GyroscopeCom* mGyro = nullptr;
    std::vector<bool> mZooms;
};

// Wallpaper 2 is the second of three pages, so the chooser opens at index 1 with a page on either
// side and both arrows showing.
TEST_F(PhoneShellTest, TheChooserOpensOnTheChosenPageAndSendsAnotherAfterTheQuestion) {
    Role(2);
    auto* chooser = Show<UIPhoneWallpaper>(std::any());
    ASSERT_NE(chooser, nullptr);
    LoadingScrollPage* pages = chooser->GetItem("Scroll View")->GetComponent<LoadingScrollPage>();
    EXPECT_EQ(pages->CurrentPageIndex, 1);
    EXPECT_EQ(pages->TotalPageCount, 3);
    EXPECT_TRUE(Active(chooser->GetItem("ButtonLeft")));
    EXPECT_TRUE(Active(chooser->GetItem("ButtonRight")));
    EXPECT_EQ(chooser->m_WallpaperId, 2u);
    // Waited for instead of read at once, since the picture may arrive some frames after the view
    // opens.
    EXPECT_TRUE(Wait([&] { return Picture(chooser->GetItem("WallpaperPreview")) == 32; }, 1));

    Click(chooser, "ButtonOk");
    EXPECT_EQ(Tips(), std::vector<std::string>{"already yours"});
    EXPECT_FALSE(IsOpen(MsgBoxView::VIEW_NAME)) << "the chosen one asks nothing";

    Click(chooser, "ButtonRight");
    // The id follows the page only once the turn has happened. The assertion is fatal because the
    // later question and request are both about wallpaper 3.
    ASSERT_TRUE(Wait([&] { return chooser->m_WallpaperId == 3u; }, 3));
    EXPECT_TRUE(Wait([&] { return Picture(chooser->GetItem("WallpaperPreview")) == 33; }, 1));
    EXPECT_TRUE(Active(chooser->GetItem("ButtonLeft")));
    EXPECT_FALSE(Active(chooser->GetItem("ButtonRight"))) << "the last page";

    Click(chooser, "ButtonOk");
    ASSERT_TRUE(Wait([&] { return IsOpen(MsgBoxView::VIEW_NAME); }, 1));
    std::any box = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME)->externParam;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter fails here and is not dereferenced on the next line.
    ASSERT_NE(std::any_cast<MsgBoxView::ParamData>(&box), nullptr);
    EXPECT_EQ(std::any_cast<MsgBoxView::ParamData>(&box)->mMsg, "use it?");
    EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    Pass(0.5f);
    // The fence makes the empty list meaningful: requests queued so far have reached the server by
    // now, so nothing was sent, as opposed to not having arrived yet.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBSetWallPaperREQ>().empty()) << "no sends nothing";
    EXPECT_EQ(chooser->m_WallpaperId, 3u);

    Click(chooser, "ButtonOk");
    EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(WaitSent<pb::PBSetWallPaperREQ>(1));
    EXPECT_EQ(Sent<pb::PBSetWallPaperREQ>()[0]->wallpaper, 3u);
    // Sending the request leaves the role untouched. It still holds 2 because this test's server
    // never acknowledges the change.
    EXPECT_EQ(ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo()->wallpaper, 2u) << "the server decides";
}

TEST_F(PhoneShellTest, TheServersReplyShowsItsTipAndChangesAnOpenHomeScreensWallpaper) {
    Role(1);
    auto* home = Show<PhoneSystemView>(std::any());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Wait([&] { return Picture(home->GetItem("Wallpaper")) == 31; }, 1));
    auto* chooser = Show<UIPhoneWallpaper>(std::any());
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(Active(chooser->GetItem("ButtonLeft"))) << "the first page";
    EXPECT_TRUE(Active(chooser->GetItem("ButtonRight")));

    // No request came before this acknowledgement, so the tip, the role and the picture all follow
    // from the server's message alone.
    pb::PBSetWallPaperACK ack;
    ack.wallpaper = 2;
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(ack)));
    ASSERT_TRUE(Wait([&] { return !Tips().empty(); }, 3));
    EXPECT_EQ(Tips(), std::vector<std::string>{"changed"});
    EXPECT_EQ(ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo()->wallpaper, 2u);
    // The home screen was opened earlier with picture 31 and is not reopened, so seeing 32 shows
    // that the open view itself was updated.
    EXPECT_TRUE(Wait([&] { return Picture(home->GetItem("Wallpaper")) == 32; }, 1));
    EXPECT_TRUE(IsOpen(UIPhoneWallpaper::VIEW_NAME)) << "the chooser stays";
}

TEST_F(PhoneShellTest, OnlyTheAppOfAnUnfinishedConversationShowsItsRedDot) {
    // Category 52 is the call record, TELEPHONE 5, left unfinished; the two of category 55 are
    // messages marked completed. Hence a dot on ButtonFacetime and none on ButtoniMessage.
    Records({Record(52, 5, 2, 1), Record(55, 1, 2, 1, 0, true), Record(55, 3, 2, 1, 0, true)});
    auto* home = Show<PhoneSystemView>(std::any());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(ShownDot(home, "ButtonFacetime"));
    EXPECT_FALSE(ShownDot(home, "ButtoniMessage"));
    EXPECT_FALSE(ModelManager::GetRequired<PhoneSystemModel>()->GetEnterState());
    EXPECT_EQ(ModelManager::GetRequired<LobbyModel>()->GetEnterState(), "") << "opened by name: no opening animation";

    Tap(home->GetItem("ButtonFacetime"));
    EXPECT_TRUE(Wait([&] { return IsOpen(FaceTime_RecordListView::VIEW_NAME); }, 1));
    std::vector<std::string> dressUpEntries;
    // Records the arguments in place of the feature's own hook. The lambda refers to a local
    // vector, so keep the checks from here to the final Install non-fatal: an early return would
    // leave the hook pointing at a dead local.
    client::MakeUpModel::sClickUIOnModuleOpenHook.Install([&dressUpEntries](bool isClickUI, uint32_t module) {
        dressUpEntries.push_back(std::string(isClickUI ? "true" : "false") + ", " + std::to_string(module));
    });
    std::vector<std::string> taskEntries;
    client::AchievementModel::sClickUIOnModuleOpenHook.Install([&taskEntries](bool isClickUI, uint32_t module) {
        taskEntries.push_back(std::string(isClickUI ? "true" : "false") + ", " + std::to_string(module));
    });
    Tap(home->GetItem("ButtonAchievement"));
    Tap(home->GetItem("ButtonMakeup"));
    EXPECT_EQ(ModelManager::GetRequired<client::AchievementModel>()->GetViewKey(), "uiachievement");
    EXPECT_EQ(taskEntries, std::vector<std::string>{"false, 3"}) << "the achievements' entry, not by a tap";
    EXPECT_EQ(dressUpEntries, std::vector<std::string>{"true, 4"}) << "the dress-up's entry, by a tap";
    // Puts the features' own hooks back while the two local vectors are still alive.
    client::FeatureHooks::Install();
}

// The home screen holds its nine apps and the Back button, and no rankings app: the rankings open
// from the developer console alone.
TEST_F(PhoneShellTest, TheHomeScreenHoldsItsNineAppsAndBackAndNoRankings) {
    auto* home = Show<PhoneSystemView>(std::any());
    ASSERT_NE(home, nullptr);
    GameObject* screen = home->GetItem("Screen");
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> buttons;
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>(true)) buttons.push_back(button->gameObject()->name());
    // The whole vector is compared, so the order of the buttons under Screen counts as well as
    // their exact names, ButtoSet included.
    EXPECT_EQ(buttons, (std::vector<std::string>{"ButtoniMessage", "ButtonFacetime", "ButtonAddressList", "ButtonWeibo", "Company_Album",
                                                 "ButtonAchievement", "ButtonMakeup", "ButtonProtagonist", "ButtoSet", "ButtonBack"}));
    EXPECT_EQ(home->GetItem("ButtonRank"), nullptr);
}

TEST_F(PhoneShellTest, TheLobbysPhoneZoomsInOpensTheHomeScreenAndTwoBacksZoomOutOnce) {
    Phone3D* phone = LobbyPhone(true);
    phone->OnClickPhone3D();
    EXPECT_TRUE(phone->isCameraZoomedIn);
    EXPECT_EQ(mZooms, std::vector<bool>{true});
    EXPECT_TRUE(mCamera->IsPlaying(Phone3D::CAMERA_CLIP));
    EXPECT_EQ(mCamera->GetState(Phone3D::CAMERA_CLIP)->speed, 1.0f);
    ASSERT_NE(mGyro, nullptr);
    EXPECT_FALSE(mGyro->IsCanControl()) << "the zoom stops the tilt";
    phone->OnClickPhone3D();
    EXPECT_EQ(mZooms.size(), 1u) << "a tap while zoomed in does nothing";

    // 0.6 s is short of the 0.8 s wait, so the zoom is under way but the view must not be open
    // yet.
    Pass(0.6f);
    EXPECT_FALSE(IsOpen(PhoneSystemView::VIEW_NAME)) << "GLOBAL 182 is 0.8 s";
    auto* home = Open<PhoneSystemView>(PhoneSystemView::VIEW_NAME);
    ASSERT_NE(home, nullptr);
    auto* own = home->gameObject()->GetComponent<engine::Animation>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsPlaying(PhoneSystemView::OPEN_CLIP));
    EXPECT_FALSE(ModelManager::GetRequired<PhoneSystemModel>()->GetEnterState());
    // Coming from the lobby's phone leaves the camera clip's name as the enter state, where
    // opening the view by name leaves it empty.
    EXPECT_EQ(ModelManager::GetRequired<LobbyModel>()->GetEnterState(), Phone3D::CAMERA_CLIP);

    Pass(0.5f);
    Tap(home->GetItem("ButtonBack"));
    // Going back plays the opening clip in reverse, hence the speed of -1.
    EXPECT_EQ(own->GetState(PhoneSystemView::OPEN_CLIP)->speed, -1.0f);
    Pass(0.3f);
    // The second back falls 0.3 s after the first, inside the 0.5 s wait. After the next pass the
    // first is 0.6 s old and the second only 0.3 s, so a zoom out by then proves the second tap
    // did not restart the wait.
    Tap(home->GetItem("ButtonBack"));
    Pass(0.3f);
    EXPECT_EQ(mZooms, (std::vector<bool>{true, false})) << "0.5 s after the first back";
    EXPECT_FALSE(phone->isCameraZoomedIn);
    EXPECT_EQ(mCamera->GetState(Phone3D::CAMERA_CLIP)->speed, -1.0f);
    EXPECT_EQ(ModelManager::GetRequired<LobbyModel>()->GetEnterState(), "");
    ASSERT_TRUE(Wait([&] { return !IsOpen(PhoneSystemView::VIEW_NAME); }, 1));
    // Takes the second back past 0.5 s as well, so a zoom out of its own would have shown up as a
    // third entry.
    Pass(0.5f);
    EXPECT_EQ(mZooms, (std::vector<bool>{true, false})) << "zoomed out once";
    EXPECT_TRUE(mGyro->IsCanControl()) << "started again once the home screen closed";
}

TEST_F(PhoneShellTest, WithoutACameraTheZoomLogsOnceAndTheHomeScreenStillOpens) {
    // Empties the console first, so the count of 1 covers only what InitCam logs.
    ClearConsole();
    Phone3D* phone = LobbyPhone(false);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Phone3D.InitCam: canot find SceneRoot/camer/center_Camera"), 1);
    phone->OnClickPhone3D();
    // The zoom is still announced with no camera to move, so listeners to OnCameraZoomIn get the
    // same true and false pair as with one.
    EXPECT_EQ(mZooms, std::vector<bool>{true});
    Pass(1.0f);
    auto* home = Open<PhoneSystemView>(PhoneSystemView::VIEW_NAME);
    ASSERT_NE(home, nullptr);
    Tap(home->GetItem("ButtonBack"));
    EXPECT_TRUE(Wait([&] { return !IsOpen(PhoneSystemView::VIEW_NAME); }, 1.5f));
    EXPECT_EQ(mZooms, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace phonetest
