// The conversation records on the real road: pushed by a game server on 127.0.0.1, through the
// codec, the network manager's dispatch and FaceTimeMsgProxy into FaceTimeModel.
#include <algorithm>

#include "features/phone/FaceTimeMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "features/phone/PhoneFixture.h"
#include "support/TutorialRows.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "features/lobby/DockModel.h"

namespace phonetest {
namespace {

using V = std::vector<std::string>;

// Fixture for the record model. Each message helper fills one server message and hands it to
// Deliver, so the model changes through the real dispatch; the love arithmetic test sets the
// model's list directly instead.
class FaceTimeModelTest : public PhoneTest {
protected:
    // Trigger 9 is reached by a chain of ids: its conditions entry 90 names the row in
    // conditions.bytes, while its begin and end 90 name the step order in tutorial.bytes. The two
    // 90s are separate keys, each followed in its own table.
    void AddRows(testsupport::TableFixture& tables) override {
        // A tutorial trigger (9) waiting for 55:2 to arrive (HaveGoods 2), its order a wait.
        tables.Table("conditions.bytes").AddRow({{1, 1u}, {2, 90u}, {3, std::string("goods")}, {4, 2u}, {5, testsupport::Strings{"55"}},
                                                {6, testsupport::Strings{"2"}}, {7, testsupport::Strings{"1"}}});
        testsupport::AddTutorialTrigger(tables.Table("trigger.bytes"), {.id = 9, .begin = 90, .end = 90, .conditions = {90}});
        testsupport::AddTutorialSteps(tables.Table("tutorial.bytes"), {{.order = 90, .step = 1, .type = 26, .single = "3"}});
    }
    // Stands for the full list, which replaces what the model held and marks nothing as new; Add
    // below is the push that does.
    void Records(std::vector<std::shared_ptr<pb::PBFMRecordData>> list) {
        pb::PBFMRecordsNOTIFY notify;
        notify.list = std::move(list);
        Deliver(notify);
    }
    void Add(std::shared_ptr<pb::PBFMRecordData> record) {
        pb::PBFMAddNOTIFY notify;
        notify.data = std::move(record);
        Deliver(notify);
    }
    void Modify(std::shared_ptr<pb::PBFMRecordData> record) {
        pb::PBFMModifyNOTIFY notify;
        notify.data = std::move(record);
        Deliver(notify);
    }
    // A completion raises its event only when the conversation earned love, so the caller states
    // which is expected and Deliver gets that along with the reply.
    void Completed(uint32_t category, uint32_t id, bool raisesEvent) {
        pb::PBFMCompletedACK ack;
        ack.category = category;
        ack.id = id;
        Deliver(ack, raisesEvent);
    }
    void GiveResetItems(uint32_t num) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = 900;
        item->itemType = 6;
        item->id = 40;
        item->num = num;
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({item});
    }
    // The message of the queued yes/no box, "" when none is queued.
    static std::string BoxText() {
        if (!UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME)) return "";
        std::any param = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME)->externParam;
        // The pointer form of any_cast gives null for another type instead of throwing, so a box
        // queued with other data also reads as "". The result points into param, which therefore
        // has to live until the text is copied out.
        const auto* box = std::any_cast<MsgBoxView::ParamData>(&param);
        return box ? box->mMsg : "";
    }
};

// Pins the event numbers: 0 for the full list, 1 for an added record, 2 for a modified one, 3 for
// a choice reply and 5 for a reset reply. Number 4 belongs to completion.
TEST_F(FaceTimeModelTest, PushesFillTheListAndRaiseTheirEvents) {
    Records({Record(55, 1, 2, 1), Record(52, 5, 2, 2)});
    EXPECT_EQ(EventTypes(), (std::vector<int32_t>{0}));
    ASSERT_EQ(mModel->mPBFMRecordDataList.size(), 2u);
    EXPECT_EQ(mModel->GetPBFMRecordDataListByType(55).size(), 1u);
    EXPECT_TRUE(mModel->IsOpen(52, 5));
    EXPECT_FALSE(mModel->IsOpen(55, 5)) << "the category is part of the name";
    // The one-argument form asks by person: both records belong to person 2.
    EXPECT_TRUE(mModel->IsOpen(2u));
    EXPECT_FALSE(mModel->IsHaveNewStory()) << "the full list announces nothing";

    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // Done before the push, so that the started trigger comes from the arrival of 55:2, the very
    // record condition 90 waits for, and not from a check made with the record already held.
    tutorial->CheckTutorial(0, {});
    Add(Record(55, 2, 3));
    EXPECT_EQ(EventTypes(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(mModel->IsNew(55, 2));
    EXPECT_EQ(tutorial->GetStartedTriggerIDs(), (std::vector<uint32_t>{9})) << "the thread's arrival started its trigger";
    // The same conversation again is a second record: lookups see the first, counts both.
    auto again = Record(55, 2, 3, 0, 110);
    Add(again);
    // Conversation 55:1 of person 2 and both copies of 55:2 of person 3 make three; 52:5 is of the
    // other category, and the 0 narrows nothing further.
    EXPECT_EQ(mModel->GetStoryCount(55, 0), 3);
    EXPECT_EQ(mModel->GetNowContentId(55, 2), 0u);

    Modify(Record(55, 9, 2));
    EXPECT_EQ(mEvents.back().first, 2) << "the event comes also for a record that is not held";
    EXPECT_FALSE(mModel->IsOpen(55, 9)) << "an unknown record is dropped";
    EXPECT_EQ(mModel->mPBFMRecordDataList.size(), 4u);
    Modify(Record(55, 1, 2, 1, 102));
    EXPECT_EQ(mModel->GetNowContentId(55, 1), 102u);
    EXPECT_FALSE(mModel->IsNew(55, 1));
    // The new list keeps the object as it arrived.
    Modify(Record(55, 2, 3, 0, 111));
    EXPECT_EQ(mModel->GetNowContentId(55, 2), 111u);
    // The front entry is the first 55:2, which came with current 0. A modify that wrote into an
    // object shared by both lists, instead of putting the new one in its place, would show 111
    // here.
    EXPECT_EQ(mModel->mNewPBFMRecordDataList.front()->current, 0u);

    // A view reply raises nothing; the choice and reset replies that follow raise theirs.
    const size_t before = mEvents.size();
    pb::PBFMViewACK view;
    view.category = 55;
    view.id = 1;
    view.qid = 102;
    Deliver(view, false);
    EXPECT_EQ(mEvents.size(), before);
    pb::PBFMChoiceACK choice;
    choice.category = 55;
    Deliver(choice);
    pb::PBFMResetACK reset;
    reset.category = 55;
    reset.id = 1;
    Deliver(reset);
    // Exactly the choice and the reset reply: the view reply added none. Being an ASSERT, it also
    // keeps the two indexed reads below in range.
    ASSERT_EQ(mEvents.size(), before + 2);
    EXPECT_EQ(mEvents[before].first, 3);
    EXPECT_EQ(mEvents[before + 1].first, 5);
    auto held = std::any_cast<std::shared_ptr<pb::PBFMResetACK>>(mEvents[before + 1].second);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->id, 1u);
}

TEST_F(FaceTimeModelTest, CompletionOpensTheAffectionGainOnlyForALoveValue) {
    auto thread = Record(55, 1, 2);
    // Only the first answer counts. The second, with love 4, falls out by its present flag 0, and
    // the third, with love 5, by its accepted value 1, so the sum is 3 and not 12.
    thread->records = {Answer(103, 3, 3, 1), Answer(103, 1, 4, 0), Answer(110, 1, 5, 1, 1)};
    Records({thread, Record(52, 5, 2)});
    mEvents.clear();

    Completed(52, 5, false);
    EXPECT_TRUE(mEvents.empty()) << "love 0: no event";
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(FaceTimeModel::kLoveAddView));

    Completed(55, 1, true);
    ASSERT_EQ(EventTypes(), (std::vector<int32_t>{4}));
    auto bundle = std::any_cast<std::shared_ptr<Bundle>>(mEvents[0].second);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetValue<uint32_t>("value"), 3u) << "only present, accepted-0 answers count";
    EXPECT_EQ(bundle->GetValue<uint32_t>("peopleId"), 2u);
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(FaceTimeModel::kLoveAddView));
    std::any param = UIManager::GetInstance()->FindView(FaceTimeModel::kLoveAddView)->externParam;
    auto shown = std::any_cast<std::shared_ptr<Bundle>>(param);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetValue<uint32_t>("value"), 3u);
    EXPECT_EQ(shown->GetValue<uint32_t>("peopleId"), 2u);
}

TEST_F(FaceTimeModelTest, LoveValueAddsTheRowsLoveAtTheFirstCompletionOnly) {
    // MESSAGE 1 grants 5 and TELEPHONE 5 grants 7 at their first completion.
    struct Case {
        uint32_t category, id, times, love;
    };
    // A times of 1 is the first completion: 3 from the answers plus the row's 5 makes 8, and 3
    // plus 7 makes 10 for the call. With times 0 or 2 the row adds nothing, and 52:9 stays at 3
    // because no grant belongs to it.
    for (const Case& c : {Case{55, 1, 0, 3}, Case{55, 1, 1, 8}, Case{55, 1, 2, 3}, Case{52, 5, 1, 10}, Case{52, 9, 1, 3}}) {
        auto record = Record(c.category, c.id, 2);
        record->times = c.times;
        record->records = {Answer(103, 3, 3, 1), Answer(103, 2, 9, 1, 2)};
        mModel->SetPBFMRecordDataList({record});
        EXPECT_EQ(mModel->GetLoveValueById(c.category, c.id), c.love) << c.category << "/" << c.times;
    }
    mModel->SetPBFMRecordDataList({});
    EXPECT_EQ(mModel->GetLoveValueById(55, 1), 0u) << "no record";
}

TEST_F(FaceTimeModelTest, RequestsCarryTheirFields) {
    auto proxy = MsgProxyManager::GetRequired<FaceTimeMsgProxy>();
    proxy->SendPBFMViewREQ(55, 1, 102);
    proxy->SendPBFMChoiceREQ(52, 5, 501, 1);
    proxy->SendPBFMCompletedREQ(55, 1);
    proxy->SendPBFMResetREQ(52, 5);
    proxy->SendPBFMHungupREQ(2);
    // The hang-up is sent last, and requests arrive in the order they were sent, so waiting for it
    // is enough to read the four before it.
    ASSERT_TRUE(WaitSent<pb::PBFMHungupREQ>(1));
    auto view = Sent<pb::PBFMViewREQ>();
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(view[0]->category, 55u);
    EXPECT_EQ(view[0]->id, 1u);
    EXPECT_EQ(view[0]->qid, 102u);
    auto choice = Sent<pb::PBFMChoiceREQ>();
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice[0]->category, 52u);
    EXPECT_EQ(choice[0]->id, 5u);
    EXPECT_EQ(choice[0]->qid, 501u);
    EXPECT_EQ(choice[0]->aid, 1u);
    auto completed = Sent<pb::PBFMCompletedREQ>();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->category, 55u);
    EXPECT_EQ(completed[0]->id, 1u);
    auto reset = Sent<pb::PBFMResetREQ>();
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0]->category, 52u);
    EXPECT_EQ(reset[0]->id, 5u);
    EXPECT_EQ(Sent<pb::PBFMHungupREQ>()[0]->peopleId, 2u);
}

TEST_F(FaceTimeModelTest, ShowFaceTimeStoryAnnouncesUnstartedNewConversations) {
    Records({});
    Add(Record(55, 1, 2));
    Add(Record(52, 5, 2, 0, 501));  // already started elsewhere
    Add(Record(52, 6, 2));
    testsupport::Journal::Clear();
    // Goes through the whole new list: 55:1 is announced, 52:5 is passed over because its current
    // line is 501, and 52:6 finds no row. All three leave the list whatever came of them.
    mModel->ShowFaceTimeStory();
    // The thread is tipped on the dock; call 6 has no TELEPHONE row and rings nothing.
    auto dock = ModelManager::GetRequired<DockModel>();
    ASSERT_EQ(dock->TipDataCount(), 1u);
    auto* tip = dynamic_cast<IMessageDockTipData*>(dock->TipDataList[0].get());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->messageId, 1u);
    EXPECT_FALSE(mModel->IsHaveNewStory());

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    Add(Record(55, 2, 3));
    testsupport::Journal::Clear();
    mModel->ShowFaceTimeStory();
    EXPECT_EQ(dock->TipDataCount(), 1u) << "none during a tutorial";
    EXPECT_FALSE(mModel->IsHaveNewStory()) << "and the list is emptied all the same";

    Add(Record(55, 3, 3));
    Add(Record(55, 4, 3));
    EXPECT_EQ(mModel->GetFirstNewStory()->id, 3u);
    // Only 55:4 is named, yet 55:3, the first until now, is gone as well: both are threads of
    // person 3, so a removal can clear more than the entry it names.
    mModel->RemoveNewPBFMRecordDataListNodeByStoryId(55, 4);
    EXPECT_EQ(mModel->GetFirstNewStory(), nullptr);
}

TEST_F(FaceTimeModelTest, ResetAsksAndSendsOnlyOnYes) {
    // The last argument marks 55:1 as finished; 52:5 is left unfinished, which decides whether one
    // box or two are asked.
    Records({Record(55, 1, 2, 0, 0, true), Record(52, 5, 2)});
    mModel->SendReset(55, 1);
    auto tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "Not enough reset items");
    EXPECT_EQ(BoxText(), "");

    GiveResetItems(2);
    EXPECT_TRUE(mModel->IsEnough_ResetItem());
    // A finished conversation: one box with the items held.
    mModel->SendReset(55, 1);
    EXPECT_EQ(BoxText(), "Reset it? You hold 2.");
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(WaitSent<pb::PBFMResetREQ>(1));
    EXPECT_EQ(Sent<pb::PBFMResetREQ>()[0]->id, 1u);

    // An unfinished one: two boxes; a no at the second sends nothing.
    mModel->SendReset(52, 5);
    EXPECT_EQ(BoxText(), "This conversation is not finished.");
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    EXPECT_EQ(BoxText(), "Reset it? You hold 2.");
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    mModel->SendReset(52, 5);
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    EXPECT_EQ(BoxText(), "") << "a no at the first box ends it";
    mModel->SendReset(52, 5);
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    // The count runs over the whole test: one request from 55:1 and one from here. A request let
    // out by either no would come before this one and make the size below three.
    ASSERT_TRUE(WaitSent<pb::PBFMResetREQ>(2));
    auto sent = Sent<pb::PBFMResetREQ>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->category, 52u);
    EXPECT_EQ(sent[1]->id, 5u);
    EXPECT_EQ(mModel->IsComplete(55, 1), true) << "the client changes no record itself";
}

class FaceTimeResetCostTest : public FaceTimeModelTest {
protected:
    // The cost names the item, type 6 and id 40, but has no third number.
    UInt32s ResetCost() const override { return {6, 40}; }
};

TEST_F(FaceTimeResetCostTest, ACostOfTwoNumbersDisablesResets) {
    // Five of the very item the cost names are held, so the refusal comes from the shape of the
    // cost and not from a shortage.
    GiveResetItems(5);
    Records({Record(55, 1, 2, 0, 0, true)});
    EXPECT_FALSE(mModel->IsEnough_ResetItem());
    mModel->SendReset(55, 1);
    auto tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "Not enough reset items");
    EXPECT_EQ(BoxText(), "");
}

}  // namespace
}  // namespace phonetest
