// The outing's last states: the countdown's screen, the ending picked by the pre-story's answer,
// the reward chain over the board, asking again, and closing.
#include "features/dating/AccompanyFixture.h"

#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIDialog.h"

namespace accompanytest {
namespace {

using client::AccompanyViewCallBackType;
using client::UIPaths;

// Stands for the favour view: keeps the bundle of every showing.
class AccompanyEndFavourProbe : public client::UIDialog {
public:
    // The base class gets the parameter first. A showing whose parameter is not a bundle is not
    // recorded, so a test would see it as missing from the list.
    void Init(std::any param) override {
        client::UIDialog::Init(param);
        if (auto* bundle = std::any_cast<std::shared_ptr<client::Bundle>>(&param)) sShown.push_back(*bundle);
    }
    // Static, so the bundles outlast the views that received them. It therefore also outlasts a
    // test, and AddRows clears it.
    static inline std::vector<std::shared_ptr<client::Bundle>> sShown;
};

class AccompanyEndStatesTest : public AccompanyTest {
protected:
    void AddRows() override {
        AccompanyEndFavourProbe::sShown.clear();
        Factory<AccompanyEndFavourProbe>(UIPaths::UIFaceTime_OptionLoveAdd);
        AddDialog(9860, UIPaths::UIFaceTime_OptionLoveAdd);
        Factory<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
        AddDialog(9861, client::UICommonCollectionConfirm::VIEW_NAME);
        // 1: two endings.
        AddEvent({.id = 1, .kind = 0, .people = 7, .vigour = 10, .preStory = "pre1", .endStories = {"endA", "endB"}});
    }
    // Status 4 in the outing info is what brings the machine to the in-progress state. The assert
    // makes sure the state exists before a test calls into it.
    void InProgress() {
        GiveInfo(4, {}, 0, 1);
        ASSERT_NE(State<client::AccompanyStateInProgress>(), nullptr);
    }
    // The outing resumed in the end story, with the pre-story's answers recorded.
    void ResumeEndStory(const std::vector<uint32_t>& answers) {
        // Status 5 resumes the outing in the end story. The answers become choices in the order
        // given, which matters because the first one picks the ending; an empty list picks the
        // first ending.
        pb::PBGetAccompanyInfoACK info;
        info.status = 5;
        info.event_id = 1;
        info.available_times = 3;
        for (uint32_t value : answers) {
            auto choice = std::make_shared<pb::PBChoice>();
            choice->id = 40;
            choice->value = value;
            info.story_choice.push_back(choice);
        }
        Push(info);
    }
    // The end story done, the server answering with these rewards; the board shown again.
    void Rewarded(const pb::PBEndStoryFinishACK& ack) {
        // The reply has to be in place before the story is finished, since finishing it is what
        // sends the request.
        ReplyTo("PBEndStoryFinishREQ", ack);
        ResumeEndStory({});
        FinishEndStory();
    }
    // The favour views' values, one after the other, then the chain back to asking again.
    void ExpectFavourViews(const pb::PBEndStoryFinishACK& ack, const std::vector<uint32_t>& values) {
        // Finishing a view brings up the next one, so the loop waits for view i, checks its value
        // and then finishes it. An empty list of values expects the chain to run through without a
        // view.
        ASSERT_NO_FATAL_FAILURE(Rewarded(ack));
        auto& shown = AccompanyEndFavourProbe::sShown;
        for (size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(Wait([&] { return shown.size() > i; }, 2)) << "view " << i;
            EXPECT_EQ(shown[i]->GetValue<uint32_t>("value"), values[i]) << i;
            RunFavourFinish(shown[i]);
        }
        // Leaves time for a view too many to appear. Without the pause the count below could be
        // checked before it had opened.
        Wait(0.3f);
        EXPECT_EQ(shown.size(), values.size());
        EXPECT_EQ(StateId(), 7);
    }
    // The multipliers are the extra share, not the full factor: 0.5 reaches the view as 1.5. Role
    // 7 is the one set for event 1 in AddRows.
    static pb::PBEndStoryFinishACK Favour(uint32_t favor, float makeup, float charm) {
        pb::PBEndStoryFinishACK ack;
        ack.role_id = 7;
        ack.favor = favor;
        ack.makeup_multiple = makeup;
        ack.charm_multiple = charm;
        ack.event_list = {1};
        return ack;
    }
};

TEST_F(AccompanyEndStatesTest, FinishAndGiveUpAskTheServerAndAnAcceptedEndPlaysTheEnding) {
    struct Case {
        AccompanyViewCallBackType type;
        uint32_t way;
    };
    for (const Case& c : {Case{AccompanyViewCallBackType::Finish, 1}, Case{AccompanyViewCallBackType::GiveUp, 3}}) {
        ASSERT_NO_FATAL_FAILURE(InProgress());
        // Settles earlier traffic before the count is taken, so the one extra request is known to
        // come from the callback below.
        ASSERT_NO_FATAL_FAILURE(Fence());
        const size_t before = SentCount("PBEndAccompanyREQ");
        State<client::AccompanyStateInProgress>()->OnInProgressCallBack(c.type, {});
        auto sent = WaitSent<pb::PBEndAccompanyREQ>("PBEndAccompanyREQ", before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back()->finish_way, c.way);
        const size_t stories = mStories.size();
        pb::PBEndAccompanyACK ack;
        ack.finish_way = c.way;
        Push(ack);
        EXPECT_EQ(StateId(), 5) << c.way;
        EXPECT_FALSE(IsOpen(UIPaths::UIAccompany_InProgress));
        ASSERT_EQ(mStories.size(), stories + 1) << "the ending plays after a give-up too";
        // No answers were recorded in this outing, so the first ending plays.
        EXPECT_EQ(mStories.back()->GetValue<std::string>("storyId"), "endA");
    }
}

TEST_F(AccompanyEndStatesTest, TheFirstAnswerPicksTheEndingAndNoneValidReportsTheStoryDone) {
    struct Case {
        std::vector<uint32_t> answers;
        std::string ending;  // empty: none plays
    };
    // Answers count from 1: 1 plays endA and 2 plays endB. In {2, 1} the first answer wins, and no
    // answer falls back to endA. With two endings, 0 and 3 are out of range, so none plays.
    const Case cases[] = {{{2, 1}, "endB"}, {{1}, "endA"}, {{}, "endA"}, {{0}, ""}, {{3}, ""}};
    for (const Case& c : cases) {
        const size_t stories = mStories.size();
        const size_t reports = SentCount("PBEndStoryFinishREQ");
        ResumeEndStory(c.answers);
        ASSERT_EQ(StateId(), 5);
        if (c.ending.empty()) {
            // front() is valid here because both cases without an ending have one answer.
            EXPECT_EQ(mStories.size(), stories) << c.answers.front();
            EXPECT_EQ(WaitSent<pb::PBEndStoryFinishREQ>("PBEndStoryFinishREQ", reports + 1).size(), reports + 1)
                << "no ending: reported at once";
            continue;
        }
        ASSERT_EQ(mStories.size(), stories + 1);
        auto story = mStories.back();
        EXPECT_EQ(story->GetValue<std::string>("storyId"), c.ending);
        EXPECT_EQ(story->GetValue<int32_t>("storySource"), 3);
        EXPECT_EQ(story->GetValue<uint32_t>("storySourceId"), 1u);
        // Lets anything already sent arrive first, so the unchanged count shows that no report was
        // on its way.
        ASSERT_NO_FATAL_FAILURE(Fence());
        EXPECT_EQ(SentCount("PBEndStoryFinishREQ"), reports) << "sent only when the story ends";
    }
}

TEST_F(AccompanyEndStatesTest, TheFavourViewsCarryTheMultipliersOneAfterTheOther) {
    ASSERT_NO_FATAL_FAILURE(Rewarded(Favour(10, 0.5f, 0.2f)));
    auto& shown = AccompanyEndFavourProbe::sShown;
    ASSERT_TRUE(Wait([&] { return shown.size() == 1; }, 2));
    EXPECT_EQ(shown[0]->GetValue<uint32_t>("value"), 10u);
    EXPECT_FLOAT_EQ(shown[0]->GetValue<float>("makeup_multiple"), 1.5f);
    EXPECT_TRUE(shown[0]->GetValue<bool>("isAutoFinish"));
    RunFavourFinish(shown[0]);
    ASSERT_TRUE(Wait([&] { return shown.size() == 2; }, 2));
    // The second view starts from the favour after the make-up factor, 10 × 1.5 = 15, and carries
    // the charm factor 1 + 0.2 = 1.2.
    EXPECT_EQ(shown[1]->GetValue<uint32_t>("value"), 15u);
    EXPECT_FLOAT_EQ(shown[1]->GetValue<float>("charm_multiple"), 1.2f);
    // The machine stays in the reward state for as long as a view of the chain is open.
    EXPECT_EQ(StateId(), 6);
    // Nothing more to show: the outing is back at the board and asks for the next events.
    ASSERT_NO_FATAL_FAILURE(Fence());
    // Counted before the last view is finished, because finishing it sends the request that is
    // checked below.
    const size_t asks = SentCount("PBGetAccompanyInfoREQ");
    RunFavourFinish(shown[1]);
    EXPECT_EQ(StateId(), 7);
    EXPECT_EQ(Module()->GetCurrentState(), 1u);
    EXPECT_EQ(WaitSent<pb::PBGetAccompanyInfoREQ>("PBGetAccompanyInfoREQ", asks + 1).size(), asks + 1);
}

TEST_F(AccompanyEndStatesTest, AMultipliedFavourIsTruncated) {
    // 7 × 1.3 is 9.1, and the second view gets 9.
    ASSERT_NO_FATAL_FAILURE(ExpectFavourViews(Favour(7, 0.3f, 0.1f), {7, 9}));
}

TEST_F(AccompanyEndStatesTest, ACharmMultiplierAloneShowsOneView) {
    // The view carries the favour before the charm factor: 5, not 5 × 1.2 = 6.
    ASSERT_NO_FATAL_FAILURE(ExpectFavourViews(Favour(5, 0.0f, 0.2f), {5}));
}

TEST_F(AccompanyEndStatesTest, AFavourWithoutMultipliersShowsNoView) {
    // The favour of 5 is not zero, yet without a multiplier it opens no view and the chain goes
    // straight on.
    ASSERT_NO_FATAL_FAILURE(ExpectFavourViews(Favour(5, 0.0f, 0.0f), {}));
}

TEST_F(AccompanyEndStatesTest, ItemsOpenTheCollectionAndNothingToShowRunsStraightBack) {
    // Favour and multipliers are zero, so the item added below is the only thing the chain has to
    // show.
    pb::PBEndStoryFinishACK items = Favour(0, 0, 0);
    auto item = std::make_shared<pb::PBItemDis>();
    item->category = 2;
    item->id = 9001;
    item->num = 3;
    items.items.push_back(item);
    ASSERT_NO_FATAL_FAILURE(Rewarded(items));
    EXPECT_TRUE(AccompanyEndFavourProbe::sShown.empty());
    EXPECT_TRUE(Wait([this] { return IsOpen(client::UICommonCollectionConfirm::VIEW_NAME); }, 2));
    EXPECT_EQ(StateId(), 6) << "the chain waits for the collection to close";
}

TEST_F(AccompanyEndStatesTest, ANothingRewardReplyGoesBackToTheBoardWithoutPopups) {
    ASSERT_NO_FATAL_FAILURE(Rewarded(Favour(0, 0, 0)));
    // Checked without a wait: with nothing to show, the chain has reached state 7 by the time
    // Rewarded returns.
    EXPECT_EQ(StateId(), 7);
    EXPECT_EQ(Module()->GetCurrentState(), 1u);
    EXPECT_TRUE(AccompanyEndFavourProbe::sShown.empty());
    EXPECT_FALSE(IsOpen(client::UICommonCollectionConfirm::VIEW_NAME));
    EXPECT_FALSE(IsOpen(UIPaths::UICompany_Rewards));
}

TEST_F(AccompanyEndStatesTest, AServerStuckInTheRewardStatusEndsTheOutingOnTheSecondEntry) {
    // No end-story reply is held; every outing info says status 6.
    pb::PBGetAccompanyInfoACK stuck;
    stuck.status = 6;
    stuck.event_id = 1;
    stuck.available_times = 3;
    // Must be set before GiveInfo, because entering the reward state without a reply makes the
    // client ask for the info again, and this answer sends it back into the same state.
    ReplyTo("PBGetAccompanyInfoREQ", stuck);
    GiveInfo(6, {}, 0, 1);
    EXPECT_TRUE(Wait([this] { return !IsOpen(UIPaths::UiAccompany); }, 5));
    EXPECT_LT(StateId(), 0) << "the machine is left in no state";
    // Each of the two entries logs the first line. The second line comes once, on the entry that
    // gives up, which is what keeps the client from asking for ever.
    EXPECT_EQ(Logged("---------------未发现可领奖消息--------------"), 2);
    EXPECT_EQ(Logged("still no end-story reply"), 1);
    EXPECT_FALSE(IsOpen(UIPaths::UIAccompany_InProgress));
}

}  // namespace
}  // namespace accompanytest
