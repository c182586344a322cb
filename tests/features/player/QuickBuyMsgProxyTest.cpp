// Quick buy on the real road: the three requests reach a game server on 127.0.0.1 through the
// proxy and the record codec; its replies come back through the socket and the proxy's handler.
#include <gtest/gtest.h>

#include <memory>

#include "core/ModelManager.h"
#include "features/player/QuickBuyModel.h"
#include "features/player/QuickBuyMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"

namespace {

using namespace client;

// Builds a resource entry of type 6 for the role record or a reply. A new object comes back on
// each call, so a reply never shares its entry with mRole.
std::shared_ptr<tvrprotocol::PBResourceData> Resource(uint32_t id, uint32_t value, uint32_t times) {
    auto data = std::make_shared<tvrprotocol::PBResourceData>();
    data->type = 6;
    data->id = id;
    data->value = value;
    data->today_buy_times = times;
    return data;
}

// The fixture logs in to the local server with the quick-buy proxy registered and a role record in
// place. Requests are checked by what the server received, through SentOf. Replies are checked by
// what they leave in the model, in mRole and in mEvents, after Settle has let them arrive.
class QuickBuyMsgProxyTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        ASSERT_TRUE(tables.Load());
        // Drops models left from elsewhere, so that the record and the listener added below belong
        // to fresh ones.
        ModelManager::ClearAll();
        // Registered before the login, so the handler is already in place when the server starts
        // to send.
        MsgProxyManager::GetRequired<QuickBuyMsgProxy>()->Register();
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        mRole = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        mRole->uid = "42";
        mRole->name = "Mia";
        mRole->stamina = Resource(1, 30, 2);
        // The starting counts, 2 for stamina and 1 for spirit, differ from those in the replies,
        // so a reply that changed nothing would be noticed.
        mRole->spirit = Resource(2, 20, 1);
        // Without a role record the model drops count writes, and the replies would leave nothing
        // to check.
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(mRole);
        ModelManager::GetRequired<QuickBuyModel>()->AddDelegate("test", [this](int32_t type, std::any) {
            mEvents.push_back(type);
        });
    }
    void TearDown() override {
        // The handlers go first, then the models they write to, and the connection last.
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        NetTest::TearDown();
    }
    std::shared_ptr<QuickBuyModel> Model() { return ModelManager::GetRequired<QuickBuyModel>(); }

    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> mRole;
    std::vector<int32_t> mEvents;
};

TEST_F(QuickBuyMsgProxyTest, TheThreeRequestsGoOutAsTheirRecords) {
    auto proxy = MsgProxyManager::GetRequired<QuickBuyMsgProxy>();
    proxy->SendBuyStamina();
    proxy->SendUseItemStamina(3);
    proxy->SendBuySpirit();
    // Waits for the request sent last; the two sent before it are then expected to be there as
    // well.
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBBuySpiritREQ").empty(); }));
    auto stamina = SentOf("PBBuyStaminaREQ");
    ASSERT_EQ(stamina.size(), 1u);
    EXPECT_TRUE(stamina[0].env->payload->empty()) << "an empty record";
    auto items = SentOf("PBConsumeStaminaToolREQ");
    ASSERT_EQ(items.size(), 1u);
    // Decoding the received payload checks that the 3 came through the codec under the right
    // field, which a count of messages alone would not show.
    auto req = tvrprotocol::Decode<tvrprotocol::PBConsumeStaminaToolREQ>(*items[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->num, 3);
    EXPECT_EQ(SentOf("PBBuySpiritREQ").size(), 1u);
}

TEST_F(QuickBuyMsgProxyTest, RepliesSetTheCountsAndTellTheListeners) {
    tvrprotocol::PBBuySpiritACK spirit;
    // The reply carries a value of 25 against the 20 in the record. Only the count, 2, may be
    // taken over.
    spirit.spirit = Resource(2, 25, 2);
    ASSERT_TRUE(ServerSend(spirit));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Model()->AlreadyBuyTimesSpirit(), 2u);
    EXPECT_EQ(mRole->spirit->value, 20u) << "amounts come with the resource updates, not here";

    tvrprotocol::PBBuyStaminaACK stamina;
    stamina.stamina = Resource(1, 90, 0);  // a count of 0 is left off the wire
    ASSERT_TRUE(ServerSend(stamina));
    ASSERT_TRUE(Settle());
    // The record started with 2, so this 0 was written by the reply and is not an untouched
    // default.
    EXPECT_EQ(Model()->AlreadyBuyTimesStamina(), 0u) << "an absent count is none";
    EXPECT_EQ(mEvents, (std::vector<int32_t>{0, 0}));

    // The reply to using items carries no count, yet it still sends the third event so that
    // listeners can refresh.
    ASSERT_TRUE(ServerSend(tvrprotocol::PBConsumeStaminaToolACK()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mEvents, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Model()->AlreadyBuyTimesStamina(), 0u);
    EXPECT_EQ(Model()->AlreadyBuyTimesSpirit(), 2u) << "using items changes no count";
}

TEST_F(QuickBuyMsgProxyTest, TheHandlerIgnoresOtherRecordsAndAsksForNoDelay) {
    auto proxy = MsgProxyManager::GetRequired<QuickBuyMsgProxy>();
    EXPECT_EQ(proxy->OnReceiveAck(nullptr, false, {}), 0.0f);
    EXPECT_EQ(proxy->OnReceiveAck(std::make_shared<tvrprotocol::PBBuyStaminaREQ>(), false, {}), 0.0f);
    // The first two calls leave no trace: null and a request are not replies. This one is a reply
    // with no stamina entry, so it sets the count from 2 to 0 and sends the single event expected
    // below.
    EXPECT_EQ(proxy->OnReceiveAck(std::make_shared<tvrprotocol::PBBuyStaminaACK>(), false, {}), 0.0f);
    EXPECT_EQ(Model()->AlreadyBuyTimesStamina(), 0u) << "a reply without its entry reads as none bought";
    EXPECT_EQ(mEvents, (std::vector<int32_t>{0}));
}

}  // namespace
