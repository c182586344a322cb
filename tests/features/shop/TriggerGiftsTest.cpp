// Trigger gifts through a game server on 127.0.0.1: the offers it pushes, the prompt view
// "UICharge_PromptGiftBag" on its committed template, the purchase questions and the buy replies.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/dating/AccompanyStates.h"
#include "features/stage/SingleTollgateData.h"
#include "features/player/UserDataModel.h"
#include "features/shop/TriggerGiftData.h"
#include "features/shop/TriggerGiftsEntry.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/shop/TriggerGiftsView.h"
#include "config/tables/rows/GiftTables.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "support/Stepping.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace shoptest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// Each test starts at this second: the device clock reads it through mNow, and SetUp hands the
// same value over as the server time.
constexpr int64_t kTriggerGiftNow = 1780272000;
// Also written out in the expected "60" and "Buy for 60?", which must change along with it.
constexpr uint32_t kTriggerGiftPrice = 60;
// An offer's length in seconds. The gift rows carry it and Push subtracts it again, so both must
// use the same number or the seconds left come out wrong.
constexpr uint32_t kTriggerGiftTime = 600;

// Logs a client in to a loopback server for each test. Offers and buy replies travel as real
// frames, while a few helpers call the models directly. Simulated time passes through Wait and the
// clock only through mNow, so a test can move one without the other.
class TriggerGiftsTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        // The clock reads mNow at every call, so a test moves the time by changing that field. It
        // is installed before the base set-up so that anything reading the time there already gets
        // the fixed value.
        TimeUtil::SetDeviceClock([this] { return mNow; });
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        // The factory puts the real view component on the dialog's object. TearDown passes nullptr
        // for the same name so the entry does not carry over to other tests.
        UIPaths::SetDialogFactory(TriggerGiftsView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<TriggerGiftsView>(); });
        AddDialog(4, MsgBoxOkView::VIEW_NAME);
        AddDialog(5, MsgBoxView::VIEW_NAME);
        AddDialog(6, TriggerGiftsView::VIEW_NAME);
        // TGIFT: 1 type, 2 id, 3-5 texts, 6 price, 10 time, 11-13 the products. Gifts 1 to 3 last
        // ten minutes each.
        for (uint32_t id = 1; id <= 3; ++id)
            mTables->Table("tgift.bytes")
                .AddRow({{1, 1u}, {2, id}, {3, 800u + id}, {4, 810u}, {5, 811u}, {6, kTriggerGiftPrice}, {10, kTriggerGiftTime},
                         {11, UInt32s{6, 6}}, {12, UInt32s{4, 1}}, {13, UInt32s{100, 20}}});
        // BATTLE 41 (2 id, 10 to 12 the cost's types, ids and numbers) costs 5 stamina (resource 6, 1).
        mTables->Table("battle.bytes").AddRow({{2, 41u}, {10, UInt32s{6}}, {11, UInt32s{1}}, {12, UInt32s{5}}});
        // Texts 801 to 803 are the names of gifts 1 to 3, matching 800 + id in the rows above. The
        // {0} in 470 takes the price, which gives "Buy for 60?".
        mTables->Text(801, "Gift one").Text(802, "Gift two").Text(803, "Gift three").Text(810, "Desc").Text(811, "Worth 120");
        mTables->Text(470, "Buy for {0}?").Text(471, "Top up?").Text(572, "Offer ended").Text(49, "OK");
        Start();
        // The lambda answers the handshake request and ignores other frames, so later requests
        // such as a buy stay unanswered unless a test pushes a reply. A fatal failure during the
        // login ends SetUp here.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mNow));
        // Each model update becomes "type:id", or "type:-" when its parameter is not a uint32_t.
        // The pointer form of any_cast returns null on another type instead of throwing.
        Model()->AddDelegate("trigger-gifts-test", [this](int32_t ty, std::any param) {
            const auto* id = std::any_cast<uint32_t>(&param);
            mUpdates.push_back(std::to_string(ty) + ":" + (id ? std::to_string(*id) : "-"));
        });
    }
    void TearDown() override {
        // The frame handler given to the login captures this fixture, so the server's handlers are
        // emptied before anything else is taken down.
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(TriggerGiftsView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
        // Reset last: the steps above may still read the time, and the clock's lambda must not
        // outlive the fixture whose mNow it reads.
        TimeUtil::SetDeviceClock({});
    }

    // Runs frames until pred holds or simSeconds of simulated time have passed. mNow stays put
    // meanwhile, so an offer pushed with 500 s left still has 500 by the clock afterwards. A pred
    // that is always false simply lets that much time run.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    static std::shared_ptr<TriggerGiftsModel> Model() { return ModelManager::GetRequired<TriggerGiftsModel>(); }
    // The server pushes offers of the gift ids, each with that many seconds left.
    template <class Notify>
    void Push(const std::vector<std::pair<uint32_t, int64_t>>& offers) {
        // Notify is either the plain push or the add push; both carry the same giftBag list, and
        // the client treats them differently.
        Notify notify;
        for (auto [id, left] : offers) {
            notify.giftBag.push_back(std::make_shared<pb::PBTriggerGiftBag>());
            notify.giftBag.back()->id = id;
            // The message holds a start, not an end, so the start is worked back from the seconds
            // left: 100 left of 600 means it began 500 s ago. The sum is done in 64 bits and
            // narrowed at the end.
            notify.giftBag.back()->startTime = static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp() + left - kTriggerGiftTime);
        }
        mServer.SendFrame(nettest::EnvelopeBytes(notify));
    }
    // Sends a buy reply without waiting for a request, so a test can try any result code on any
    // gift id.
    void PushBuyAck(uint32_t id, int32_t ret) {
        pb::PBTriggerGiftBagBuyACK ack;
        ack.id = id;
        ack.ret = ret;
        mServer.SendFrame(nettest::EnvelopeBytes(ack));
    }
    // Reads the model's list as it stands, in its order and without pruning ended offers. An offer
    // with no template shows up as 0.
    std::vector<uint32_t> HeldIds() {
        std::vector<uint32_t> ids;
        for (const auto& d : Model()->giftDataList) ids.push_back(d->template_ ? d->template_->id : 0);
        return ids;
    }
    // Decodes every frame the server has kept and picks out the buy requests, so the result builds
    // up over a test. Frames that do not decode or have no payload are skipped.
    std::vector<uint32_t> BuyRequests() {
        std::vector<uint32_t> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != "PBTriggerGiftBagBuyREQ" || !env.value->payload) continue;
            if (auto r = pb::Decode<pb::PBTriggerGiftBagBuyREQ>(*env.value->payload); r.Ok()) out.push_back(r.value->id);
        }
        return out;
    }
    // Feeds the role message straight to the user model, so the new amount holds at once, with no
    // frame to wait for.
    static void GiveYuanbao(uint32_t yuanbao) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->yuanbao = yuanbao;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    // The shown prompt, after the queued view opened; none when it did not.
    TriggerGiftsView* OpenPrompt() {
        TriggerGiftsView::TryShow();
        if (!StepUntil([&] { return IsOpen(TriggerGiftsView::VIEW_NAME); })) return nullptr;
        return Open<TriggerGiftsView>(TriggerGiftsView::VIEW_NAME);
    }
    std::string Label(TriggerGiftsView* view, const char* node, const char* child) {
        engine::GameObject* go = view->GetItem(view->GetItem(node), child);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    std::string Question() {
        if (!IsOpen(MsgBoxView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
        return p ? p->mMsg : "<none>";
    }
    // The assertion leaves only this helper when no box is open; the calling test goes on with its
    // next line.
    void Answer(bool yes) {
        auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
        ASSERT_NE(box, nullptr);
        Click(box, yes ? "ButtonYes" : "ButtonNo");
    }

    // Seconds since the epoch, moved by hand; stepping frames does not change it.
    int64_t mNow = kTriggerGiftNow;
    testsupport::LoopbackServer mServer;
    std::vector<std::string> mUpdates;
};

TEST_F(TriggerGiftsTest, PushedOffersAreKeptMostTimeLeftFirstAndARepeatKeepsTheFirst) {
    Push<pb::PBTriggerGiftBagNOTIFY>({{1, 100}, {2, 500}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 2; }, 5));
    EXPECT_EQ(HeldIds(), (std::vector<uint32_t>{2, 1}));
    // One push raises one update of type 0, however many offers it holds.
    EXPECT_EQ(mUpdates, (std::vector<std::string>{"0:-"}));
    ASSERT_NE(Model()->TryGetGiftData(), nullptr);
    EXPECT_EQ(Model()->TryGetGiftData()->GetRemainSeconds(), 500);

    // Offer 1 is last here because 100 s sorts behind 500 s. Its start is kept to show below that
    // the repeated push, which would give it 300 s, changes nothing.
    const uint32_t firstStart = Model()->giftDataList.back()->beginTime;
    Push<pb::PBTriggerGiftBagNOTIFY>({{1, 300}, {3, 50}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 3; }, 5));
    EXPECT_EQ(HeldIds(), (std::vector<uint32_t>{2, 1, 3})) << "a push adds to what is held";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "TriggerGiftsModel.InsertGiftData: repeated. tgift id is 1"), 1);
    EXPECT_EQ(Model()->giftDataList[1]->beginTime, firstStart);

    // Leaves offer 2 with 400 s, offer 1 with exactly 0 and offer 3 with -50, so both the limit
    // itself and a value past it are tried.
    mNow += 100;
    EXPECT_EQ(HeldIds(), (std::vector<uint32_t>{2, 1, 3})) << "pruned only when asked";
    EXPECT_TRUE(Model()->HasGiftData());
    EXPECT_EQ(HeldIds(), (std::vector<uint32_t>{2})) << "offers at 0 s left or less are gone";
}

TEST_F(TriggerGiftsTest, ThePromptShowsTheOfferWithTheMostTimeLeft) {
    TriggerGiftsView::TryShow();
    // With nothing held, asking for the prompt logs an error.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Zero triger gift."), 1);
    Push<pb::PBTriggerGiftBagNOTIFY>({{1, 100}, {2, 500}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 2; }, 5));
    TriggerGiftsView* view = OpenPrompt();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Label(view, "TitleNode", "ClassText"), "Gift two");
    EXPECT_EQ(Label(view, "TenYuanNode", "ClassText"), "Worth 120");
    EXPECT_EQ(Label(view, "ButtonOneYuan", "Text"), "60");
    EXPECT_EQ(Label(view, "TimeNode", "ClassText"), TimeUtil::DurationText(500, ":"));
}

TEST_F(TriggerGiftsTest, TheYuanbaoAtHandPicksTheQuestion) {
    struct Case {
        uint32_t yuanbao;
        std::string question;
    };
    // The exact price, one below and one above: 60 and 61 are enough to buy, 59 leads to the
    // top-up question.
    const Case cases[] = {{kTriggerGiftPrice, "Buy for 60?"}, {kTriggerGiftPrice - 1, "Top up?"}, {kTriggerGiftPrice + 1, "Buy for 60?"}};
    Push<pb::PBTriggerGiftBagNOTIFY>({{2, 500}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 1; }, 5));
    TriggerGiftsView* view = OpenPrompt();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yuanbao);
        GiveYuanbao(c.yuanbao);
        Click(view, "ButtonOneYuan");
        ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
        EXPECT_EQ(Question(), c.question);
        // The flag is put to the test by the 59 case; for the buy question the second half already
        // holds.
        EXPECT_TRUE(view->isBuying || c.question == "Buy for 60?");
        Answer(false);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(MsgBoxView::VIEW_NAME); }));
        EXPECT_FALSE(view->isBuying);
        Wait([] { return false; }, 1.1f);  // the buy button takes one click a second
    }
    // An empty list proves something only once whatever the client sent has arrived, so the fence
    // comes before the read.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(BuyRequests().empty());
}

TEST_F(TriggerGiftsTest, AYesBuysWhileTheOfferLastsAndNothingAfterItsEnd) {
    GiveYuanbao(500);
    Push<pb::PBTriggerGiftBagNOTIFY>({{2, 500}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 1; }, 5));
    TriggerGiftsView* view = OpenPrompt();
    ASSERT_NE(view, nullptr);

    Click(view, "ButtonOneYuan");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    // Takes the clock to exactly 0 s left while the view's own count has barely moved, so the yes
    // must be judged by the clock.
    mNow += 500;  // the offer ends while the question is open
    Answer(true);
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(BuyRequests().empty());

    // Going back 10 s gives the offer 10 s again, and the same open prompt can be used for a
    // purchase that does go through.
    mNow -= 10;
    Wait([] { return false; }, 1.1f);
    Click(view, "ButtonOneYuan");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    Answer(true);
    Wait([&] { return !BuyRequests().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(BuyRequests().empty());
    // Exactly one request also shows that the first yes did not send one late.
    EXPECT_EQ(BuyRequests(), (std::vector<uint32_t>{2}));
}

TEST_F(TriggerGiftsTest, TheCountDownTimesTheOfferOutOnlyOnceNoQuestionIsOpen) {
    GiveYuanbao(500);
    Push<pb::PBTriggerGiftBagNOTIFY>({{2, 3}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 1; }, 5));
    TriggerGiftsView* view = OpenPrompt();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonOneYuan");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    // Four simulated seconds outlast the offer's three. The clock stands still, so it is the
    // view's count that drops below zero.
    Wait([] { return false; }, 4);
    EXPECT_LT(view->remindSeconds, 0);
    EXPECT_FALSE(view->isTimeOut) << "the open question holds the time-out";
    EXPECT_EQ(mUpdates, (std::vector<std::string>{"0:-"}));
    Answer(false);
    ASSERT_TRUE(Wait([&] { return view->isTimeOut; }, 2));
    // Type 2 carries the id of the offer that timed out.
    EXPECT_EQ(mUpdates.back(), "2:2");
    // By the clock the offer still has 3 s, so it was the time-out that removed it, not pruning.
    EXPECT_TRUE(HeldIds().empty());
}

TEST_F(TriggerGiftsTest, BuyRepliesRemoveTheOfferByTheirResult) {
    struct Case {
        int32_t ret;
        std::vector<uint32_t> held;
        std::vector<std::string> updates;
    };
    // Result 0 removes offer 1 with an update of type 1, and 347 removes it with type 2. Result 5
    // leaves it held and raises nothing.
    const Case cases[] = {{0, {2}, {"0:-", "1:1"}}, {347, {2}, {"0:-", "2:1"}}, {5, {2, 1}, {"0:-"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        // The cases share one model. Offer 2 is still held after a case, so without clearing, the
        // next push would count as a repeat and the updates would not start afresh.
        Model()->giftDataList.clear();
        mUpdates.clear();
        Push<pb::PBTriggerGiftBagNOTIFY>({{1, 100}, {2, 500}});
        ASSERT_TRUE(Wait([&] { return HeldIds().size() == 2; }, 5));
        PushBuyAck(1, c.ret);
        Wait([&] { return HeldIds() == c.held && mUpdates == c.updates; }, 5);
        EXPECT_EQ(HeldIds(), c.held);
        EXPECT_EQ(mUpdates, c.updates);
    }
}

TEST_F(TriggerGiftsTest, AGoneReplyForTheShownOfferShowsTheTimeOutAndItsOkCloses) {
    Push<pb::PBTriggerGiftBagNOTIFY>({{2, 500}});
    ASSERT_TRUE(Wait([&] { return HeldIds().size() == 1; }, 5));
    TriggerGiftsView* view = OpenPrompt();
    ASSERT_NE(view, nullptr);
    PushBuyAck(2, 347);
    ASSERT_TRUE(Wait([&] { return IsOpen(MsgBoxOkView::VIEW_NAME); }, 5));
    EXPECT_TRUE(view->isShowingTimeOut);
    EXPECT_TRUE(IsOpen(TriggerGiftsView::VIEW_NAME)) << "the reply itself closes nothing";
    const auto* box = std::any_cast<MsgBoxOkView::ParamData>(&View(MsgBoxOkView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    // Text 572, while the button's caption is passed as the id 49 and not as a string.
    EXPECT_EQ(box->mMsg, "Offer ended");
    EXPECT_EQ(box->buttonTextId, 49u);
    // The box's OK answers its callback, which closes the prompt.
    Global::SafelyInvokeDoNotCheckMainThread(box->callback, true);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(TriggerGiftsView::VIEW_NAME); }));
}

TEST_F(TriggerGiftsTest, AnAddPushQueuesThePromptAndTheLobbyEntryFollowsTheModel) {
    engine::GameObject* entryObject = engine::GameObject::Create("TriggerGiftsEntryObject");
    auto* entry = entryObject->AddComponent<TriggerGiftsEntry>();
    EXPECT_FALSE(entryObject->activeSelf()) << "no offer: hidden";

    Push<pb::PBTriggerGiftBagAddNOTIFY>({{2, 500}});
    EXPECT_TRUE(Wait([&] { return IsOpen(TriggerGiftsView::VIEW_NAME); }, 5));
    EXPECT_FALSE(entryObject->activeSelf()) << "an add push raises no update";

    Push<pb::PBTriggerGiftBagNOTIFY>({{1, 100}});
    ASSERT_TRUE(Wait([&] { return entryObject->activeSelf(); }, 5));
    // The push brought offer 1 with 100 s, yet the entry counts for offer 2, the one with the most
    // time left.
    EXPECT_EQ(entry->remindSeconds, 500);
    // Called on the model directly, so the entry has reacted by the time the call returns and no
    // frames are stepped.
    Model()->OnBuyGift(1);
    EXPECT_FALSE(entryObject->activeSelf()) << "hidden though offer 2 remains";
    engine::Destroy(entryObject);
}

// The first shortage of a kind asks the server whether it has an offer for it: stamina when a
// stage's entry finds too little (1), spirit when an outing's event does (2).
TEST_F(TriggerGiftsTest, AShortageOfStaminaOrSpiritAsksTheServerForItsOffer) {
    // Collects the type of every limited-info request sent so far, in order, so the checks below
    // also catch an extra one.
    auto asked = [this] {
        std::vector<int32_t> types;
        for (const auto& req : testsupport::SentOf<pb::PBLimitedInfoREQ>(mServer)) types.push_back(req->type);
        return types;
    };
    auto frames = [](float dt) {
        engine::Engine::Step(dt);
        TimerManager::GetInstance()->Update();
    };
    // Stage 41 is the battle row from SetUp, which costs 5 stamina.
    SingleTollgateData stage(41);
    ASSERT_NE(stage.GetTemplate(), nullptr);
    EXPECT_FALSE(stage.CheckSTAMINA(1, false)) << "the player holds no stamina; a check without tips asks nothing";
    EXPECT_FALSE(stage.CheckSTAMINA(1, true));
    ASSERT_TRUE(testsupport::StepUntilEvent(frames, [&] { return asked().size() >= 1; }));
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // A single 1 covers both calls: the check without tips sent nothing, and the one with tips
    // asked once.
    EXPECT_EQ(asked(), std::vector<int32_t>{1});
    // The hook is called directly in place of playing an outing to the point where spirit runs
    // short.
    AccompanyStateSelectEvent::sShortOfSpiritHook();
    ASSERT_TRUE(testsupport::StepUntilEvent(frames, [&] { return asked().size() >= 2; }));
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(asked(), (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace shoptest
