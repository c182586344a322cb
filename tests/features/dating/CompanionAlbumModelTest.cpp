// The companion album's copy of the server's progress, fed through the socket after login.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/dating/AccompanyFixture.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/dating/Company_Album_CharactorListMsgProxy.h"
#include "protocol/messages/ActivityMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"

namespace accompanytest {
namespace {

using client::Company_Album_RewardReceiveType;
using AlbumModel = client::Company_Album_CharactorListModel;
using AlbumCc = pb::PBCcAllDataNOTIFY;

// Companions: album 11 (character 7, sort 2) at places 31 and 32, tiers at 3 and 8 completed
// events paying gifts 51 and 52; album 12 (character 8, sort 1) at place 33.
// Place 31: events 301..303, the event reward after 2 events (gift 53), the option reward after 3.
// Place 32: events 304, 305, the event reward free. Place 33: event 306.
// Event 301's pre-story offers option set 41; 302's pre-story none (0 and 1000), its first end
// story offers 42; 303 offers none anywhere.
class CompanionAlbumModelTest : public AccompanyTest {
protected:
    void AddRows() override {
        // Gift replies open this dialog, and two tests wait for it by view name, so the view is
        // set up here along with the tables.
        Factory<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
        AddDialog(9850, client::UICommonCollectionConfirm::VIEW_NAME);
        using testsupport::UInt32s;
        auto& people = mTables->Table("ccpeople.bytes");
        // Fields 6 and 7 are matched by position: the tier at 3 events pays gift 51 and the tier
        // at 8 pays gift 52. This row comes before album 12 but has the higher sort value, so
        // table order and album order differ.
        people.AddRow({{2, 11u}, {3, 7u}, {4, 2u}, {5, UInt32s{31, 32}}, {6, UInt32s{3, 8}}, {7, UInt32s{51, 52}}});
        people.AddRow({{2, 12u}, {3, 8u}, {4, 1u}, {5, UInt32s{33}}, {6, UInt32s{1}}, {7, UInt32s{51}}});
        auto& places = mTables->Table("ccplace.bytes");
        places.AddRow({{2, 31u}, {3, 1u}, {4, 8101u}, {5, UInt32s{301, 302, 303}}, {6, 2u}, {7, 53u}, {8, 3u}, {9, 54u}});
        // Field 6 is left out, so no completed event is needed. That makes the event reward of
        // place 32 claimable from the start.
        places.AddRow({{2, 32u}, {3, 2u}, {4, 8102u}, {5, UInt32s{304, 305}}, {7, 53u}, {8, 1u}, {9, 54u}});
        places.AddRow({{2, 33u}, {3, 3u}, {4, 8103u}, {5, UInt32s{306}}, {6, 1u}, {7, 53u}, {8, 1u}, {9, 54u}});
        auto& gifts = mTables->Table("ccgift.bytes");
        // Fields 3, 4 and 5 are read together by position, so the second entry here pays 4 of item
        // 9002.
        gifts.AddRow({{2, 51u}, {3, UInt32s{2, 2}}, {4, UInt32s{9001, 9002}}, {5, UInt32s{1, 4}}});
        gifts.AddRow({{2, 53u}, {3, UInt32s{2}}, {4, UInt32s{9003}}, {5, UInt32s{2}}});
        // Lists of unequal length pay nothing.
        gifts.AddRow({{2, 54u}, {3, UInt32s{2, 2}}, {4, UInt32s{9004}}, {5, UInt32s{1}}});
        // Event rows: id 2, pre-story 17, end stories 20.
        auto& events = mTables->Table("companyevent.bytes");
        events.AddRow({{2, 301u}, {5, 7u}, {17, std::string("PA")}});
        events.AddRow({{2, 302u}, {5, 7u}, {17, std::string("PB")}, {20, testsupport::Strings{"EB", "EX"}}});
        events.AddRow({{2, 303u}, {5, 7u}, {17, std::string("PC")}});
        // Gives each story row its own id, 700 to 707 for the eight rows below.
        uint32_t storyRow = 700;
        for (const auto& [story, option] : std::vector<std::pair<std::string, uint32_t>>{
                 {"PA", 0}, {"PA", 41}, {"PB", 0}, {"PB", 1000}, {"EB", 1000}, {"EB", 42}, {"EX", 43}, {"PC", 0}})
            mTables->Table("story.bytes").AddRow({{2, storyRow++}, {3, story}, {4, 1u}, {6, option}});
    }
    static std::shared_ptr<AlbumModel> Album() { return client::ModelManager::GetRequired<AlbumModel>(); }
    // Builds one companion's record as the server sends it. The people argument is the character
    // number, 7 or 8, while most album queries take the album number, 11 or 12. Choices pair with
    // events by position, and events past the end of the choices keep an empty choice list.
    static std::shared_ptr<AlbumCc::PBCcInfo> Cc(uint32_t people, uint32_t step, std::vector<uint32_t> events,
                                                 std::vector<std::vector<uint32_t>> choices = {}) {
        auto info = std::make_shared<AlbumCc::PBCcInfo>();
        info->people = people;
        info->award_step = step;
        for (size_t i = 0; i < events.size(); ++i) {
            auto e = std::make_shared<AlbumCc::PBCcEventInfo>();
            e->event_id = events[i];
            if (i < choices.size()) e->choice_list = choices[i];
            info->event_list.push_back(e);
        }
        return info;
    }
    // Sends the given records as one full push. The tests read the model straight afterwards, so
    // the push has to be handled by the time this returns.
    void PushAll(std::vector<std::shared_ptr<AlbumCc::PBCcInfo>> infos) {
        AlbumCc all;
        all.cc_info = std::move(infos);
        Push(all);
    }
    // Plays the server's reply to a claim. With type 1 the param is the number of tiers claimed;
    // with type 2 it is the place whose event reward was claimed, and with type 3 the place whose
    // option reward was.
    void Reward(uint32_t people, uint32_t type, uint32_t param) {
        pb::PBCcRewardACK ack;
        ack.people = people;
        ack.type = type;
        ack.type_param = param;
        Push(ack);
    }
    // Returns the recorded event ids in stored order. A companion without a copy gives an empty
    // list, the same as one with no events.
    std::vector<uint32_t> EventIds(uint32_t people) {
        std::vector<uint32_t> ids;
        if (auto info = Album()->GetPBCcInfoByPeopleId(people))
            for (const auto& e : info->event_list) ids.push_back(e->event_id);
        return ids;
    }
};

TEST_F(CompanionAlbumModelTest, TheAlbumIsInSortOrderAndAnIndexOutsideItIsZero) {
    EXPECT_EQ(Album()->GetCCPeoPleIdByIndex(0), 12u);
    EXPECT_EQ(Album()->GetCCPeoPleIdByIndex(1), 11u);
    // The index is signed, so both ends are checked: -1 lies before the first entry and 2 is one
    // past the last of two.
    EXPECT_EQ(Album()->GetCCPeoPleIdByIndex(-1), 0u);
    EXPECT_EQ(Album()->GetCCPeoPleIdByIndex(2), 0u);
    // Three events at place 31 plus two at place 32.
    EXPECT_EQ(Album()->GetCCEventTotalCount(11), 5);
    EXPECT_EQ(Album()->GetCCEventTotalCount(99), 0);
    // Passing -1 as the place counts over all of the companion's places.
    EXPECT_EQ(Album()->GetCompleteCCEventCountByCCPeopleId(11, -1), 0) << "no server data yet";
}

TEST_F(CompanionAlbumModelTest, AFullPushKeepsOmittedCompanionsAndTakesOptionSetsFromTheStories) {
    PushAll({Cc(7, 1, {301, 302, 303}, {{1, 2}}), Cc(8, 0, {306})});
    // The second push lowers the step, adds event 304 and a third choice for 301, leaves out
    // character 8 and brings in the unknown character 99.
    PushAll({Cc(7, 0, {301, 302, 303, 304}, {{1, 2, 3}}), Cc(99, 0, {305})});
    EXPECT_EQ(EventIds(7), (std::vector<uint32_t>{301, 302, 303, 304}));
    EXPECT_EQ(EventIds(8), (std::vector<uint32_t>{306})) << "a companion the push leaves out keeps its copy";
    auto info = Album()->GetPBCcInfoByPeopleId(7);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->event_list[0]->choice_list, (std::vector<uint32_t>{1, 2, 3}));
    // For 301 the search passes the 0 in PA and finds 41. For 302, PB gives only 0 and 1000, so it
    // goes on to the end stories and stops at 42 in EB, before the 43 in EX. Event 303 has only a
    // 0, and 304 has no event row, so both stay at 0.
    const uint32_t sets[] = {41, 42, 0, 0};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(info->event_list[i]->option_id, sets[i]) << info->event_list[i]->event_id;
    EXPECT_EQ(Album()->GetPBCcInfoByPeopleId(99), nullptr) << "a character not in the album is dropped";
    EXPECT_EQ(Album()->GetCompleteCCEventCountByCCPeopleId(11, 31), 3);
    EXPECT_EQ(Album()->GetCompleteCCEventCountByCCPeopleId(11, 32), 1);
    // Only 301 carries choices in this push, so its three are the whole count for the place, and
    // asking for 302 alone gives 0.
    EXPECT_EQ(Album()->GetCompleteCCOptionCountByCCPeopleId(11, 31, -1), 3);
    EXPECT_EQ(Album()->GetCompleteCCOptionCountByCCPeopleId(11, 31, 302), 0);
}

TEST_F(CompanionAlbumModelTest, ASinglePushReplacesTheChoicesOfARecordedEventAndAppendsANewOne) {
    PushAll({Cc(7, 0, {301}, {{1}})});
    pb::PBCcUpdateNOTIFY one;
    one.people = 7;
    one.event_id = 301;
    one.choice_list = {2, 3};
    Push(one);
    one.event_id = 302;
    one.choice_list = {1};
    Push(one);
    // The message still holds event 302, but no album has character 99, so the copy for character
    // 7 must stay at two events.
    one.people = 99;
    Push(one);
    auto info = Album()->GetPBCcInfoByPeopleId(7);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->event_list.size(), 2u);
    EXPECT_EQ(info->event_list[0]->choice_list, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(info->event_list[0]->option_id, 41u) << "the replaced record keeps its option set";
    EXPECT_EQ(info->event_list[1]->event_id, 302u);
    EXPECT_EQ(info->event_list[1]->option_id, 42u);
    // The new list replaces the old one instead of merging with it: 3 is now found and the earlier
    // 1 is gone.
    EXPECT_TRUE(Album()->isAlreadyCompleteOption(301, 3));
    EXPECT_FALSE(Album()->isAlreadyCompleteOption(301, 1));
    EXPECT_FALSE(Album()->isAlreadyCompleteOption(303, 1)) << "an event no companion has";
}

TEST_F(CompanionAlbumModelTest, TheProgressChestFollowsTheTiersClaimed) {
    struct Case {
        uint32_t step;
        bool claimable;
        int32_t nowIndex;
    };
    // Tiers at 3 and 8 completed events, five events done.
    for (const Case& c : {Case{0, true, 0}, Case{1, false, 1}, Case{2, false, 2}}) {
        // Each pass pushes a whole record, so the step from the pass before is overwritten. With
        // five events done, step 0 can claim the tier at 3, step 1 waits for the tier at 8, and
        // step 2 has claimed both, leaving the index one past the last tier.
        PushAll({Cc(7, c.step, {301, 302, 303, 304, 305})});
        // Starts at a value the model never reports here, so the check below proves that the call
        // wrote the index.
        int32_t now = -1;
        EXPECT_EQ(Album()->IsCanReceivePlaceCountReward(11, now), c.claimable) << c.step;
        EXPECT_EQ(now, c.nowIndex) << c.step;
    }
    int32_t now = -1;
    EXPECT_FALSE(Album()->IsCanReceivePlaceCountReward(99, now));
    EXPECT_EQ(now, 0);
}

TEST_F(CompanionAlbumModelTest, ATierReplySetsTheStepShowsItsGiftAndRaisesTheEvent) {
    PushAll({Cc(7, 0, {301, 302, 303})});
    int raised = 0;
    // An event of type 0 adds 1 and any other adds 100, so a single stray event would spoil the
    // exact counts below. The lambda refers to the local counter and is removed by the same name
    // at the end.
    Album()->AddDelegate("album-test", [&raised](int32_t ty, std::any) { raised += ty == 0 ? 1 : 100; });
    // There are only two tiers, so step 5 matches no gift. The step is still stored as sent.
    Reward(7, 1, 5);
    EXPECT_EQ(Album()->GetPBCcInfoByPeopleId(7)->award_step, 5u);
    EXPECT_EQ(raised, 1) << "a tier outside the list still raises the event";
    EXPECT_FALSE(IsOpen(client::UICommonCollectionConfirm::VIEW_NAME));
    EXPECT_EQ(Logged("people     7      type     1      type_param     5"), 1);
    Reward(7, 1, 1);
    EXPECT_EQ(Album()->GetPBCcInfoByPeopleId(7)->award_step, 1u);
    EXPECT_EQ(raised, 2);
    ASSERT_TRUE(StepUntil([this] { return IsOpen(client::UICommonCollectionConfirm::VIEW_NAME); }));
    // Character 8 has had no push yet, but album 12 exists, so the reply still raises the event.
    Reward(8, 1, 1);
    EXPECT_EQ(raised, 3);
    Reward(99, 1, 1);
    EXPECT_EQ(raised, 3) << "no event for a character not in the album";
    Album()->RemoveDelegate("album-test");
}

TEST_F(CompanionAlbumModelTest, ThePlaceChestAdvancesByItsClaimsEventsAndOptions) {
    auto chest = [](uint32_t place) { return Album()->IsCanReceiveOptionReward(11, place); };
    EXPECT_EQ(chest(32), Company_Album_RewardReceiveType::Event) << "a free event reward with no event done";
    // Place 31 needs two completed events and has none.
    EXPECT_EQ(chest(31), Company_Album_RewardReceiveType::CanNotReceiveEvent);
    EXPECT_EQ(Album()->IsCanReceiveOptionReward(11, 99), Company_Album_RewardReceiveType::CanNotReceive);
    EXPECT_EQ(Album()->IsCanReceiveOptionReward(99, 31), Company_Album_RewardReceiveType::CanNotReceive);
    EXPECT_TRUE(Album()->IsShowPointByCCPeopleIdAndCCPlaceId(11, 32));
    EXPECT_FALSE(Album()->IsShowPointByCCPeopleIdAndCCPlaceId(11, 31));
    // One claimable place is enough for the companion's point, here place 32. Album 12 has only
    // place 33, which needs one event.
    EXPECT_TRUE(Album()->IsShowPointByCCPeopleId(11));
    EXPECT_FALSE(Album()->IsShowPointByCCPeopleId(12));
    EXPECT_TRUE(Album()->IsShowPointByAllCCPeople());

    // All three events of place 31 done, one of them with only two options chosen.
    PushAll({Cc(7, 0, {301, 302, 303}, {{1, 2, 3}, {1, 2, 3}, {1, 2}})});
    EXPECT_EQ(chest(31), Company_Album_RewardReceiveType::Event);
    EXPECT_EQ(Album()->GetContentTypeCanReceiveOptionReward(11, 31), Company_Album_RewardReceiveType::Event);
    // A reply for a place the copy has never seen adds its record.
    Reward(7, 2, 31);
    EXPECT_EQ(Album()->GetCompleteCCEventRewardCountByCCPeopleId(11, 31), 1);
    ASSERT_TRUE(StepUntil([this] { return IsOpen(client::UICommonCollectionConfirm::VIEW_NAME); })) << "the event reward's gift";
    // The dialog is closed, and seen to be closed, before the option reward is claimed. Otherwise
    // the later check that nothing opened would find this one.
    client::UIManager::GetInstance()->Close(client::UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_TRUE(StepUntil([this] { return !IsOpen(client::UICommonCollectionConfirm::VIEW_NAME); }));
    EXPECT_EQ(chest(31), Company_Album_RewardReceiveType::CanNotReceiveChoice) << "an event has only two options chosen";
    EXPECT_EQ(Album()->GetContentTypeCanReceiveOptionReward(11, 31), Company_Album_RewardReceiveType::Choice);
    pb::PBCcUpdateNOTIFY one;
    one.people = 7;
    one.event_id = 303;
    one.choice_list = {1, 2, 3};
    // Raises event 303 from two choices to three. All three events now meet the option threshold
    // of 3, so the second reward can be claimed.
    Push(one);
    EXPECT_EQ(chest(31), Company_Album_RewardReceiveType::Choice);
    // The option reward's gift lists differ in length: it shows nothing.
    Reward(7, 3, 31);
    EXPECT_EQ(chest(31), Company_Album_RewardReceiveType::AlreadyReceive);
    // The dialog does not have to open at once, so time has to pass before its absence means
    // anything.
    Wait(0.5f);
    EXPECT_FALSE(IsOpen(client::UICommonCollectionConfirm::VIEW_NAME));
    Reward(7, 2, 99);
    // The one record belongs to place 31. Its event and option claims share it, and place 99 adds
    // none.
    EXPECT_EQ(Album()->GetPBCcInfoByPeopleId(7)->place_rewards.size(), 1u) << "a place without a row changes nothing";
}

TEST_F(CompanionAlbumModelTest, TheClaimRequestGoesOutWithItsFields) {
    client::MsgProxyManager::GetRequired<client::Company_Album_CharactorListMsgProxy>()->SendPBCcRewardREQ(7, 1, 2);
    auto sent = WaitSent<pb::PBCcRewardREQ>("PBCcRewardREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->people, 7u);
    EXPECT_EQ(sent[0]->type, 1u);
    EXPECT_EQ(sent[0]->type_param, 2u);
    // A request logs the same text as a reply. No reply is pushed in this test, so the one line
    // comes from sending.
    EXPECT_EQ(Logged("people     7      type     1      type_param     2"), 1);
}

}  // namespace
}  // namespace accompanytest
