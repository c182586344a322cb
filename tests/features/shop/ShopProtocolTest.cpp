// The shop's purchases through the codec and the proxy manager, logged in to a game server on
// 127.0.0.1: the in-game purchase request and the server's answer and buy records, and the
// real-money purchase that waits for the server's consent.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "features/FeatureHooks.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopChargeModel.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopMsgProxy.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoopbackLogin.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TableFixture.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/layers/WaitingView.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;

// Each test starts logged in over the loopback server with a role of 100 coins and one token
// goods. A test calls the models as the game would, reads the client's requests back with Sent,
// and plays the server's side with Deliver. Nothing but the handshake is answered unless a test
// does it, so a purchase stays pending until then.
class ShopProtocolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FeatureHooks::Install();
        testsupport::StartClientOnThisThread();
        testsupport::TableFixture tables(mPackaged);
        // A drink for 10 coins, three a day.
        tables.Table("shop_token.bytes")
            .AddRow({{1, 67u}, {2, 1u}, {3, 900u}, {6, testsupport::UInt32s{74}}, {7, testsupport::UInt32s{12}},
                     {8, testsupport::UInt32s{1}}, {9, 6u}, {10, 4u}, {11, 10u}, {13, 1u}, {14, 3u}, {16, 1u}});
        tables.Text(900, "Drink").Text(251, "Bought").Text(246, "{0} left today").Text(49, "OK");
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
        UIManager::GetInstance()->Init();
        mAgent = engine::GameObject::Create("agent")->AddComponent<KestrelSDKAgent>();
        // A fatal failure inside the login helper would end that helper alone; the wrapper ends
        // SetUp too, so that no role is given to a client that isn't logged in.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(Envelope(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Step(pred, seconds); }));
        // The role is handed straight to the user data model instead of travelling through the
        // server, so it is in place as soon as this call returns.
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "7";
        role->name = "Mia";
        role->coin = 100;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        // Cleared last, so that Count sees the lines of the test itself and not those of the start
        // and the login.
        ClearConsole();
    }
    void TearDown() override {
        testsupport::LeaveLoopback(mServer, true);
        EngineTest::TearDown();
        Log::Final();
        testsupport::Journal::Clear();
    }

    static testsupport::Bytes Envelope(const pb::Message& record) { return nettest::EnvelopeBytes(record); }
    // Tells whether pred came true within the simulated seconds. A pred that is constantly false
    // turns the call into a plain wait.
    bool Step(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithTimers(pred, simSeconds);
    }
    // Sends the record, then runs 0.3 simulated seconds with a condition that can't hold, so that
    // the client has received and handled it before the caller checks anything.
    void Deliver(const pb::Message& record) {
        ASSERT_TRUE(mServer.SendFrame(Envelope(record)));
        Step([] { return false; }, 0.3f);
    }
    // Decodes the server's whole list of game frames again on each call, so the result covers
    // everything sent since the login. Frames with another name, without a payload or with an
    // undecodable one are skipped, which means that an empty result can also come from a malformed
    // request.
    template <class T>
    std::vector<std::shared_ptr<T>> Sent(const std::string& proto) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != proto || !env.value->payload) continue;
            auto record = pb::Decode<T>(*env.value->payload);
            if (record.Ok()) out.push_back(record.value);
        }
        return out;
    }
    static std::string OkBox() {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
        if (!view || !UIManager::GetInstance()->IsInQueue(MsgBoxOkView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<MsgBoxOkView::ParamData>(&view->externParam);
        return p ? p->mMsg : "<none>";
    }
    // Counts console lines, not occurrences: a line holding the text twice adds one.
    int Count(const std::string& part) {
        int n = 0;
        for (const auto& line : Console())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    testsupport::LoopbackServer mServer;
    KestrelSDKAgent* mAgent = nullptr;
};

// Two of the three daily drinks cost 20 of the 100 coins, so the purchase is allowed at first.
// Once the record of two is in, 3 - 2 leaves one, and buying two more is refused.
TEST_F(ShopProtocolTest, ATokenPurchaseIsSentAndItsAnswerAndBuyRecordsShow) {
    auto shop = ModelManager::GetRequired<ShopModel>();
    auto drink = shop->GetShopItemData(67, 1);
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->GetLimitText(), "3 left today");
    ASSERT_TRUE(drink->CanBuy(2, true, false));
    drink->Buy(2, false);
    Step([&] { return !Sent<pb::PBShopBuyREQ>("PBShopBuyREQ").empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Guards the front() below, which has no meaning on an empty vector.
    ASSERT_FALSE(Sent<pb::PBShopBuyREQ>("PBShopBuyREQ").empty());
    auto req = Sent<pb::PBShopBuyREQ>("PBShopBuyREQ").front();
    EXPECT_EQ(req->category, 67u);
    EXPECT_EQ(req->id, 1u);
    EXPECT_EQ(req->num, 2u);
    // The request's price field is 1 here, not the 10 coins of the goods' row.
    EXPECT_EQ(req->price, 1u);

    pb::PBShopBuyACK ack;
    ack.category = 67;
    ack.id = 1;
    ack.num = 2;
    Deliver(ack);
    EXPECT_EQ(OkBox(), "Bought");
    // The answer brings up the box; the count of purchases is checked after this separate record,
    // from which the limit text and CanBuy then follow.
    pb::PBShopBuyRecordNOTIFY records;
    auto record = std::make_shared<pb::PBShopBuyData>();
    record->category = 67;
    record->id = 1;
    record->num = 2;
    records.list.push_back(record);
    Deliver(records);
    EXPECT_EQ(shop->GetRecordBuyTimes(67, 1), 2u);
    EXPECT_EQ(drink->GetLimitText(), "1 left today");
    EXPECT_FALSE(drink->CanBuy(2, true, false));
}

TEST_F(ShopProtocolTest, AFundPurchaseAsksTheServerAndPaysOnlyOnItsConsent) {
    ModelManager::GetRequired<ShopChargeModel>()->BuyCashItem(10);
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("ui_waiting"));
    Step([&] { return !Sent<pb::PBAllowPayREQ>("PBAllowPayREQ").empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Sent<pb::PBAllowPayREQ>("PBAllowPayREQ").empty());
    auto req = Sent<pb::PBAllowPayREQ>("PBAllowPayREQ").front();
    EXPECT_EQ(req->channel_name.value_or("<none>"), Global::GetPackageChannelName());
    EXPECT_EQ(req->category, 65u);
    EXPECT_EQ(req->id, 10u);
    // Gives a payment started too early half a second to reach the console, so that the zero below
    // means something.
    Step([] { return false; }, 0.5f);
    // The bridge's first check: no CASH row 10 here, which shows that a payment was started.
    const std::string started = "=== KestrelSDKAgent:CZ error, cashItem is null!";
    EXPECT_EQ(Count(started), 0) << "nothing before the answer";

    pb::PBAllowPayACK refused;
    refused.ret = 326;
    refused.category = 65;
    refused.id = 10;
    Deliver(refused);
    EXPECT_EQ(Count(started), 0);
    EXPECT_EQ(OkBox(), "<none>") << "a silent refusal";
    // Either state will do: the waiting view may be marked to hide while it is still in the queue.
    EXPECT_TRUE(WaitingView::mWillHide || !UIManager::GetInstance()->IsInQueue("ui_waiting"));

    pb::PBAllowPayACK consent;
    consent.category = 65;
    consent.id = 9;  // the answer names the product, whatever was asked last
    Deliver(consent);
    // Count adds up over the whole test and was 0 after the refusal, so 1 means that this answer
    // started exactly one payment.
    EXPECT_EQ(Count(started), 1);
}

// Gives the proxy a record of another type and then a null one. Both must return 0 and reach no
// listener of the shop model, which the probe would count.
TEST_F(ShopProtocolTest, AnotherRecordGivenToTheShopProxyChangesNothing) {
    auto shop = ModelManager::GetRequired<ShopModel>();
    int told = 0;
    shop->AddDelegate("probe", [&](int32_t, std::any) { ++told; });
    auto proxy = MsgProxyManager::GetRequired<ShopMsgProxy>();
    EXPECT_EQ(proxy->OnReceiveACK(std::make_shared<pb::PBAllowPayACK>(), false, {}), 0.0f);
    EXPECT_EQ(proxy->OnReceiveACK(nullptr, false, {}), 0.0f);
    EXPECT_EQ(told, 0);
}

}  // namespace
