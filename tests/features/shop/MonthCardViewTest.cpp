// The month cards "UICharge_Monthly" on their committed template, with the server on 127.0.0.1:
// the benefit lines, the days a notice leaves, the purchase question and the top-up path.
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
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/DrawnOver.h"
#include "features/FeatureHooks.h"
#include "features/LaidOut.h"
#include "features/player/UserDataModel.h"
#include "features/shop/MonthCardData.h"
#include "features/shop/MonthCardModel.h"
#include "features/shop/MonthCardView.h"
#include "features/shop/ShopOpened.h"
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
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxView.h"

namespace shoptest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// Opens the month card view against a loopback game server and checks what the player sees and
// what is sent. The clock is held at mNow, so the ends that PushCards sends turn into exact day
// counts. A notice travels over the connection to the model and on to the view, so tests wait for
// a label or button to change; GiveYuanbao skips the connection and counts at once. A purchase
// goes from ClickBuy through the question box to Answer, after which BuyRequests tells what
// reached the server.
constexpr int64_t kMonthCardViewNow = 1780272000;

class MonthCardViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that code reading the time during start-up gets the held
        // clock.
        TimeUtil::SetDeviceClock([this] { return mNow; });
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(MonthCardView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MonthCardView>(); });
        AddDialog(5, MsgBoxView::VIEW_NAME);
        AddDialog(6, MonthCardView::VIEW_NAME);
        // SHOP_YUANBAO: 2 id, 9 products, 11 price; goods 2 and 3 sell cards 1 and 2 for 30 and 98.
        mTables->Table("shop_yuanbao.bytes").AddRow({{2, 2u}, {9, UInt32s{1}}, {11, 30u}});
        mTables->Table("shop_yuanbao.bytes").AddRow({{2, 3u}, {9, UInt32s{2}}, {11, 98u}});
        // MCARD: 2 id, 3 name, 6 days, 7 old price, 13 daily counts, 14 privileges. Card 2 has none.
        mTables->Table("mcard.bytes").AddRow({{2, 1u}, {3, 901u}, {6, 30u}, {7, 903u}, {13, UInt32s{100}}, {14, UInt32s{11, 12}}});
        mTables->Table("mcard.bytes").AddRow({{2, 2u}, {3, 902u}, {6, 30u}, {7, 904u}, {13, UInt32s{300}}});
        mTables->Table("privilege.bytes").AddRow({{1, 1u}, {2, 11u}, {3, 911u}, {4, 2u}});
        // Card 1 lists privileges 11 and 12; their name texts 911 and 912 become the lines "More
        // stamina" and "More coins".
        mTables->Table("privilege.bytes").AddRow({{1, 1u}, {2, 12u}, {3, 912u}, {4, 7u}});
        mTables->Text(901, "Monthly").Text(902, "Deluxe").Text(903, "Was 300").Text(904, "Was 980");
        mTables->Text(911, "More stamina").Text(912, "More coins");
        // The placeholders fill by number: 626 with 100 gives "100 a day", 600 with the card's
        // name and 1 gives "Monthly: 1 days", 606 with 30 and the name gives "Pay 30 for
        // Monthly?".
        mTables->Text(626, "{0} a day").Text(600, "{0}: {1} days").Text(606, "Pay {0} for {1}?").Text(471, "Top up?");
        Start();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                // Other game requests get no answer here, so a purchase leaves the card as it was
                // until a test pushes a notice.
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        // The ends PushCards sends are offsets from mNow, so the server's time is set to the same
        // second.
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mNow));
    }
    void TearDown() override {
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(MonthCardView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
        // The clock lambda captures this fixture, so it must be gone before the fixture is; it
        // goes last, after the dialogs that may still read the time.
        TimeUtil::SetDeviceClock({});
    }

    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    static std::shared_ptr<MonthCardModel> Cards() { return ModelManager::GetRequired<MonthCardModel>(); }
    // The server tells the cards' ends, as seconds from now.
    void PushCards(const std::vector<std::pair<uint32_t, int64_t>>& cards) {
        // Goes over the connection, so nothing has changed when this returns; the caller has to
        // Wait for the effect. A card left out of the list is not touched.
        pb::PBMonthCardNotify notify;
        for (auto [id, left] : cards) {
            notify.cards.push_back(std::make_shared<pb::PBMonthCard>());
            notify.cards.back()->id = id;
            notify.cards.back()->end_time = static_cast<uint32_t>(mNow + left);
        }
        mServer.SendFrame(nettest::EnvelopeBytes(notify));
    }
    // Hands the role notice straight to the user data model, so the amount is in place on return,
    // without a wait.
    static void GiveYuanbao(uint32_t yuanbao) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->yuanbao = yuanbao;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    MonthCardView* OpenCards() {
        MonthCardModel::Enter();
        if (!StepUntil([&] { return IsOpen(MonthCardView::VIEW_NAME); })) return nullptr;
        return Open<MonthCardView>(MonthCardView::VIEW_NAME);
    }
    // A null root gives null, so a missing panel passes through Find and TextOf and ends as a
    // readable marker text instead of a crash.
    static engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = root ? GameActor::FindChildTransform(root->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // ValueText occurs under both ButtonBuy and OriginalPrice, so child is looked up below node
    // and not from the panel.
    std::string Label(MonthCardView* view, const char* panel, const char* node, const char* child = nullptr) {
        engine::GameObject* go = Find(view->GetItem(panel), node);
        return TextOf(child ? Find(go, child) : go);
    }
    // The texts of the shown benefit lines, template excluded.
    std::vector<std::string> Lines(MonthCardView* view, const char* panel) {
        std::vector<std::string> out;
        engine::GameObject* content = Find(view->GetItem(panel), "Content");
        if (!content) return out;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            engine::GameObject* line = content->transform()->GetChild(i)->gameObject();
            // The template line stays among the children but inactive, which is what leaves it
            // out.
            if (line->activeSelf()) out.push_back(TextOf(Find(line, "Text")));
        }
        return out;
    }
    bool BuyOn(MonthCardView* view, const char* panel) {
        engine::GameObject* go = Find(view->GetItem(panel), "ButtonBuy");
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }
    std::string Question() {
        if (!IsOpen(MsgBoxView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
        return p ? p->mMsg : "<none>";
    }
    // Uses ASSERT, which returns from this method alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Waiting for the box to close keeps a later ClickBuy from taking the
    // old question for a new one.
    void Answer(bool yes) {
        auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
        ASSERT_NE(box, nullptr);
        Click(box, yes ? "ButtonYes" : "ButtonNo");
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(MsgBoxView::VIEW_NAME); }));
    }
    void ClickBuy(MonthCardView* view, const char* panel) {
        StepUntil([] { return false; }, 12);
        engine::GameObject* go = Find(view->GetItem(panel), "ButtonBuy");
        ASSERT_NE(go, nullptr) << panel;
        // The click goes to the handler itself, with no pointer position, so nothing here depends
        // on where the button is drawn.
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << panel;
        engine::PointerEventData data;
        click->OnPointerClick(data);
        ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    }
    std::vector<std::string> BuyRequests() {
        std::vector<std::string> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != "PBShopBuyREQ" || !env.value->payload) continue;
            // A request reads as category, id, number and price, joined by commas.
            if (auto r = pb::Decode<pb::PBShopBuyREQ>(*env.value->payload); r.Ok())
                out.push_back(std::to_string(r.value->category) + "," + std::to_string(r.value->id) + "," + std::to_string(r.value->num) +
                              "," + std::to_string(r.value->price));
        }
        return out;
    }

    // No test moves it, so time spent stepping does not eat into the days.
    int64_t mNow = kMonthCardViewNow;
    testsupport::LoopbackServer mServer;
};

TEST_F(MonthCardViewTest, PanelsShowTheBenefitsPricesAndTheDaysANoticeLeaves) {
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Lines(view, "MonthlyCard_1"), (std::vector<std::string>{"100 a day", "More stamina", "More coins"}));
    EXPECT_EQ(Lines(view, "MonthlyCard_2"), (std::vector<std::string>{"300 a day"})) << "no privileges: the daily line alone";
    EXPECT_EQ(Label(view, "MonthlyCard_1", "ButtonBuy", "ValueText"), "30");
    EXPECT_EQ(Label(view, "MonthlyCard_2", "ButtonBuy", "ValueText"), "98");
    EXPECT_EQ(Label(view, "MonthlyCard_1", "OriginalPrice", "ValueText"), "Was 300");
    EXPECT_EQ(Label(view, "MonthlyCard_1", "RemainDaysText"), "");
    EXPECT_TRUE(BuyOn(view, "MonthlyCard_1"));

    struct Case {
        int64_t left;
        std::string shown;
    };
    // The cases run on one open view, each replacing the last. 86400 seconds show 1 day and 86401
    // show 2; the 0 after the 30 days must clear the text and give the button back.
    const Case cases[] = {{1, "Monthly: 1 days"}, {86400, "Monthly: 1 days"}, {86401, "Monthly: 2 days"},
                          {30 * 86400, "Monthly: 30 days"}, {0, ""}, {-60, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        PushCards({{1, c.left}});
        ASSERT_TRUE(Wait([&] { return Label(view, "MonthlyCard_1", "RemainDaysText") == c.shown; }, 2))
            << Label(view, "MonthlyCard_1", "RemainDaysText");
        EXPECT_EQ(BuyOn(view, "MonthlyCard_1"), c.shown.empty()) << "a running card can not be bought again";
        EXPECT_TRUE(BuyOn(view, "MonthlyCard_2"));
    }
    // One daily line and two privileges, still three after six notices.
    EXPECT_EQ(Lines(view, "MonthlyCard_1").size(), 3u) << "refreshes build no more lines";
}

// The benefit lines are copies of one line: the panel's layout stacks them top-down, each whole
// and apart from the next, and the draw check finds nothing over them.
TEST_F(MonthCardViewTest, TheBenefitLinesStandOneBelowTheOther) {
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    // Lets the layout place the copied lines before their boxes are measured.
    Wait([] { return false; }, 0.2f);
    engine::GameObject* content = Find(view->GetItem("MonthlyCard_1"), "Content");
    ASSERT_NE(content, nullptr);
    std::vector<engine::GameObject*> lines;
    for (int i = 0; i < content->transform()->childCount(); ++i)
        if (content->transform()->GetChild(i)->gameObject()->activeSelf()) lines.push_back(Find(content->transform()->GetChild(i)->gameObject(), "Text"));
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(TextOf(lines[i]));
        const featuretest::ScreenBox box = featuretest::BoxOf(lines[i]);
        EXPECT_GT(box.y1 - box.y0, 10) << "a line's height";
        if (i > 0) {
            // y grows upwards here: a line's top, y1, must not rise above the bottom, y0, of the
            // line before, with half a unit of tolerance.
            EXPECT_LE(box.y1, featuretest::BoxOf(lines[i - 1]).y0 + 0.5f) << "below the line before";
        }
        EXPECT_EQ(featuretest::WhyNotSeen(lines[i]), "");
    }
}

TEST_F(MonthCardViewTest, YuanbaoEqualToThePriceAsksAndAYesBuysTheCardsGood) {
    // Exactly the price of card 1, so the purchase question comes and not the top-up one.
    GiveYuanbao(30);
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickBuy(view, "MonthlyCard_1"));
    EXPECT_EQ(Question(), "Pay 30 for Monthly?");
    ASSERT_NO_FATAL_FAILURE(Answer(false));
    // A request takes time to arrive, so its absence counts only after this delay and the fence.
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(BuyRequests().empty()) << "a no buys nothing";
    EXPECT_TRUE(IsOpen(MonthCardView::VIEW_NAME));

    ASSERT_NO_FATAL_FAILURE(ClickBuy(view, "MonthlyCard_1"));
    ASSERT_NO_FATAL_FAILURE(Answer(true));
    Wait([&] { return !BuyRequests().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(BuyRequests().empty());
    // The id is 2, the good that sells card 1, and not the card's own id. The last number is the
    // request's price field, which is 1 here although the good costs 30.
    EXPECT_EQ(BuyRequests(), (std::vector<std::string>{"66,2,1,1"}));
}

TEST_F(MonthCardViewTest, AYesAfterANoticeStartedTheCardBuysNothing) {
    GiveYuanbao(500);
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickBuy(view, "MonthlyCard_2"));
    EXPECT_EQ(Question(), "Pay 98 for Deluxe?");
    // Arrives while the question is still open, so the later yes meets a card that is already
    // running and must not buy it again.
    PushCards({{2, 30 * 86400}});
    ASSERT_TRUE(Wait([&] { return !BuyOn(view, "MonthlyCard_2"); }, 5)) << "the notice disables the button at once";
    ASSERT_NO_FATAL_FAILURE(Answer(true));
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(BuyRequests().empty());
}

TEST_F(MonthCardViewTest, ShortYuanbaoOffersTheShopsCashPage) {
    // One below card 2's price of 98, which turns the question into the top-up offer.
    GiveYuanbao(97);
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickBuy(view, "MonthlyCard_2"));
    EXPECT_EQ(Question(), "Top up?");
    ASSERT_NO_FATAL_FAILURE(Answer(false));
    // A no closes the question alone; the cards stay open and no shop is entered.
    EXPECT_TRUE(IsOpen(MonthCardView::VIEW_NAME));
    EXPECT_EQ(OpenedShop(), "");

    ASSERT_NO_FATAL_FAILURE(ClickBuy(view, "MonthlyCard_2"));
    ASSERT_NO_FATAL_FAILURE(Answer(true));
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(MonthCardView::VIEW_NAME); }));
    EXPECT_EQ(OpenedShop(), "ShopModel.Enter(3, 101)");
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(BuyRequests().empty());
}

TEST_F(MonthCardViewTest, WithoutANoticeThePanelsStillRefreshEveryFiveSeconds) {
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 0.5f);
    Cards()->GetCard(2)->DaysLeft = 4;  // changed behind the model's back: no notice
    // About 3.5 seconds after opening, still short of the five, the label must be empty; the next
    // wait allows 3 more, up to 6.5, so the refresh falls inside it.
    Wait([] { return false; }, 3.0f);
    EXPECT_EQ(Label(view, "MonthlyCard_2", "RemainDaysText"), "") << "not before the period";
    ASSERT_TRUE(Wait([&] { return Label(view, "MonthlyCard_2", "RemainDaysText") == "Deluxe: 4 days"; }, 3.0f));
    EXPECT_FALSE(BuyOn(view, "MonthlyCard_2"));
}

TEST_F(MonthCardViewTest, ClickingTheBackgroundCloses) {
    MonthCardView* view = OpenCards();
    ASSERT_NE(view, nullptr);
    Click(view, "AllBg");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MonthCardView::VIEW_NAME); }));
}

}  // namespace
}  // namespace shoptest
