// The favor totals pushed by a game server on 127.0.0.1, through Contacts_IndividualInfoMsgProxy.
#include "features/phone/PhoneFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"

namespace phonetest {
namespace {

using V = std::vector<std::string>;

class FavorTest : public PhoneTest {
protected:
    static std::shared_ptr<pb::PBFavor> Favor(int32_t id, int32_t val) {
        auto f = std::make_shared<pb::PBFavor>();
        f->id = id;
        f->val = val;
        return f;
    }
    void All(std::vector<std::shared_ptr<pb::PBFavor>> list) {
        pb::PBFavorNOTIFY notify;
        notify.favor = std::move(list);
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(notify)));
        ASSERT_TRUE(Step([&] { return !Calls("DateModel.UpdateAllStatus").empty(); }, 5));
        StandIn::ClearCalls();
    }
    void Gain(int32_t id, int32_t val, bool raisesEvent) {
        pb::PBAddFavorNOTIFY notify;
        notify.favor = Favor(id, val);
        Deliver(notify, raisesEvent);
    }
};

TEST_F(FavorTest, TotalsFollowTheWholeListAndEachGain) {
    All({Favor(2, 30), Favor(3, 10)});
    EXPECT_EQ(mFavor->GetFavorByPeopleId(2), 30u);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(4), 0u) << "no entry";

    Gain(2, 5, true);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(2), 35u);
    ASSERT_EQ(mFavorEvents.size(), 1u);
    EXPECT_EQ(mFavorEvents[0].first, 0);
    auto bundle = std::any_cast<std::shared_ptr<Bundle>>(mFavorEvents[0].second);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetValue<uint32_t>("value"), 5u);
    EXPECT_EQ(bundle->GetValue<uint32_t>("peopleId"), 2u);
    EXPECT_EQ(Calls("DateModel"), (V{"DateModel.UpdateAllStatus"}));

    // A new character gets an entry holding the gain.
    Gain(4, 12, true);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(4), 12u);
    EXPECT_EQ(mFavor->favorList.size(), 3u);

    // Nothing or a loss: the total changes, nothing is announced, the dating is not told.
    StandIn::ClearCalls();
    Gain(3, 0, false);
    Gain(3, -4, false);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(3), 6u);
    EXPECT_EQ(mFavorEvents.size(), 2u);
    EXPECT_TRUE(Calls("DateModel").empty());

    // A whole list after gains replaces every total, the created entries too.
    All({Favor(2, 1)});
    EXPECT_EQ(mFavor->GetFavorByPeopleId(2), 1u);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(4), 0u);
}

}  // namespace
}  // namespace phonetest
