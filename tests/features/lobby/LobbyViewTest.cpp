// The home screen on its committed template and room scene: every button and room object as one
// table of tap -> opened view, the stage entry of the map buttons, the friends' dot, the TV's
// click interval, the dinner button's hour countdowns, the camera posed by the enter state, and
// the gift-bag, purchase, one-yuan and rebate corner, the buttons' badges and the album picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/DialogCountDownManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/PointerDriver.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/ActivityTV3D.h"
#include "features/card/CardCG.h"
#include "config/launch/ConfigManager.h"
#include "features/debug/DebugCommands.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/lobby/LobbyEntries.h"
#include "features/lobby/LobbyView.h"
#include "features/lobby/ModuleOpenDisplay.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/player/RebateModel.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/FirstPurchaseModel.h"
#include "features/shop/GiftBagData.h"
#include "features/shop/GiftBagModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/shop/OneYuanGiftModel.h"
#include "features/social/SocialFixture.h"
#include "features/stage/TollgateModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "script/LuaEnv.h"
#include "support/ModuleLocks.h"
#include "support/RowFields.h"
#include "support/TempDir.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"

namespace socialtest {
namespace {

// 2025-12-31 00:00:00 UTC+8, as Unix seconds.
constexpr int64_t kLobbyViewMidnightE8 = 1767110400;
constexpr uint32_t kLobbyStage = 10101;
constexpr uint32_t kLobbyChapter = 101;
constexpr uint32_t kLobbyAchievementModule = 3;

// The buttons that carry a badge, each with its dot "RedDot".
const char* const kLobbyBadgedButtons[] = {"button_task",     "button_Achievement", "button_mailbox", "button_coffeebuild",
                                           "button_bag",      "button_date",        "button_makeup",  "button_Facetime",
                                           "button_DrawCard", "button_MyFriend",    "button_mall",    "button_checkpoint",
                                           "button_3DMap",    "button_activity"};

const char* const kLobbyTargets[] = {"uilevel_map",       "UILevel_3DMap", "uidate_selectcharacter", "uicard_inventory",
                                     "ui_exskin",         "uiproperty_main", "uimyfriends",          "UICharge_SpecialList",
                                     "uigiftbag_a",       "UITvBanner",      "uiluckydraw",           "uiphone",
                                     "uiwebmain"};
// The card draw's module, locked in one test.
constexpr uint32_t kLobbyDrawModule = DrawCardModel::MODULE_DRAWCARD;

class LobbyViewTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The room: the committed scene in place of the fixture's empty one.
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::filesystem::copy_file(std::filesystem::path(source) / "data" / "Assets" / "scenes" / "lobby.json",
                                   std::filesystem::path(mPackaged) / "Assets" / "scenes" / "lobby_scene.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        for (const std::string& name : mLobbyFactories) client::UIPaths::SetDialogFactory(name, nullptr);
        SocialTest::TearDown();
    }
    void AddViews() override {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / "ui_lobby.json");
        std::stringstream json;
        json << in.rdbuf();
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 3, .name = "ui_lobby", .sortBase = 100, .type = 1, .orientation = 1, .asset = 505});
        mViews->Template(505, "ui_lobby", json.str());
        // The room's materials (its scene is copied in at set-up).
        mViews->AssetsNamedBy(testsupport::SourceFile("data/Assets/scenes/lobby.json"));
        // The lock laid over a locked feature button.
        mViews->Resource(ModuleOpenDisplay::kImgTipResource, "ImgFunctionOpen",
                         testsupport::SourceFile("data/Assets/ui/ImgFunctionOpen.json"));
        mOwnViews.insert("ui_lobby");
        LobbyFactory<LobbyView>("ui_lobby");
        uint32_t row = 8160;
        for (const char* name : kLobbyTargets) {
            const uint32_t asset = 600 + row;
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = row, .name = name, .sortBase = 300, .type = 4, .orientation = 1, .asset = asset});
            mViews->Template(static_cast<int>(asset), name,
                             std::string(R"({"name": ")") + name + R"(", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0]}})");
            mOwnViews.insert(name);
            LobbyFactory<uitest::ProbeDialog>(name);
            ++row;
        }
    }
    void AddRows() override {
        using tvrtemplate::GLOBAL;
        mTables->Table("global.bytes").AddRow({{testsupport::FieldNumber<GLOBAL>("id"), 147u},
                                               {testsupport::FieldNumber<GLOBAL>("repeatedvalue"), UInt32s{11, 13, 17, 19}}});
        mTables->Text(403, "{0}/{1}");
        // Gift-bag groups 501 to 503, one gift each (GIFTGROUP: 1 type, 2 id, 3 giftgroup_type; GIFT: 2
        // id, 3 group, 4 sn, 5 time): 501's becomes collectable 1 d 2 h 3 min 4 s after it starts.
        for (uint32_t group : {501u, 502u, 503u}) {
            mTables->Table("giftgroup.bytes").AddRow({{1, 1u}, {2, group}, {3, 1u}});
            mTables->Table("gift.bytes").AddRow({{1, 1u}, {2, group - 500}, {3, group}, {4, 1u}, {5, group == 501 ? 93784u : 10u}});
        }
        // CHARACTER: 2 id, 5 cg1, 6 cg2, 7 quality; one quality, so the album lists them by id.
        for (uint32_t id : {1001u, 1002u, 1003u})
            mTables->Table("character.bytes").AddRow({{1, 1u}, {2, id}, {5, id * 10}, {6, id * 10 + 1}, {7, 3u}});
        testsupport::AddModuleRow(*mTables, kLobbyAchievementModule);
        testsupport::AddModuleRow(*mTables, kLobbyDrawModule);
        mTables->Text(440, "Opens at level {0}");
        using tvrtemplate::CHAPTER;
        mTables->Table("chapter.bytes")
            .AddRow({{testsupport::FieldNumber<CHAPTER>("id"), kLobbyChapter},
                     {testsupport::FieldNumber<CHAPTER>("chapter_type"), 1u},
                     {testsupport::FieldNumber<CHAPTER>("battle_list"), UInt32s{kLobbyStage}}});
    }
    template <class T>
    void LobbyFactory(const std::string& name) {
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<T>(); });
        mLobbyFactories.push_back(name);
    }
    // Opens the home screen as the lobby model does.
    LobbyView* OpenLobby() {
        ModelManager::GetRequired<LobbyModel>()->Enter();
        Wait([&] { return View("ui_lobby") && View("ui_lobby")->uiDialog(); }, 5);
        return View("ui_lobby") ? dynamic_cast<LobbyView*>(View("ui_lobby")->uiDialog()) : nullptr;
    }
    // The lobby's dialog now: a full-screen view opened over it releases it, and it is built anew
    // once that view closes.
    LobbyView* Lobby() {
        Wait([&] { return View("ui_lobby") && View("ui_lobby")->uiDialog(); }, 5);
        return View("ui_lobby") ? dynamic_cast<LobbyView*>(View("ui_lobby")->uiDialog()) : nullptr;
    }
    std::vector<std::string> OpenTargets() {
        std::vector<std::string> open;
        for (const char* name : kLobbyTargets)
            if (IsOpen(name)) open.push_back(name);
        return open;
    }
    void CloseTargets() {
        for (const char* name : kLobbyTargets)
            if (IsOpen(name)) ui()->Close(name);
        Wait([] { return false; }, 0.5f);
    }
    // The server's gift bags of these groups (gift = group - 500), started now.
    bool DeliverGiftBags(std::initializer_list<uint32_t> groups) {
        pb::PBGiftBagNOTIFY bags;
        for (uint32_t group : groups) {
            auto bag = std::make_shared<pb::PBGiftBag>();
            bag->groupId = group;
            bag->giftId = group - 500;
            bag->startTime = static_cast<uint32_t>(mNow);
            bags.giftBag.push_back(bag);
        }
        return Deliver(bags);
    }
    // A tap on a button of the screen, or on a room object through the room camera.
    void TapLobby(LobbyView* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        if (!go) go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        engine::PointerDriver finger(0.05f);
        if (auto* rect = go->GetComponent<engine::RectTransform>()) {
            finger.Tap(engine::PointerDriver::ScreenPointOf(rect));
        } else {
            auto* camera = engine::GameObject::Find("SceneRoot/camer/center_Camera")->GetComponent<engine::Camera>();
            const engine::Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
            finger.Tap(engine::Vector2(p.x, p.y));
        }
        Wait([] { return false; }, 0.3f);
    }
    // The view's countdowns, as the UTC+8 times they are due ("2025-12-31 13:00:00").
    std::vector<std::string> Countdowns(LobbyView* view) {
        std::vector<std::string> out;
        for (const auto& [key, nodes] : DialogCountDownManager::GetInstance()->mDialogCountDownNodeDic)
            for (const auto& node : nodes) {
                if (node.mGUID != view->GetGUID()) continue;
                DateTime due{key - static_cast<int64_t>(DialogCountDownManager::delayTimeSeconds) * DateTime::TICKS_PER_SECOND};
                char buf[32];
                std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", due.Year(), due.Month(), due.Day(), due.Hour(),
                              due.Minute(), due.Second());
                out.push_back(buf);
            }
        return out;
    }
    void LobbyViewAt(int hour, int minute) { mNow = kLobbyViewMidnightE8 + hour * 3600 + minute * 60; }
    bool DinnerFlags(std::vector<bool> flags) {
        pb::PBDinnerBonusInitNotify notice;
        notice.getFlag = std::move(flags);
        return Deliver(notice);
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
    // The buttons whose dot shows; "<no dot>" names a badged button without one.
    static std::set<std::string> DotsShown(LobbyView* view) {
        std::set<std::string> shown;
        for (const char* name : kLobbyBadgedButtons) {
            engine::GameObject* button = view->GetItem(name);
            engine::GameObject* dot = button ? view->GetItem(button, LobbyView::kBadgeDotName) : nullptr;
            if (!dot) shown.insert(std::string("<no dot> ") + name);
            else if (dot->activeInHierarchy()) shown.insert(name);
        }
        return shown;
    }

    std::vector<std::string> mLobbyFactories;
};

TEST_F(LobbyViewTest, APatchScriptReplacesEachModelsHandlerByItsOwnName) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    lua::LuaEnv env;
    env.DoString(R"(
        seen = {}
        for _, name in ipairs({"FirstPurchaseRefresh", "OneLobbyModelRefresh", "RebateRefresh", "ChannelGiftRefresh"}) do
            hotfix.install(client.LobbyView, name, function(self, ty, param) seen[#seen + 1] = name end)
        end
    )");
    const struct {
        client::IModel* model;
        const char* handler;
    } handlers[] = {
        {ModelManager::GetRequired<FirstPurchaseModel>().get(), "FirstPurchaseRefresh"},
        {ModelManager::GetRequired<LobbyModel>().get(), "OneLobbyModelRefresh"},
        {ModelManager::GetRequired<RebateModel>().get(), "RebateRefresh"},
        {ModelManager::GetRequired<ChannelGiftModel>().get(), "ChannelGiftRefresh"},
    };
    for (size_t i = 0; i < std::size(handlers); ++i) {
        SCOPED_TRACE(handlers[i].handler);
        handlers[i].model->InvokeDelegates(0);
        env.DoString("last, count = seen[#seen], #seen");
        EXPECT_EQ(env.Global().Get("count").AsInt(), static_cast<int64_t>(i + 1));
        EXPECT_EQ(env.Global().Get("last").AsString(), handlers[i].handler);
    }
    hotfix::Registry::ClearAll();
}

TEST_F(LobbyViewTest, EveryButtonAndRoomObjectOpensItsView) {
    // The package's settings offer the questionnaire, so that its button shows.
    ConfigManager::GetInstance()->InitGlobalConfig(std::string(R"(<INITIAL><QUEST_ENABLE val="true"/></INITIAL>)"));
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    struct Tap {
        const char* control;
        std::vector<std::string> opened;
        const char* taskView;  // the task screen asked for, which opens when the task list arrives
    };
    const Tap taps[] = {
        {"button_checkpoint", {"uilevel_map"}, nullptr},
        {"button_3DMap", {"UILevel_3DMap"}, nullptr},
        {"button_date", {"uidate_selectcharacter"}, nullptr},
        {"home_pad_screen", {"uidate_selectcharacter"}, nullptr},
        {"button_bag", {"uicard_inventory"}, nullptr},
        {"button_makeup", {"ui_exskin"}, nullptr},
        {"button_Character", {"uiproperty_main"}, nullptr},
        {"button_MyFriend", {"uimyfriends"}, nullptr},
        {"home_pipie", {"UICharge_SpecialList"}, nullptr},
        {"button_task", {}, "uitask_daily"},
        {"button_Achievement", {}, "uiachievement"},
        {"button_quest", {"uiwebmain"}, nullptr},
    };
    for (const Tap& tap : taps) {
        testsupport::Journal::Clear();
        ASSERT_NE(Lobby(), nullptr) << tap.control;
        TapLobby(Lobby(), tap.control);
        EXPECT_EQ(OpenTargets(), tap.opened) << tap.control;
        if (tap.taskView) {
            EXPECT_EQ(ModelManager::GetRequired<AchievementModel>()->GetViewKey(), tap.taskView) << tap.control;
        }
        CloseTargets();
    }
    // "button_Atlas", "button_DrawCard" and "button_Facetime" stand where room objects project,
    // which this headless screen does not map back through the interface camera: their clicks go
    // through their click components.
    // The phone: the camera moves in, then (after GLOBAL 182, none here) its screen. The card draw
    // has no open pool here: it only tips (LobbyDrawCardTest opens it).
    for (const auto& [control, opened] : std::initializer_list<std::pair<const char*, std::vector<std::string>>>{
             {"button_Atlas", {"uidate_selectcharacter"}}, {"button_Facetime", {"uiphone"}}, {"button_DrawCard", {}}}) {
        ASSERT_NE(Lobby(), nullptr) << control;
        Click(Lobby(), control);
        Wait([] { return false; }, 0.3f);
        EXPECT_EQ(OpenTargets(), opened) << control;
        CloseTargets();
    }
    for (const auto& [control, shown] :
         std::initializer_list<std::pair<const char*, const char*>>{{"button_mailbox", "uimailbox"}, {"button_mall", "uimall_main"},
                                                                     {"button_setting", "uisetting"}}) {
        ASSERT_NE(Lobby(), nullptr) << control;
        TapLobby(Lobby(), control);
        EXPECT_TRUE(IsOpen(shown)) << control;
        ui()->Close(shown);
        Wait([] { return false; }, 0.5f);
    }
}


// A view that comes with the answer to its button's request, opened by name through its entry,
// asks the server what a tap of its button asks; a view without such an entry is left to the
// caller, and so is a battle without its stage id.
TEST_F(LobbyViewTest, AViewOpenedThroughItsEntryAsksWhatItsButtonAsks) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    // The requests of that name the server got (empty: all but heartbeats).
    auto sentCount = [this](const std::string& proto) {
        size_t n = 0;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok()) continue;
            const std::string name = env.value->proto.value_or("");
            if (proto.empty() ? name != "PBHeartBeatREQ" : name == proto) ++n;
        }
        return n;
    };
    struct Case {
        const char* control;  // the lobby's button (none: a button of a view the lobby opens)
        const char* view;
        const char* request;
        const char* comes;  // the view the answer brings up
    };
    const Case cases[] = {
        {"button_task", "uitask_daily", "PBTaskListREQ", "uitask_daily"},
        {"button_Achievement", "uiachievement", "PBTaskListREQ", "uiachievement"},
        {"button_coffeebuild", "uicafe_mainbar", "PBCafeGetREQ", "uicafe_mainbar"},
        {"button_accompany", "uiaccompany", "PBGetAccompanyInfoREQ", "uiaccompany"},
        {nullptr, "uiweibo_mainpage", "PBWeiBoEnterSystemREQ", "uiweibo_mainpage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        size_t before = sentCount(c.request);
        if (c.control) {
            ASSERT_NE(Lobby(), nullptr);
            Click(Lobby(), c.control);
            Wait([&] { return sentCount(c.request) > before; }, 5);
            ASSERT_TRUE(testsupport::FenceRequests(mServer));
            ASSERT_GT(sentCount(c.request), before) << "the button asks nothing";
            before = sentCount(c.request);
        }
        EXPECT_EQ(LobbyEntries::Open(c.view, {}), c.comes);
        Wait([&] { return sentCount(c.request) > before; }, 5);
        ASSERT_TRUE(testsupport::FenceRequests(mServer));
        EXPECT_EQ(sentCount(c.request), before + 1) << "the entry asks nothing";
        CloseTargets();
    }
    // The stage entry's start: the request of the stage whose battle opens.
    EXPECT_EQ(LobbyEntries::Open(UIPaths::UI_BATTLE, std::any(uint32_t{1})), UIPaths::UI_BATTLE_SERVING);
    ASSERT_TRUE(WaitSent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ", 1));
    EXPECT_EQ(Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ")[0]->tollgate_id, 1u);
    const size_t requests = sentCount("");
    EXPECT_EQ(LobbyEntries::Open(UIPaths::UI_BATTLE, {}), "");
    EXPECT_EQ(LobbyEntries::Open("uimailbox", {}), "");
    EXPECT_EQ(LobbyEntries::Open("uicontacts_mainlist", std::any(uint32_t{1})), "");
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(sentCount(""), requests) << "nothing asked for a view without an entry";
}

// The card draw with an open pool (SHOP: 2 id, 20 listed): the lobby's button opens its screen.
class LobbyDrawCardTest : public LobbyViewTest {
protected:
    void AddRows() override {
        LobbyViewTest::AddRows();
        mTables->Table("shop.bytes").AddRow({{2, 5u}, {20, 1u}});
    }
};

TEST_F(LobbyDrawCardTest, TheDrawCardButtonOpensTheDrawScreen) {
    ASSERT_NE(OpenLobby(), nullptr);
    Click(Lobby(), "button_DrawCard");
    Wait([] { return false; }, 0.3f);
    EXPECT_EQ(OpenTargets(), std::vector<std::string>{"uiluckydraw"});
}

TEST_F(LobbyViewTest, TheConsolesPressAtThePhonesScenePathReachesItThroughTheRoomCamera) {
    ASSERT_NE(OpenLobby(), nullptr);
    engine::GameObject* phone = engine::GameObject::Find("scence_home_t/home_phone_screen");
    ASSERT_NE(phone, nullptr);
    // Where the press lands: the phone's collider through the room camera, which casts the rays.
    engine::Vector2 point;
    ASSERT_TRUE(engine::PointerDriver::ScreenPointOf(phone, point));
    auto* room = engine::GameObject::Find("SceneRoot/camer/center_Camera")->GetComponent<engine::Camera>();
    const engine::Vector3 centre = room->WorldToScreenPoint(phone->transform()->position());
    EXPECT_NEAR(point.x, centre.x, 0.01f);
    EXPECT_NEAR(point.y, centre.y, 0.01f);
    engine::GameObject* console = engine::GameObject::Create("console");
    auto* commands = console->AddComponent<client::DebugCommands>();
    commands->Init();
    commands->Execute("uipress scence_home_t/home_phone_screen");
    Wait([&] { return IsOpen("uiphone"); }, 5);
    EXPECT_EQ(OpenTargets(), std::vector<std::string>{"uiphone"}) << "the phone's shell, after the camera's zoom";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uipress"), 0);
}

TEST_F(LobbyViewTest, TheMapButtonsEnterTheSelectedStageOfANormalChapterOnly) {
    ModelManager::GetRequired<TollgateModel>()->SetSelectEnterStageId(kLobbyStage);
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    TapLobby(view, "button_checkpoint");
    ASSERT_TRUE(IsOpen("uilevel_map"));
    const auto* stage = std::any_cast<uint32_t>(&View("uilevel_map")->externParam);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(*stage, kLobbyStage);
    CloseTargets();

    ModelManager::GetRequired<TollgateModel>()->SetSelectEnterStageId(kLobbyStage + 1);  // in no chapter
    TapLobby(view, "button_checkpoint");
    ASSERT_TRUE(IsOpen("uilevel_map"));
    EXPECT_FALSE(View("uilevel_map")->externParam.has_value());
    CloseTargets();
    TapLobby(view, "button_3DMap");
    EXPECT_TRUE(IsOpen("UILevel_3DMap")) << "no stage: the map itself";
}

TEST_F(LobbyViewTest, TheFriendsButtonClearsTheLobbyDotFirst) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    Friends()->IsShowLobbyRedDot = true;
    TapLobby(view, "button_MyFriend");
    EXPECT_FALSE(Friends()->IsShowLobbyRedDot);
    EXPECT_TRUE(IsOpen("uimyfriends"));
}

TEST_F(LobbyViewTest, TwoTapsOnTheTvWithinAThirdOfASecondCountOnce) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    auto* tv = view->GetItem("button_activity")->GetComponentInChildren<ActivityTV3D>(true);
    ASSERT_NE(tv, nullptr);
    engine::GameObject* screen = engine::GameObject::Find("home_tv_screen");
    ASSERT_NE(screen, nullptr);
    auto* camera = engine::GameObject::Find("SceneRoot/camer/center_Camera")->GetComponent<engine::Camera>();
    const engine::Vector3 p = camera->WorldToScreenPoint(screen->transform()->position());
    engine::PointerDriver finger(0.05f);
    // Between the taps the TV is set back, so that only the click interval can refuse the second.
    auto rest = [tv] {
        tv->isCameraZoomedIn = false;
        tv->isPlayingCameraAnimation = false;
    };
    finger.Tap(engine::Vector2(p.x, p.y));
    EXPECT_TRUE(tv->isCameraZoomedIn);
    EXPECT_EQ(tv->camMoveAnimName, "MainWindowTv");
    rest();
    finger.Tap(engine::Vector2(p.x, p.y));
    EXPECT_FALSE(tv->isCameraZoomedIn) << "within 0.3 s";
    Wait([] { return false; }, 0.4f);
    rest();
    finger.Tap(engine::Vector2(p.x, p.y));
    EXPECT_TRUE(tv->isCameraZoomedIn) << "past the interval";
}

TEST_F(LobbyViewTest, TheDinnerButtonFollowsTheHourWindows) {
    struct Case {
        int hour, minute;
        std::vector<bool> flags;
        bool shown;
        std::vector<std::string> countdowns;
    };
    const Case cases[] = {
        {12, 30, {false, false}, true, {"2025-12-31 13:00:00"}},
        {13, 0, {false, false}, false, {"2025-12-31 17:00:00", "2025-12-31 19:00:00"}},
        {20, 10, {false, false}, false, {"2026-01-01 11:00:00", "2026-01-01 13:00:00"}},
        {12, 30, {true, false}, false, {"2025-12-31 17:00:00", "2025-12-31 19:00:00"}},
    };
    for (const Case& c : cases) {
        LobbyViewAt(c.hour, c.minute);
        ASSERT_TRUE(DinnerFlags(c.flags));
        ui()->Close("ui_lobby");
        Wait([&] { return !View("ui_lobby"); }, 2);
        LobbyView* view = OpenLobby();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->GetItem("AcquireStamina")), c.shown) << c.hour << ":" << c.minute;
        EXPECT_EQ(Countdowns(view), c.countdowns) << c.hour << ":" << c.minute;
    }
}

TEST_F(LobbyViewTest, TheNameLevelAndExperienceShowAndTheExperienceTextToggles) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "text_name_1"), "Mira");
    EXPECT_EQ(TextOf(view, "level_text"), "2");
    engine::GameObject* text = view->GetItem("Experience_Text");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->activeSelf());
    TapLobby(view, "ExperienceBg");
    EXPECT_TRUE(text->activeSelf());
    TapLobby(view, "ExperienceBg");
    EXPECT_FALSE(text->activeSelf());
}

// The bar is the role's experience over its level's need, drawn inside its frame beside the
// portrait (it once stood half over the portrait and read "0/0").
TEST_F(LobbyViewTest, TheExperienceBarIsTheRolesExperienceOverTheLevelsNeedWithinItsFrame) {
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>(*ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo());
    role->exp = 50;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "Experience_Text"), "50/200") << "level 2 needs 200";
    auto* slider = view->GetItem("Experience")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    auto corners = [&](const char* name) {
        std::array<engine::Vector3, 4> c;
        view->GetItem(name)->GetComponent<engine::RectTransform>()->GetWorldCorners(c.data());
        return c;
    };
    const auto frame = corners("ExperienceBg");
    const auto bar = corners("Experience");
    const auto fill = corners("Fill");
    const auto portrait = corners("PlayerHeadNode");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(bar[c], frame[c]) << "corner " << c;
    EXPECT_GE(bar[0].x, portrait[2].x) << "beside the portrait, not over it";
    EXPECT_NEAR(fill[0].x, frame[0].x, 0.01f);
    EXPECT_NEAR(fill[2].x - fill[0].x, 0.25f * (frame[2].x - frame[0].x), 0.01f);
}

TEST_F(LobbyViewTest, AnEnterStatePosesTheCameraAtTheClipsEndAndDoesNotStartTheTilt) {
    engine::Input::SetGyroscopePresent(true);  // the room's tilt registers with the lobby
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    GyroscopeCom* gyro = ModelManager::GetRequired<LobbyModel>()->GetGyro();
    ASSERT_NE(gyro, nullptr);
    EXPECT_TRUE(gyro->IsCanControl()) << "no enter state: the tilt starts";
    ui()->Close("ui_lobby");
    Wait([&] { return !View("ui_lobby"); }, 2);
    gyro->StopGyro();
    ModelManager::GetRequired<LobbyModel>()->SetEnterState("New Animation_Phone");
    UIManager::GetInstance()->Show("ui_lobby", std::any());
    ASSERT_TRUE(Wait([&] { return View("ui_lobby") && View("ui_lobby")->uiDialog(); }, 5));
    view = dynamic_cast<LobbyView*>(View("ui_lobby")->uiDialog());
    ASSERT_NE(view, nullptr);
    gyro = ModelManager::GetRequired<LobbyModel>()->GetGyro();
    ASSERT_NE(gyro, nullptr);
    EXPECT_FALSE(gyro->IsCanControl()) << "under the enter state: no tilt";

    // The build posed the camera at the end of the phone's clip (played backwards from there) and
    // the appear clip at its start; both stop when the frame ends.
    auto* camera = engine::GameObject::Find("SceneRoot/camer/center_Camera")->GetComponent<engine::Animation>();
    auto* appear = view->gameObject()->GetComponent<engine::Animation>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(appear, nullptr);
    ASSERT_TRUE(camera->IsPlaying("New Animation_Phone"));
    EXPECT_FLOAT_EQ(camera->GetState("New Animation_Phone")->normalizedTime(), 1.0f);
    EXPECT_EQ(camera->GetState("New Animation_Phone")->speed, -1.0f);
    ASSERT_TRUE(appear->IsPlaying("UILobbyAppear"));
    EXPECT_FLOAT_EQ(appear->GetState("UILobbyAppear")->normalizedTime(), 0.0f);
    EXPECT_EQ(appear->GetState("UILobbyAppear")->speed, 1.0f);
    Wait([] { return false; }, 0.05f);
    EXPECT_FALSE(camera->isPlaying()) << "stopped a frame on";
    EXPECT_FALSE(appear->isPlaying());
}

TEST_F(LobbyViewTest, TheCornerCountsDownStopsAtAnAllCollectedGroupAndHidesTheOneYuanOfferOnPurchase) {
    ASSERT_TRUE(DeliverGiftBags({501u, 502u, 503u}));
    auto gifts = ModelManager::GetRequired<GiftBagModel>();
    ASSERT_NE(gifts->GetGiftBagData(502), nullptr);
    gifts->GetGiftBagData(502)->SetIsAllGet(true);
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);

    engine::GameObject* first = view->GetGiftBagEntry(501);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "GiftRoot501");
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(view->GetItem(first, "CanReceiveRoot")));
    EXPECT_TRUE(Shown(view->GetItem(first, "CannotReceiveRoot")));
    auto* time = view->GetItem(first, "Time")->GetComponent<engine::Text>();
    EXPECT_EQ(time->text(), "02:03:04") << "whole days are not shown";
    ASSERT_NE(view->GetGiftBagEntry(502), nullptr);
    EXPECT_FALSE(Shown(view->GetGiftBagEntry(502))) << "all collected: built and hidden";
    EXPECT_EQ(view->GetGiftBagEntry(503), nullptr) << "nothing is built after it";
    EXPECT_FALSE(Shown(view->GetItem("GiftRoot"))) << "the template hides";

    engine::PointerEventData data;
    view->GetItem(view->GetItem(first, "CannotReceiveRoot"), "button_gift")->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    Wait([] { return false; }, 0.3f);
    ASSERT_TRUE(IsOpen("uigiftbag_a"));
    const auto* group = std::any_cast<uint32_t>(&View("uigiftbag_a")->externParam);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(*group, 501u);

    EXPECT_TRUE(Shown(view->GetItem("OneYuanNode")));
    ModelManager::GetRequired<OneYuanGiftModel>()->InvokeDelegates(
        static_cast<int32_t>(OneYuanGiftModel::OneYuanRefreshType::SuccessfullyBuy));
    EXPECT_FALSE(Shown(view->GetItem("OneYuanNode")));
}

TEST_F(LobbyViewTest, TheCornerBuildsNoMoreGiftEntriesThanTheTablesHaveGroups) {
    // An entry is built for every group, none recycled: a push of 3,000 groups builds the three
    // the tables have, in the push's order, with one line.
    pb::PBGiftBagNOTIFY bags;
    for (uint32_t group = 501; group < 3501; ++group) {
        bags.giftBag.push_back(std::make_shared<pb::PBGiftBag>());
        bags.giftBag.back()->groupId = group;
        bags.giftBag.back()->startTime = static_cast<uint32_t>(mNow);
    }
    ASSERT_TRUE(Deliver(bags));
    ClearConsole();
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    for (uint32_t group : {501u, 502u, 503u}) EXPECT_NE(view->GetGiftBagEntry(group), nullptr) << group;
    EXPECT_EQ(view->GetGiftBagEntry(504), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBGiftBagNOTIFY.giftBag: 3000 entries, the first 3 shown"), 1);
}

TEST_F(LobbyViewTest, ANewPlayerHasNoPurchaseCorner) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->GetItem("TopGiftBag")));
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    ASSERT_TRUE(ModelManager::GetRequired<TutorialModel>()->IsNewPlayer());
    ui()->Close("ui_lobby");
    Wait([&] { return !View("ui_lobby"); }, 2);
    view = OpenLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->GetItem("TopGiftBag")));
}

TEST_F(LobbyViewTest, BadgesShowOnTheirButtonsAsTheServerAndTheMailBoxTellThem) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(DotsShown(view), std::set<std::string>{}) << "nothing waits yet";
    auto popular = [](uint32_t num) {
        auto notify = std::make_shared<pb::PBServerEventNOTIFY>();
        notify->id = 101;
        notify->num = num;
        return std::shared_ptr<pb::Message>(notify);
    };
    auto unread = [](int32_t num) {
        auto notify = std::make_shared<pb::PBMailUnreadNOTIFY>();
        notify->num = num;
        return std::shared_ptr<pb::Message>(notify);
    };
    struct Step {
        const char* what;
        std::shared_ptr<pb::Message> record;
        std::set<std::string> shown;
    };
    const Step steps[] = {
        {"popularity counted once", popular(1), {"button_coffeebuild"}},
        {"popularity cleared", popular(0), {}},
        {"two unread mails", unread(2), {"button_mailbox"}},
        {"popularity again", popular(1), {"button_coffeebuild", "button_mailbox"}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Deliver(*step.record)) << step.what;
        EXPECT_EQ(DotsShown(view), step.shown) << step.what;
    }
}

TEST_F(LobbyViewTest, ALockedModuleHidesItsButtonsDotUntilItOpens) {
    RedDotModel::sFeatureRedDotHook.Install([](ERedDotType type, uint32_t, uint32_t) {
        return type == ERedDotType::TASK_DAILY || type == ERedDotType::TASK_ACHIEVEMENT ? 1 : 0;
    });
    testsupport::LockModule(kLobbyAchievementModule, true);
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(DotsShown(view), std::set<std::string>{"button_task"}) << "the daily tasks are not gated";
    testsupport::LockModule(kLobbyAchievementModule, false);
    ModelManager::GetRequired<AchievementModel>()->InvokeDelegates(1);  // the task list changed
    EXPECT_EQ(DotsShown(view), (std::set<std::string>{"button_task", "button_Achievement"}));
    FeatureHooks::Install();
}

TEST_F(LobbyViewTest, TheAlbumButtonShowsItsDefaultThenCyclesTheThreeChosenCards) {
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    engine::GameObject* card = view->GetItem(view->GetItem("button_Atlas"), LobbyView::kAlbumCardName);
    ASSERT_NE(card, nullptr);
    auto* picture = card->GetComponent<CardCG>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPictureID(), LobbyView::kAlbumDefaultPicture) << "no card chosen";

    // The settings screen stores three cards (1002 evolved) and tells its listeners.
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>(*ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo());
    role->handbook_setting = {"1003,0", "1001,0", "1002,1"};
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    Wait([] { return false; }, 6);  // the scene has been loaded more than one interval
    ModelManager::GetRequired<GameSettingModel>()->InvokeDelegates(static_cast<int32_t>(GameSettingRefresh::AlbumSettingsChanged));
    std::vector<uint32_t> shown{picture->GetPictureID()};
    std::vector<float> at{0};
    for (float t = 0; t < 30 && shown.size() < 4; t += 0.5f) {
        Wait([] { return false; }, 0.5f);
        if (picture->GetPictureID() != shown.back()) {
            shown.push_back(picture->GetPictureID());
            at.push_back(t + 0.5f);
        }
    }
    EXPECT_EQ(shown, (std::vector<uint32_t>{10021, 10030, 10010, 10021})) << "index 1 at once, then 2, 0 and 1 again";
    for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 5.0f) << "change " << i;
}

// A button's rectangle on the screen, from its world corners (the canvas is the screen).
engine::Rect LobbyScreenRect(engine::GameObject* go) {
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!rect) return {};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The corner's layout group stacks the entries at the template's size: an entry sized by the group
// from its (empty) preferred size has no rectangle, and a tap on its button reaches nothing.
TEST_F(LobbyViewTest, AGiftBagEntryKeepsTheTemplatesSizeAndATapOnItsButtonOpensItsBag) {
    ASSERT_TRUE(DeliverGiftBags({501u, 503u}));
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 0.2f);
    const engine::Rect templ = LobbyScreenRect(view->GetItem("GiftRoot"));
    ASSERT_GT(templ.width * templ.height, 0.0f);
    engine::Rect above{};
    for (uint32_t group : {501u, 503u}) {
        SCOPED_TRACE(group);
        engine::GameObject* entry = view->GetGiftBagEntry(group);
        ASSERT_NE(entry, nullptr);
        const engine::Rect r = LobbyScreenRect(entry);
        EXPECT_FLOAT_EQ(r.width, templ.width);
        EXPECT_FLOAT_EQ(r.height, templ.height);
        if (group == 503u) {
            EXPECT_LE(r.y + r.height, above.y) << "stacked under the first entry";
        }
        above = r;
        engine::GameObject* button = view->GetItem(view->GetItem(entry, "CannotReceiveRoot"), "button_gift");
        ASSERT_NE(button, nullptr);
        engine::PointerDriver finger(0.05f);
        finger.Tap(engine::PointerDriver::ScreenPointOf(button->GetComponent<engine::RectTransform>()));
        Wait([] { return false; }, 0.3f);
        ASSERT_TRUE(IsOpen("uigiftbag_a"));
        const auto* opened = std::any_cast<uint32_t>(&View("uigiftbag_a")->externParam);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(*opened, group);
        CloseTargets();
        ASSERT_NE(view = Lobby(), nullptr);
    }
}

// With card pool 1 listed (SHOP: 1 type, 2 id, 20 if_show), so that the draw button opens the draw view.
class LobbyDrawTest : public LobbyViewTest {
protected:
    void AddRows() override {
        LobbyViewTest::AddRows();
        mTables->Table("shop.bytes").AddRow({{1, 1u}, {2, 1u}, {20, 1u}});
    }
};

TEST_F(LobbyDrawTest, OnBothScreensEachButtonShowsItsLabelAndOnTheDesignScreenNoneCoversAnother) {
    // The design's portrait screen and the client's default landscape one.
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetResolution(width, height);
        ClearConsole();
        LobbyView* view = OpenLobby();
        ASSERT_NE(view, nullptr);
        Wait([] { return false; }, 0.5f);
        std::vector<std::pair<std::string, engine::Rect>> buttons;
        view->gameObject()->Visit(engine::SearchOrder::ActiveOnly, [&](engine::GameObject* go) {
            // The experience bar shows its text only after a tap on it.
            if (!go->GetComponent<engine::Button>() || go->name() == "ExperienceBg") return false;
            const engine::Rect r = LobbyScreenRect(go);
            buttons.emplace_back(go->name(), r);
            std::vector<std::string> labels;
            for (engine::Text* text : go->GetComponentsInChildren<engine::Text>(false)) {
                const engine::Rect t = LobbyScreenRect(text->gameObject());
                const float cx = t.x + t.width / 2, cy = t.y + t.height / 2;
                if (!text->text().empty() && t.width > 0 && t.height > 0 && cx > r.x && cx < r.x + r.width && cy > r.y &&
                    cy < r.y + r.height)
                    labels.push_back(text->text());
            }
            EXPECT_FALSE(labels.empty()) << go->name() << " shows no label inside its rectangle";
            return false;
        });
        EXPECT_GE(buttons.size(), 20u);
        if (width == 1080) {
            // The phone, album and outing buttons stand over the room's objects they belong to,
            // wherever the room's camera shows them.
            std::erase_if(buttons, [](const auto& b) {
                return b.first == "button_Facetime" || b.first == "button_Atlas" || b.first == "button_accompany";
            });
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const engine::Rect& a = buttons[i].second;
                    const engine::Rect& b = buttons[j].second;
                    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                    EXPECT_FALSE(w > 0 && h > 0) << buttons[i].first << " and " << buttons[j].first << " overlap";
                }
        }
        // The offers button is found among the feature buttons, without a namesake's warning, and
        // a tap on it (and on the draw button, above the corner's offers) opens its view.
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "button_gift"), 0);
        for (const auto& [control, opened] : {std::pair{"Buttons/button_gift", "UICharge_SpecialList"}, {"button_DrawCard", "uiluckydraw"}}) {
            engine::GameObject* button = view->gameObject()->transform()->Find(control) ? view->gameObject()->transform()->Find(control)->gameObject()
                                                                                        : view->GetItem(control);
            ASSERT_NE(button, nullptr) << control;
            engine::PointerDriver finger(0.05f);
            finger.Tap(engine::PointerDriver::ScreenPointOf(button->GetComponent<engine::RectTransform>()));
            Wait([] { return false; }, 0.3f);
            EXPECT_EQ(OpenTargets(), std::vector<std::string>{opened}) << control;
            CloseTargets();
            ASSERT_NE(view = Lobby(), nullptr);
        }
        ui()->Close("ui_lobby");
        Wait([] { return false; }, 0.5f);
    }
}

// Every part of the screen that shows by the hour or by the player's data, all shown at once (the
// dinner button in its window, the trigger gift's offer, the rebate, the one-yuan offer, the top-up
// and three gift-bag entries): on the design screen no two of them, nor any of them and a feature
// button or the player's plate, lie over one another.
class LobbyCornerTest : public LobbyDrawTest {
protected:
    void AddRows() override {
        LobbyDrawTest::AddRows();
        // TGIFT: 1 type, 2 id, 3 name, 6 price, 10 time (an hour's offer); GLOBAL 141: the rebate's
        // end, a UTC+8 moment a year after the test's day.
        mTables->Table("tgift.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 890u}, {6, 60u}, {10, 3600u}});
        mTables->Text(890, "Stamina pack");
        using tvrtemplate::GLOBAL;
        mTables->Table("global.bytes").AddRow({{testsupport::FieldNumber<GLOBAL>("id"), 141u},
                                               {testsupport::FieldNumber<GLOBAL>("repeatedvalue"), UInt32s{2026, 12, 31, 0, 0, 0}}});
    }
};

TEST_F(LobbyCornerTest, EveryPartShownByTheHourOrTheDataLiesApartFromTheOthersAllShownAtOnce) {
    engine::Screen::SetResolution(1080, 1920);
    LobbyViewAt(12, 30);
    ASSERT_TRUE(DinnerFlags({false, false}));
    ASSERT_TRUE(DeliverGiftBags({501u, 502u, 503u}));
    pb::PBTriggerGiftBagNOTIFY offers;
    offers.giftBag.push_back(std::make_shared<pb::PBTriggerGiftBag>());
    offers.giftBag.back()->id = 1;
    offers.giftBag.back()->startTime = static_cast<uint32_t>(mNow);
    ASSERT_TRUE(Deliver(offers));
    pb::PBRebateDataNOTIFY rebate;
    rebate.paid_yuanbao = 100;
    ASSERT_TRUE(Deliver(rebate));
    ASSERT_TRUE(ModelManager::GetRequired<RebateModel>()->IsToShowRebateBtn());
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 0.5f);
    std::vector<std::pair<std::string, engine::GameObject*>> shown;
    for (const char* name : {"AcquireStamina", "TriggerGiftEntry", "RebateNode", "OneYuanNode", "TopGiftBag"})
        shown.emplace_back(name, view->GetItem(name));
    for (uint32_t group : {501u, 502u, 503u}) shown.emplace_back("GiftRoot" + std::to_string(group), view->GetGiftBagEntry(group));
    std::vector<std::pair<std::string, engine::Rect>> parts;
    for (const auto& [name, go] : shown) {
        ASSERT_NE(go, nullptr) << name;
        EXPECT_TRUE(go->activeInHierarchy()) << name << " is not shown";
        parts.emplace_back(name, LobbyScreenRect(go));
    }
    // The others: the player's plate and every feature button but the three laid over the room's
    // objects, wherever the room's camera shows them.
    std::vector<std::pair<std::string, engine::Rect>> others = {{"HudPlate", LobbyScreenRect(view->GetItem("HudPlate"))}};
    view->GetItem("Buttons")->Visit(engine::SearchOrder::ActiveOnly, [&](engine::GameObject* go) {
        if (go->GetComponent<engine::Button>() && go->name() != "button_Facetime" && go->name() != "button_Atlas" &&
            go->name() != "button_accompany")
            others.emplace_back(go->name(), LobbyScreenRect(go));
        return false;
    });
    others.emplace_back("button_activity", LobbyScreenRect(view->GetItem("button_activity")));
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 0 &&
               std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 0;
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_GT(parts[i].second.width * parts[i].second.height, 0.0f) << parts[i].first;
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first << " overlap";
        for (const auto& [name, rect] : others)
            EXPECT_FALSE(overlap(parts[i].second, rect)) << parts[i].first << " and " << name << " overlap";
    }
}

TEST_F(LobbyDrawTest, ALockedFeatureButtonCarriesTheLockThatSaysWhyAndLosesItOnceOpen) {
    testsupport::LockModule(kLobbyDrawModule, true);
    LobbyView* view = OpenLobby();
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 0.2f);
    engine::GameObject* draw = view->GetItem("button_DrawCard");
    ASSERT_NE(draw, nullptr);
    auto* display = draw->GetComponent<ModuleOpenDisplay>();
    ASSERT_NE(display, nullptr) << "the template puts the unlock display on the button";
    EXPECT_EQ(display->moduleId, kLobbyDrawModule);
    EXPECT_EQ(display->disType, ModuleOpenDisplay::DisType::Tip);
    ASSERT_TRUE(display->mImgTip) << "the lock overlay of the package";
    EXPECT_EQ(display->mImgTip->transform()->parent(), draw->transform());
    EXPECT_EQ(display->effect ? display->effect->name() : "", "Effect");
    // A tap on the lock says why the feature is closed and opens nothing.
    engine::PointerDriver finger(0.05f);
    finger.Tap(engine::PointerDriver::ScreenPointOf(display->mImgTip->GetComponent<engine::RectTransform>()));
    Wait([] { return false; }, 0.3f);
    EXPECT_TRUE(OpenTargets().empty());
    const auto tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "Opens at level " + std::to_string(testsupport::kLockedModuleLevel)), tips.end());
    // Open again: the next level record takes the lock away.
    testsupport::LockModule(kLobbyDrawModule, false);
    display->UserDataRefresh(ModuleOpenModel::kUserDataLevelAndExp, {});
    EXPECT_FALSE(display->mImgTip);
}

}  // namespace
}  // namespace socialtest
