// The quick buy of stamina "uistamina_purchase" and spirit "uispirit_purchase" on their committed
// templates, with the server on 127.0.0.1: the price line of the day's next purchase, the daily
// limit, the number of stamina items worth using, and the requests the buttons send.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "features/FeatureHooks.h"
#include "features/player/QuickBuyModel.h"
#include "features/player/UserDataModel.h"
#include "features/shop/BuySpiritView.h"
#include "features/shop/BuyStaminaView.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "support/Stepping.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxView.h"

namespace shoptest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// Drives the two purchase dialogs from player data to the request on the wire. SetUp registers the
// dialogs, fills the tables and logs in to a loopback server; Role then sets the player's state,
// OpenView shows a dialog, and the tests read its texts and buttons or click them. Requests
// decodes what the server received, so a click is checked by the message it caused. The server
// answers the handshake by itself and nothing more, so counts change only when a test calls Role
// or sends a reply. Models, factories and server handlers are shared state, which TearDown resets.
class QuickBuyViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(BuyStaminaView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<BuyStaminaView>(); });
        UIPaths::SetDialogFactory(BuySpiritView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<BuySpiritView>(); });
        AddDialog(5, MsgBoxView::VIEW_NAME);
        AddDialog(6, BuyStaminaView::VIEW_NAME);
        AddDialog(7, BuySpiritView::VIEW_NAME);
        // GLOBAL: 2 id, 3 value, 5 list. Stamina: 60 a purchase, four prices, four a day, 15 an
        // item. Spirit: 30 a purchase, five prices. PLAYERLV 1: stamina cap 100.
        mTables->Table("global.bytes").AddRow({{2, 20u}, {3, 60u}});
        mTables->Table("global.bytes").AddRow({{2, 21u}, {5, UInt32s{10, 20, 30, 40}}});
        mTables->Table("global.bytes").AddRow({{2, 122u}, {3, 4u}});
        mTables->Table("global.bytes").AddRow({{2, 65u}, {3, 15u}});
        mTables->Table("global.bytes").AddRow({{2, 22u}, {3, 30u}});
        // Spirit gets no limit row here, unlike stamina with its row 122, so the length of this
        // list is what allows five purchases a day.
        mTables->Table("global.bytes").AddRow({{2, 23u}, {5, UInt32s{5, 6, 7, 8, 9}}});
        mTables->Table("playerlv.bytes").AddRow({{2, 1u}, {6, 100u}});
        // Argument 0 is the price and 1 the amount. The question puts them the other way round
        // from the price line, so swapped arguments would show in either text.
        mTables->Text(296, "{0} for {1}").Text(295, "Sold out").Text(293, "Buy {1} for {0}?");
        mTables->Text(435, "{0} for {1} spirit").Text(434, "No spirit").Text(433, "Buy {1} spirit for {0}?");
        Start();
        // A failed ASSERT inside the helper leaves only the helper; the macro makes SetUp stop as
        // well, so that it does not go on without a login.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                // Frames that do not decode, and messages other than the handshake request, get no
                // answer.
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
    }
    void TearDown() override {
        // The frame handler passed at login holds this fixture, so the handlers are emptied before
        // anything they could touch is taken down.
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(BuyStaminaView::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(BuySpiritView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }
    // Steps the engine and then the timers until the predicate holds or the simulated time is used
    // up, and tells which. Callers that drop the result check the outcome themselves afterwards.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    // The role: stamina, cash and the day's purchases of stamina and spirit; and stamina items held.
    static void Role(uint32_t stamina, uint32_t cash, uint32_t staminaBought, uint32_t spiritBought, uint32_t items) {
        // Level 1 selects the playerlv row with the cap of 100, so the stamina given here is
        // measured against that cap.
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = 1;
        role->cash = cash;
        role->stamina = std::make_shared<pb::PBResourceData>();
        role->stamina->value = stamina;
        role->stamina->today_buy_times = staminaBought;
        role->spirit = std::make_shared<pb::PBResourceData>();
        role->spirit->today_buy_times = spiritBought;
        auto user = ModelManager::GetRequired<UserDataModel>();
        user->OnPBRoleInfoNOTIFY(role);
        // With no items the bag is left as it is: items pushed by an earlier call are not taken
        // away. A test that needs an empty bag has to clear the models first.
        if (items == 0) return;
        auto item = std::make_shared<pb::PBItem>();
        item->sid = 1;
        item->itemType = BuyStaminaView::StaminaItemType;
        item->id = BuyStaminaView::StaminaItemId;
        item->num = items;
        user->OnPBItemAdd({item});
    }
    template <class T>
    T* OpenView(const char* name) {
        ui()->Show(name, {});
        T* view = Open<T>(name);
        // The predicate is never true, so the whole span is stepped and the dialog can finish
        // opening before its texts are read. A null view is returned as it is, for the caller to
        // assert on.
        StepUntil([] { return false; }, 3);
        return view;
    }
    static bool Enabled(UIDialog* view, const char* name) {
        engine::GameObject* go = view->GetItem(name);
        // A missing item, or one without a Button, reads as not enabled, just like a button that
        // cannot be pressed.
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }
    std::vector<std::string> Requests() {
        // The list is rebuilt from the frames the server holds at each call, in their order, so it
        // covers the whole test and not just the last click. Messages other than the three
        // purchase requests are left out.
        std::vector<std::string> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok()) continue;
            const std::string proto = env.value->proto.value_or("");
            // The number used is part of the text, so a test can tell 2 items from 3. A request
            // without a payload, or with one that does not decode, adds nothing.
            if (proto == "PBConsumeStaminaToolREQ" && env.value->payload) {
                if (auto r = pb::Decode<pb::PBConsumeStaminaToolREQ>(*env.value->payload); r.Ok())
                    out.push_back(proto + "(" + std::to_string(r.value->num) + ")");
            } else if (proto == "PBBuyStaminaREQ" || proto == "PBBuySpiritREQ") {
                out.push_back(proto);
            }
        }
        return out;
    }
    std::string Question() {
        if (!IsOpen(MsgBoxView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
        return p ? p->mMsg : "<none>";
    }

    testsupport::LoopbackServer mServer;
};

// The result is the smaller of the need and the items held: 3 needed with 2 held gives 2. The case
// at 120 stands past the cap, where 100 − 120 in unsigned numbers would wrap to a huge need
// instead of 0.
TEST_F(QuickBuyViewTest, TheItemsWorthUsingAreWhatTheCapStillNeedsRoundedUp) {
    struct Case {
        uint32_t stamina, items;
        int32_t maxUse;
    };
    // 40 to the cap at 15 an item: ceil(2.67) = 3; 5 to the cap: 1; at or past the cap: 0; 2 held bound it.
    const Case cases[] = {{60, 5, 3}, {95, 5, 1}, {100, 5, 0}, {120, 5, 0}, {60, 2, 2}, {60, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stamina) + " with " + std::to_string(c.items));
        ModelManager::ClearAll();  // a bag of its own for each case
        Role(c.stamina, 0, 0, 0, c.items);
        EXPECT_EQ(BuyStaminaView::GetMaxUseItemNum(), c.maxUse);
    }
}

// The cap leaves 40, so the dialog starts at 3 of the 5 items. One press of minus makes it 2,
// which opens the way up again and is the number the request must carry.
TEST_F(QuickBuyViewTest, TheStaminaDialogOpensWithTheItemsWorthUsingAndUsesThem) {
    Role(60, 0, 0, 0, 5);
    auto* view = OpenView<BuyStaminaView>(BuyStaminaView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_inputNum, 3);
    EXPECT_EQ(TextOf(view, "DescriptionText"), "3");
    EXPECT_EQ(TextOf(view, "Count"), "5");
    EXPECT_FALSE(Enabled(view, "ButtonPlus")) << "at the most worth using";
    EXPECT_TRUE(Enabled(view, "ButtonMinus"));
    Click(view, "ButtonMinus");
    EXPECT_EQ(view->_inputNum, 2);
    EXPECT_TRUE(Enabled(view, "ButtonPlus"));
    Click(view, "ButtonBuyItem");
    // This wait ends at the first request, so by itself it could not show a second one; the exact
    // list is compared after the fence.
    Wait([&] { return !Requests().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests(), (std::vector<std::string>{"PBConsumeStaminaToolREQ(2)"}));
}

TEST_F(QuickBuyViewTest, AtTheCapNoItemIsUsedWhateverIsPressed) {
    Role(100, 0, 0, 0, 5);
    auto* view = OpenView<BuyStaminaView>(BuyStaminaView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_inputNum, 0);
    EXPECT_FALSE(Enabled(view, "ButtonBuyItem"));
    // The handlers are called directly, so they run whatever state the buttons are in. With a
    // maximum of 0, plus must not reach 1 and minus must not reach −1.
    view->OnClickPlus(nullptr);
    view->OnClickMinus(nullptr);
    EXPECT_EQ(view->_inputNum, 0);
    EXPECT_EQ(TextOf(view, "DescriptionText"), "0");
    EXPECT_FALSE(Enabled(view, "ButtonBuyItem"));
}

TEST_F(QuickBuyViewTest, TheDaysNextPurchaseHasItsOwnPriceUpToTheLimit) {
    struct Case {
        uint32_t bought, cash;
        std::string line;
        bool buy;
    };
    // The count already bought is the index of the next price: 3 bought gives the fourth, 40. With
    // 39 cash the line stays and only the button goes off, while 4 bought reaches the limit even
    // though 100 cash would pay.
    const Case cases[] = {{0, 100, "10 for 60", true}, {3, 100, "40 for 60", true}, {3, 39, "40 for 60", false},
                          {4, 100, "Sold out", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        Role(50, c.cash, c.bought, 0, 0);
        auto* view = OpenView<BuyStaminaView>(BuyStaminaView::VIEW_NAME);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "ClassText"), c.line);
        EXPECT_EQ(Enabled(view, "ButtonBuyStamina"), c.buy);
        ui()->Close(BuyStaminaView::VIEW_NAME);
        // The old dialog must be gone before the next case, or OpenView could find the one that
        // still shows the earlier role.
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(BuyStaminaView::VIEW_NAME); }));
    }
}

TEST_F(QuickBuyViewTest, AYesBuysStaminaEvenAfterTheDialogClosedAndTheReplyRefreshes) {
    Role(50, 100, 3, 0, 0);
    auto* view = OpenView<BuyStaminaView>(BuyStaminaView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonBuyStamina");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    EXPECT_EQ(Question(), "Buy 60 for 40?") << "the fourth purchase at the fourth price";
    const auto* box = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    // The callback is copied because box points into the view's own parameter, which need not last
    // through the steps below.
    const DelegateUtils::BoolDelegate answer = box->callback;
    ui()->Close(BuyStaminaView::VIEW_NAME);
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(BuyStaminaView::VIEW_NAME); }));
    // The answer is given straight to the callback, after the dialog that asked is closed, so the
    // purchase must not depend on that dialog still being there.
    Global::SafelyInvokeDoNotCheckMainThread(answer, true);
    Wait([&] { return !Requests().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests(), (std::vector<std::string>{"PBBuyStaminaREQ"}));

    // The server's count reaches the limit: an open dialog turns to the sold-out line.
    view = OpenView<BuyStaminaView>(BuyStaminaView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    pb::PBBuyStaminaACK ack;
    ack.stamina = std::make_shared<pb::PBResourceData>();
    // The role still counts 3 purchases, so the dialog opened at the price of 40; only this reply
    // brings the count to the limit of 4.
    ack.stamina->today_buy_times = 4;
    mServer.SendFrame(nettest::EnvelopeBytes(ack));
    ASSERT_TRUE(Wait([&] { return TextOf(view, "ClassText") == "Sold out"; }, 5));
    EXPECT_FALSE(Enabled(view, "ButtonBuyStamina"));
}

TEST_F(QuickBuyViewTest, SpiritSellsAsManyTimesADayAsItHasPrices) {
    struct Case {
        uint32_t bought;
        std::string line;
        bool buy;
    };
    // Four bought leaves the last of the five prices, 9, and five bought leaves none, although 100
    // cash would still pay.
    const Case cases[] = {{0, "5 for 30 spirit", true}, {4, "9 for 30 spirit", true}, {5, "No spirit", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        Role(0, 100, 0, c.bought, 0);
        auto* view = OpenView<BuySpiritView>(BuySpiritView::VIEW_NAME);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "ClassText"), c.line);
        EXPECT_EQ(Enabled(view, "ButtonBuy"), c.buy);
        if (c.buy) {
            Click(view, "ButtonBuy");
            ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
            // The prices rise by one from 5, so 5 + bought is the price at that index: 4 bought
            // gives 9.
            EXPECT_EQ(Question(), "Buy 30 spirit for " + std::to_string(5 + c.bought) + "?");
            Click(Open<MsgBoxView>(MsgBoxView::VIEW_NAME), "ButtonYes");
            ASSERT_TRUE(StepUntil([&] { return !IsOpen(MsgBoxView::VIEW_NAME); }));
        }
        ui()->Close(BuySpiritView::VIEW_NAME);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(BuySpiritView::VIEW_NAME); }));
    }
    // Two of the three cases can buy, so two requests are due. The server does not answer them,
    // and each case sets its count through Role.
    Wait([&] { return Requests().size() == 2; }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"PBBuySpiritREQ", "PBBuySpiritREQ"}));
}

}  // namespace
}  // namespace shoptest
