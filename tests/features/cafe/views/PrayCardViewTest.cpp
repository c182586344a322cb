// The pray card views on their committed templates, opened by name through the view manager, with
// the client logged in to a game server on 127.0.0.1 so that the friend data, visit and pray card
// requests cross a real socket; the card node is built on the objects the main bar carries.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/base/Time.h"
#include "features/FeatureHooks.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/views/CardNodeItem.h"
#include "features/cafe/views/CoffeeBuildPlayerCardTips.h"
#include "features/cafe/views/CoffeeBuildPlayerListUI.h"
#include "features/cafe/views/CoffeeBuildPlayerRewardDes.h"
#include "features/cafe/views/CoffeeBuildPlayerSetUI.h"
#include "features/player/CCardData.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardFilter.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/GameActor.h"

namespace uitest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// The id of a timer row whose window runs from 2000 to 2100 and so surrounds the clock set in
// SetUp; an event that names it counts as running.
constexpr uint32_t kRunningTimer = 8;
// The id of a timer row whose window is a single day in 2000, long past for the same clock; an
// event that names it has to be left out.
constexpr uint32_t kEndedTimer = 9;

// Base fixture: each test starts with filled tables and a logged-in client. Views are opened
// through the cafe model or the view manager, what the client sent is read back with Frames and
// Sent, and time passes through the Wait helpers.
class PrayCardViewTest : public DialogTest {
protected:
    // The order matters: the table rows and texts are in place before Start, and the clock is set
    // before LogIn, so that everything the login triggers already sees the test's data and time.
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        // The view manager opens a dialog by name, and the factory tells it which component to put
        // on the opened object. The registration is static state, so TearDown sets each of the
        // four names back to null.
        UIPaths::SetDialogFactory(CoffeeBuildPlayerRewardDes::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CoffeeBuildPlayerRewardDes>(); });
        UIPaths::SetDialogFactory(CoffeeBuildPlayerListUI::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CoffeeBuildPlayerListUI>(); });
        UIPaths::SetDialogFactory(CoffeeBuildPlayerCardTips::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CoffeeBuildPlayerCardTips>(); });
        UIPaths::SetDialogFactory(CoffeeBuildPlayerSetUI::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CoffeeBuildPlayerSetUI>(); });
        AddDialog(1541, CoffeeBuildPlayerRewardDes::VIEW_NAME);
        AddDialog(1542, CoffeeBuildPlayerListUI::VIEW_NAME);
        AddDialog(1543, CoffeeBuildPlayerCardTips::VIEW_NAME);
        AddDialog(1544, CoffeeBuildPlayerSetUI::VIEW_NAME);
        // CHARACTER: 2 id, 4 name, 7 quality.
        for (auto [id, quality] : {std::pair{100u, 5u}, std::pair{200u, 4u}, std::pair{300u, 3u}, std::pair{500u, 5u}})
            mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, id).UInt32(4, id + 1).UInt32(7, quality).UInt32(8, 3);
        // CHARACTER_PIECE: 2 id, 4 character_id, 10 txt_pray_desc; card 200 has none.
        mTables->Table("character_piece.bytes").AddRow().UInt32(2, 1).UInt32(3, 1).UInt32(4, 100).UInt32(5, 1).UInt32(10, 950);
        // Bonuses are stored in tenths of a percent. Row 174 is what a quality 4 card gives (30,
        // shown as 3%) and row 175 what quality 5 gives (50, shown as 5%); the fourth description
        // line prints both as "Q 3 5".
        mTables->Table("global.bytes").AddRow({{2, 174u}, {3, 30u}});
        mTables->Table("global.bytes").AddRow({{2, 175u}, {3, 50u}});
        // SetUp runs after construction, so this virtual call reaches the override of a derived
        // fixture and can leave the events out before the tables are loaded.
        if (WithEvents()) {
            // SOCIAL_LIMITCARD: 2 id, 3 timer_id, 4 card_id, 5 value, 6 txt_desc; always, ended, running.
            mTables->Table("social_limitcard.bytes").AddRow().UInt32(2, 1).UInt32(3, 0).UInt32List(4, {100}).UInt32(5, 30).UInt32(6, 901);
            // The value 70 makes a wrong timer check visible: if the ended event counted, pray
            // card 200 would show 10% (30 + 70) and not 3%.
            mTables->Table("social_limitcard.bytes").AddRow().UInt32(2, 2).UInt32(3, kEndedTimer).UInt32List(4, {200}).UInt32(5, 70).UInt32(6, 902);
            mTables->Table("social_limitcard.bytes").AddRow().UInt32(2, 3).UInt32(3, kRunningTimer).UInt32List(4, {500}).UInt32(5, 20).UInt32(6, 903);
        }
        // With all seven days listed, the weekday cannot rule a timer out, and its outcome depends
        // on the start and end columns alone.
        const UInt32s everyDay{1, 2, 3, 4, 5, 6, 7};
        // The two lists are start and end, each as year, month, day, hour, minute, second.
        mTables->Table("timer.bytes").AddRow().UInt32(2, kRunningTimer).UInt32List(3, everyDay)
            .UInt32List(4, {2000, 1, 1, 0, 0, 0}).UInt32List(5, {2100, 1, 1, 0, 0, 0});
        mTables->Table("timer.bytes").AddRow().UInt32(2, kEndedTimer).UInt32List(3, everyDay)
            .UInt32List(4, {2000, 1, 1, 0, 0, 0}).UInt32List(5, {2000, 1, 2, 0, 0, 0});
        // The one-letter prefixes show which text a view picked and with what number: text 641
        // filled with 8 reads "T 8".
        mTables->Text(639, "Pray card").Text(640, "No pray card").Text(641, "T {0}").Text(642, "B {0}").Text(643, "E {0}");
        mTables->Text(644, "Q {0} {1}").Text(646, "Set").Text(647, "Wait").Text(901, "First").Text(902, "Second").Text(903, "Third");
        // Name texts follow the character rows above, where the name id is the card id plus one:
        // card 100 reads text 101 and card 200 reads 201. Text 950 is the pray text of the one
        // piece row.
        mTables->Text(101, "Aki").Text(201, "Bea").Text(950, "Pray to Aki");
        Start();
        // The friend data throttle reads the server clock: here it runs with the stepped frames.
        TimeUtil::SetDeviceClockSeconds([] { return 1767225600.0 + engine::Time::realtimeSinceStartup(); });
        // A fatal failure inside LogIn returns from LogIn alone, but GoogleTest sees it after
        // SetUp and skips the test body, so no test runs on a client without a session.
        LogIn();
    }

    // Undoes the static and singleton state in which one test could reach the next: factories,
    // message proxies, models, user and clock. The base fixture goes last because the steps before
    // it still work on what it set up.
    void TearDown() override {
        for (const char* name : {CoffeeBuildPlayerRewardDes::VIEW_NAME, CoffeeBuildPlayerListUI::VIEW_NAME,
                                 CoffeeBuildPlayerCardTips::VIEW_NAME, CoffeeBuildPlayerSetUI::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        // The frame handler captures this fixture, so the server's callbacks are emptied before
        // the models and the fixture itself go.
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        TimeUtil::SetDeviceClockSeconds(nullptr);
        DialogTest::TearDown();
    }

    // Overridden to run the same setup without rows in the event table. It is read once, in SetUp,
    // so changing the answer later has no effect.
    virtual bool WithEvents() { return true; }

    void LogIn() {
        // The login needs both sides to move: Answer replies for the server, while the Wait passed
        // here keeps stepping the engine so that the client can process those replies.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer, [this](const testsupport::GameFrame& frame) { Answer(frame); },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
    }
    // The server's side: the handshake, the friend list and the pray card confirmation.
    void Answer(const testsupport::GameFrame& frame) {
        // Frames that do not decode, or whose name matches no branch, get no reply. A test that
        // waits for an answer to another request has to add a branch here.
        auto env = pb::Decode<pb::PBNetMsg>(frame.body);
        if (!env.Ok()) return;
        const std::string proto = env.value->proto.value_or("");
        if (proto == "PBHandshakeREQ") {
            mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
        } else if (proto == "PBRequestFriendDataREQ") {
            // The reply carries mFriends as it is when the request arrives, so a test fills the
            // list before it opens the view.
            pb::PBRequestFriendDataACK ack;
            ack.friendList = mFriends;
            mServer.SendFrame(nettest::EnvelopeBytes(ack));
        } else if (proto == "PBVisitPrayCardSetREQ" && mConfirmPrayCard) {
            auto req = pb::Decode<pb::PBVisitPrayCardSetREQ>(env.value->payload.value());
            pb::PBVisitPrayCardSetACK ack;
            // The ack echoes the requested sid. A request for 0 is thus confirmed with 0, which
            // the client takes as the pray card being cleared.
            ack.sid = req.Ok() ? req.value->sid : 0;
            mServer.SendFrame(nettest::EnvelopeBytes(ack));
        }
    }
    // Frames of simulated time, with the timers; until the predicate holds or the time is up.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        // The time limit is simulated, not wall time, so waiting 11.5 seconds costs only the
        // frames it takes. The result is false when the time runs out, and callers that need the
        // condition must check it.
        return testsupport::StepWithin(
            [](float dt) {
                // The timers are updated by hand after each engine step, in the same frame, so
                // that delays and throttles run along with the simulated time.
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    // The predicate never holds, so the whole time passes; the false result is expected and
    // dropped.
    void Wait(float simSeconds) { Wait([] { return false; }, simSeconds); }
    // For what the server's thread records: under a wall cap of seconds.
    bool WaitEvent(const std::function<bool()>& pred) {
        return testsupport::StepUntilEvent(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred);
    }
    // Collects from all frames the server has recorded since the login, so counts add up over a
    // test: after a second friend request the size is 2, not 1. An envelope without a name equals
    // no proto and is skipped.
    std::vector<std::shared_ptr<pb::PBNetMsg>> Frames(const std::string& proto) {
        std::vector<std::shared_ptr<pb::PBNetMsg>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (env.Ok() && env.value->proto == proto) out.push_back(env.value);
        }
        return out;
    }
    // The name picks the frames and T only says how their payload is read, so the two must belong
    // together. A payload that does not decode is left out, which is why tests check the size
    // before they index.
    template <class T>
    std::vector<std::shared_ptr<T>> Sent(const std::string& proto) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& env : Frames(proto))
            if (auto r = pb::Decode<T>(env->payload.value()); r.Ok()) out.push_back(r.value);
        return out;
    }

    static std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }
    static std::shared_ptr<CoffeeBuildModuleVisit> VisitPart() { return Cafe()->GetModuleComponent<CoffeeBuildModuleVisit>(); }
    // Builds an owned card. sid is the serial id of that one copy and id the template in the
    // character table; the requests and the selection use the first, the candidate order the
    // second, so tests give them different numbers.
    static std::shared_ptr<pb::PBItem> Card(uint32_t sid, uint32_t id) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = sid;
        item->itemType = 1;
        item->id = id;
        item->num = 1;
        item->itemCard = std::make_shared<pb::PBItemCard>();
        return item;
    }
    // The own visit data with that pray card (none for 0), as its notice would bring it.
    static void PrayCard(uint32_t sid, uint32_t id) {
        // The handler is called directly, not through the socket, so the change and the refresh it
        // causes are complete when this returns, and tests can read the texts on the next line.
        auto data = std::make_shared<pb::PBVisitInitNOTIFY>();
        if (sid != 0) data->prayCard = Card(sid, id);
        VisitPart()->OnPBVisitInitNOTIFY(data);
    }
    // The avatar id is the character code of the uid's first letter (98 for "b"), so a test can
    // tell from the avatar alone whose cell it is looking at. Friends with a pray card all carry
    // the same one.
    static std::shared_ptr<pb::PBFriend> Friend(const std::string& uid, bool prayCard) {
        auto f = std::make_shared<pb::PBFriend>();
        f->uid = uid;
        f->name = "Name " + uid;
        f->level = 12;
        f->avatar = std::make_shared<pb::PBAvatar>();
        f->avatar->type = 233;
        f->avatar->id = static_cast<int32_t>(uid[0]);
        if (prayCard) f->prayCard = Card(90, 100);
        return f;
    }

    // Accepts a null parent and returns null for a missing child, so lookups can be nested without
    // a check at each level.
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string Text(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The list cell showing that data index.
    static engine::GameObject* Cell(UIDialog* dialog, const std::string& list, int index) {
        // The list names its cells by data index under "Content". The result is null as long as
        // the cell has not been built, so callers step some frames after opening or changing a
        // list.
        return Find(Find(dialog->GetItem(list), "Content"), std::to_string(index));
    }
    // The assertions leave this helper but not the calling test, which goes on after a failed
    // press.
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        // The click component drops a click that follows too soon on the last one. The 0.6 seconds
        // are simulated time and so also count towards the refresh throttles of a test.
        Wait(0.6f);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Tips stay pending over a whole test, so an unchanged count later on shows that no further
    // tip was raised.
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }

    testsupport::LoopbackServer mServer;
    std::vector<std::shared_ptr<pb::PBFriend>> mFriends;
    // Set to false to hold back the confirmation and see what the view does while the request is
    // unanswered.
    bool mConfirmPrayCard = true;
};

// The card node on the objects the main bar's "CardNode" carries.
class CardNodeTest : public PrayCardViewTest {
protected:
    // The item goes before the node whose texts it writes, and both before the base clears the
    // models the item listens to. Destory may run a second time here, because a test can have
    // called it already.
    void TearDown() override {
        if (mItem) mItem->Destory();
        mItem.reset();
        if (mNode) engine::DestroyImmediate(mNode);
        PrayCardViewTest::TearDown();
    }
    // ButtonCard gets no click component here, though Press requires one: the item has to add it
    // itself. The two text objects do get theirs, as the item only writes to them.
    void Build() {
        mNode = engine::GameObject::Create("CardNode");
        for (const char* name : {"ButtonCard", "ValueText", "Text"}) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetParent(mNode->transform());
            if (std::string(name) != "ButtonCard") go->AddComponent<engine::Text>();
        }
        mItem = std::make_unique<CardNodeItem>(mNode, nullptr);
    }
    engine::GameObject* mNode = nullptr;
    std::unique_ptr<CardNodeItem> mItem;
};

TEST_F(CardNodeTest, ShowsWhetherAPrayCardIsSetAndItsBonusAndOpensTheDescription) {
    // Both cards are in the player's bag from the start, so the changes below come from the pray
    // card alone.
    ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({Card(1, 100), Card(3, 200)});
    Build();
    // No notice has been raised yet, so these texts show that the item fills the node in when it
    // is constructed.
    EXPECT_EQ(Text(Find(mNode, "Text")), "No pray card");
    EXPECT_EQ(Text(Find(mNode, "ValueText")), "0%");
    // Quality 5 (50) and the always-on event listing card 100 (30).
    PrayCard(1, 100);
    EXPECT_EQ(Text(Find(mNode, "Text")), "Pray card");
    // 50 for quality plus 30 for the event make 80 tenths, shown as 8%.
    EXPECT_EQ(Text(Find(mNode, "ValueText")), "8%");
    // Other notices leave the node alone; the pray card confirmation refreshes it.
    VisitPart()->GetPBVisitInitNOTIFY()->prayCard = Card(3, 200);
    // The card was swapped in the data without a notice, so the texts are out of date now. That
    // shows which refresh type makes the node read the data again.
    Cafe()->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBVisitLikeDataUpdate));
    EXPECT_EQ(Text(Find(mNode, "ValueText")), "8%");
    Cafe()->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPlayerSetPrayCard));
    // Card 200 has quality 4, worth 30 tenths. The event that lists it has ended and adds nothing.
    EXPECT_EQ(Text(Find(mNode, "ValueText")), "3%");

    Press(Find(mNode, "ButtonCard"));
    EXPECT_TRUE(IsOpen(CoffeeBuildPlayerRewardDes::VIEW_NAME));
    // If the item still listened, clearing the pray card below would turn the text into "No pray
    // card".
    mItem->Destory();
    PrayCard(0, 0);
    EXPECT_EQ(Text(Find(mNode, "Text")), "Pray card") << "a destroyed node listens no more";
}

// The delegate has to be added before Build, so that it comes ahead of the item's own listener. It
// then deletes the item while the notice is still being handed out, and the model must not go on
// to call the deleted listener.
TEST_F(CardNodeTest, ANodeDestroyedByAnEarlierListenerOfTheSameNoticeIsNotCalled) {
    // As the root dialog does when it rebuilds the main bar inside a notice.
    Cafe()->AddDelegate("rebuild", [this](int32_t, std::any) {
        // The delegate stays registered until the models are cleared, so a later notice can find
        // the item already gone.
        if (!mItem) return;
        mItem->Destory();
        mItem.reset();
    });
    Build();
    Cafe()->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPlayerSetPrayCard));
    EXPECT_FALSE(mItem);
    EXPECT_EQ(Text(Find(mNode, "Text")), "No pray card");
}

// The first three lines are total, base and event bonus: 8 = 5 + 3 for a quality 5 card with the
// event worth 30.
TEST_F(PrayCardViewTest, TheBonusDescriptionNumbersTheRunningEventsFromTwo) {
    ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({Card(1, 100)});
    PrayCard(1, 100);
    Cafe()->ShowCoffeeBuildPlayerRewardDes();
    auto* view = Open<CoffeeBuildPlayerRewardDes>(CoffeeBuildPlayerRewardDes::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    auto line = [&](int i) { return Text(Find(view->GetItem("ItemNode_" + std::to_string(i)), "VisitValueText")); };
    EXPECT_EQ(line(1), "T 8");
    EXPECT_EQ(line(2), "B 5");
    EXPECT_EQ(line(3), "E 3");
    // The quality text takes the place of point one, so events count from 2. The skipped event
    // leaves no gap: the third row gets number 3, not 4. It is listed although its card 500 is not
    // the pray card.
    EXPECT_EQ(line(4), "Q 3 5\n2.First\n3.Third") << "the ended event is left out";
    Click(view, "BgCollider");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(CoffeeBuildPlayerRewardDes::VIEW_NAME); }));
}

class PrayCardViewWithoutEventsTest : public PrayCardViewTest {
protected:
    bool WithEvents() override { return false; }
};

// The visit data is there but holds no card, so the three bonus lines fall to 0, while the fourth
// still explains the quality bonuses from the global table.
TEST_F(PrayCardViewWithoutEventsTest, WithoutAPrayCardTheLinesShowZeroAndNoEventIsNumbered) {
    PrayCard(0, 0);
    Cafe()->ShowCoffeeBuildPlayerRewardDes();
    auto* view = Open<CoffeeBuildPlayerRewardDes>(CoffeeBuildPlayerRewardDes::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    std::vector<std::string> lines;
    for (int i = 1; i <= 4; ++i) lines.push_back(Text(Find(view->GetItem("ItemNode_" + std::to_string(i)), "VisitValueText")));
    EXPECT_EQ(lines, (std::vector<std::string>{"T 0", "B 0", "E 0", "Q 3 5"}));
}

TEST_F(PrayCardViewTest, TheFriendListShowsPrayCardsFirstRefreshesAtMostEvery10SecondsAndVisitsFromTheCafe) {
    // The friend without a pray card comes first in the server's answer, so the expected order b,
    // c, a can only come from the view's sorting, which keeps b and c in the order received.
    mFriends = {Friend("a", false), Friend("b", true), Friend("c", true)};
    Cafe()->ShowUICafePlayerList();
    auto* view = Open<CoffeeBuildPlayerListUI>(CoffeeBuildPlayerListUI::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return view->GetFriendList().size() == 3; }, 3));
    // The fence lets the server catch up with what the client has sent, so that the count after it
    // is final and a late second request could not slip past.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Frames("PBRequestFriendDataREQ").size(), 1u);
    Wait(0.2f);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(Text(Find(Cell(view, "ScrollViewPrayerList", i), "NameText")));
    EXPECT_EQ(names, (std::vector<std::string>{"Name b", "Name c", "Name a"}));
    EXPECT_EQ(Text(Find(Cell(view, "ScrollViewPrayerList", 0), "LevelText")), "12");
    auto* avatar = Find(Cell(view, "ScrollViewPrayerList", 0), "HeadNode")->GetComponent<PlayerAvatar>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(avatar->playerAvatar);
    EXPECT_EQ(avatar->playerAvatar->id, 'b');
    EXPECT_FALSE(view->GetItem("EmptyText")->activeSelf());
    // Index 2 is friend "a" after sorting, the one without a pray card.
    engine::GameObject* noCard = Cell(view, "ScrollViewPrayerList", 2);
    EXPECT_FALSE(Find(noCard, "ItemNode")->activeSelf());
    EXPECT_TRUE(Find(Cell(view, "ScrollViewPrayerList", 0), "ItemNode")->activeSelf());

    // The card area: nothing for a friend without a pray card, the tips for one with.
    Press(Find(noCard, "CardNodeCollider"));
    EXPECT_FALSE(IsOpen(CoffeeBuildPlayerCardTips::VIEW_NAME));
    Press(Find(Cell(view, "ScrollViewPrayerList", 0), "CardNodeCollider"));
    EXPECT_TRUE(IsOpen(CoffeeBuildPlayerCardTips::VIEW_NAME));

    // The first refresh answers from the friend data kept for 12 seconds; the next one within 10
    // seconds only tells the player to wait.
    Click(view, "buttonRefresh");
    Click(view, "buttonRefresh");
    Wait(0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Frames("PBRequestFriendDataREQ").size(), 1u);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Wait"});
    // Both limits are now passed. The last accepted refresh lies 0.3 + 11.5 = 11.8 seconds back,
    // more than 10; the friend data is at least 0.2 + 0.6 + 0.6 + 0.3 + 11.5 = 13.2 seconds old,
    // more than 12.
    Wait(11.5f);
    Click(view, "buttonRefresh");
    Wait([&] { return Frames("PBRequestFriendDataREQ").size() == 2; }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Frames("PBRequestFriendDataREQ").size(), 2u) << "past both waits a request goes out";
    // Still the one tip from before, so the accepted refresh raised none.
    EXPECT_EQ(Tips().size(), 1u);

    Click(view, "ButtonSetCard");
    EXPECT_TRUE(IsOpen(CoffeeBuildPlayerSetUI::VIEW_NAME));
    EXPECT_TRUE(IsOpen(CoffeeBuildPlayerListUI::VIEW_NAME));

    // Index 1 is friend "c" in the sorted list, so the uid in the request shows that a cell uses
    // its sorted place and not the one in the server's answer.
    Press(Find(Cell(view, "ScrollViewPrayerList", 1), "ButtonGOTO"));
    ASSERT_TRUE(WaitEvent([&] { return !Frames("PBCafeVisitGetREQ").empty(); }));
    auto visit = Sent<pb::PBCafeVisitGetREQ>("PBCafeVisitGetREQ");
    ASSERT_EQ(visit.size(), 1u);
    EXPECT_EQ(visit[0]->uid, "c");
    EXPECT_EQ(visit[0]->sceneFrom, "CF");
    EXPECT_FALSE(IsOpen(CoffeeBuildPlayerListUI::VIEW_NAME));
}

TEST_F(PrayCardViewTest, AnEmptyFriendListShowsItsText) {
    Cafe()->ShowUICafePlayerList();
    auto* view = Open<CoffeeBuildPlayerListUI>(CoffeeBuildPlayerListUI::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitEvent([&] { return !Frames("PBRequestFriendDataREQ").empty(); }));
    // The request has reached the server; the half second lets the empty answer travel back and
    // the view show it.
    Wait(0.5f);
    EXPECT_TRUE(view->GetItem("EmptyText")->activeSelf());
}

TEST_F(PrayCardViewTest, TheCardTipsShowTheCardsNameAndPrayTextOrCloseWithoutAnItem) {
    struct Case {
        std::any param;
        bool open;
        std::string name, des;
    };
    // The last two parameters are a null item pointer and a value of another type; the view must
    // close by itself for both.
    const std::vector<Case> cases = {
        {std::any(Card(9, 100)), true, "Aki", "Pray to Aki"},
        {std::any(Card(9, 200)), true, "Bea", ""},  // no piece row: the text stays as the template has it
        {std::any(std::shared_ptr<pb::PBItem>()), false, "", ""},
        {std::any(7), false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui()->Show(CoffeeBuildPlayerCardTips::VIEW_NAME, c.param);
        auto* view = Open<CoffeeBuildPlayerCardTips>(CoffeeBuildPlayerCardTips::VIEW_NAME);
        StepUntil([] { return false; }, 3);
        EXPECT_EQ(IsOpen(CoffeeBuildPlayerCardTips::VIEW_NAME), c.open);
        // For a case that closes, the view pointer may be null or belong to a view already gone,
        // so the loop leaves before touching it.
        if (!c.open) continue;
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "text_name"), c.name);
        EXPECT_EQ(TextOf(view, "text_des"), c.des);
        Click(view, "AllBg");
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(CoffeeBuildPlayerCardTips::VIEW_NAME); }));
        // Lets the closed view finish before the same name is shown again. The next case would
        // otherwise risk meeting the previous one's texts.
        StepUntil([] { return false; }, 3);
    }
}

class PrayCardChoiceTest : public PrayCardViewTest {
protected:
    // The result is null when the view did not open, so callers check it. The wait at the end
    // gives the list time to build the cells that Marks and Press need.
    CoffeeBuildPlayerSetUI* OpenChoice() {
        // Cards 100 (quality 5), 300 (3), 200 (4) and 500 (5); 200 is the pray card.
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({Card(1, 100), Card(2, 300), Card(3, 200), Card(4, 500)});
        PrayCard(3, 200);
        Cafe()->ShowUICafePlayerSetUI();
        auto* view = Open<CoffeeBuildPlayerSetUI>(CoffeeBuildPlayerSetUI::VIEW_NAME);
        Wait(0.2f);
        return view;
    }
    // 0 stands for no selection, the same value the request uses to clear the pray card.
    static uint32_t Selected(CoffeeBuildPlayerSetUI* view) {
        return view->GetCurrentSelectData() ? view->GetCurrentSelectData()->GetSID() : 0;
    }
    static std::vector<uint32_t> Ids(CoffeeBuildPlayerSetUI* view) {
        std::vector<uint32_t> ids;
        for (const auto& card : view->GetCardDataList()) ids.push_back(card->GetID());
        return ids;
    }
    // "1" where the cell's mark is shown, one character per candidate.
    static std::string Marks(CoffeeBuildPlayerSetUI* view, const char* mark) {
        // A cell or mark that is missing counts as "0", just like a hidden one, so a string of
        // zeros alone does not prove that the cells exist.
        std::string out;
        for (size_t i = 0; i < view->GetCardDataList().size(); ++i) {
            engine::GameObject* m = Find(Cell(view, "ScrollView", static_cast<int>(i)), mark);
            out += m && m->activeSelf() ? '1' : '0';
        }
        return out;
    }
};

TEST_F(PrayCardChoiceTest, OffersCardsAboveQualityThreeWithThePrayCardSelectedAndTheLimitedOnesMarked) {
    auto* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    // The card filter's default order: quality high first, then the template id.
    EXPECT_EQ(Ids(view), (std::vector<uint32_t>{100, 500, 200}));
    // Serial id 3 is card 200, at index 2 of the list, which is why the mark string below ends in
    // "1". Card 300 has quality 3 and is not offered.
    EXPECT_EQ(Selected(view), 3u);
    EXPECT_EQ(Marks(view, "RedDot"), "001");
    EXPECT_EQ(Marks(view, "Limit"), "110") << "card 100 by the always-on event, 500 by the running one";
}

TEST_F(PrayCardChoiceTest, TapsToggleTheSelectionAndConfirmingSendsOnlyAChangeThenTheConfirmationCloses) {
    auto* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    Click(view, "buttonSure");
    // Gives a request that should not exist the time to be sent before the server's record is
    // checked.
    Wait(0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBVisitPrayCardSetREQ").empty()) << "the pray card unchanged";
    EXPECT_TRUE(IsOpen(CoffeeBuildPlayerSetUI::VIEW_NAME));

    // Index 0 is card 100 with serial id 1. A tap on another cell moves the selection there, so
    // just one mark is shown.
    Press(Find(Cell(view, "ScrollView", 0), "ItemCollider"));
    EXPECT_EQ(Selected(view), 1u);
    EXPECT_EQ(Marks(view, "RedDot"), "100");
    Press(Find(Cell(view, "ScrollView", 0), "ItemCollider"));
    EXPECT_EQ(Selected(view), 0u) << "the selected card tapped again";
    EXPECT_EQ(Marks(view, "RedDot"), "000");
    // Selects card 200 again, so that the tap on the large card has something to clear.
    Press(Find(Cell(view, "ScrollView", 2), "ItemCollider"));
    Click(view, "SingleCardCollider");
    EXPECT_EQ(Selected(view), 0u) << "the large card clears the selection too";

    // Clearing the pray card: sid 0. The server's confirmation closes the view.
    Click(view, "buttonSure");
    ASSERT_TRUE(WaitEvent([&] { return !Frames("PBVisitPrayCardSetREQ").empty(); }));
    auto sent = Sent<pb::PBVisitPrayCardSetREQ>("PBVisitPrayCardSetREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->sid, 0);
    EXPECT_TRUE(Wait([&] { return !IsOpen(CoffeeBuildPlayerSetUI::VIEW_NAME); }, 2));
    EXPECT_FALSE(VisitPart()->GetPBVisitInitNOTIFY()->prayCard);
    // A single tip also shows that the first confirm, which changed nothing, stayed silent.
    EXPECT_EQ(Tips(), std::vector<std::string>{"Set"});
}

TEST_F(PrayCardChoiceTest, ChoosingAnotherCardSendsItsSerialId) {
    mConfirmPrayCard = false;
    auto* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    // Index 1 is card 500, whose serial id is 4; the request must carry 4 and not the template id.
    Press(Find(Cell(view, "ScrollView", 1), "ItemCollider"));
    Click(view, "buttonSure");
    ASSERT_TRUE(WaitEvent([&] { return !Frames("PBVisitPrayCardSetREQ").empty(); }));
    EXPECT_EQ(Sent<pb::PBVisitPrayCardSetREQ>("PBVisitPrayCardSetREQ")[0]->sid, 4);
    Wait(0.3f);
    EXPECT_TRUE(IsOpen(CoffeeBuildPlayerSetUI::VIEW_NAME)) << "only the confirmation closes it";
    Click(view, "ButtonBack");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(CoffeeBuildPlayerSetUI::VIEW_NAME); }));
}

TEST_F(PrayCardChoiceTest, AFilterChangeRebuildsTheCandidatesKeepingTheSelectionAndTheFilterButtonHandsOverTheFilter) {
    auto* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    // Card 100 is selected in place of pray card 200, so a rebuild that fell back to the pray card
    // would be noticed.
    Press(Find(Cell(view, "ScrollView", 0), "ItemCollider"));
    // The list holds one entry, quality 5, which drops card 200 and leaves 100 and 500. The
    // selected card stays among the candidates.
    VisitPart()->GetCardFilter()->SetFilterAndSortAllParam(nullptr, nullptr, std::make_shared<std::vector<uint32_t>>(1, 5u), nullptr,
        CardBagSortType::Sort_Quality_Down);
    Wait(0.2f);
    EXPECT_EQ(Ids(view), (std::vector<uint32_t>{100, 500}));
    EXPECT_EQ(Selected(view), 1u);
    EXPECT_EQ(Marks(view, "RedDot"), "10");
    // Any card filter's change counts.
    CardFilter other(nullptr, CardBagPageType::AlbumInSetting);
    VisitPart()->GetCardFilter()->ClearFilterSortParam(false, true);
    EXPECT_EQ(Ids(view), (std::vector<uint32_t>{100, 500})) << "a clear without a refresh rebuilds nothing";
    // The view rebuilds on this other filter's notice but reads its own filter, whose parameters
    // the silent clear before has already removed, so card 200 is back.
    other.ClearFilterSortParam(true, true);
    EXPECT_EQ(Ids(view), (std::vector<uint32_t>{100, 500, 200}));

    Click(view, "ButtonFilter");
    UILogicView* filter = ui()->FindView(CoffeeBuildPlayerSetUI::CARD_FILTER_VIEW);
    ASSERT_NE(filter, nullptr);
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&filter->externParam);
    ASSERT_NE(bundle, nullptr);
    // Both sides hold the same filter object, not a copy, so what the player sets in the filter
    // view applies to this view's list.
    EXPECT_EQ((*bundle)->GetValue<std::shared_ptr<CardFilter>>("CardFilter"), VisitPart()->GetCardFilter());
    EXPECT_EQ((*bundle)->GetValue<CardBagFilterOrSortType>("CardBagFilterOrSortType"), CardBagFilterOrSortType::Filter);
}

}  // namespace
}  // namespace uitest
