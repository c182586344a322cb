// The carousel's pages and the growth funds on their committed templates, with the server on
// 127.0.0.1: the fund steps and their buy, the one-yuan gift page and the first-purchase bonus.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/rows/GiftTables.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/DrawnOver.h"
#include "features/FeatureHooks.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ChannelGiftMeizuView.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ChannelGiftOppoView.h"
#include "features/shop/ChargeSpecialListView.h"
#include "features/shop/FirstPurchaseModel.h"
#include "features/shop/FirstPurchaseView.h"
#include "features/shop/FundModel.h"
#include "features/shop/FundRewardNode.h"
#include "features/shop/FundView.h"
#include "features/shop/OneYuanGiftView.h"
#include "features/shop/ShopOpened.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"

namespace shoptest {
namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// This is an exact multiple of 86400 (20605 days), so it falls on midnight UTC. The fixture sets
// both the device clock and the server clock to it, and the claim and purchase times below are
// counted from it. The seven-day test works on whole UTC days, so a value within a day would move
// its offsets.
constexpr int64_t kChargePagesNow = 1780272000;

// Each test gets a client logged in to its own loopback server, with small hand-made tables. Tests
// bring in server data in two ways. Push() sends a real frame, which is handled in later engine
// steps and so needs a Wait(). A direct call of a model's handler takes effect at once. What the
// client sent is read back from the server's recorded frames with Requests().
class ChargePagesTest : public uitest::DialogTest {
protected:
    // The order matters here: the clock is fixed before the base fixture starts, the table rows
    // are added before Start(), and the login follows Start(). A row that a test needs belongs
    // above the Start() call.
    void SetUp() override {
        TimeUtil::SetDeviceClock([] { return kChargePagesNow; });
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        // The factories attach the concrete view class to the template, which lets the tests ask
        // for that type and read its members. They are held in static state, so TearDown takes
        // them out again.
        UIPaths::SetDialogFactory(ChargeSpecialListView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ChargeSpecialListView>(); });
        UIPaths::SetDialogFactory(FundLevelView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<FundLevelView>(); });
        AddDialog(7, ChargeSpecialListView::VIEW_NAME);
        AddDialog(8, FundLevelView::VIEW_NAME);
        AddDialog(9, UICommonCollectionConfirm::VIEW_NAME);
        // FUNDS: 2 id, 3 name, 8 gear, 9-11 products. The level fund's steps at 10, 20 and 30.
        mTables->Table("funds.bytes")
            .AddRow({{2, 1u}, {3, 981u}, {8, UInt32s{10, 20, 30}}, {9, UInt32s{6, 6, 6}}, {10, UInt32s{4, 4, 4}}, {11, UInt32s{100, 200, 300}}});
        // The login fund's steps at 1, 3 and 5 days.
        mTables->Table("funds.bytes")
            .AddRow({{2, 2u}, {3, 982u}, {8, UInt32s{1, 3, 5}}, {9, UInt32s{6, 6, 6}}, {10, UInt32s{5, 5, 5}}, {11, UInt32s{1, 2, 3}}});
        // These texts are the formats the views fill in. Text 454 with the step 30 gives "Level
        // 30", the label the fund test expects on a step above the player's level.
        mTables->Text(981, "Level fund").Text(454, "Level {0}").Text(455, "Collect").Text(457, "Day {0}").Text(447, "First top-up bonus");
        // CASH 8 sells RGIFT 80 with items in slots 1 and 3.
        mTables->Table("cash.bytes").AddRow({{2, 8u}, {7, 2u}, {8, 80u}});
        // Columns 10 to 12 and 20 to 22 each hold one item as category, id and count, with the
        // slot between them left empty. The one-yuan page must close that gap and show Item0 and
        // Item1.
        mTables->Table("rgift.bytes").AddRow({{2, 80u}, {10, 6u}, {11, 4u}, {12, 100u}, {20, 6u}, {21, 5u}, {22, 20u}});
        // The first-purchase rewards: list 120 holds two, list 121 is not in triples.
        mTables->Table("global.bytes").AddRow({{2, 120u}, {5, UInt32s{1, 101, 1, 2, 5, 300}}});
        // Four numbers cannot be split into triples, so this list must add no reward. The six
        // numbers of list 120 give two, which is the total the first-purchase test expects.
        mTables->Table("global.bytes").AddRow({{2, 121u}, {5, UInt32s{1, 2, 3, 4}}});
        // The store channels: Oppo rows are channel 1, Meizu rows channel 2, both pages switched on.
        for (auto [id, value] : {std::pair{164u, 1u}, {165u, 1u}, {166u, 1u}, {167u, 2u}})
            mTables->Table("global.bytes").AddRow({{2, id}, {3, value}});
        mTables->Text(636, "oppo").Text(637, "meizu").Text(632, "Top up {0}");
        // CHANNEL_GIFT: 2 id, 4 kind, 5 parameter, 6 channel, 7-9 items. Oppo VIP tiers 8, 2, 5 out of
        // order; seven days 1 to 4; Meizu deposit tiers 30, 6, 98.
        uint32_t giftId = 1;
        // The ids simply count up in call order. The item count is ten times the parameter, so
        // tier 8 gives 80 of the item and day 3 gives 30, and rows can be told apart by it.
        auto gift = [&](uint32_t kind, uint32_t param, uint32_t channel) {
            mTables->Table("channel_gift.bytes")
                .AddRow({{2, giftId++}, {4, kind}, {5, param}, {6, channel}, {7, UInt32s{6}}, {8, UInt32s{4}}, {9, UInt32s{param * 10}}});
        };
        // With the tiers out of order, a lookup that took the first or last matching row would
        // give the wrong tier, so the model has to compare the values themselves.
        for (uint32_t tier : {8u, 2u, 5u}) gift(1, tier, 1);
        for (uint32_t day : {1u, 2u, 3u, 4u}) gift(3, day, 1);
        for (uint32_t tier : {30u, 6u, 98u}) gift(2, tier, 2);
        Start();
        // A fatal assertion inside a helper returns from that helper alone. This wrapper makes
        // SetUp stop as well, so no test body runs without a login.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                // This handler answers the handshake and nothing else. Later requests are recorded
                // without a reply from it, so a test that needs a reply pushes one itself.
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        // Set after the login, so that the server clock agrees with the device clock whatever the
        // login left in it.
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(kChargePagesNow));
        // The grey look, at once (the game's loads its material first).
        Global::sGrayMaterialHook.Install([](std::function<void(bool, std::shared_ptr<engine::Material>)> done) {
            // The callback runs inside the request, so a greyed button has its material by the
            // next line of a test. No shader is needed, because Grey() only compares the material
            // with the image's default one.
            done(true, engine::Material::Create(std::shared_ptr<engine::Shader>()));
        });
    }
    // The hooks, factories and models are static and would carry over into the next test. The
    // handlers that capture this fixture go first, and the device clock is given back last, so the
    // base fixture still shuts down under the fixed time.
    void TearDown() override {
        Global::sGrayMaterialHook.Install({});
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(ChargeSpecialListView::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(FundLevelView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
        TimeUtil::SetDeviceClock({});
    }

    // Steps the engine and the timers together until the predicate holds or the simulated time
    // runs out. A predicate that is always false turns it into a plain delay, which the tests use
    // before checking that nothing has changed.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    // This only sends. The client handles the frame during later steps, so a caller has to Wait()
    // for the effect before checking it.
    template <class T>
    void Push(const T& record) {
        mServer.SendFrame(nettest::EnvelopeBytes(record));
    }
    // Goes straight to the model's handler without the network, so the level counts from the next
    // line on and no Wait() is needed.
    static void GiveLevel(uint32_t level) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = level;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    // The level fund's data: bought or not, with the steps already collected.
    void PushLevelFund(bool bought, std::vector<uint32_t> rewards) {
        pb::PBFundInfoACK ack;
        ack.list.push_back(std::make_shared<pb::PBFundData>());
        ack.list.back()->id = 1;
        // The timestamp is what marks a fund as bought: zero leaves its steps at NotPurchased, and
        // any time in the past will do for a bought one.
        ack.list.back()->timestamp = bought ? static_cast<uint32_t>(kChargePagesNow - 100) : 0;
        ack.list.back()->rewards = std::move(rewards);
        Push(ack);
    }
    // Reads the model anew at each call, in the list's own order, which the tests compare with the
    // steps 10, 20 and 30.
    static std::vector<FundStatus> LevelStatuses() {
        std::vector<FundStatus> out;
        for (auto& step : ModelManager::GetRequired<FundModel>()->GetFundDataList(FundType::Level)) out.push_back(step->Status);
        return out;
    }
    // The requests of one type the server got, each through the codec.
    template <class T>
    std::vector<std::shared_ptr<T>> Requests() {
        std::vector<std::shared_ptr<T>> out;
        // Goes through every frame recorded since the server started, so the result grows during a
        // test and front() is the earliest request of that type.
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != T::kWireName || !env.value->payload) continue;
            // A request that does not decode is left out. A non-empty result therefore shows both
            // that the client sent the request and that the codec can read it.
            if (auto r = pb::Decode<T>(*env.value->payload); r.Ok()) out.push_back(r.value);
        }
        return out;
    }
    static std::string TextAt(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The result is also false for a null object or one without a Button, not just for a disabled
    // button.
    static bool ButtonOn(engine::GameObject* go) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }
    // Drawn grey: what cannot be pressed looks so.
    static bool Grey(engine::GameObject* go) {
        // The look is told by the material alone: any material other than the image's default
        // counts as grey. An object without an image counts as not grey.
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->material() != image->defaultMaterial();
    }
    void Tap(engine::GameObject* go) {
        // The predicate never holds, so the full allowance of steps runs first and a view just
        // opened or changed can settle before the click.
        StepUntil([] { return false; }, 12);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        // The click is handed directly to the component and does not pass through screen hit
        // testing, so it also reaches an object that something else covers. Callers wrap Tap() in
        // ASSERT_NO_FATAL_FAILURE, since a failed assertion here leaves just this function.
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Callers check the result for null, then wait for the reward nodes, which are filled in over
    // later steps.
    FundLevelView* OpenLevelFund() {
        ui()->Show(FundLevelView::VIEW_NAME, {});
        return Open<FundLevelView>(FundLevelView::VIEW_NAME);
    }
    ChargeSpecialListView* OpenCarousel() {
        ui()->Show(ChargeSpecialListView::VIEW_NAME, {});
        return Open<ChargeSpecialListView>(ChargeSpecialListView::VIEW_NAME);
    }
    // The fund view's cells in step order.
    std::vector<FundRewardNode*> Cells(FundView* view) {
        // A slot stays null when no node has its index yet, so callers wait for three nodes and
        // then check each pointer. The map's own order says nothing about the steps, hence the
        // sorting by Data->Index.
        std::vector<FundRewardNode*> out(3, nullptr);
        for (auto& [cell, node] : view->_rewardNodes)
            if (node->Data && node->Data->Index >= 0 && node->Data->Index < 3) out[static_cast<size_t>(node->Data->Index)] = node.get();
        return out;
    }

    // A new fixture is built for each test, so the recorded frames start empty and no request from
    // another test can satisfy a check.
    testsupport::LoopbackServer mServer;
};

TEST_F(ChargePagesTest, ABoughtLevelFundShowsEachStepByLevelAndCollectedRewards) {
    GiveLevel(20);
    PushLevelFund(true, {10});
    ASSERT_TRUE(Wait([] { return ModelManager::GetRequired<FundModel>()->HasPurchased(FundType::Level); }, 5));
    // At level 20 the step at 10 is in the collected list, the step at 20 is just reached and the
    // step at 30 is still too high. One fund thus shows all three states of a bought step.
    EXPECT_EQ(LevelStatuses(), (std::vector<FundStatus>{FundStatus::Collected, FundStatus::Available, FundStatus::LowLevel}));
    EXPECT_TRUE(ModelManager::GetRequired<FundModel>()->AnyRewardAvaliable(FundType::Level));
    // No login fund data was pushed, so that fund must offer nothing even though the level fund
    // does.
    EXPECT_FALSE(ModelManager::GetRequired<FundModel>()->AnyRewardAvaliable(FundType::Login));

    FundLevelView* view = OpenLevelFund();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return view->_rewardNodes.size() == 3; }, 30));
    EXPECT_EQ(TextAt(view->_textTitle.get()), "Level fund");
    EXPECT_FALSE(ButtonOn(view->_buttonBuy.get())) << "a bought fund is not sold again";
    EXPECT_TRUE(Grey(view->_buttonBuy.get()));
    std::vector<FundRewardNode*> cells = Cells(view);
    ASSERT_TRUE(cells[0] && cells[1] && cells[2]);
    // A collected step hides its collect button and shows the collected mark in its place, rather
    // than disabling the button.
    EXPECT_FALSE(cells[0]->_buttonCollect->activeSelf());
    EXPECT_TRUE(cells[0]->_buttonCollected->activeSelf());
    EXPECT_EQ(TextAt(cells[1]->_buttonCollectText.get()), "Collect");
    EXPECT_TRUE(ButtonOn(cells[1]->_buttonCollect.get()));
    EXPECT_FALSE(Grey(cells[1]->_buttonCollect.get())) << "the step to collect is lit";
    EXPECT_EQ(TextAt(cells[2]->_buttonCollectText.get()), "Level 30");
    EXPECT_FALSE(ButtonOn(cells[2]->_buttonCollect.get()));
    EXPECT_TRUE(Grey(cells[2]->_buttonCollect.get())) << "a step above the level looks as it cannot be pressed";
    EXPECT_EQ(TextAt(cells[2]->_textCondition.get()), "Level 30");
    EXPECT_EQ(TextAt(cells[2]->_textCount.get()), "300");

    // Collecting the available step asks the server; the reply marks it.
    ASSERT_NO_FATAL_FAILURE(Tap(cells[1]->_buttonCollect.get()));
    // The result is dropped on purpose: the assertion on the request list below decides, after the
    // fence.
    Wait([&] { return !Requests<pb::PBFundRewardREQ>().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests<pb::PBFundRewardREQ>().empty());
    EXPECT_EQ(Requests<pb::PBFundRewardREQ>().front()->id, 1u);
    // The step is named by its gear value, 20, and not by its index in the list, which would be 1.
    EXPECT_EQ(Requests<pb::PBFundRewardREQ>().front()->rid, 20u);
    // The reply names the same fund and step and carries no items. That is enough to mark the step
    // as collected, but the item display must stay closed.
    pb::PBFundRewardACK reward;
    reward.id = 1;
    reward.rid = 20;
    Push(reward);
    ASSERT_TRUE(Wait([&] { return cells[1]->_buttonCollected->activeSelf(); }, 5));
    EXPECT_FALSE(IsOpen(UICommonCollectionConfirm::VIEW_NAME)) << "a reply without items shows no display";
}

TEST_F(ChargePagesTest, AnUnboughtFundOffersOnlyItsPurchaseThroughTheServersConsent) {
    // Level 25 is past the steps at 10 and 20. They must still read NotPurchased, which shows that
    // the purchase is checked before the level.
    GiveLevel(25);
    PushLevelFund(false, {});
    // HasPurchased is false both before and after this push, so it cannot tell that the data
    // arrived. The entry in the fund dictionary can.
    ASSERT_TRUE(Wait([] { return ModelManager::GetRequired<FundModel>()->GetLoginTimes(FundType::Level) == 0 &&
                                 ModelManager::GetRequired<FundModel>()->_pbFundsDic.count(FundType::Level) == 1; }, 5));
    EXPECT_EQ(LevelStatuses(), (std::vector<FundStatus>(3, FundStatus::NotPurchased)));
    FundLevelView* view = OpenLevelFund();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return view->_rewardNodes.size() == 3; }, 30));
    // Not bought, no step can be clicked, and each looks so beside the lit purchase button.
    for (FundRewardNode* cell : Cells(view)) {
        ASSERT_NE(cell, nullptr);
        // Even the step at 30, above the player's level, says "Collect" here. The "Level 30" label
        // belongs to a bought fund.
        EXPECT_EQ(TextAt(cell->_buttonCollectText.get()), "Collect");
        EXPECT_FALSE(ButtonOn(cell->_buttonCollect.get()));
        EXPECT_TRUE(Grey(cell->_buttonCollect.get()));
    }
    EXPECT_FALSE(Grey(view->_buttonBuy.get()));
    // Disabled, a step's button dims rather than fading to the page: its white "Collect" still
    // reads on it once the tint has settled, as does the purchase button's label.
    Frames(30);
    // WhyNotSeen gives its answer as text, so a failure prints why the label cannot be read.
    for (FundRewardNode* cell : Cells(view)) EXPECT_EQ(featuretest::WhyNotSeen(cell->_buttonCollectText.get()), "");
    engine::Transform* buyLabel = view->_buttonBuy->transform()->Find("Text");
    ASSERT_NE(buyLabel, nullptr);
    EXPECT_EQ(featuretest::WhyNotSeen(buyLabel->gameObject()), "");
    EXPECT_TRUE(ButtonOn(view->_buttonBuy.get()));
    // Pressing buy does not start a payment: the client first asks with PBAllowPayREQ. No answer
    // is pushed, so the test ends at that request and its fields.
    ASSERT_NO_FATAL_FAILURE(Tap(view->_buttonBuy.get()));
    Wait([&] { return !Requests<pb::PBAllowPayREQ>().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests<pb::PBAllowPayREQ>().empty());
    auto pay = Requests<pb::PBAllowPayREQ>().front();
    EXPECT_EQ(pay->channel_name.value_or(""), Global::GetPackageChannelName());
    EXPECT_EQ(pay->category, 65u);
    EXPECT_EQ(pay->id, 10u);
}

TEST_F(ChargePagesTest, ALevelRiseOpensTheStepItReaches) {
    GiveLevel(19);
    PushLevelFund(true, {});
    ASSERT_TRUE(Wait([] { return ModelManager::GetRequired<FundModel>()->HasPurchased(FundType::Level); }, 5));
    EXPECT_EQ(LevelStatuses()[1], FundStatus::LowLevel);
    auto rise = std::make_shared<pb::PBPlayerLevelNOTIFY>();
    rise->level = 20;
    // Only the role's level is updated and no fund data is sent again, so the statuses must follow
    // the level by themselves. Going from 19 to exactly 20 also shows that a step opens at its own
    // level, not one above it.
    ModelManager::GetRequired<UserDataModel>()->OnPBPlayerLevelNOTIFY(rise);
    EXPECT_EQ(LevelStatuses(), (std::vector<FundStatus>{FundStatus::Available, FundStatus::Available, FundStatus::LowLevel}));
}

TEST_F(ChargePagesTest, AFundAddPushOpensTheLoginDaysReachedAndShowsTheItemsGiven) {
    pb::PBFundAddNotify added;
    added.data = std::make_shared<pb::PBFundData>();
    added.data->id = 2;
    added.data->timestamp = static_cast<uint32_t>(kChargePagesNow);
    // Three login days reach the steps at 1 and 3 but not the one at 5, which stays at
    // LessLoginTimes.
    added.data->days = 3;
    for (uint32_t id : {4u, 5u}) {
        // The items in the notice are what open the collection display. It is waited for
        // separately below, as it may open some steps after the model has taken the fund.
        added.items.push_back(std::make_shared<pb::PBItemDis>());
        added.items.back()->category = 6;
        added.items.back()->id = id;
        added.items.back()->num = 10;
    }
    Push(added);
    auto funds = ModelManager::GetRequired<FundModel>();
    ASSERT_TRUE(Wait([&] { return funds->HasPurchased(FundType::Login); }, 5));
    std::vector<FundStatus> login;
    for (auto& step : funds->GetFundDataList(FundType::Login)) login.push_back(step->Status);
    EXPECT_EQ(login, (std::vector<FundStatus>{FundStatus::Available, FundStatus::Available, FundStatus::LessLoginTimes}));
    EXPECT_EQ(funds->GetLoginTimes(FundType::Login), 3u);
    EXPECT_FALSE(funds->HasPurchased(FundType::Level));
    EXPECT_TRUE(StepUntil([&] { return IsOpen(UICommonCollectionConfirm::VIEW_NAME); }, 10));
}

TEST_F(ChargePagesTest, TheOneYuanPageListsTheGiftAndOnlyItsPaidNoticeDisablesTheButton) {
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    // Page 0 is the banner list and page 1 the one-yuan gift. The first-purchase page joins them
    // once its model has had a notice from the server, as the next test shows with three pages.
    ASSERT_EQ(view->PageCount(), 2) << "the gift not bought, no first-purchase state yet";
    auto* page = dynamic_cast<OneYuanGiftView*>(view->GetPage(1));
    ASSERT_NE(page, nullptr);
    engine::GameObject* items = page->mItemNodeProto->transform()->parent()->gameObject();
    std::vector<std::string> shown;
    for (int32_t i = 0; i < items->transform()->childCount(); ++i) {
        engine::GameObject* child = items->transform()->GetChild(i)->gameObject();
        // Hidden children are left out, so what is counted is what the player would see under the
        // prototype's parent.
        if (child->activeSelf()) shown.push_back(child->name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Item0", "Item1"}));
    view->OnNextClick(nullptr);
    ASSERT_TRUE(Wait([&] { return page->GetParent()->activeSelf(); }, 2));
    // These ids lie on either side of 8, the cash row that SetUp links to this gift, so a page
    // that reacted to any paid notice would be caught.
    for (uint32_t other : {7u, 9u}) {
        pb::PBPayGiftNotify notify;
        notify.id = other;
        Push(notify);
    }
    // There is no event to wait for when nothing should happen, so half a second is run through to
    // let both notices be handled.
    Wait([] { return false; }, 0.5f);
    EXPECT_TRUE(ButtonOn(page->mButtonOneYuan.get())) << "other gifts change nothing";
    pb::PBPayGiftNotify paid;
    paid.id = 8;
    paid.items.push_back(std::make_shared<pb::PBItemDis>());
    paid.items.back()->category = 6;
    paid.items.back()->id = 4;
    paid.items.back()->num = 100;
    Push(paid);
    ASSERT_TRUE(Wait([&] { return !ButtonOn(page->mButtonOneYuan.get()); }, 5));
    EXPECT_TRUE(IsOpen(UICommonCollectionConfirm::VIEW_NAME));
}

TEST_F(ChargePagesTest, TheFirstPurchasePageLeadsToTheShopThenCollects) {
    auto model = ModelManager::GetRequired<FirstPurchaseModel>();
    ASSERT_EQ(model->RewardList().size(), 2u) << "list 121 is not in triples";
    // An empty state, with nothing to collect and nothing collected, is enough to make the model
    // count as initialised and so to add the third page.
    pb::PBFirstPurchaseNOTIFY first;
    first.FirstPurchaseInfo = std::make_shared<pb::PBFirstPurchase>();
    Push(first);
    ASSERT_TRUE(Wait([&] { return model->IsInit(); }, 5));

    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->PageCount(), 3);
    auto* page = dynamic_cast<FirstPurchaseView*>(view->GetPage(2));
    ASSERT_NE(page, nullptr);
    engine::GameObject* label = page->GetItem(page->mButtonPurchase.get(), "PurchaseText");
    // The label reads "go top up" while there is no reward to collect and changes to "collect"
    // (领取) once reward_avalible is set. The one button thus has two actions, chosen by the model's
    // state.
    EXPECT_EQ(TextAt(label), "去充值");
    EXPECT_EQ(TextAt(page->mSloganText.get()), "First top-up bonus");
    engine::GameObject* copy = page->GetItem("Item1");
    ASSERT_NE(copy, nullptr) << "the second reward on the copy Item1";
    EXPECT_TRUE(copy->activeSelf());
    // Two rewards need one copy beside the first cell, so a second copy would mean that the bad
    // list had been counted.
    EXPECT_EQ(page->GetItem("Item2"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(page->mButtonPurchase.get()));
    EXPECT_EQ(OpenedShop(), "ShopModel.Enter(3, 101)");

    // Returns to the page after the trip to the shop, so that the next notice has to refresh a
    // page that is already built.
    view->ShowPage(2, true);
    first.FirstPurchaseInfo->reward_avalible = true;
    Push(first);
    ASSERT_TRUE(Wait([&] { return TextAt(label) == "领取"; }, 5));
    ASSERT_NO_FATAL_FAILURE(Tap(page->mButtonPurchase.get()));
    Wait([&] { return !Requests<pb::PBGetFirstPurchaseRewardREQ>().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests<pb::PBGetFirstPurchaseRewardREQ>().empty());
    // The reply carries no data. Its arrival alone marks the bonus as collected and turns the
    // button off.
    Push(pb::PBGetFirstPurchaseRewardACK());
    ASSERT_TRUE(Wait([&] { return !ButtonOn(page->mButtonPurchase.get()); }, 5));
    EXPECT_TRUE(model->reward_get);
}

TEST_F(ChargePagesTest, ANoticeThatTheBonusWasCollectedIsTakenAfterTheFirst) {
    auto model = ModelManager::GetRequired<FirstPurchaseModel>();
    std::vector<int32_t> heard;
    model->AddDelegate("first-purchase-test", [&](int32_t code, std::any) { heard.push_back(code); });
    struct Case {
        bool available, collected;
    };
    // The first notice sets the state without an event, the second raises kEventAvailable although
    // it repeats the first, and the third raises kEventCollected. Three notices therefore give two
    // codes.
    for (Case c : {Case{true, false}, Case{true, false}, Case{true, true}}) {
        auto notify = std::make_shared<pb::PBFirstPurchaseNOTIFY>();
        notify->FirstPurchaseInfo = std::make_shared<pb::PBFirstPurchase>();
        notify->FirstPurchaseInfo->reward_avalible = c.available;
        notify->FirstPurchaseInfo->reward_get = c.collected;
        model->OnPBFirstPurchaseNOTIFY(notify);
    }
    // A null notice and one without its info must both be ignored: they add no event and leave the
    // collected state as it was.
    model->OnPBFirstPurchaseNOTIFY(nullptr);
    model->OnPBFirstPurchaseNOTIFY(std::make_shared<pb::PBFirstPurchaseNOTIFY>());
    EXPECT_EQ(heard, (std::vector<int32_t>{FirstPurchaseModel::kEventAvailable, FirstPurchaseModel::kEventCollected}))
        << "the first notice is taken quietly";
    EXPECT_TRUE(model->reward_get);
    // The model itself holds the request back once the bonus is collected, whatever a button
    // allows. The delay and the fence give a request time to reach the server before the list is
    // checked for being empty.
    model->SendGetFirstPurchaseRewardREQ();
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Requests<pb::PBGetFirstPurchaseRewardREQ>().empty()) << "a collected bonus is not asked for again";
}


// ---- the store-channel gifts

class ChannelGiftPagesTest : public ChargePagesTest {
protected:
    // The name is copied into the hook, so the caller's string may go away. The tests call this
    // before they query the model or open the carousel, since the channel decides which gift page
    // is added.
    void RunOn(const std::string& channel) {
        Global::sPackageChannelNameHook.Install([channel] { return channel; });
    }
    static std::shared_ptr<ChannelGiftModel> Gifts() { return ModelManager::GetRequired<ChannelGiftModel>(); }
    // A claim state with the Oppo seven-day bags and the Meizu deposit bags given, claimed at these times.
    static void State(std::vector<int64_t> sevenDays, size_t depositBags) {
        // Builds a whole new claim state and hands it straight to the model, so each call replaces
        // the one before it. The number of bags in a list says how many gifts were claimed, and
        // their timestamps say when.
        auto ack = std::make_shared<pb::PBHardCoreGetACK>();
        ack->hardcore = std::make_shared<pb::PBHardCore>();
        ack->hardcore->oppo = std::make_shared<pb::PBHardCore::Oppo>();
        for (int64_t at : sevenDays) {
            ack->hardcore->oppo->sevenDay.push_back(std::make_shared<pb::PBHardCore::GiftBag>());
            ack->hardcore->oppo->sevenDay.back()->timestamp = static_cast<uint32_t>(at);
        }
        ack->hardcore->meizu = std::make_shared<pb::PBHardCore::MeiZu>();
        for (size_t i = 0; i < depositBags; ++i) {
            ack->hardcore->meizu->deposit.push_back(std::make_shared<pb::PBHardCore::GiftBag>());
            // Every deposit bag has the same time, so any difference between the deposit cases
            // comes from the number of bags.
            ack->hardcore->meizu->deposit.back()->timestamp = static_cast<uint32_t>(kChargePagesNow - 1000);
        }
        Gifts()->OnPBHardCoreGetACK(ack);
    }
    // A missing row gives 0, a value that no row in SetUp uses, so it cannot be mistaken for a
    // real tier or day.
    static uint32_t Param(const ChannelGiftModel::Row& row) { return row ? row->type_param : 0; }
};

TEST_F(ChannelGiftPagesTest, AnotherChannelShowsNoPageCountsNoGiftAndOpensNothing) {
    RunOn("huawei");
    // Level 9 is above the highest tier, 8, so a gift would be on offer if the channel were not
    // checked first.
    Gifts()->SetVipLevelDebug(9);
    EXPECT_FALSE(Gifts()->IsToShowChannelGiftBtn());
    EXPECT_EQ(Gifts()->GetChannelGiftCount(), 0);
    Gifts()->Enter();
    EXPECT_FALSE(IsOpen(ChannelGiftModel::kOppoView));
    EXPECT_FALSE(IsOpen(ChannelGiftModel::kMeizuView));
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PageCount(), 2) << "the banner list and the one-yuan gift only";
}

TEST_F(ChannelGiftPagesTest, TheOppoVipTierIsTheHighestTheLevelReachesAndAClaimSendsTheTiersLevel) {
    RunOn("oppo");
    struct Case {
        uint32_t level, tier;
        bool enough;
    };
    // Levels 0 and 1 reach no tier, yet the lowest one, 2, is still shown as the goal with enough
    // being false. Level 6 lies between 5 and 8 and gets 5, and level 9 stays at the top tier, 8.
    for (Case c : {Case{0, 2, false}, Case{1, 2, false}, Case{2, 2, true}, Case{6, 5, true}, Case{9, 8, true}}) {
        EXPECT_EQ(Param(Gifts()->GetOppoVipShowTemplate(c.level)), c.tier) << c.level;
        EXPECT_EQ(Gifts()->IsOppoVipLevelEnough(c.level), c.enough) << c.level;
    }
    Gifts()->SetVipLevelDebug(1);
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->PageCount(), 3);
    auto* page = dynamic_cast<ChannelGiftOppoView*>(view->GetPage(2));
    ASSERT_NE(page, nullptr);
    view->ShowPage(2, true);
    engine::GameObject* vip = page->mVipNode.get();
    EXPECT_TRUE(page->GetItem(vip, "CannotCollect")->activeSelf()) << "level 1 reaches no tier";
    EXPECT_FALSE(page->GetItem(vip, "ButtonCollect")->activeSelf());

    // The page is checked on the next line with no step between, so the refresh has to happen
    // within this call.
    Gifts()->SetVipLevelDebug(6);
    ASSERT_TRUE(page->GetItem(vip, "ButtonCollect")->activeSelf()) << "the level's notice refreshes the shown page";
    ASSERT_NO_FATAL_FAILURE(Tap(page->GetItem(vip, "ButtonCollect")));
    Wait([&] { return !Requests<pb::PBOppoVIPBonusGetREQ>().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests<pb::PBOppoVIPBonusGetREQ>().empty());
    // The request carries the tier, 5, and not the player's level, 6.
    EXPECT_EQ(Requests<pb::PBOppoVIPBonusGetREQ>().front()->vipLv, 5);
}

TEST_F(ChannelGiftPagesTest, SevenDaysCountTheBagsAndOnlyAClaimOnTodaysUtcDateBlocksToday) {
    RunOn("oppo");
    constexpr int64_t kDay = 86400;
    const int64_t today = kChargePagesNow - kChargePagesNow % kDay;
    // Three bags mean that days 1 to 3 are claimed and day 4 is next. The last claim is a minute
    // into today, so day 4 stays NotOpen until the date changes, while the day to receive is
    // already 4.
    State({today - 2 * kDay, today - kDay, today + 60}, 0);
    std::vector<ChannelGiftState> states;
    for (uint32_t day = 1; day <= 4; ++day) states.push_back(Gifts()->GetOppoSevenDaysStateByTag(day));
    EXPECT_EQ(states, (std::vector<ChannelGiftState>{ChannelGiftState::Receieved, ChannelGiftState::Receieved,
                                                     ChannelGiftState::Receieved, ChannelGiftState::NotOpen}));
    EXPECT_FALSE(Gifts()->IsCanReceiveOppoSevenDays());
    EXPECT_EQ(Gifts()->GetOppoSevenDaysReceieveDay(), 4);

    // The same day of the month, a month earlier: not today's claim.
    State({today - 60 * kDay, today - 31 * kDay, today - 30 * kDay + 60}, 0);
    // There are three bags as before, but none bears today's date, so day 4 opens. The count of
    // bags picks the day, and the date of the last claim decides whether it can be taken yet.
    EXPECT_EQ(Gifts()->GetOppoSevenDaysStateByTag(4), ChannelGiftState::CanReceive);
    EXPECT_TRUE(Gifts()->IsCanReceiveOppoSevenDays());
    // No VIP level was set in this test, so the VIP gift adds nothing to the count.
    EXPECT_EQ(Gifts()->GetChannelGiftCount(), 1) << "the seven-day gift alone";

    // Without any claim data the model acts as if no bag had been claimed: tag 0 lies behind the
    // first day and counts as received, day 1 is open and day 2 must wait.
    Gifts()->mPBData.reset();
    EXPECT_EQ(Gifts()->GetOppoSevenDaysStateByTag(0), ChannelGiftState::Receieved);
    EXPECT_EQ(Gifts()->GetOppoSevenDaysStateByTag(1), ChannelGiftState::CanReceive);
    EXPECT_EQ(Gifts()->GetOppoSevenDaysStateByTag(2), ChannelGiftState::NotOpen);
}

TEST_F(ChannelGiftPagesTest, TheMeizuDepositShowsTheTierAfterTheClaimedOnesUpToTheLast) {
    RunOn("meizu");
    struct Case {
        size_t bags;
        uint32_t tier;
        bool received;
    };
    // In rising order the tiers are 6, 30 and 98, and the number of bags picks the next one: none
    // gives 6, one gives 30, two give 98. With three there is no next tier, so the last stays on
    // show and counts as received.
    for (Case c : {Case{0, 6, false}, Case{1, 30, false}, Case{2, 98, false}, Case{3, 98, true}}) {
        State({}, c.bags);
        EXPECT_EQ(Param(Gifts()->GetMeizuDepositShowTemplate()), c.tier) << c.bags;
        EXPECT_EQ(Gifts()->IsMeizuDepositReceivedToday(), c.received) << c.bags;
    }
    State({}, 1);
    // One bag makes 30 the current tier. A deposit of 29.5 must not be rounded up to it, while
    // exactly 30 is enough.
    Gifts()->SetChannelDeposit(29.5f);
    EXPECT_FALSE(Gifts()->IsCanReceiveMeizuDeposit());
    Gifts()->SetChannelDeposit(30.0f);
    EXPECT_TRUE(Gifts()->IsCanReceiveMeizuDeposit());
    EXPECT_EQ(Gifts()->GetMeizuDepositText(), "Top up 30");

    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    // The third page is asked for only when the carousel has one. Otherwise the pointer is null
    // and the assertion below reports it.
    auto* page = view->PageCount() == 3 ? dynamic_cast<ChannelGiftMeizuView*>(view->GetPage(2)) : nullptr;
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(page->GetItem(page->mDepositNode.get(), "ButtonCollect")));
    Wait([&] { return !Requests<pb::PBMeiZuDepositBonusGetREQ>().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests<pb::PBMeiZuDepositBonusGetREQ>().empty());
    // The amount sent is the tier's own value, taken from the table row.
    EXPECT_EQ(Requests<pb::PBMeiZuDepositBonusGetREQ>().front()->amount, 30);
    // SetUp adds no row for a daily Meizu gift, so its node must keep the collect button hidden
    // rather than offer an empty gift.
    EXPECT_FALSE(page->GetItem(page->mDailyNode.get(), "ButtonCollect")->activeSelf()) << "no daily rows: nothing offered";
}

}  // namespace
}  // namespace shoptest
