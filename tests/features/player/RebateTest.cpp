// The rebate button: the paid-amount push, the claim reply and the configured end moment on a
// fixed clock; the claim and the pushes on the real road through a game server on 127.0.0.1.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/player/PlayerFixture.h"
#include "features/player/RebateModel.h"
#include "features/player/RebateMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/ShopMessages.h"
#include "support/TableFixture.h"

namespace {

using namespace client;
using testsupport::UInt32s;

// 2019-01-31 15:59:59 UTC.
constexpr int64_t kEnd = 1548950399;

// The device clock reads mNow each time it is asked, so a test moves time just by assigning that
// field. The model is then driven directly, through its push and reply methods, with no
// connection. LoadEnd must run before the button is asked for, since the end moment comes from the
// global table.
class RebateModelTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        TimeUtil::SetDeviceClock([this] { return mNow; });
        // Set after the device clock and to the same second, so server time and device time agree
        // and the model sees exactly mNow.
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mNow));
    }
    void TearDown() override {
        // This must come before the fake clock is removed. A test may have moved mNow, and the
        // offset is taken against the clock in force, so against the real clock it would carry
        // over into later tests.
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mNow));  // no offset left behind
        // The installed lambda holds this fixture's address and must not outlive it.
        TimeUtil::SetDeviceClock({});
        PlayerTest::TearDown();
    }
    void LoadEnd(const UInt32s& end) {
        auto tables = Tables();
        // Row 141 holds the end moment as the list in field 5: year, month, day, hour, minute,
        // second.
        tables.Table("global.bytes").AddRow({{2, 141u}, {3, 0u}, {5, end}});
        Load(tables);
    }

    // One hour before the end, so a test that leaves the clock alone is in time.
    int64_t mNow = kEnd - 3600;
};

TEST_F(RebateModelTest, TheButtonShowsUntilTheEndSecondInUtcPlusEight) {
    // 23:59:59 at UTC+8 is 15:59:59 UTC, which is kEnd.
    LoadEnd({2019, 1, 31, 23, 59, 59});
    auto model = ModelManager::GetRequired<RebateModel>();
    struct Case {
        int64_t now;
        bool inTime;
    };
    // The end second itself still counts and the next one does not. Reading the list as UTC would
    // put the end 8 hours later, and both of the last two cases would then wrongly be in time.
    for (const Case& c : {Case{kEnd - 8 * 3600, true}, Case{kEnd - 1, true}, Case{kEnd, true}, Case{kEnd + 1, false},
                          Case{kEnd + 8 * 3600, false}}) {
        mNow = c.now;
        EXPECT_EQ(model->IsRebateInTime(), c.inTime) << c.now - kEnd << " s from the end";
        EXPECT_FALSE(model->IsToShowRebateBtn()) << "nothing paid yet";
    }
    // The button needs both a payment and the right time. With 100 paid it shows at the end
    // second, and one second later the time alone hides it.
    mNow = kEnd;
    model->OnPBRebateDataNOTIFY(100);
    EXPECT_TRUE(model->IsToShowRebateBtn());
    mNow = kEnd + 1;
    EXPECT_FALSE(model->IsToShowRebateBtn());
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(RebateModelTest, APushOfNothingKeepsTheButtonAndTheClaimHidesItAndTells) {
    LoadEnd({2019, 1, 31, 23, 59, 59});
    auto model = ModelManager::GetRequired<RebateModel>();
    int events = 0;
    model->AddDelegate("lobby", [&](int32_t ty, std::any param) {
        EXPECT_EQ(ty, 0);
        EXPECT_FALSE(param.has_value());
        ++events;
    });
    model->OnPBRebateDataNOTIFY(0);
    EXPECT_FALSE(model->IsToShowRebateBtn());
    model->OnPBRebateDataNOTIFY(100);
    // A push of 0 after one of 100 does not take the button back; only a claim reply does that
    // here.
    model->OnPBRebateDataNOTIFY(0);
    EXPECT_TRUE(model->IsToShowRebateBtn());
    EXPECT_EQ(events, 0) << "pushes tell no one";

    // The amount in the reply does not matter: even a claim of 0 hides the button and sends the
    // event.
    model->OnGetRebateACK(0);
    EXPECT_FALSE(model->IsToShowRebateBtn());
    EXPECT_EQ(events, 1);

    model->OnPBRebateDataNOTIFY(5);  // paid again
    model->Reset();
    EXPECT_TRUE(model->IsToShowRebateBtn()) << "a reset only drops the listeners";
    // The listener went with the reset, so this reply leaves the event count at 1.
    model->OnGetRebateACK(5);
    EXPECT_EQ(events, 1);
}

TEST_F(RebateModelTest, AnEndMomentThatIsNotSixNumbersIsNeverInTime) {
    // None, five and seven numbers are refused; exactly six are needed. The year 2099 lies far
    // past the test clock, so a hidden button cannot be put down to the end having passed.
    for (const UInt32s& end : {UInt32s{}, UInt32s{2099, 1, 1, 0, 0}, UInt32s{2099, 1, 1, 0, 0, 0, 0}}) {
        LoadEnd(end);
        auto model = ModelManager::GetRequired<RebateModel>();
        // Marks something as paid, which leaves the bad end moment as the one reason to hide the
        // button.
        model->OnPBRebateDataNOTIFY(100);
        EXPECT_FALSE(model->IsToShowRebateBtn()) << end.size() << " numbers";
        EXPECT_EQ(Errors("ConfigToDateTime param error."), 1);
        // Models and tables are dropped so that the next pass starts from its own list, without
        // the payment of this one.
        ModelManager::ClearAll();
        TemplateManager::DeleteSelf();
    }
}

TEST_F(RebateModelTest, AMissingRowLogsBothFailuresAndHidesTheButton) {
    auto tables = Tables();
    Load(tables);
    auto model = ModelManager::GetRequired<RebateModel>();
    model->OnPBRebateDataNOTIFY(100);
    EXPECT_FALSE(model->IsToShowRebateBtn());
    // The two errors are one chain: the lookup of row 141 fails, and the date conversion then
    // receives no numbers and complains as well.
    EXPECT_EQ(Errors("=== get global config value failed, id = 141"), 1);
    EXPECT_EQ(Errors("ConfigToDateTime param error."), 1);
}

// The proxy is registered before the login, and pushes and replies then travel from the test
// server to RebateModel. The end in 2099 keeps the date from hiding the button, so whether it
// shows follows from the messages alone. mEvents counts what the model tells its listeners.
class RebateMsgProxyTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        tables.Table("global.bytes").AddRow({{2, 141u}, {3, 0u}, {5, UInt32s{2099, 12, 31, 23, 59, 59}}});
        ASSERT_TRUE(tables.Load());
        MsgProxyManager::GetRequired<RebateMsgProxy>()->Register();
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        ModelManager::GetRequired<RebateModel>()->AddDelegate("lobby", [this](int32_t, std::any) { ++mEvents; });
    }
    void TearDown() override {
        MsgProxyManager::UnRegister();
        NetTest::TearDown();
    }

    int mEvents = 0;
};

TEST_F(RebateMsgProxyTest, AClaimGoesOutAndItsReplyHidesTheButton) {
    tvrprotocol::PBRebateDataNOTIFY data;
    data.paid_yuanbao = 300;
    ASSERT_TRUE(ServerSend(data));
    ASSERT_TRUE(Settle());
    auto model = ModelManager::GetRequired<RebateModel>();
    // An assertion and not an expectation: if the push did not show the button, hiding it later
    // would prove nothing.
    ASSERT_TRUE(model->IsToShowRebateBtn());

    MsgProxyManager::GetRequired<RebateMsgProxy>()->SendPBGetRebateREQ();
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBGetRebateREQ").empty(); }));
    auto sent = SentOf("PBGetRebateREQ");
    ASSERT_EQ(sent.size(), 1u);
    // An empty payload must still decode, since a record without fields takes no bytes.
    auto req = tvrprotocol::Decode<tvrprotocol::PBGetRebateREQ>(*sent[0].env->payload);
    EXPECT_TRUE(req.Ok());
    EXPECT_TRUE(sent[0].env->payload->empty()) << "the claim has no fields";
    EXPECT_TRUE(model->IsToShowRebateBtn()) << "shown until the reply";

    tvrprotocol::PBGetRebateACK ack;
    ack.get_yuanbao = 30;
    ASSERT_TRUE(ServerSend(ack));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(model->IsToShowRebateBtn());
    // The single event is that of the reply; the earlier push sent none.
    EXPECT_EQ(mEvents, 1);
}

TEST_F(RebateMsgProxyTest, TheHandlersIgnoreWhatIsNotTheirRecordAndAskForNoDelay) {
    // A request record is neither the push nor the reply, so both handlers must turn it away, as
    // they do null.
    auto other = std::make_shared<tvrprotocol::PBGetRebateREQ>();
    auto model = ModelManager::GetRequired<RebateModel>();
    // Set by hand so that a handler which took the wrong record for a claim reply would be caught
    // clearing it.
    model->isToShow = true;
    for (const std::shared_ptr<tvrprotocol::Message>& record :
         std::vector<std::shared_ptr<tvrprotocol::Message>>{nullptr, other}) {
        EXPECT_EQ(RebateMsgProxy::OnPBRebateDataNOTIFY(record, false, {}), 0.0f);
        EXPECT_EQ(RebateMsgProxy::OnPBGetRebateACK(record, false, {}), 0.0f);
    }
    EXPECT_TRUE(model->isToShow);
    EXPECT_EQ(mEvents, 0);
}

}  // namespace
