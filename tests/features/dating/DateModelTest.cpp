// The dating model and its messages on a client logged in to a game server on 127.0.0.1: the
// states derived from the tables, the progress, the player's level, stages, favour and cards,
// and the two replies through the codec and the proxy manager.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/dating/AccompanyFixture.h"
#include "features/dating/DateModel.h"
#include "features/dating/DateMsgProxy.h"
#include "net/MsgProxyManager.h"

namespace accompanytest {
namespace {

using client::DateModel;
using CState = DateModel::CharacterState;
using IState = DateModel::InstanceState;
using SState = DateModel::SectionState;
using testsupport::UInt32s;

// Characters (DATE: 2 id, 5 person, 6 order, 7 level, 8 stage, 9 favour level, 10 instances):
//   1: person 7, order 2, instances 11, 99 (no row), 12 and 15;
//   2: person 8, order 1, from level 5, instances 13 and 11;
//   3: person 8, order 1, instance 14.
// Instances (INSTANCE: 2 id, 7 sections): 11 {101, 102}, 12 {103}, 13 {104, 105}, 14 {106},
// 15 {108}.
// Sections (SECTION: 2 id, 5 cards, 6 awakened, 7 favour level, 8 stage): 101 no card needed;
// 102 no card, stage 501; 103 an empty card list; 104 card 9001 awakened (entry 2); 105 has
// no row; 106 no card, favour level 2; 108 card 9002 with no awakened entry. Favour levels
// start at 10, 30 and 60.
class DateModelTest : public AccompanyTest {
protected:
    void AddRows() override {
        mTables->Table("global.bytes").AddRow({{2, 14u}, {5, UInt32s{10, 30, 60}}});
        mTables->Table("people.bytes").AddRow({{2, 7u}, {3, 8701u}});
        mTables->Table("people.bytes").AddRow({{2, 8u}, {3, 8702u}});
        mTables->Text(8701, "Ann").Text(8702, "Bo");
        auto& dates = mTables->Table("date.bytes");
        dates.AddRow({{2, 1u}, {5, 7u}, {6, 2u}, {10, UInt32s{11, 99, 12, 15}}});
        dates.AddRow({{2, 3u}, {5, 8u}, {6, 1u}, {10, UInt32s{14}}});
        dates.AddRow({{2, 2u}, {5, 8u}, {6, 1u}, {7, 5u}, {10, UInt32s{13, 11}}});
        auto& instances = mTables->Table("instance.bytes");
        instances.AddRow({{2, 11u}, {7, UInt32s{101, 102}}});
        instances.AddRow({{2, 12u}, {7, UInt32s{103}}});
        instances.AddRow({{2, 13u}, {7, UInt32s{104, 105}}});
        instances.AddRow({{2, 14u}, {7, UInt32s{106}}});
        instances.AddRow({{2, 15u}, {7, UInt32s{108}}});
        auto& sections = mTables->Table("section.bytes");
        sections.AddRow({{2, 101u}, {5, UInt32s{0}}, {6, UInt32s{0}}});
        sections.AddRow({{2, 102u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {8, 501u}});
        sections.AddRow({{2, 103u}});
        sections.AddRow({{2, 104u}, {5, UInt32s{9001}}, {6, UInt32s{2}}});
        sections.AddRow({{2, 106u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {7, 2u}});
        sections.AddRow({{2, 108u}, {5, UInt32s{9002}}});
        // Stage 501 of chapter 5 (CHAPTER: 2 id, 3 order, 4 type, 7 stages).
        mTables->Table("chapter.bytes").AddRow({{2, 5u}, {3, 1u}, {4, 1u}, {7, UInt32s{501}}});
        mTables->Table("battle.bytes").AddRow({{2, 501u}, {3, 1u}});
    }
    void SetUp() override {
        AccompanyTest::SetUp();
        Model()->AddDelegate("date-test", [this](int32_t kind, std::any param) {
            std::string line = std::to_string(kind);
            if (const auto* ids = std::any_cast<std::vector<uint32_t>>(&param))
                for (uint32_t id : *ids) line += " " + std::to_string(id);
            mNotices.push_back(line);
        });
    }
    void TearDown() override {
        Model()->RemoveDelegate("date-test");
        AccompanyTest::TearDown();
    }
    static std::shared_ptr<DateModel> Model() { return client::ModelManager::GetRequired<DateModel>(); }
    static std::shared_ptr<DateModel::CharacterData> Character(uint32_t id) {
        for (const auto& c : Model()->CharacterList())
            if (c->id == id) return c;
        return nullptr;
    }
    static std::shared_ptr<DateModel::InstanceData> Instance(uint32_t character, uint32_t id) {
        auto c = Character(character);
        if (c)
            for (const auto& i : c->instanceList)
                if (i->id == id) return i;
        return nullptr;
    }
    static std::shared_ptr<DateModel::SectionData> Section(uint32_t character, uint32_t instance, size_t at) {
        auto i = Instance(character, instance);
        return i && at < i->sectionList.size() ? i->sectionList[at] : nullptr;
    }
    void Progress(std::vector<std::pair<int32_t, int32_t>> copies) {
        pb::PBDateEnterSysACK ack;
        for (auto [id, index] : copies) {
            ack.copies.push_back(std::make_shared<pb::PBDateCopy>());
            ack.copies.back()->id = id;
            ack.copies.back()->index = index;
        }
        Push(ack);
    }
    void Opened(int32_t hero, int32_t copy, int32_t chapter) {
        pb::PBDateOpenChapterACK ack;
        ack.heroId = hero;
        ack.copyIndex = copy;
        ack.chapterIndex = chapter;
        Push(ack);
    }
    void History(std::vector<uint32_t> ids, std::vector<uint32_t> starIds) {
        pb::PBHistoryCardsNOTIFY notify;
        notify.ids = std::move(ids);
        notify.starIds = std::move(starIds);
        Push(notify);
    }
    void Favor(int32_t people, int32_t value) {
        pb::PBFavorNOTIFY notify;
        notify.favor.push_back(std::make_shared<pb::PBFavor>());
        notify.favor.back()->id = people;
        notify.favor.back()->val = value;
        Push(notify);
    }
    std::vector<std::string> mNotices;
};

TEST_F(DateModelTest, TheStructureFollowsTheTablesSortedByOrderThenId) {
    std::vector<uint32_t> ids;
    for (const auto& c : Model()->CharacterList()) ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 1})) << "equal order sorts by id";
    auto first = Character(1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->instanceList.size(), 3u) << "instance 99 has no row";
    EXPECT_EQ(first->instanceList[1]->id, 12u);
    auto noRow = Section(2, 13, 1);
    ASSERT_TRUE(noRow);
    EXPECT_EQ(noRow->id, 105u);
    EXPECT_EQ(noRow->template_, nullptr);
    EXPECT_EQ(DateModel::GetCharacterName(7), "Ann");
    EXPECT_EQ(DateModel::GetCharacterName(70), "") << "no PEOPLE row";
}

TEST_F(DateModelTest, BeforeTheReplyEachFirstSectionIsOpenableByItsStageAndTheRestLocked) {
    Model()->UpdateAllStatus();
    struct Case {
        uint32_t character, instance;
        std::vector<SState> sections;
        IState state;
    };
    const std::vector<Case> cases = {
        {1, 11, {SState::Unlocked, SState::Locked}, IState::OPEN},
        {1, 12, {SState::Unlocked}, IState::CLOSED},  // an empty card list never opens
        {2, 13, {SState::Unlocked, SState::Locked}, IState::CLOSED},  // card 9001 never owned
        {3, 14, {SState::Unlocked}, IState::CLOSED},  // favour level 1 of 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        auto instance = Instance(c.character, c.instance);
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->currentSectionIndex, 0);
        std::vector<SState> states;
        for (const auto& s : instance->sectionList) states.push_back(s->state);
        EXPECT_EQ(states, c.sections);
        EXPECT_EQ(instance->state, c.state);
    }
    EXPECT_EQ(Character(1)->state, CState::CLICKABLE);
    EXPECT_EQ(Character(2)->state, CState::LOCKED) << "level 1 of 5";
    EXPECT_EQ(Character(3)->state, CState::CLICKABLE) << "a favour level of 0 is always met";
    EXPECT_FALSE(Model()->IsUnlockableInstance(Instance(1, 12)));
    EXPECT_EQ(Model()->GetFirstUnlockableInstance(Character(3)), 0) << "none openable";
}

TEST_F(DateModelTest, StagesFavourAndCardsOpenTheirConditions) {
    // Stage 501 cleared: the stage reply recomputes the states.
    pb::PBTollgateRecordACK stages;
    stages.tollgates.push_back(std::make_shared<pb::PBTollgateRecordData>());
    stages.tollgates.back()->id = 501;
    stages.tollgates.back()->star = 3;
    Push(stages);
    Progress({{11, 1}});
    EXPECT_EQ(Section(2, 11, 1)->state, SState::Unlocked) << "the stage of the section next in line is cleared";

    Favor(8, 15);
    Model()->UpdateAllStatus();
    EXPECT_EQ(Instance(3, 14)->state, IState::OPEN) << "favour 15 is level 2";
    EXPECT_EQ(Model()->GetFirstUnlockableInstance(Character(3)), 0);

    // Card 9001 owned but never at full star: entry 2 asks for the awakened card.
    History({9001}, {});
    Model()->UpdateAllStatus();
    EXPECT_FALSE(Model()->HaveAnyCard(Section(2, 13, 0)));
    History({9001}, {9001});
    Model()->UpdateAllStatus();
    EXPECT_TRUE(Model()->HaveAnyCard(Section(2, 13, 0)));
    EXPECT_EQ(Instance(2, 13)->state, IState::OPEN);

    // A card without its awakened entry counts as not awakened: owning it is enough.
    EXPECT_FALSE(Model()->HaveAnyCard(Section(1, 15, 0)));
    History({9002}, {});
    EXPECT_TRUE(Model()->HaveAnyCard(Section(1, 15, 0)));

    SetRole(5, 100);
    Model()->UpdateAllStatus();
    EXPECT_EQ(Character(2)->state, CState::CLICKABLE);
}

TEST_F(DateModelTest, TheRedDotCountsOpenableSectionsOfLockedCharactersToo) {
    Model()->UpdateAllStatus();
    ASSERT_EQ(Character(2)->state, CState::LOCKED);
    // Its copy of instance 11 opens section 101 now; instance 13 waits for the awakened card.
    EXPECT_EQ(Model()->GetNewUnlockableSectionCount(Character(2)), 1);
    EXPECT_EQ(Model()->GetFirstUnlockableInstance(Character(2)), 1);
    History({}, {9001});
    Model()->UpdateAllStatus();
    EXPECT_EQ(Model()->GetNewUnlockableSectionCount(Character(2)), 2);
    EXPECT_EQ(Model()->GetFirstUnlockableInstance(Character(2)), 0);
    EXPECT_TRUE(Model()->IsShowRedPoint());
}

TEST_F(DateModelTest, TheProgressReplySetsTheFirstHolderOfEachInstanceAndRecomputes) {
    // 11 is listed by characters 2 and 1: the first in list order (2) takes it. 11, 12 and 13
    // are played through; a negative id and an unknown one match nothing.
    Progress({{11, 2}, {12, 1}, {13, 2}, {-1, 0}, {77, 3}});
    EXPECT_EQ(Instance(2, 11)->currentSectionIndex, 2);
    EXPECT_EQ(Instance(1, 11)->currentSectionIndex, 0);
    // Played through: every section open; two or more sections finish, one section closes.
    EXPECT_EQ(Section(2, 11, 0)->state, SState::Open);
    EXPECT_EQ(Section(2, 11, 1)->state, SState::Open);
    EXPECT_EQ(Instance(2, 11)->state, IState::FINISHED);
    EXPECT_EQ(Section(1, 12, 0)->state, SState::Open);
    EXPECT_EQ(Instance(1, 12)->state, IState::CLOSED);
    EXPECT_TRUE(Model()->IsCurrentSection(Section(1, 12, 0))) << "the last section of a played instance";
    EXPECT_FALSE(Model()->IsCurrentSection(Section(2, 11, 0)));
    EXPECT_TRUE(Model()->IsCurrentSection(Section(2, 11, 1)));
    // A section without its row stays locked even when played through: the instance only goes on.
    EXPECT_EQ(Section(2, 13, 0)->state, SState::Open);
    EXPECT_EQ(Section(2, 13, 1)->state, SState::Locked);
    EXPECT_EQ(Instance(2, 13)->state, IState::ONGOING);
    // The first section played, the second next in line behind its stage.
    Progress({{11, 1}});
    EXPECT_EQ(Section(2, 11, 1)->state, SState::Locked) << "stage 501 not cleared";
    EXPECT_EQ(Instance(2, 11)->state, IState::ONGOING);
    EXPECT_EQ(mNotices, (std::vector<std::string>{"0", "0"}));
}

TEST_F(DateModelTest, TheSectionOpenedReplyAdvancesOnceAndNoticesEveryTime) {
    Model()->UpdateAllStatus();
    Opened(1, 0, 0);
    auto instance = Instance(1, 11);
    EXPECT_EQ(instance->currentSectionIndex, 1);
    EXPECT_EQ(Section(1, 11, 0)->state, SState::Open);
    EXPECT_EQ(Section(1, 11, 1)->state, SState::Locked) << "recomputed: its stage is not cleared";
    EXPECT_EQ(instance->state, IState::ONGOING);
    // A replay keeps the index and still tells the views.
    Opened(1, 0, 0);
    EXPECT_EQ(instance->currentSectionIndex, 1);
    // Unknown character, an instance without row (position 1 is 99), instance positions past
    // the list, section positions past the instance: nothing changes, no notice.
    Opened(9, 0, 0);
    Opened(1, 1, 0);
    Opened(1, 7, 0);
    Opened(1, -1, 0);
    Opened(1, 0, 2);
    Opened(1, 0, -1);
    EXPECT_EQ(mNotices, (std::vector<std::string>{"1 1 11 0", "1 1 11 0"}));
    EXPECT_EQ(Instance(2, 11)->currentSectionIndex, 0) << "the other character's copy is not touched";
}

TEST_F(DateModelTest, ANegativeProgressIndexIsLoggedAndCountsAsNothingPlayed) {
    Progress({{11, -3}});
    EXPECT_EQ(Logged("@@@DateModel.OnDateDataACK: negative index -3 of instance 11"), 1);
    auto instance = Instance(2, 11);
    EXPECT_EQ(instance->currentSectionIndex, 0);
    EXPECT_EQ(Section(2, 11, 0)->state, SState::Unlocked);
    EXPECT_EQ(Section(2, 11, 1)->state, SState::Locked);
    EXPECT_TRUE(Model()->IsCurrentSection(Section(2, 11, 0)));
    EXPECT_FALSE(Model()->IsCurrentSection(Section(2, 11, 1)));
}

TEST_F(DateModelTest, TheProgressIsAskedAtLoginEndBeforeTheStageRecordsAndSectionsAreSentByPosition) {
    // Both asked at the login's end may still be on their way through a busy machine.
    ASSERT_FALSE(WaitSent<pb::PBDateEnterSysREQ>("PBDateEnterSysREQ").empty());
    ASSERT_FALSE(WaitSent<pb::PBTollgateRecordREQ>("PBTollgateRecordREQ").empty());
    std::vector<std::string> order;
    for (const auto& frame : mServer.GameFrames()) {
        auto env = pb::Decode<pb::PBNetMsg>(frame.body);
        if (!env.Ok()) continue;
        const std::string proto = env.value->proto.value_or("");
        if (proto == "PBDateEnterSysREQ" || proto == "PBTollgateRecordREQ") order.push_back(proto);
    }
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
              (std::vector<std::string>{"PBDateEnterSysREQ", "PBTollgateRecordREQ"}));
    client::MsgProxyManager::GetRequired<client::DateMsgProxy>()->SendEnterSection(2, 1, 0);
    auto sent = WaitSent<pb::PBDateOpenChapterREQ>("PBDateOpenChapterREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroId, 2);
    EXPECT_EQ(sent[0]->copyIndex, 1);
    EXPECT_EQ(sent[0]->chapterIndex, 0);
}

}  // namespace
}  // namespace accompanytest
