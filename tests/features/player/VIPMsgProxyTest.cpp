// A VIP level reward on the real road: the data push and the reply come from a game server on
// 127.0.0.1 through the socket, the network manager and the VIP proxy's handlers; the request
// goes out through the proxy and the record codec.
#include <gtest/gtest.h>

#include <memory>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "features/player/VIPModel.h"
#include "features/player/VIPMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;

// Runs a VIP reward through a live connection. The fixture registers the proxy, logs in and
// listens to the model. Records then travel from the server through the socket to the proxy's
// handlers and on to the model, and requests made on the model are read back as the server
// received them. Because all of this takes time, each test sends, waits until things have settled
// and only then checks.
const char* kVipCollectionView = "uicommon_collectionconfirm";

class VIPMsgProxyTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        // The rows stop at level 3 and name no privileges, as these tests look only at levels and
        // rewards.
        for (uint32_t id : {1u, 2u, 3u}) tables.Table("vip.bytes").AddRow().UInt32(2, id).UInt32(5, id * 100);
        ASSERT_TRUE(tables.Load());
        // The handlers have to be in place before the login, so that no record from the server
        // arrives without a receiver.
        MsgProxyManager::GetRequired<VIPMsgProxy>()->Register();
        // A fatal check inside the login helper would leave only the helper; this wrapper makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        auto vip = ModelManager::GetRequired<VIPModel>();
        // Only the event's type is kept, in order of arrival, which is enough to show which events
        // came and how many.
        vip->AddDelegate("test", [this](int32_t type, std::any) { mEvents.push_back(type); });
    }
    void TearDown() override {
        MsgProxyManager::UnRegister();
        NetTest::TearDown();
    }

    std::vector<int32_t> mEvents;
};

TEST_F(VIPMsgProxyTest, ALevelRewardIsAskedForAndItsItemsAreShownWhenTheReplyComes) {
    tvrprotocol::PBVipDataNOTIFY data;
    data.level = 3;
    data.money = 900;
    data.rewarded_levels = {1};
    ASSERT_TRUE(ServerSend(data));
    // The record crosses the socket, so the model can be read only after this wait.
    ASSERT_TRUE(Settle());
    auto vip = ModelManager::GetRequired<VIPModel>();
    ASSERT_EQ(vip->GetVIPlevel(), 3u);
    EXPECT_TRUE(vip->HasCollectedReward(1));
    EXPECT_TRUE(mEvents.empty()) << "the first push is silent";

    vip->SendPBVipRewardREQ(0);  // below the first level
    vip->SendPBVipRewardREQ(4);  // above the player's level
    vip->SendPBVipRewardREQ(2);
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBVipRewardREQ").empty(); }));
    // Waits on after the first request, so that a wrongly sent one for level 0 or 4 would also
    // have arrived before the count.
    StepFor(0.2f);
    auto sent = SentOf("PBVipRewardREQ");
    ASSERT_EQ(sent.size(), 1u) << "levels out of range are dropped";
    auto req = tvrprotocol::Decode<tvrprotocol::PBVipRewardREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->level, 2u);

    tvrprotocol::PBVipRewardACK ack;
    ack.level = 2;
    ack.rewarded_levels = {2};  // the server's list replaces the client's: level 1 is not in it
    // The two items differ in every field, so a mix-up of order or fields would show in the checks
    // below.
    for (auto [category, id, num, isNew] : {std::tuple{1u, 1001u, 1u, true}, std::tuple{6u, 5u, 300u, false}}) {
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->category = category;
        item->id = id;
        item->num = num;
        item->new_item = isNew;
        ack.items.push_back(item);
    }
    ASSERT_TRUE(ServerSend(ack));
    ASSERT_TRUE(Settle());

    // One reply gives just this event: neither the level nor the money event comes with it.
    EXPECT_EQ(mEvents, (std::vector<int32_t>{static_cast<int32_t>(VIPRefreshType::rewardGet)}));
    EXPECT_TRUE(vip->HasCollectedReward(2));
    EXPECT_FALSE(vip->HasCollectedReward(1));
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(kVipCollectionView));
    std::any param = UIManager::GetInstance()->FindView(kVipCollectionView)->externParam;
    // The pointer form of any_cast gives null when another type is stored instead of throwing, and
    // the next line checks both that and the shared pointer inside.
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    auto items = (*bundle)->GetValue<std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>>("list_pbitemdis");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->category, 1u);
    EXPECT_EQ(items[0]->id, 1001u);
    EXPECT_TRUE(items[0]->new_item);
    EXPECT_EQ(items[1]->category, 6u);
    EXPECT_EQ(items[1]->num, 300u);
}

TEST_F(VIPMsgProxyTest, TheHandlersIgnoreWhatIsNotTheirRecordAndAskForNoDelay) {
    // A valid record, but of a type that neither handler takes, so it tests the type check apart
    // from the null check.
    auto other = std::make_shared<tvrprotocol::PBVipRewardREQ>();
    EXPECT_EQ(VIPMsgProxy::OnPBVipDataNOTIFY(nullptr, false, {}), 0.0f);
    EXPECT_EQ(VIPMsgProxy::OnPBVipDataNOTIFY(other, false, {}), 0.0f);
    EXPECT_EQ(VIPMsgProxy::OnPBVipRewardACK(nullptr, false, {}), 0.0f);
    EXPECT_EQ(VIPMsgProxy::OnPBVipRewardACK(other, false, {}), 0.0f);
    auto vip = ModelManager::GetRequired<VIPModel>();
    // Still false, so none of the refused records was taken for the first push, which would have
    // set it.
    EXPECT_FALSE(vip->isInit);
    EXPECT_TRUE(mEvents.empty());
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(kVipCollectionView));
}

}  // namespace
