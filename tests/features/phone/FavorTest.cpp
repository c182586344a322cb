// The favor totals pushed by a game server on 127.0.0.1, through Contacts_IndividualInfoMsgProxy.
#include "features/dating/DateModel.h"
#include "features/phone/PhoneFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"

namespace phonetest {
namespace {

class FavorTest : public PhoneTest {
protected:
    // Favour levels start at 10, 30 and 60; dating character 1 (person 2) needs level 3.
    void AddRows(testsupport::TableFixture& tables) override {
        tables.Table("global.bytes").AddRow({{2, 14u}, {5, UInt32s{10, 30, 60}}});
        tables.Table("date.bytes").AddRow({{2, 1u}, {5, 2u}, {9, 3u}});
    }
    static std::shared_ptr<DateModel::CharacterData> Dating() {
        const auto& list = ModelManager::GetRequired<DateModel>()->CharacterList();
        return list.empty() ? nullptr : list.front();
    }
    // Sets the dating state against what the favour says; only a recomputation mends it.
    static void StaleDating(DateModel::CharacterState state) {
        if (auto c = Dating()) c->state = state;
    }
    static DateModel::CharacterState DatingState() { return Dating() ? Dating()->state : DateModel::CharacterState::None; }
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
        const auto first = notify.favor.empty() ? nullptr : notify.favor.front();
        ASSERT_TRUE(first);
        ASSERT_TRUE(Step([&] { return mFavor->GetFavorByPeopleId(static_cast<uint32_t>(first->id)) == static_cast<uint32_t>(first->val); }, 5));
        testsupport::Journal::Clear();
    }
    void Gain(int32_t id, int32_t val, bool raisesEvent) {
        pb::PBAddFavorNOTIFY notify;
        notify.favor = Favor(id, val);
        Deliver(notify, raisesEvent);
    }
};

TEST_F(FavorTest, TotalsFollowTheWholeListAndEachGain) {
    ASSERT_TRUE(Dating());
    All({Favor(2, 30), Favor(3, 10)});
    EXPECT_EQ(DatingState(), DateModel::CharacterState::CLICKABLE) << "favour 30 is level 3";
    EXPECT_EQ(mFavor->GetFavorByPeopleId(2), 30u);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(4), 0u) << "no entry";

    StaleDating(DateModel::CharacterState::LOCKED);
    Gain(2, 5, true);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(2), 35u);
    ASSERT_EQ(mFavorEvents.size(), 1u);
    EXPECT_EQ(mFavorEvents[0].first, 0);
    auto bundle = std::any_cast<std::shared_ptr<Bundle>>(mFavorEvents[0].second);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetValue<uint32_t>("value"), 5u);
    EXPECT_EQ(bundle->GetValue<uint32_t>("peopleId"), 2u);
    EXPECT_EQ(DatingState(), DateModel::CharacterState::CLICKABLE) << "a gain recomputes the dating states";

    // A new character gets an entry holding the gain.
    Gain(4, 12, true);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(4), 12u);
    EXPECT_EQ(mFavor->favorList.size(), 3u);

    // Nothing or a loss: the total changes, nothing is announced, the dating is not told.
    StaleDating(DateModel::CharacterState::LOCKED);
    Gain(3, 0, false);
    Gain(3, -4, false);
    EXPECT_EQ(mFavor->GetFavorByPeopleId(3), 6u);
    EXPECT_EQ(mFavorEvents.size(), 2u);
    EXPECT_EQ(DatingState(), DateModel::CharacterState::LOCKED) << "not recomputed";

    // A whole list after gains replaces every total, the created entries too.
    All({Favor(2, 1)});
    EXPECT_EQ(mFavor->GetFavorByPeopleId(2), 1u);
    EXPECT_EQ(DatingState(), DateModel::CharacterState::LOCKED) << "favour 1 is level 1";
    EXPECT_EQ(mFavor->GetFavorByPeopleId(4), 0u);
}

}  // namespace
}  // namespace phonetest
