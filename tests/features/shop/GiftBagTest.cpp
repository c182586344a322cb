// Time-limited gift bags through a game server on 127.0.0.1: the groups it pushes, the count-down
// tick, the claims and their replies, and the view "uigiftbag_a" on its committed template.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "features/DrawnOver.h"
#include "features/FeatureHooks.h"
#include "features/player/IconFactory.h"
#include "features/LaidOut.h"
#include "features/shop/GiftBagData.h"
#include "features/shop/GiftBagModel.h"
#include "features/shop/GiftBagView.h"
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
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxView.h"

namespace shoptest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// Start of the fake clock, in seconds. It has to lie after the end of timer 9 below, or the group
// of type 2 would not count as closed.
constexpr int64_t kGiftBagNow = 1780272000;
constexpr uint32_t kGiftBagTime = 600;
// Groups: 1 three gifts (ids 1-3) of ten minutes; 2 of type 2 in a window long closed (gift 4);
// 3 twelve gifts (ids 5-16); 4 five gifts (17-21); 5 six gifts (22-27).
constexpr uint32_t kGiftBagThree = 1, kGiftBagClosed = 2, kGiftBagTwelve = 3, kGiftBagFive = 4, kGiftBagSix = 5;

// Fixture that logs the client in to a local server and then plays both sides: Push and Reply send
// what the server would, ClaimRequests reads what the client sent, and mUpdates keeps the model's
// notifications as text.
class GiftBagTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        // The clock is set before the base starts, so that setup already runs on fake time. The
        // lambda reads mNow at each call, so a test moves time just by assigning to it.
        TimeUtil::SetDeviceClock([this] { return mNow; });
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(GiftBagView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<GiftBagView>(); });
        AddDialog(5, MsgBoxView::VIEW_NAME);
        AddDialog(6, GiftBagView::VIEW_NAME);
        // GIFTGROUP: 2 id, 3 giftgroup_type, 4 timer. TIMER: 2 id, 3 weekdays, 4 start, 5 end.
        mTables->Table("giftgroup.bytes").AddRow({{1, 1u}, {2, kGiftBagThree}, {3, 1u}, {4, 9u}});
        mTables->Table("giftgroup.bytes").AddRow({{1, 1u}, {2, kGiftBagClosed}, {3, 2u}, {4, 9u}});
        // This group and the next two leave out field 4, so they have no timer. Groups 1 and 2
        // share timer 9 and differ in type, which lets a test compare how the type treats a closed
        // window.
        mTables->Table("giftgroup.bytes").AddRow({{1, 1u}, {2, kGiftBagTwelve}, {3, 1u}});
        mTables->Table("giftgroup.bytes").AddRow({{1, 1u}, {2, kGiftBagFive}, {3, 1u}});
        mTables->Table("giftgroup.bytes").AddRow({{1, 1u}, {2, kGiftBagSix}, {3, 1u}});
        // The timer names all seven weekdays, so no weekday can be the reason for a refusal; what
        // closes it is the range from start to end.
        mTables->Table("timer.bytes").AddRow({{2, 9u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, UInt32s{2024, 1, 1, 0, 0, 0}},
                                             {5, UInt32s{2024, 12, 31, 0, 0, 0}}});
        // The id runs on across groups while sn starts again at 1 in each. The order of the gifts
        // calls below therefore fixes the ids that the tests write as plain numbers, such as 17
        // for the first gift of group 4.
        uint32_t id = 0;
        auto gifts = [&](uint32_t group, uint32_t count, uint32_t time) {
            for (uint32_t sn = 1; sn <= count; ++sn) {
                ++id;
                // GIFT: 2 id, 3 group, 4 sn, 5 time, 6-8 the reward (id coins each).
                mTables->Table("gift.bytes").AddRow({{1, 1u}, {2, id}, {3, group}, {4, sn}, {5, time}, {6, 6u}, {7, 4u}, {8, 10u * id}});
            }
        };
        gifts(kGiftBagThree, 3, kGiftBagTime);
        // With a time of 0 the gift of the closed group has no count-down left to wait for, so its
        // window is what remains to refuse a claim.
        gifts(kGiftBagClosed, 1, 0);
        gifts(kGiftBagTwelve, 12, 60);
        gifts(kGiftBagFive, 5, 60);
        gifts(kGiftBagSix, 6, 60);
        // The reward's icon as the client makes it, with its name under it: RESOURCEITEM 4, coins.
        mTables->Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 4u}, {3, 804u}});
        // Text 804 is the name that the resource row above points to. That row's 6 and 4 are the
        // same pair as in the gifts' reward fields, which is how a reward gets the name "Coins".
        mTables->Text(804, "Coins");
        for (auto [asset, name] : {std::pair<int, const char*>{4499, "IconItem"}, {4547, "IconItem300"}})
            mViews->Template(asset, name, testsupport::SourceFile(std::string("data/Assets/ui/icons/") + name + ".json"));
        Start();
        Icon::IconFactory::Init();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                // The login needs the handshake answered; the other game frames get no reply from
                // here. A frame that doesn't decode is passed over before its value is touched.
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        // Server time is set to the fake clock's, so the start times that Push and Reply take from
        // mNow and the client's own idea of now agree to the second.
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mNow));
        // The delegate captures this fixture, so the models have to be cleared in TearDown before
        // the fixture goes.
        Model()->AddDelegate("gift-bag-test", [this](int32_t ty, std::any param) { mUpdates.push_back(UpdateText(ty, param)); });
    }
    void TearDown() override {
        // The server's callbacks go first, so no late frame calls into a fixture that is being
        // taken down.
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(GiftBagView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
        // The clock's lambda holds a pointer to this fixture and must not outlive it. It goes
        // last, so the steps above can still ask for the time.
        TimeUtil::SetDeviceClock({});
    }

    static std::string UpdateText(int32_t ty, const std::any& param) {
        std::string out = std::to_string(ty) + ":";
        // The pointer form of any_cast gives null when the held type differs, so the types are
        // tried in turn. The match is exact: an int would not be taken for a uint32_t and would
        // end as "?".
        if (const auto* id = std::any_cast<uint32_t>(&param)) return out + std::to_string(*id);
        if (const auto* refresh = std::any_cast<GiftBagModel::GiftBagRefreshParam>(&param))
            return out + (refresh->AllCollected ? "all " : "next ") + std::to_string(refresh->GroupID);
        if (const auto* ids = std::any_cast<std::vector<uint32_t>>(&param)) {
            // Each id is followed by a comma, the last one too: a list holding just 3, sent with
            // type 3, reads "3:3,". An expected text has to include that comma.
            for (uint32_t i : *ids) out += std::to_string(i) + ",";
            return out;
        }
        return out + "?";
    }
    // Steps the engine and then the timers until the predicate holds, or gives false once the
    // simulated seconds are used up. It doesn't move mNow, so count-downs stand still while a test
    // waits. A predicate that is never true makes it a plain pause.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    static std::shared_ptr<GiftBagModel> Model() { return ModelManager::GetRequired<GiftBagModel>(); }
    // The server pushes groups: group id, current gift, seconds since its count-down began.
    void Push(const std::vector<std::tuple<uint32_t, uint32_t, int64_t>>& bags) {
        pb::PBGiftBagNOTIFY notify;
        for (auto [group, gift, ago] : bags) {
            notify.giftBag.push_back(std::make_shared<pb::PBGiftBag>());
            notify.giftBag.back()->groupId = group;
            notify.giftBag.back()->giftId = gift;
            // The start lies ago seconds back. For a gift of 600 seconds pushed with 10, the end
            // is 590 seconds ahead.
            notify.giftBag.back()->startTime = static_cast<uint32_t>(mNow - ago);
        }
        mServer.SendFrame(nettest::EnvelopeBytes(notify));
    }
    // Pushes and waits until the model holds that many groups.
    void PushAndWait(const std::vector<std::tuple<uint32_t, uint32_t, int64_t>>& bags, size_t held) {
        Push(bags);
        // held is the total in the model, not the number pushed, so groups from an earlier push
        // count as well. The model must also report itself initialised.
        ASSERT_TRUE(Wait([&] { return Model()->IsInit() && Model()->DictGiftBagData().size() == held; }, 5));
    }
    // A claim's reply: with next gift (0: none, all collected) and the claimed gift.
    void Reply(uint32_t res, uint32_t group, uint32_t next, uint32_t claimed) {
        pb::PBGiftBagGetACK ack;
        ack.res = res;
        ack.curId = claimed;
        // Without a next gift the reply carries no bag and so no group id; the group argument goes
        // unused. The claimed gift's id is then what points to the group: gift 3 leads to group 1.
        if (next) {
            ack.giftBag = std::make_shared<pb::PBGiftBag>();
            ack.giftBag->groupId = group;
            ack.giftBag->giftId = next;
            // The next gift starts now, so its count-down runs for its full time.
            ack.giftBag->startTime = static_cast<uint32_t>(mNow);
        }
        ack.items.push_back(std::make_shared<pb::PBItemDis>());
        mServer.SendFrame(nettest::EnvelopeBytes(ack));
    }
    // Goes through the frames the server has kept and returns the group of each claim in order.
    // Nothing is cleared, so a count covers the whole test so far.
    std::vector<uint32_t> ClaimRequests() {
        std::vector<uint32_t> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            // A message comes in two layers: the envelope names the type and holds the payload
            // bytes. Other types, broken envelopes and envelopes without a payload are skipped
            // before the inner decode.
            if (!env.Ok() || env.value->proto != "PBGiftBagGetREQ" || !env.value->payload) continue;
            if (auto r = pb::Decode<pb::PBGiftBagGetREQ>(*env.value->payload); r.Ok()) out.push_back(r.value->groupId);
        }
        return out;
    }
    // Looks for an exact text among the notes since mUpdates was last cleared. Clear it first to
    // prove that a note is new.
    bool Saw(const std::string& update) {
        for (const std::string& u : mUpdates)
            if (u == update) return true;
        return false;
    }
    GiftBagView* OpenGroup(uint32_t group) {
        ui()->Show(GiftBagView::VIEW_NAME, group);
        return Open<GiftBagView>(GiftBagView::VIEW_NAME);
    }
    // The shown marks of a gift node: R received, C claimable, T count-down, F the effect.
    static std::string Marks(GiftBagView* view, uint32_t giftId) {
        engine::GameObject* node = view->CellNode(giftId);
        if (!node) return "<none>";
        std::string out;
        auto shown = [&](const char* child, const char* mark) {
            engine::Transform* t = node->transform()->Find(child);
            if (t && t->gameObject()->activeSelf()) out += mark;
        };
        shown("Received", "R");
        shown("CanReceive", "C");
        shown("TimeBG", "T");
        shown("FX_UI_libao_tips_01", "F");
        return out.empty() ? "-" : out;
    }
    // A tap on a gift's node, through its click component, after frames enough for the repeat interval.
    void TapGift(GiftBagView* view, uint32_t giftId) {
        // The predicate never holds, so this simply runs 12 frames.
        StepUntil([] { return false; }, 12);
        engine::GameObject* node = view->CellNode(giftId);
        ASSERT_NE(node, nullptr) << giftId;
        auto* click = node->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << giftId;
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static std::string CountDown(GiftBagView* view, uint32_t giftId) {
        engine::GameObject* node = view->CellNode(giftId);
        engine::Transform* t = node ? node->transform()->Find("TimeBG") : nullptr;
        engine::Transform* text = t ? t->Find("Text") : nullptr;
        auto* label = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<none>";
    }

    int64_t mNow = kGiftBagNow;
    testsupport::LoopbackServer mServer;
    std::vector<std::string> mUpdates;
};

TEST_F(GiftBagTest, AGiftCountsDownToItsEndAndIsClaimableFromIt) {
    PushAndWait({{kGiftBagThree, 1, 0}}, 1);
    std::shared_ptr<GiftBagData> bag = Model()->GetGiftBagData(kGiftBagThree);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GiftMaxNum(), 3);
    EXPECT_EQ(bag->CurrentEndTime(), kGiftBagNow + kGiftBagTime);
    for (const std::string& u : mUpdates) EXPECT_NE(u.substr(0, 2), "3:") << "the first push tells of no new bag";

    // One second short of the end the gift still counts down: the note is "2:1", the tick for
    // group 1, and not yet "1:1", which says that it can be claimed.
    mNow = kGiftBagNow + kGiftBagTime - 1;
    mUpdates.clear();
    ASSERT_TRUE(Wait([&] { return Saw("2:1"); }, 3));
    EXPECT_EQ(bag->CurrentLeftTime(), 1);
    EXPECT_FALSE(bag->IsAvalibleGet());
    mUpdates.clear();
    mNow = kGiftBagNow + kGiftBagTime;
    ASSERT_TRUE(Wait([&] { return Saw("1:1"); }, 3));
    EXPECT_EQ(bag->CurrentLeftTime(), 0);
    EXPECT_TRUE(bag->IsAvalibleGet());
    mUpdates.clear();
    ASSERT_TRUE(Wait([&] { return Saw("1:1"); }, 3)) << "told again on every tick while claimable";
}

TEST_F(GiftBagTest, ALaterPushAddsOnlyNewGroupsAndRestartsNothingForKnownOnes) {
    PushAndWait({{kGiftBagThree, 1, 0}}, 1);
    // The known group comes again with another gift and an older start, so a model that took it
    // over would show gift 2. No note is expected, hence the fixed pause before the check.
    Push({{kGiftBagThree, 2, 100}});
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(Model()->GetGiftBagData(kGiftBagThree)->CurrentGiftID(), 1u) << "a known group stays as it was";
    for (const std::string& u : mUpdates) EXPECT_NE(u.substr(0, 2), "3:") << u;

    Push({{kGiftBagThree, 2, 100}, {kGiftBagTwelve, 5, 0}});
    // The note lists group 3 alone, although the push named group 1 too.
    ASSERT_TRUE(Wait([&] { return Saw("3:3,"); }, 3));
    ASSERT_EQ(Model()->DictGiftBagData().size(), 2u);
    EXPECT_EQ(Model()->DictGiftBagData()[1].first, kGiftBagTwelve) << "kept in arrival order";
}

TEST_F(GiftBagTest, ClaimRepliesMoveToTheNextGiftOrMarkAllCollected) {
    // Gift 2 began 600 seconds ago, its whole time, so it can be claimed at once and the clock
    // need not move.
    PushAndWait({{kGiftBagThree, 2, kGiftBagTime}}, 1);
    std::shared_ptr<GiftBagData> bag = Model()->GetGiftBagData(kGiftBagThree);
    Model()->SendPBGiftBagGetREQ(kGiftBagThree);
    Wait([&] { return ClaimRequests().size() == 1; }, 5);
    // The fence comes between the first request and the count, so a second one sent by mistake
    // would be counted too.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(ClaimRequests().size(), 1u);
    EXPECT_EQ(ClaimRequests(), (std::vector<uint32_t>{kGiftBagThree}));

    // The refused reply still names gift 3 as the next one, so the check shows that the client
    // looks at the result before it takes the bag.
    Reply(5, kGiftBagThree, 3, 2);
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(bag->CurrentGiftID(), 2u) << "a refused claim changes nothing";

    Reply(0, kGiftBagThree, 3, 2);
    ASSERT_TRUE(Wait([&] { return Saw("0:next 1"); }, 5));
    EXPECT_EQ(bag->CurrentGiftID(), 3u);
    EXPECT_EQ(bag->CurrentEndTime(), mNow + kGiftBagTime);
    EXPECT_FALSE(bag->IsAllGet());

    Reply(0, kGiftBagThree, 0, 3);
    ASSERT_TRUE(Wait([&] { return Saw("0:all 1"); }, 5));
    EXPECT_TRUE(bag->IsAllGet());
    EXPECT_EQ(bag->CurrentEndTime(), 0);
    // The end time is now 0, which lies in the past, yet nothing may be claimable: being all
    // collected has to outweigh an expired count-down.
    EXPECT_FALSE(bag->IsAvalibleGet());
}

TEST_F(GiftBagTest, AGroupOfTypeTwoOutsideItsWindowIsRefusedOnTheClient) {
    // Gift 4 has a time of 0 and began 10 seconds ago, so its count-down is over and the closed
    // window is the one thing that stands against the claim.
    PushAndWait({{kGiftBagClosed, 4, 10}, {kGiftBagThree, 1, 0}}, 2);
    EXPECT_FALSE(Model()->IsGiftBagTimerAvalible(kGiftBagClosed));
    EXPECT_TRUE(Model()->IsGiftBagTimerAvalible(kGiftBagThree)) << "type 1 ignores its closed timer";
    EXPECT_FALSE(Model()->IsGiftBagTimerAvalible(99));
    Model()->SendPBGiftBagGetREQ(kGiftBagClosed);
    Model()->SendPBGiftBagGetREQ(99);
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    // The box's parameter is held in a std::any, so the pointer is null if the box was opened with
    // another type. The assertion after it guards the read of the message.
    const auto* box = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "该限时活动礼包已结束");
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(ClaimRequests().empty());
}

TEST_F(GiftBagTest, TheCountDownShowsHoursMinutesAndSecondsOfTheDay) {
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The hours wrap at a day: 25 hours leave
    // 01, so a count-down longer than a day shows just the part beyond whole days.
    EXPECT_EQ(GiftBagView::CountDownText(3723), "01:02:03");
    EXPECT_EQ(GiftBagView::CountDownText(25 * 3600), "01:00:00");
    EXPECT_EQ(GiftBagView::CountDownText(0), "00:00:00");
}

TEST_F(GiftBagTest, TheViewMarksClaimedCurrentAndComingGifts) {
    // Gift 2 is the current one, 10 seconds in. Gift 1 before it therefore counts as received and
    // gift 3 as still to come; 590 seconds are left, shown as "00:09:50".
    PushAndWait({{kGiftBagThree, 2, 10}}, 1);
    GiftBagView* view = OpenGroup(kGiftBagThree);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Marks(view, 1), "R");
    EXPECT_EQ(Marks(view, 2), "T");
    EXPECT_EQ(CountDown(view, 2), "00:09:50");
    EXPECT_EQ(Marks(view, 3), "-");
    ASSERT_NE(view->CellNode(1), nullptr);
    EXPECT_EQ(view->CellNode(1)->name(), "ItemNode0") << "clones named after their index";
    EXPECT_EQ(view->CellNode(3)->name(), "ItemNode2");
    auto* grid = view->GetItem("Content")->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->childAlignment(), engine::TextAnchor::UpperCenter);

    // Ticks refresh the count-down, then turn the gift claimable.
    mNow += 5;
    ASSERT_TRUE(Wait([&] { return CountDown(view, 2) == "00:09:45"; }, 3));
    // With the 5 and the 10 seconds before it, 615 seconds have now passed since the start, more
    // than the gift's 600.
    mNow += kGiftBagTime;
    ASSERT_TRUE(Wait([&] { return Marks(view, 2) == "CF"; }, 3));
}

// Each gift's item shows its name, and the band under it (claimed, claim, or the count-down)
// lies below that name, not over it.
TEST_F(GiftBagTest, EachGiftsNameShowsAboveItsBand) {
    engine::Screen::SetResolution(1080, 1920);
    PushAndWait({{kGiftBagThree, 2, 10}}, 1);
    GiftBagView* view = OpenGroup(kGiftBagThree);
    ASSERT_NE(view, nullptr);
    // The pause gives the layout time to settle, as the boxes compared below depend on it.
    Wait([] { return false; }, 0.5f);
    struct Case {
        uint32_t gift;
        const char* band;
    };
    for (const Case& c : {Case{1, "Received"}, Case{2, "TimeBG"}}) {
        SCOPED_TRACE(c.gift);
        engine::GameObject* node = view->CellNode(c.gift);
        ASSERT_NE(node, nullptr);
        engine::Transform* name = GameActor::FindChildTransform(node->transform(), "Name");
        engine::Transform* band = GameActor::FindChildTransform(node->transform(), c.band);
        ASSERT_TRUE(name && band);
        ASSERT_TRUE(band->gameObject()->activeInHierarchy());
        EXPECT_EQ(featuretest::WhyNotSeen(name->gameObject()), "");
        // y grows upwards, so the name's lower edge has to be at or over the band's upper edge.
        // Half a unit is allowed for rounding.
        EXPECT_GE(featuretest::BoxOf(name->gameObject()).y0, featuretest::BoxOf(band->gameObject()).y1 - 0.5f) << "above the band";
        EXPECT_EQ(featuretest::WhyNotSeen(band->Find("Text")->gameObject()), "");
    }
}

TEST_F(GiftBagTest, TheGridGrowsByARowForEveryFiveGiftsPastTheFirstRow) {
    // rows counts those past the first, with five gifts to a row: 5 gifts give 0, 6 give 1 and 12
    // give 2. The grid is centred while one row is enough and starts from the left beyond that.
    struct Case {
        uint32_t group, firstGift;
        float rows;
        engine::TextAnchor alignment;
    };
    const Case cases[] = {{kGiftBagFive, 17, 0, engine::TextAnchor::UpperCenter},
                          {kGiftBagSix, 22, 1, engine::TextAnchor::UpperLeft},
                          {kGiftBagTwelve, 5, 2, engine::TextAnchor::UpperLeft}};
    PushAndWait({{kGiftBagFive, 17, 0}, {kGiftBagSix, 22, 0}, {kGiftBagTwelve, 5, 0}}, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        GiftBagView* view = OpenGroup(c.group);
        ASSERT_NE(view, nullptr);
        // The view is opened anew for each group, so the test waits until it holds this group
        // before it measures anything.
        ASSERT_TRUE(StepUntil([&] { return view->GroupID == c.group; }));
        auto* grid = view->GetItem("Content")->GetComponent<engine::GridLayoutGroup>();
        auto* panel = view->GetItem("IndividualNode")->GetComponent<engine::RectTransform>();
        const float base = 300;  // the template's panel height
        EXPECT_EQ(grid->childAlignment(), c.alignment);
        // Each further row adds one cell height and one spacing to the panel, so twelve gifts add
        // two of each to the base of 300.
        EXPECT_FLOAT_EQ(panel->sizeDelta().y, base + c.rows * (grid->cellSize().y + grid->spacing().y));
        ui()->Close(GiftBagView::VIEW_NAME);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(GiftBagView::VIEW_NAME); }));
    }
}

TEST_F(GiftBagTest, TappingClaimsOnlyTheClaimableGiftAndTheReplyMovesTheMarks) {
    PushAndWait({{kGiftBagThree, 1, 10}}, 1);
    GiftBagView* view = OpenGroup(kGiftBagThree);
    ASSERT_NE(view, nullptr);
    // Gift 1 is 10 seconds into its 600 and gift 3 has not had its turn, so neither tap may send a
    // claim.
    TapGift(view, 1);
    TapGift(view, 3);
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(ClaimRequests().empty()) << "a counting-down or a coming gift only shows its tip";

    mNow += kGiftBagTime;
    // The marks turn on a tick, so the test waits for "CF" before it taps; tapping straight after
    // moving the clock could come too early.
    ASSERT_TRUE(Wait([&] { return Marks(view, 1) == "CF"; }, 3));
    TapGift(view, 1);
    Wait([&] { return ClaimRequests().size() == 1; }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(ClaimRequests().size(), 1u);
    EXPECT_EQ(ClaimRequests(), (std::vector<uint32_t>{kGiftBagThree}));

    Reply(0, kGiftBagThree, 2, 1);
    ASSERT_TRUE(Wait([&] { return Marks(view, 1) == "R"; }, 5));
    EXPECT_EQ(Marks(view, 2), "T");
    // The reply starts gift 2 at the present time, so its count-down shows the full 600 seconds.
    EXPECT_EQ(CountDown(view, 2), "00:10:00");

    // The reply names no next gift, which marks the whole group as collected. Gift 3 then shows as
    // received although gift 2 was the current one until now.
    Reply(0, kGiftBagThree, 0, 3);
    ASSERT_TRUE(Wait([&] { return Marks(view, 3) == "R"; }, 5));
    EXPECT_TRUE(IsOpen(GiftBagView::VIEW_NAME)) << "all collected does not close the view";
}

TEST_F(GiftBagTest, AViewForAGroupTheModelDoesNotHoldClosesAtOnce) {
    PushAndWait({{kGiftBagThree, 1, 0}}, 1);
    // The group is given as a uint32_t on purpose, the same type that OpenGroup passes; a bare 42
    // would be an int. OpenGroup itself isn't used, as no open view is expected back.
    ui()->Show(GiftBagView::VIEW_NAME, uint32_t{42});
    Wait([] { return false; }, 1);
    EXPECT_FALSE(IsOpen(GiftBagView::VIEW_NAME));
}

}  // namespace
}  // namespace shoptest
