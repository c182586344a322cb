// A visit to another player's cafe, with the client logged in to a game server on 127.0.0.1: the
// visit reply opens the loading view, which enters the cafe root dialog with the visit bar on its
// committed template; the bar's like, prayer, orientation and quit; the prayer dialog and the
// loading view on their committed templates, opened by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/AssetManifest.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/FeatureHooks.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/model/CoffeeBuildVisitLoadingParam.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildPlayerUI.h"
#include "features/cafe/views/CoffeeBuildVisitLoading.h"
#include "features/cafe/views/CoffeeBuildVisitMainView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/UserDataModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "support/ViewPackage.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/ScreenManager.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxItemImage.h"
#include "support/ModuleLocks.h"

namespace uitest {
namespace {

using namespace client;
namespace pb = tvrprotocol;

// The views the cafe root dialog preloads, with the rows the fixture gives them; only the visit
// bar has its committed template.
struct VisitCafeView {
    // Also fixes the view's template numbers, 800 + 2 * id and 801 + 2 * id, so a new id must not
    // make them meet another asset's number.
    uint32_t id;
    const char* name;
};
constexpr VisitCafeView kVisitCafeViews[] = {
    {61, "UICafe_Main"},      {62, "UICafe_FloorPlan"}, {63, "UICafe_Replacement"},     {64, "UICafe_Ornament"},
    {65, "UICafe_Management"}, {66, "UICafe_Inventory"}, {67, "UICafe_Recipe"},         {68, "UICafe_Arrange"},
    {69, "UICafe_Unlock"},    {70, "UICafe_OrnamentInfo"}, {71, "UICafe_OrderStats_New"}, {72, "UICafe_Visit"},
};
// The prayer tests follow this sid from the visit reply through the confirmation box into the
// request, which shows that the same card is passed along.
constexpr uint32_t kVisitCardSid = 8001;

// Reads from the source tree named by QVN_SOURCE_DIR, or from the working directory when that is
// unset. A file that cannot be opened gives an empty string, not an error.
std::string VisitTemplate(const std::string& name) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "data" / "Assets" / "ui" / (name + ".json"));
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

// Accepts a null parent, so a lookup inside another lookup's result needs no check in between.
engine::GameObject* VisitFind(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

std::string VisitTextOf(engine::GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Drives the client against a loopback server. Requests reach Answer, which replies from mCafe and
// mConfirmLike as they stand at that moment, so a test sets them before it sends. Visit leaves the
// current bar in mBar for Bar, Like and Press to work on.
class VisitViewsTest : public DialogTest {
protected:
    // The order matters: factories, tables and templates first, then Start, then the cafe scene,
    // and the login last.
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(UICoffeeBuild::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICoffeeBuild>(); });
        UIPaths::SetDialogFactory(CoffeeBuildVisitLoading::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CoffeeBuildVisitLoading>(); });
        UIPaths::SetDialogFactory(CoffeeBuildPlayerUI::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CoffeeBuildPlayerUI>(); });
        // Both orientations of the root dialog share asset 760; the views it preloads get one
        // template for each orientation instead.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 60, .name = UICoffeeBuild::VIEW_NAME, .sortBase = 100, .type = 2,
                                                                   .orientation = 3, .asset = 760, .landscapeAsset = 760});
        mViews->Template(760, UICoffeeBuild::VIEW_NAME, R"({"name": "uicafe_mainbar", "layer": "UI", "children": [
            {"name": "HudTitle"}, {"name": "OrderHudContainer"}, {"name": "PanelContainer"}]})");
        for (const VisitCafeView& v : kVisitCafeViews) {
            // Two numbers per view keep the ranges apart: id 61 takes 922 and 923, id 72 takes 944
            // and 945.
            const uint32_t portrait = 800 + 2 * v.id, landscape = 801 + 2 * v.id;
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = v.id, .name = v.name, .type = 2, .asset = portrait, .landscapeAsset = landscape});
            const std::string landscapeName = std::string(v.name) + "Landscape";
            // Id 72 is UICafe_Visit, and both of its orientations load the same committed
            // template.
            const bool visitBar = v.id == 72;
            mViews->Template(static_cast<int>(portrait), v.name, visitBar ? VisitTemplate(v.name) : "");
            mViews->Template(static_cast<int>(landscape), landscapeName, visitBar ? VisitTemplate(v.name) : "");
        }
        AddDialog(2215, CoffeeBuildVisitLoading::VIEW_NAME);
        AddDialog(2216, CoffeeBuildPlayerUI::VIEW_NAME);
        AddDialog(1332, MsgBoxItemImage::VIEW_NAME);  // its template past the cafe views' 922 to 945
        mViews->Asset(9283, "scene", "scenes/cafe.json",
                      R"({"roots": [{"name": "Cameras", "children": [{"name": "Cam_Main", "components": [{"type": "Camera"}]}]}]})");
        // A paid prayer takes 5 of item (71, 1001); a cafe takes 3 free prayers.
        mTables->Table("global.bytes").AddRow({{2, 171u}, {5, testsupport::UInt32s{71, 1001, 5}}});
        testsupport::AddModuleRow(*mTables, CoffeeBuildModule::kCafeModuleId, testsupport::kLockedModuleLevel);
        mTables->Table("global.bytes").AddRow({{2, 205u}, {3, 3u}});
        // CHARACTER: 2 id, 4 name, 7 quality: the visited player's pray card.
        mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1001).UInt32(4, 1002).UInt32(7, 5).UInt32(8, 3);
        mTables->Text(622, "Liked").Text(627, "To landscape").Text(628, "To portrait").Text(649, "Prayed");
        mTables->Text(652, "No pray card here").Text(655, "Portrait").Text(656, "Landscape").Text(674, "Not enough items");
        mTables->Text(1128, "Pray with this card?").Text(1129, "Prayed here already").Text(1131, "No more free prayers");
        Start();
        engine::AssetEntry entry{0, "assets/allresources/scenes/cafe.unity", engine::AssetKind::Scene, "scenes/cafe.json"};
        auto op = engine::SceneManager::LoadSceneAsync(entry, engine::LoadSceneMode::Additive);
        // An assertion in SetUp returns from it at once, so no login is tried without the scene.
        ASSERT_TRUE(StepUntil([&] { return op->isDone(); }));
        // A fatal failure inside the helper would return from the helper alone; the macro carries
        // it over to SetUp. The helper waits through Wait, so engine and timers keep running
        // during the login.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer, [this](const testsupport::GameFrame& frame) { Answer(frame); },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
    }

    // Runs against the order of SetUp: the server's callbacks go first, because they capture this
    // fixture, then proxies, camera and models, and the base fixture last.
    void TearDown() override {
        for (const char* name : {UICoffeeBuild::VIEW_NAME, CoffeeBuildVisitLoading::VIEW_NAME, CoffeeBuildPlayerUI::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        CoffeeBuildCameraManager::DeleteSelf();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }

    // The server's side: the handshake, the visited cafe (as mCafe has it) and, when mConfirmLike,
    // the like's confirmation.
    void Answer(const testsupport::GameFrame& frame) {
        auto env = pb::Decode<pb::PBNetMsg>(frame.body);
        // A frame that is not a readable envelope gets no answer, and neither does a request
        // without a branch below. The tests rely on that for PBCafeGetREQ and
        // PBScreenOrientationREQ, whose replies would change the cafe under them.
        if (!env.Ok()) return;
        const std::string proto = env.value->proto.value_or("");
        if (proto == "PBHandshakeREQ") {
            mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
        } else if (proto == "PBCafeVisitGetREQ") {
            auto req = pb::Decode<pb::PBCafeVisitGetREQ>(env.value->payload.value());
            if (!req.Ok()) return;
            pb::PBCafeVisitGetACK ack;
            // The uid and the source are echoed from the request, so one handler serves visits to
            // several players from either list.
            ack.uid = req.value->uid;
            ack.sceneFrom = req.value->sceneFrom;
            // The reply gets its own copy of mCafe, so a later change to mCafe shows up with the
            // next visit and not in the one already answered.
            ack.cafe = std::make_shared<pb::PBCafeVisitData>(mCafe);
            mServer.SendFrame(nettest::EnvelopeBytes(ack));
        } else if (proto == "PBVisitLikeOtherREQ" && mConfirmLike) {
            auto req = pb::Decode<pb::PBVisitLikeOtherREQ>(env.value->payload.value());
            pb::PBVisitLikeOtherACK ack;
            // A request that cannot be decoded is confirmed with an empty uid.
            ack.uid = req.Ok() ? req.value->uid : std::string();
            mServer.SendFrame(nettest::EnvelopeBytes(ack));
        }
    }
    // The timers are updated after each engine step, so work that hangs on TimerManager advances
    // during the wait as well. Returns whether the predicate held within the simulated time.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    // The predicate never holds, so the full time passes. Tests use it to let something settle, or
    // to show that nothing opens.
    void Wait(float simSeconds) { Wait([] { return false; }, simSeconds); }
    // For what the server's thread records: under a wall cap of seconds.
    bool WaitEvent(const std::function<bool()>& pred) {
        // Simulated time can run out before a socket round trip is over, so waits for the server
        // use this and not Wait.
        return testsupport::StepUntilEvent(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred);
    }
    // Decodes the server's whole record on each call, oldest request first. The result covers the
    // test from its start, so a test that expects a further request compares with an earlier size.
    // Frames that fail to decode are left out.
    template <class T>
    std::vector<std::shared_ptr<T>> Sent(const std::string& proto) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != proto) continue;
            if (auto r = pb::Decode<T>(env.value->payload.value()); r.Ok()) out.push_back(r.value);
        }
        return out;
    }
    // Every request sent before this one has reached the server once this one has.
    void FlushRequests() {
        // The count is taken before the send, because earlier flushes have left requests of the
        // same kind in the record.
        const size_t before = Sent<pb::PBCafeBusinessStatusREQ>("PBCafeBusinessStatusREQ").size();
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeBusinessStatusREQ();
        ASSERT_TRUE(WaitEvent([&] { return Sent<pb::PBCafeBusinessStatusREQ>("PBCafeBusinessStatusREQ").size() > before; }));
    }

    static std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }
    static std::shared_ptr<CoffeeBuildModuleVisit> VisitPart() { return Cafe()->GetModuleComponent<CoffeeBuildModuleVisit>(); }
    // Id 1001 matches the character row from SetUp, so the card can be looked up in the tables.
    static std::shared_ptr<pb::PBItem> VisitCard() {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = kVisitCardSid;
        item->itemType = 1;
        item->id = 1001;
        item->num = 1;
        item->itemCard = std::make_shared<pb::PBItemCard>();
        return item;
    }
    // The player holds that many of the paid prayer's item; the own visit data says whether the
    // paid prayer is made.
    void PrayerStock(uint32_t count, bool prayed) {
        // The item is added to the model once. Later calls change num on the same shared object,
        // so the player does not end up with two stacks.
        if (!mStock) {
            mStock = std::make_shared<pb::PBItem>();
            mStock->sid = 7001;
            mStock->itemType = 71;
            mStock->id = 1001;
            ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({mStock});
        }
        mStock->num = count;
        // Sends a fresh record of the player's own visit data, in which only prayed is set.
        auto own = std::make_shared<pb::PBVisitInitNOTIFY>();
        own->prayed = prayed;
        VisitPart()->OnPBVisitInitNOTIFY(own);
    }

    // Asks for the visit and waits for the cafe root dialog with the visit bar.
    UICoffeeBuild* Visit(const std::string& uid, const std::string& source) {
        // On a second visit an earlier reply is already there, so a changed pointer is the sign of
        // the new one. Holding the old reply here keeps its address from being reused, which would
        // make the two look equal.
        const auto before = VisitPart()->GetPBCafeVisitGetACK();
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeVisitGetREQ(uid, source);
        if (!WaitEvent([&] { return VisitPart()->GetPBCafeVisitGetACK() != before; })) return nullptr;
        UICoffeeBuild* dialog = nullptr;
        Wait(
            [&] {
                // Checked first because the cafe dialog of an earlier visit may still be open
                // while the loading view works on the new one.
                if (IsOpen(CoffeeBuildVisitLoading::VIEW_NAME)) return false;
                UILogicView* view = ui()->FindView(UICoffeeBuild::VIEW_NAME);
                dialog = view ? dynamic_cast<UICoffeeBuild*>(view->uiDialog()) : nullptr;
                return dialog && dialog->GetCoffeeBuildVisitMainView() && ui()->IsInQueue(UICoffeeBuild::VIEW_NAME);
            },
            10);
        Wait(0.5f);
        // The bar is read after the settling time and its null case is handled here, since the
        // wait above may have timed out with a dialog that has no bar.
        CoffeeBuildVisitMainView* bar = dialog ? dialog->GetCoffeeBuildVisitMainView() : nullptr;
        // A plain pointer that the fixture does not own. It stops being valid when the cafe
        // rebuilds its views, and a failed visit sets it to null.
        mBar = bar ? bar->GetParent() : nullptr;
        if (!mBar) return nullptr;
        return dialog;
    }
    engine::GameObject* Bar(const std::string& name) { return VisitFind(mBar, name); }
    engine::Toggle* Like() {
        engine::GameObject* go = Bar(CoffeeBuildVisitMainView::ToggleLike);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    }
    // An assertion that fails in here ends Press but not the calling test.
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        Wait(0.6f);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // The tips shown since the last call.
    std::vector<std::string> Tips() {
        std::vector<std::string> all = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
        // Without the min, a list that has become shorter than mTipsSeen would start the copy past
        // its end; with it the result is empty.
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(mTipsSeen, all.size())), all.end());
        mTipsSeen = all.size();
        return fresh;
    }
    CoffeeBuildPlayerUI* OpenPrayer() {
        Cafe()->ShowCoffeeBuildPlayerUI();
        CoffeeBuildPlayerUI* view = Open<CoffeeBuildPlayerUI>(CoffeeBuildPlayerUI::VIEW_NAME);
        Wait(0.3f);
        return view;
    }
    // An item without a click component counts as not usable. The item itself has to exist, as its
    // pointer is not checked.
    bool Usable(UIDialog* dialog, const std::string& name) {
        auto* click = dialog->GetItem(name)->GetComponent<EventTriggerClick>();
        return click && click->interactable();
    }

    testsupport::LoopbackServer mServer;
    // The default cafe has no pray card and no like. A test that needs either sets it before it
    // calls Visit.
    pb::PBCafeVisitData mCafe = [] {
        pb::PBCafeVisitData cafe;
        cafe.userName = "Nora";
        cafe.cafeLv = 1;
        return cafe;
    }();
    // Set to false, it leaves the like unanswered, so a test can look at the toggle between
    // request and reply.
    bool mConfirmLike = true;
    engine::GameObject* mBar = nullptr;
    std::shared_ptr<pb::PBItem> mStock;
    size_t mTipsSeen = 0;
};

TEST_F(VisitViewsTest, TheReplyLoadsThenEntersTheCafeWithOnlyTheVisitBarNamedForTheVisitedPlayer) {
    UICoffeeBuild* dialog = Visit("u9", "SF");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Cafe()->GetVisitState(), CoffeeBuildVisitState::Friend);
    EXPECT_FALSE(IsOpen(CoffeeBuildVisitLoading::VIEW_NAME)) << "the loading view closes itself once the cafe is asked for";
    // A visit must not build the owner's main view beside the visit bar.
    EXPECT_EQ(dialog->GetCoffeeBuildMainView(), nullptr);
    EXPECT_EQ(VisitTextOf(Bar(CoffeeBuildVisitMainView::MainTitleText)), "Nora");
    EXPECT_EQ(VisitTextOf(VisitFind(Bar(CoffeeBuildVisitMainView::ButtonLandscape), "Text")), "Portrait");
    ASSERT_NE(Like(), nullptr);
    EXPECT_FALSE(Like()->isOn());
    EXPECT_TRUE(Like()->interactable());
}

TEST_F(VisitViewsTest, ALikeIsSentOnceAndTheConfirmedLikeLocksTheToggleOn) {
    // With the automatic reply off, the toggle can be checked while the like is still unconfirmed;
    // the test then sends the reply itself.
    mConfirmLike = false;
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    ASSERT_NE(Like(), nullptr);
    engine::PointerEventData tap;
    Like()->OnPointerClick(tap);
    FlushRequests();
    auto likes = Sent<pb::PBVisitLikeOtherREQ>("PBVisitLikeOtherREQ");
    ASSERT_EQ(likes.size(), 1u);
    EXPECT_EQ(likes[0]->uid, "u9");
    EXPECT_TRUE(Like()->interactable()) << "locked only by the reply";

    pb::PBVisitLikeOtherACK ack;
    ack.uid = "u9";
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(ack)));
    ASSERT_TRUE(WaitEvent([&] { return !Like()->interactable(); }));
    EXPECT_TRUE(Like()->isOn());
    EXPECT_EQ(Tips(), std::vector<std::string>{"Liked"});
    // Tries both ways to change a locked toggle, a tap and a direct SetIsOn; neither may lead to a
    // second request.
    Like()->OnPointerClick(tap);
    Like()->SetIsOn(false);
    FlushRequests();
    EXPECT_EQ(Sent<pb::PBVisitLikeOtherREQ>("PBVisitLikeOtherREQ").size(), 1u) << "a locked toggle sends nothing";
}

TEST_F(VisitViewsTest, ACafeLikedBeforeShowsTheToggleOnAndLocked) {
    // Set before the visit, as the bar takes the like from the visit reply.
    mCafe.liked = true;
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    ASSERT_NE(Like(), nullptr);
    EXPECT_TRUE(Like()->isOn());
    EXPECT_FALSE(Like()->interactable());
    Like()->SetIsOn(false);
    FlushRequests();
    EXPECT_TRUE(Sent<pb::PBVisitLikeOtherREQ>("PBVisitLikeOtherREQ").empty());
}

TEST_F(VisitViewsTest, QuitGoesHomeFromTheCafesListsAndLeavesTheCafeFromTheFriendList) {
    // SetUp registers the cafe module at the locked level; the lock is lifted for this test, which
    // goes back to the player's own cafe.
    testsupport::LockModule(CoffeeBuildModule::kCafeModuleId, false);
    // From the cafe's own lists: back to the own cafe, asked of the server.
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    Press(Bar(CoffeeBuildVisitMainView::ButtonQuit));
    ASSERT_TRUE(WaitEvent([&] { return !Sent<pb::PBCafeGetREQ>("PBCafeGetREQ").empty(); }));
    EXPECT_EQ(Cafe()->GetVisitState(), CoffeeBuildVisitState::Self);
    EXPECT_TRUE(IsOpen(UICoffeeBuild::VIEW_NAME)) << "the cafe stays for the own cafe's reply";

    // A bar whose root has no scene view leaves the visit as it is.
    ASSERT_NE(Visit("u8", "CF"), nullptr);
    // Builds a second bar from the same template, without a parent and outside the cafe dialog, so
    // that it has no root to find a scene view in.
    engine::GameObject* loose = engine::Instantiate(engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_Visit.json")),
                                                                               "ui/UICafe_Visit.json"),
                                                    nullptr, false);
    ASSERT_NE(loose, nullptr);
    auto unrooted = std::make_unique<CoffeeBuildVisitMainView>(loose, nullptr, 72);
    unrooted->Init();
    Press(VisitFind(loose, CoffeeBuildVisitMainView::ButtonQuit));
    // The one PBCafeGetREQ on record comes from the first quit, so the count has to stay at 1 once
    // the flush is through.
    FlushRequests();
    EXPECT_EQ(Sent<pb::PBCafeGetREQ>("PBCafeGetREQ").size(), 1u);
    EXPECT_EQ(Cafe()->GetVisitState(), CoffeeBuildVisitState::Friend);
    // No dialog owns this bar, so the test ends it itself before the next visit.
    unrooted->Destory();

    // From the friend list: the cafe closes and nothing is asked.
    ASSERT_NE(Visit("u7", "SF"), nullptr);
    Press(Bar(CoffeeBuildVisitMainView::ButtonQuit));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICoffeeBuild::VIEW_NAME); }));
    FlushRequests();
    EXPECT_EQ(Sent<pb::PBCafeGetREQ>("PBCafeGetREQ").size(), 1u);
}

TEST_F(VisitViewsTest, ThePrayerButtonOpensThePrayerOnlyWhereAPrayCardIsSet) {
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    Press(Bar(CoffeeBuildVisitMainView::ButtonPrayer));
    EXPECT_EQ(Tips(), std::vector<std::string>{"No pray card here"});
    // Gives a wrongly requested dialog time to open; checked at once, the expectation below would
    // prove little.
    Wait(0.3f);
    EXPECT_FALSE(IsOpen(CoffeeBuildPlayerUI::VIEW_NAME));

    mCafe.prayCard = VisitCard();
    // The card arrives with the visit reply, so the cafe has to be visited again after mCafe has
    // changed.
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    Press(Bar(CoffeeBuildVisitMainView::ButtonPrayer));
    EXPECT_NE(Open<CoffeeBuildPlayerUI>(CoffeeBuildPlayerUI::VIEW_NAME), nullptr);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(VisitViewsTest, TheOrientationButtonTellsAndAsksForTheOtherOrientationAndTheRebuiltBarReadsTheStoredOne) {
    struct Case {
        ClientOrientation screen;
        std::string tip;
        int32_t asked;
    };
    // The request carries the orientation to change to, 1 for portrait and 2 for landscape:
    // pressed on a portrait screen, the button asks for 2.
    const Case cases[] = {{ClientOrientation::Portrait, "To landscape", 2}, {ClientOrientation::Landscape, "To portrait", 1}};
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    role->screenOrientation = 1;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        ScreenManager::GetInstance()->ChangeOrientation(c.screen);
        // Discards earlier tips so that the comparison sees just the one from this press.
        Tips();
        Press(Bar(CoffeeBuildVisitMainView::ButtonLandscape));
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        // The record keeps growing, so the second case waits for more requests than the first one
        // left.
        ASSERT_TRUE(WaitEvent([&] { return Sent<pb::PBScreenOrientationREQ>("PBScreenOrientationREQ").size() > sent; }));
        auto asked = Sent<pb::PBScreenOrientationREQ>("PBScreenOrientationREQ");
        sent = asked.size();
        EXPECT_EQ(asked.back()->orientation, c.asked);
    }
    // The server stores landscape: the cafe turns, its views are built again (the bar that asked
    // among them) and the new bar's label reads the stored orientation.
    engine::Ref<engine::GameObject> oldBar(mBar);
    pb::PBScreenOrientationACK stored;
    stored.orientation = 2;
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(stored)));
    ASSERT_TRUE(WaitEvent([&] { return Cafe()->GetClientOrientation() == ClientOrientation::Landscape; }));
    Wait(1.0f);
    // The dialog and its bar are looked up afresh, because mBar still points at the old bar.
    UILogicView* view = ui()->FindView(UICoffeeBuild::VIEW_NAME);
    auto* dialog = view ? dynamic_cast<UICoffeeBuild*>(view->uiDialog()) : nullptr;
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetCoffeeBuildVisitMainView(), nullptr);
    engine::GameObject* bar = dialog->GetCoffeeBuildVisitMainView()->GetParent();
    EXPECT_FALSE(oldBar) << "the bar that asked is gone";
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(VisitTextOf(VisitFind(VisitFind(bar, "ButtonLandscape"), "Text")), "Landscape");
}

TEST_F(VisitViewsTest, ThePaidPrayerCountsTheItemAgainstItsNeedAndAsksBeforeItPrays) {
    struct Case {
        uint32_t held;
        bool prayed;
        std::string count;
        std::string tip;  // "" when the confirmation opens
    };
    // The need is 5. Holding 3 shows 3/5 in red and is refused for lack of items; holding 5 shows
    // 5/5, and then prayed decides. The accepted case stands last because it sends the prayer and
    // closes the dialog.
    const Case cases[] = {
        {3, false, "<color=#ff0000>3/5</color>", "Not enough items"},
        {5, true, "5/5", "Prayed here already"},
        {5, false, "5/5", ""},
    };
    mCafe.prayCard = VisitCard();
    ASSERT_NE(Visit("u9", "CF"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count + (c.prayed ? " prayed" : ""));
        PrayerStock(c.held, c.prayed);
        CoffeeBuildPlayerUI* prayer = OpenPrayer();
        ASSERT_NE(prayer, nullptr);
        EXPECT_EQ(TextOf(prayer, CoffeeBuildPlayerUI::NoticeExpednText), c.count);
        // Only an earlier prayer makes the button unusable. With too few items it stays usable,
        // and the click is answered with a tip.
        EXPECT_EQ(Usable(prayer, CoffeeBuildPlayerUI::ButtonPrayer_special), !c.prayed);
        Tips();
        Click(prayer, CoffeeBuildPlayerUI::ButtonPrayer_special);
        if (!c.tip.empty()) {
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
            Wait(0.3f);
            EXPECT_FALSE(IsOpen(MsgBoxItemImage::VIEW_NAME));
            continue;
        }
        EXPECT_TRUE(Tips().empty());
        auto* box = Open<UIDialog>(MsgBoxItemImage::VIEW_NAME);
        ASSERT_NE(box, nullptr);
        // The pointer form of any_cast gives null for another type instead of throwing, so the
        // assertion below covers both a wrong type and an empty pointer.
        const auto* asked = std::any_cast<std::shared_ptr<MsgBoxItemImage::ParamData>>(&View(MsgBoxItemImage::VIEW_NAME)->externParam);
        ASSERT_TRUE(asked && *asked);
        EXPECT_EQ((*asked)->contentId, 1128u);
        ASSERT_TRUE((*asked)->mCardData);
        EXPECT_EQ((*asked)->mCardData->sid, kVisitCardSid);
        Click(box, "ButtonYes");
        ASSERT_TRUE(WaitEvent([&] { return !Sent<pb::PBVisitPrayOtherREQ>("PBVisitPrayOtherREQ").empty(); }));
        auto prayers = Sent<pb::PBVisitPrayOtherREQ>("PBVisitPrayOtherREQ");
        // The record reaches back to the start of the test, so a count of 1 also shows that the
        // two refused cases sent nothing.
        ASSERT_EQ(prayers.size(), 1u);
        EXPECT_EQ(prayers[0]->uid, "u9");
        EXPECT_FALSE(prayers[0]->isFree);
        ASSERT_TRUE(prayers[0]->card);
        EXPECT_EQ(prayers[0]->card->sid, kVisitCardSid);
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(CoffeeBuildPlayerUI::VIEW_NAME); })) << "a sent prayer closes the dialog";
    }
}

TEST_F(VisitViewsTest, TheFreePrayerGoesBelowTheLimitOfThreeAndOnlyOncePerCafe) {
    struct Case {
        int32_t times;
        bool prayedForFree;
        std::string tip;  // "" when the prayer is sent
    };
    // The limit is 3 and the count must be below it: 3 is refused, 2 passes. The comparison has to
    // be signed, because -1 read as unsigned would be 4294967295 and be refused.
    const Case cases[] = {
        {3, false, "No more free prayers"},
        {0, true, "Prayed here already"},
        {2, false, ""},
        {-1, false, ""},  // a negative count is below any limit
    };
    // The player holds none of the paid item, which shows that a free prayer does not depend on
    // it.
    PrayerStock(0, false);
    mCafe.prayCard = VisitCard();
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.times) + (c.prayedForFree ? " prayed" : ""));
        mCafe.prayForFreeTimes = c.times;
        mCafe.isPrayForFree = c.prayedForFree;
        // Both free prayer values travel in the visit reply, so each case needs its own visit.
        ASSERT_NE(Visit("u9", "CF"), nullptr);
        CoffeeBuildPlayerUI* prayer = OpenPrayer();
        ASSERT_NE(prayer, nullptr);
        EXPECT_EQ(Usable(prayer, CoffeeBuildPlayerUI::ButtonPrayer_normal), c.tip.empty());
        Tips();
        Click(prayer, CoffeeBuildPlayerUI::ButtonPrayer_normal);
        if (!c.tip.empty()) {
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
            // A refused prayer leaves the dialog open, so it is closed by its background before
            // the next visit.
            Click(prayer, CoffeeBuildPlayerUI::BgCollider);
            EXPECT_TRUE(StepUntil([&] { return !IsOpen(CoffeeBuildPlayerUI::VIEW_NAME); }));
            continue;
        }
        ASSERT_TRUE(WaitEvent([&] { return Sent<pb::PBVisitPrayOtherREQ>("PBVisitPrayOtherREQ").size() > sent; }));
        auto prayers = Sent<pb::PBVisitPrayOtherREQ>("PBVisitPrayOtherREQ");
        sent = prayers.size();
        EXPECT_TRUE(prayers.back()->isFree);
        EXPECT_EQ(prayers.back()->uid, "u9");
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(CoffeeBuildPlayerUI::VIEW_NAME); }));
    }
    // Two of the four cases send a prayer, those with counts 2 and -1.
    EXPECT_EQ(sent, 2u);
}

TEST_F(VisitViewsTest, TheLoadingViewRunsItsCallbackAndClosesAsItsParameterSays) {
    struct Case {
        std::string label;
        std::any param;
        int runs;
        bool open;
    };
    // Declared before the callbacks that capture it by reference, and set back to 0 for each case.
    int runs = 0;
    auto make = [&runs](bool autoClose, bool withCallback) {
        auto p = std::make_shared<CoffeeBuildVisitLoadingParam>();
        p->isAutoClose = autoClose;
        if (withCallback) p->callBack.Add([&runs] { ++runs; });
        return std::any(p);
    };
    const std::vector<Case> cases = {
        {"closing, with a callback", make(true, true), 1, false},
        {"staying, with a callback", make(false, true), 1, true},
        {"closing, no callback", make(true, false), 0, false},
        {"no parameter record", std::any(7), 0, true},
        {"an empty record", std::any(std::shared_ptr<CoffeeBuildVisitLoadingParam>()), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        runs = 0;
        Cafe()->ShowUICafeVisitLoading(c.param);
        // A closing view may be gone again before its dialog is seen, so a callback that has run
        // ends the wait too.
        Wait([&] { return runs > 0 || (View(CoffeeBuildVisitLoading::VIEW_NAME) && View(CoffeeBuildVisitLoading::VIEW_NAME)->uiDialog()); }, 5);
        // Leaves time for the view to close itself, or for an unwanted second run of the callback
        // to be counted.
        Wait(1.0f);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(IsOpen(CoffeeBuildVisitLoading::VIEW_NAME), c.open);
        // Views that stayed open have to be closed here, or the next case would meet the old view
        // instead of a new one with its own parameter.
        Cafe()->CloseUICafeVisitLoading();
        StepUntil([&] { return !IsOpen(CoffeeBuildVisitLoading::VIEW_NAME); });
        Wait(0.5f);
    }
}

}  // namespace
}  // namespace uitest
