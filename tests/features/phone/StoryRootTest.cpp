// The line graph of a conversation and the steps of its text lines, from the tables of
// PhoneFixture.h and the records the model holds.
#include "features/phone/FacetimeCellClass.h"
#include "features/phone/IMessageCellClass.h"
#include "features/phone/StoryRoot.h"
#include "features/phone/PhoneFixture.h"

namespace phonetest {
namespace {

using Cells = std::vector<std::shared_ptr<StoryCellClass>>;
using Ids = std::vector<uint32_t>;
using St = StoryStatus;

// Flattens a list of cells to their content ids, so that one comparison checks both membership and
// order. It serves the play list of a root and the link list of a cell alike. Each cell and its
// storyTemplateBase is dereferenced unchecked, so neither may be null.
Ids IdsOf(const Cells& cells) {
    Ids out;
    for (const auto& c : cells) out.push_back(c->storyTemplateBase->contentId);
    return out;
}

// Tests set the record first and build the StoryRoot afterwards: when a test changes the record,
// it constructs a new root to see the new links and steps.
class StoryRootTest : public PhoneTablesTest {
protected:
    // The record of MESSAGE 1 with the lines seen and the answers given.
    void Thread(Ids views, std::vector<std::shared_ptr<pb::PBFMChoiceData>> answers, bool completed = false) {
        // The first three arguments are the type 55, the story 1 and the person 2. The two zeros
        // leave the record without a rank among other records and without a line reached.
        auto record = Record(55, 1, 2, 0, 0, completed);
        record->views = std::move(views);
        record->records = std::move(answers);
        // The list replaces the records set before, so a second call to Thread in one test leaves
        // nothing of the first.
        mModel->SetPBFMRecordDataList({record});
    }
    // Finds a line of the play list by content id. Lines inside a branch, such as 110 or 130, are
    // not in that list and have to be reached through nextStoryCellClass. The result refers into
    // the root's own list, so the root must outlive it.
    static const std::shared_ptr<StoryCellClass>& CellOf(const StoryRoot& root, uint32_t id) {
        for (const auto& c : root.contentCellClassList)
            if (c->storyTemplateBase->contentId == id) return c;
        // The function returns a reference, so the null result needs an object that outlives the
        // call. A missing id then fails an ASSERT_TRUE instead of dangling.
        static std::shared_ptr<StoryCellClass> none;
        return none;
    }
};

TEST_F(StoryRootTest, LinesPlayInDialogOrderAndAnOpenChoiceLinksEveryOfferedAnswer) {
    Thread({}, {});
    StoryRoot root(55, 1, 0);
    // dialog_id 3, 1, 2 in the table: played 1, 2, 3.
    EXPECT_EQ(IdsOf(root.contentCellClassList), (Ids{102, 103, 101}));
    // The expected graph is 103 to 110 to 111 to 101 for the first answer and 103 to 130 to 101
    // for the third. The checks below walk it link by link.
    const auto& choice = CellOf(root, 103);
    ASSERT_TRUE(choice);
    // Answers 1 and 3 are offered (2 and 4 have event 0): two branches, in answer order, and no
    // straight link to the continuation.
    ASSERT_EQ(IdsOf(choice->nextStoryCellClass), (Ids{110, 130}));
    // An unplayed line with an open answer goes through all three steps. Once it is played and
    // answered, only Speak is left, as the next test shows.
    EXPECT_EQ(choice->storyStatusList, (std::vector<St>{St::SpeakPre, St::Speak, St::Option}));
    const auto& first = choice->nextStoryCellClass[0];
    ASSERT_EQ(IdsOf(first->nextStoryCellClass), (Ids{111}));
    EXPECT_EQ(IdsOf(first->nextStoryCellClass[0]->nextStoryCellClass), (Ids{101})) << "the branch leads back";
    EXPECT_EQ(IdsOf(choice->nextStoryCellClass[1]->nextStoryCellClass), (Ids{101}));
    // 101 has the highest dialog_id of the event, so it ends the graph and links to nothing.
    EXPECT_TRUE(CellOf(root, 101)->nextStoryCellClass.empty());
    // The template row alone names the same two first lines that the built links hold, without
    // regard to any record.
    EXPECT_EQ(choice->storyTemplateBase->GetNextEventIdListByOptionId(), (Ids{110, 130}));
}

TEST_F(StoryRootTest, AChoiceMadeInThisPlayLinksOnlyItsBranch) {
    Thread({102, 103}, {Answer(103, 3, 0, 1)});
    StoryRoot root(55, 1, 0);
    const auto& choice = CellOf(root, 103);
    ASSERT_EQ(IdsOf(choice->nextStoryCellClass), (Ids{130}));
    EXPECT_EQ(IdsOf(choice->nextStoryCellClass[0]->nextStoryCellClass), (Ids{101}));
    EXPECT_EQ(choice->storyStatusList, (std::vector<St>{St::Speak})) << "played, and no open answer";
    EXPECT_EQ(mModel->GetCompleteOptionSelectContentId(55, 1, 103), 130u);

    // An answer of an earlier play (current 0) does not count.
    Thread({102, 103}, {Answer(103, 3, 0, 0)});
    EXPECT_FALSE(mModel->IsCompleteOption(55, 1, 103));
    // The first root was built from the old record. A new one is needed to see both branches
    // offered again.
    StoryRoot replay(55, 1, 0);
    EXPECT_EQ(IdsOf(CellOf(replay, 103)->nextStoryCellClass), (Ids{110, 130}));
}

TEST_F(StoryRootTest, AMadeChoiceWithoutABranchStopsLinking) {
    // Answer 2 has no event: the record says the choice is made but names no first line.
    Thread({103}, {Answer(103, 2, 0, 1)});
    // With no first line to branch to, 103 links straight to 101, the next line in dialog order.
    // Neither 110 nor 130 appears, although both answers are in the table.
    StoryRoot root(55, 1, 0);
    EXPECT_EQ(IdsOf(CellOf(root, 103)->nextStoryCellClass), (Ids{101}));
}

TEST_F(StoryRootTest, OpeningInTheMiddleBuildsTheWholeEventAndTheCallbackFollowsThePresentCell) {
    Thread({}, {});
    // The third argument names the last line, 101, yet the list still starts at 102 and the
    // present cell below is 102 as well.
    StoryRoot root(55, 1, 101);
    EXPECT_EQ(IdsOf(root.contentCellClassList), (Ids{102, 103, 101}));
    Ids shown;
    root.SetNewContentRefreshShowCallback([&](const std::shared_ptr<StoryCellClass>& c) { shown.push_back(c->storyTemplateBase->contentId); });
    EXPECT_FALSE(root.IsFinish());
    EXPECT_EQ(root.GetNowStoryCellClass()->storyTemplateBase->contentId, 102u);
    // A repeated read of the same present cell must not report it again: the list expected below
    // holds 102 once, followed by 101 from the explicit change.
    root.GetNowStoryCellClass();
    root.SetNowStoryCellClass(CellOf(root, 101));
    EXPECT_EQ(shown, (Ids{102, 101}));
    EXPECT_TRUE(root.IsFinish()) << "the last line has one step, already present";

    // An event without lines yields a root that has no present cell, so callers have to check for
    // null.
    StoryRoot nothing(55, 99, 0);
    EXPECT_EQ(nothing.GetNowStoryCellClass(), nullptr);
    // The minimum goes by dialog order and not by the id itself: 102 has dialog_id 1, while the
    // smaller id 101 has 3. Where no line is found the result is 0.
    EXPECT_EQ(StoryRoot::GetMinContentId(55, 1), 102u);
    EXPECT_EQ(StoryRoot::GetMinContentId(52, 5), 501u);
    EXPECT_EQ(StoryRoot::GetMinContentId(61, 1), 0u);
}

TEST_F(StoryRootTest, CallLinesTakeTheirRowsAndMissingRowsAreLogged) {
    StoryRoot call(52, 5, 0);
    ASSERT_EQ(IdsOf(call.contentCellClassList), (Ids{501, 502}));
    const auto& line = call.contentCellClassList[0];
    EXPECT_EQ(line->storyStatusList, (std::vector<St>{St::Speak, St::Option}));
    EXPECT_EQ(line->GetSound(), 33u);
    EXPECT_TRUE(line->IsHaveSound());
    EXPECT_EQ(line->GetSpeakType(), FaceTimeStorySpeakerType::MenSpeak);
    EXPECT_EQ(line->GetContentLanguageId(), 9501u);
    EXPECT_EQ(IdsOf(line->nextStoryCellClass), (Ids{601}));
    EXPECT_EQ(IdsOf(line->nextStoryCellClass[0]->nextStoryCellClass), (Ids{502}));
    // The index goes from 0 to 1, which is the last of the two steps. The second call must leave
    // it there, since 2 would lie outside storyStatusList.
    line->SetStoryStatusToNext();
    EXPECT_EQ(line->storyStatus, St::Option);
    line->SetStoryStatusToNext();
    EXPECT_EQ(line->indexStoryStatus, 1) << "nothing after the last step";
    EXPECT_TRUE(line->IsFinish());

    // Earlier output is dropped so that the counts of exactly one below belong to the two
    // constructors that follow.
    ClearConsole();
    FacetimeCellClass missingCall(52, 5, 599);
    EXPECT_TRUE(missingCall.storyStatusList.empty());
    // A cell without steps does not count as finished, so an empty list must not be taken for a
    // list whose end was reached.
    EXPECT_FALSE(missingCall.IsFinish());
    IMessageCellClass missingText(55, 1, 299);
    EXPECT_TRUE(missingText.storyStatusList.empty());
    EXPECT_EQ(missingText.storyStatus, St::None);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "CONTENT is null by id = 599"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "TEXT is null by id = 299"), 1);
    // 61 is neither the call type 52 nor the text type 55, and Create answers it with null instead
    // of a cell.
    EXPECT_EQ(StoryCellClass::Create(61, 1, 101), nullptr);
}

TEST_F(StoryRootTest, TextLineSteps) {
    // One text line, whether it was seen before, and the steps and point times expected of it. The
    // two lists run in parallel: points[i] is read while the line stands at steps[i].
    struct Case {
        uint32_t id;
        bool played;
        std::vector<St> steps;
        std::vector<float> points;  // point time at each step index
    };
    const Case cases[] = {
        // delete 2 with one delete_time_1 entry: no false starts.
        {201, false, {St::Speak}, {1.5f}},
        {202, false, {St::Delete, St::Delete, St::Speak, St::Cancel}, {0.5f, 0.6f, 1.5f, 2.0f}},
        // Played and withdrawn: only the withdrawal, which reads the line's point time.
        {202, true, {St::Cancel}, {1.5f}},
        {203, false, {St::SpeakPre, St::Speak}, {0.0f, 0.0f}},
        {203, true, {St::Speak}, {0.0f}},
        {204, false, {St::Sound}, {0.5f}},
    };
    for (const Case& c : cases) {
        // Each case gets a new record, so the line seen in one case is not still seen in the next.
        auto record = Record(55, 2, 3);
        if (c.played) record->views = {c.id};
        mModel->SetPBFMRecordDataList({record});
        IMessageCellClass line(55, 2, c.id);
        EXPECT_EQ(line.IsAlreadyFinish(), c.played);
        EXPECT_EQ(line.storyStatusList, c.steps) << c.id << (c.played ? " played" : "");
        EXPECT_EQ(line.storyStatus, c.steps.front());
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_FLOAT_EQ(line.GetPointTime(), c.points[i]) << c.id << " step " << i;
            // The call after the last point asks for a step that does not exist; the loop relies
            // on that being harmless.
            line.SetStoryStatusToNext();
        }
    }
    mModel->SetPBFMRecordDataList({Record(55, 2, 3)});
    IMessageCellClass withdrawn(55, 2, 202);
    EXPECT_FLOAT_EQ(withdrawn.GetShowTime(), 0.1f);
    withdrawn.SetStoryStatusToNext();
    EXPECT_FLOAT_EQ(withdrawn.GetShowTime(), 0.2f);
    IMessageCellClass voice(55, 2, 204);
    EXPECT_EQ(voice.GetSoundId(), 7u);
}

TEST_F(StoryRootTest, AnAnswerSetCompletedBeforeAddsNoOptionStep) {
    // A completed record counts every choice as made.
    Thread({}, {}, true);
    // No line is in the views, yet SpeakPre is missing too: the completed flag alone reduces the
    // line to Speak.
    IMessageCellClass choice(55, 1, 103);
    EXPECT_EQ(choice.storyStatusList, (std::vector<St>{St::Speak}));
    // The completed flag is not enough here, because this question is settled by the recorded
    // answers and the record has none.
    EXPECT_TRUE(mModel->IsAlreadySelectAllOption(55, 1, 103) == false) << "no answer recorded";
    // Answers 1 and 3 are the two on offer. Answer 1 comes from an earlier play and still counts
    // towards having selected all of them, unlike in IsCompleteOption.
    Thread({103}, {Answer(103, 1, 0, 0), Answer(103, 3, 0, 1)});
    EXPECT_TRUE(mModel->IsAlreadySelectAllOption(55, 1, 103));
    // Answer 1 is in the record, if only from an earlier play, so it gives nothing more; answer 2
    // was never recorded.
    EXPECT_FALSE(mModel->IsCanGetLoveValue(55, 1, 103, 1));
    EXPECT_TRUE(mModel->IsCanGetLoveValue(55, 1, 103, 2));
}

TEST_F(StoryRootTest, FirstStoryOfAPerson) {
    // The fourth argument ranks the records by age, higher being later, and the fifth is the line
    // reached, where 0 means not started.
    auto done = Record(55, 1, 2, 3, 101, true);
    auto oldest = Record(55, 2, 2, 1);
    auto unstarted = Record(55, 3, 2, 2);
    auto latestGoing = Record(55, 4, 2, 5, 110);
    auto going = Record(55, 5, 2, 4, 111);
    // Stories 4 and 5 are both in progress, and rank 5 beats rank 4. The record of type 52 has
    // rank 9 but belongs to another type and does not compete.
    mModel->SetPBFMRecordDataList({done, oldest, unstarted, latestGoing, going, Record(52, 7, 2, 9, 501)});
    EXPECT_EQ(mModel->GetFirstStoryIdByPid(55, 2), 4u) << "the latest in progress";
    mModel->SetPBFMRecordDataList({done, unstarted, oldest});
    EXPECT_EQ(mModel->GetFirstStoryIdByPid(55, 2), 2u) << "else the oldest not started";
    // Both records are completed, so rank 7 wins over rank 3. Being done excludes a story only
    // while another one is in progress or not started.
    mModel->SetPBFMRecordDataList({Record(55, 8, 2, 7, 0, true), done});
    EXPECT_EQ(mModel->GetFirstStoryIdByPid(55, 2), 8u) << "else the latest";
    EXPECT_EQ(mModel->GetFirstStoryIdByPid(55, 3), 0u) << "no record";
}

TEST_F(StoryRootTest, PeopleListsKeepTheirOrders) {
    // Among the records of type 55, person 3 comes first with stories 1 and 3, then person 2 with
    // the completed story 2. Person 2 also has a record of type 52.
    mModel->SetPBFMRecordDataList({Record(55, 1, 3), Record(52, 5, 2), Record(55, 2, 2, 0, 0, true), Record(55, 3, 3)});
    EXPECT_EQ(mModel->GetStoryPpeopleCount(55), 2);
    EXPECT_EQ(mModel->GetPidByPeopleCountIndex(55, 0), 3u) << "order of first appearance";
    // Two people give the indexes 0 and 1, so index 2 is past the end and answers 0.
    EXPECT_EQ(mModel->GetPidByPeopleCountIndex(55, 2), 0u);
    EXPECT_EQ(mModel->GetOpenMenPlayer(), 2);
    EXPECT_EQ(mModel->GetOpenMenPlayerIdByIndex(0), 2u) << "ordered by id";
    EXPECT_EQ(mModel->GetOpenMenPlayerBundleIdList(0), (Ids{703, 702}));
    EXPECT_EQ(mModel->GetNewStoryCount(55, 0), 2);
    // Here the person's index comes before the story's: index 0 is person 3, whose second
    // unfinished story is 3.
    EXPECT_EQ(mModel->GetNewStoryIdByIndex(55, 0, 1), 3u);
    EXPECT_EQ(mModel->GetCompleteStoryCount(55, 2), 1);
    // The arguments differ from the call for new stories: first the story's index 0, then the
    // person's id 2. Swapping them compiles without complaint, as both are integers.
    EXPECT_EQ(mModel->GetCompleteStoryIdByindex(55, 0, 2), 2u);
    EXPECT_EQ(mModel->GetStoryIdByindex(55, 5, 0), 0u);
    EXPECT_EQ(mModel->GetStoryTemplateCount(55), 2);
    EXPECT_EQ(mModel->GetStoryTemplateCount(61), 0);
    EXPECT_EQ(mModel->GetMenPlayerTemplateCount(), 2);
    EXPECT_TRUE(mModel->IsComplete(55, 3, 0));
    EXPECT_FALSE(mModel->IsComplete(55, 3, 1));
}

}  // namespace
}  // namespace phonetest
