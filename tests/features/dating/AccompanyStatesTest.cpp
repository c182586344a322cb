// The outing's first states: the set-out checks on the board's choice, the dress-up's result and
// the scene it earns, and the pre-story (played, skipped, or resumed from the server).
#include "features/dating/AccompanyFixture.h"

#include <algorithm>


namespace accompanytest {
namespace {

using client::AccompanyExSkinCallBackParam;
using client::AccompanyNormalAndRoleEventParam;
using client::AccompanyViewCallBackType;
using client::UIPaths;

// Drives the state machine without the dialogs: choices go straight to the choosing state, and the
// dress-up is replaced by a recording hook whose callback the tests answer themselves.
class AccompanyStatesTest : public AccompanyTest {
protected:
    void AddRows() override {
        // 1: normal, 10 vigour, no item cost, a pre-story with a transition; 2: role, costs two
        // items; 3: date with make-up scenes at 10 and 20, holiday styles (101, 102) x (2, 1);
        // 4: normal with an item list (0) and no pre-story; 5: normal with an empty item list.
        AddEvent({.id = 1, .kind = 0, .vigour = 10, .preStory = "pre1"});
        // The three cost lists run in parallel: one of item 7 and two of item 8, both of type 118.
        AddEvent({.id = 2, .kind = 1, .vigour = 10, .costType = {118, 118}, .costId = {7, 8}, .costNum = {1, 2}});
        AddEvent({.id = 3, .kind = 2, .vigour = 10, .preStory = "pre3", .labels = {11, 12}, .midNum = 10, .highNum = 20,
                  .lowStory = "low", .midStory = "mid", .highStory = "high", .noneStory = "none",
                  .holidayIds = {101, 102}, .holidayNums = {2, 1}, .holidayStory = "holiday"});
        AddEvent({.id = 4, .kind = 0, .vigour = 10});
        AddEvent({.id = 5, .kind = 0, .vigour = 10, .costType = {}, .costId = {}, .costNum = {}});
        // 6: a date without any scene to insert.
        AddEvent({.id = 6, .kind = 2, .vigour = 10, .preStory = "pre6"});
        // The tips name an item through two steps: item 7 points to text 8007, which reads "Map".
        mTables->Table("companyitem.bytes").AddRow({{2, 7u}, {3, 8007u}});
        mTables->Table("companyitem.bytes").AddRow({{2, 8u}, {3, 8008u}});
        mTables->Text(8007, "Map").Text(8008, "Umbrella");
    }
    // The choosing state with the board open.
    void Choose(std::vector<uint32_t> events) {
        GiveInfo(1, std::move(events));
        ASSERT_NE(Open<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main), nullptr);
        ASSERT_NE(State<client::AccompanyStateSelectEvent>(), nullptr);
    }
    // The state is used without a null check, so Choose has to come first. The choice may hold the
    // event parameter or a bare event id.
    void Setout(std::any choice) { State<client::AccompanyStateSelectEvent>()->OnSelectEventCallBack(AccompanyViewCallBackType::Setout, choice); }
    // The dress-up's answer through the callback the dress-up was opened with.
    void AnswerDressUp(std::any result) {
        ASSERT_TRUE(mDressUpEntered);
        Global_Invoke(mDressUpCallBack, std::move(result));
    }
    // Each callable gets its own copy of the value, so one that changes it does not affect the
    // next.
    static void Global_Invoke(const client::DelegateUtils::ObjectDelegate& d, std::any value) {
        for (const auto& c : d.callables()) c.fn(value);
    }
    // The dress-up is entered through the outing's hook, recorded here instead of opened.
    void EnterDressUp(uint32_t eventId) {
        // The hook goes in before the info is given, because entering the make-up state is what
        // calls it.
        client::AccompanyStateMakeUp::sMakeUpEnterHook.Install(
            [this](std::vector<uint32_t> labels, client::DelegateUtils::ObjectDelegate callBack) {
                mDressUpEntered = true;
                mDressUpLabels = std::move(labels);
                mDressUpCallBack = std::move(callBack);
            });
        GiveInfo(2, {eventId}, 0, eventId);
        ASSERT_NE(State<client::AccompanyStateMakeUp>(), nullptr);
    }
    void TearDown() override {
        AccompanyTest::TearDown();
        // The recording hook captures this fixture, so the regular hooks are put back before the
        // object goes away; otherwise a later test could call into a destroyed one.
        client::FeatureHooks::Install();
    }
    bool mDressUpEntered = false;
    std::vector<uint32_t> mDressUpLabels;
    client::DelegateUtils::ObjectDelegate mDressUpCallBack;
};

TEST_F(AccompanyStatesTest, SpiritIsCheckedFirstThenEveryCostItem) {
    ASSERT_NO_FATAL_FAILURE(Choose({1, 2}));
    // 5 spirit against the event's 10. The next round has 100, so that the check passes on to the
    // items.
    SetRole(1, 5);
    Setout(std::any(AccompanyNormalAndRoleEventParam{1, 0}));
    Wait(0.3f);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough Spirit"});
    EXPECT_EQ(Logged("-------------添加购买精力窗------------------"), 1);
    // The gift trigger asks the server about the first shortage of spirit.
    auto trigger = WaitSent<pb::PBLimitedInfoREQ>("PBLimitedInfoREQ");
    ASSERT_EQ(trigger.size(), 1u);
    EXPECT_EQ(trigger[0]->type, 2);
    // A count of zero proves something only after the fence, since a request may still be on its
    // way before it.
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBAccompanySetoutREQ"), 0u);

    SetRole(1, 100);
    Setout(std::any(AccompanyNormalAndRoleEventParam{2, 0}));
    Wait(0.3f);
    const std::vector<std::string> tips = Tips();
    // The list still holds the spirit tip from the first round, so only the last two entries are
    // compared. Both items are reported, not just the first one missing.
    ASSERT_GE(tips.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(tips.end() - 2, tips.end()), (std::vector<std::string>{"Not enough Map", "Not enough Umbrella"}));
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBAccompanySetoutREQ"), 0u);
}

TEST_F(AccompanyStatesTest, TheSetOutRequestCarriesTheOutingItemOnlyForNormalAndRoleEvents) {
    ASSERT_NO_FATAL_FAILURE(Choose({1, 2, 3, 5}));
    // Exactly what event 2 costs: one of item 7 and two of item 8. The first number is the sid
    // that a choice refers to, so 72 below means the second stack.
    GiveItems({Item(71, 118, 7, 1), Item(72, 118, 8, 2)});
    struct Case {
        const char* name;
        std::any choice;
        uint32_t eventId;
        uint32_t sid;
    };
    const Case cases[] = {
        {"a role event with an item", std::any(AccompanyNormalAndRoleEventParam{2, 72}), 2, 72},
        {"a date event never carries one", std::any(AccompanyNormalAndRoleEventParam{3, 72}), 3, 0},
        {"a bare event id", std::any(uint32_t{1}), 1, 0},
        {"an empty cost list is no cost", std::any(uint32_t{5}), 5, 0},
    };
    // Requests add up over the cases, so each case waits for one more than the last and looks only
    // at the newest. No reply is pushed, which leaves the choosing state in place for the next
    // choice.
    size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setout(c.choice);
        auto sent = WaitSent<pb::PBAccompanySetoutREQ>("PBAccompanySetoutREQ", ++count);
        ASSERT_EQ(sent.size(), count);
        EXPECT_EQ(sent.back()->event_id, c.eventId);
        EXPECT_EQ(sent.back()->multiple_sid, c.sid);
    }
}

TEST_F(AccompanyStatesTest, ASetOutReplyLeadsToThePreStoryOrTheDressUp) {
    ASSERT_NO_FATAL_FAILURE(Choose({1}));
    pb::PBAccompanySetoutACK setout;
    setout.event_id = 1;
    Push(setout);
    // Event 1 is a normal event, so the reply leads straight to the pre-story in state 3.
    EXPECT_EQ(StateId(), 3);
    EXPECT_EQ(Module()->GetCurrentState(), 3u);
    EXPECT_FALSE(IsOpen(UIPaths::UICompany_Main));
    ASSERT_EQ(mStories.size(), 1u);
    auto story = mStories[0];
    EXPECT_EQ(story->GetValue<int32_t>("storySource"), 3);
    EXPECT_EQ(story->GetValue<uint32_t>("storySourceId"), 1u);
    EXPECT_EQ(story->GetValue<std::string>("storyId"), "pre1");
    // An answer is kept in the outing info.
    story->GetValue<client::Delegate<void(uint32_t, uint32_t)>>("OptionSelectedCallback").callables()[0].fn(5, 1);
    // The answer is kept at once, while the story is still playing and before anything asks to
    // enter.
    ASSERT_EQ(Module()->GetPBGetAccompanyInfoACK()->story_choice.size(), 1u);
    EXPECT_EQ(Module()->GetPBGetAccompanyInfoACK()->story_choice[0]->id, 5u);
    // The story's end asks to enter; the reply starts the countdown in the in-progress state.
    story->GetValue<client::Delegate<void(std::shared_ptr<client::Bundle>)>>("finishCallback").callables()[0].fn(nullptr);
    EXPECT_EQ(WaitSent<pb::PBEnterAccompanyREQ>("PBEnterAccompanyREQ").size(), 1u);
    pb::PBEnterAccompanyACK enter;
    enter.left_time = 30;
    Push(enter);
    EXPECT_EQ(StateId(), 4);
    EXPECT_EQ(Module()->GetCurrentState(), 4u);
    // The countdown starts at the reply's time and has ticked since.
    EXPECT_NE(std::find(mLeft.begin(), mLeft.end(), 30u), mLeft.end());
    // 29 leaves room for one tick of the countdown between the reply and this check.
    EXPECT_GE(Module()->GetClientLefetime(), 29u);
}

TEST_F(AccompanyStatesTest, APreStoryIsSkippedForANormalEventDoneBeforeButNeverForADate) {
    struct Case {
        const char* name;
        uint32_t eventId;
        bool inHistory;
        size_t stories;
    };
    const Case cases[] = {
        {"a normal event done before", 1, true, 0},
        {"a normal event without a pre-story", 4, false, 0},
        {"a new normal event", 1, false, 1},
        {"a date done before", 3, true, 1},
    };
    // The total over all cases. A skipped story asks to enter at once and raises it; a story that
    // plays leaves it unchanged, because nothing here finishes that story.
    size_t enters = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mStories.clear();
        // Resumed from the server in the pre-story.
        GiveInfo(3, {c.eventId}, 0, c.eventId, c.inHistory);
        EXPECT_EQ(StateId(), 3);
        EXPECT_EQ(mStories.size(), c.stories);
        if (c.stories == 0) ++enters;
        EXPECT_EQ(WaitSent<pb::PBEnterAccompanyREQ>("PBEnterAccompanyREQ", enters).size(), enters);
        // Taking down the module and its screen lets the next case enter the pre-story afresh
        // instead of continuing in this one.
        Module()->Destory();
        ui()->Close(UIPaths::UiAccompany);
        Wait(0.2f);
    }
}

TEST_F(AccompanyStatesTest, LeavingTheDressUpClosesTheScreensAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterDressUp(3));
    EXPECT_EQ(mDressUpLabels, (std::vector<uint32_t>{11, 12}));
    AccompanyExSkinCallBackParam left;
    // This flag alone marks the result as leaving; the score and styles keep their defaults.
    left.isExist = true;
    AnswerDressUp(std::any(std::make_shared<AccompanyExSkinCallBackParam>(left)));
    EXPECT_LT(StateId(), 0) << "the end state closes the outing and leaves the machine in no state";
    Wait(0.3f);
    EXPECT_FALSE(IsOpen(UIPaths::UiAccompany));
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBEndMakeupREQ"), 0u);
}

TEST_F(AccompanyStatesTest, TheDressedScoreAndStylesPickTheInsertedScene) {
    struct Case {
        const char* name;
        uint32_t score;
        bool allDefault;
        std::map<uint32_t, uint32_t> styles;
        const char* scene;
    };
    // Event 3 has its thresholds at 10 and 20, and reaching one is enough. All default wins over
    // the score: 25 would otherwise give "high". A holiday style also goes before the score, but
    // only at its own count: 102 needs one, while 101 needs two and so falls back to "low" at 5.
    const Case cases[] = {
        {"below the mid threshold", 9, false, {}, "low"},
        {"at the mid threshold", 10, false, {}, "mid"},
        {"at the high threshold", 20, false, {}, "high"},
        {"all default", 25, true, {}, "none"},
        {"a holiday style at its count", 5, false, {{102, 1}}, "holiday"},
        {"a holiday style below its count", 5, false, {{101, 1}}, "low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mStories.clear();
        ASSERT_NO_FATAL_FAILURE(EnterDressUp(3));
        AccompanyExSkinCallBackParam dressed;
        dressed.score = c.score;
        dressed.isAllDefault = c.allDefault;
        dressed.DictStyleData = c.styles;
        // Counted before the answer: the request it sends may arrive at any time after.
        ASSERT_NO_FATAL_FAILURE(Fence());
        const size_t before = SentCount("PBEndMakeupREQ");
        AnswerDressUp(std::any(std::make_shared<AccompanyExSkinCallBackParam>(dressed)));
        EXPECT_GE(WaitSent<pb::PBEndMakeupREQ>("PBEndMakeupREQ", before + 1).size(), before + 1);
        pb::PBEndMakeupACK done;
        // The reply's status 3 moves the outing on to the pre-story, which is where the chosen
        // scene is handed over.
        done.status = 3;
        Push(done);
        ASSERT_EQ(mStories.size(), 1u);
        // The earned scene is inserted into the pre-story and does not replace it: the story id
        // stays "pre3" in each case.
        EXPECT_EQ(mStories[0]->GetValue<std::string>("insertStoryId"), c.scene);
        EXPECT_EQ(mStories[0]->GetValue<std::string>("storyId"), "pre3");
        Module()->Destory();
        ui()->Close(UIPaths::UiAccompany);
        Wait(0.2f);
    }
}

TEST_F(AccompanyStatesTest, WithoutAnyValidSceneThePreStoryStillPlaysAndTheOutingEnters) {
    ASSERT_NO_FATAL_FAILURE(EnterDressUp(6));
    // A result of another kind is dropped; the make-up still ends.
    AnswerDressUp(std::any(std::string("not a result")));
    EXPECT_EQ(State<client::AccompanyStateMakeUp>()->GetExSkinCallBackParam(), nullptr);
    EXPECT_EQ(WaitSent<pb::PBEndMakeupREQ>("PBEndMakeupREQ").size(), 1u);
    pb::PBEndMakeupACK done;
    done.status = 3;
    Push(done);
    ASSERT_EQ(mStories.size(), 1u);
    // With no scene to insert the key is left out altogether, not set to an empty id.
    EXPECT_FALSE(mStories[0]->Contains("insertStoryId"));
    EXPECT_EQ(mStories[0]->GetValue<std::string>("storyId"), "pre6");
    // The finish is run with a null bundle, which is enough to send the request to enter.
    mStories[0]->GetValue<client::Delegate<void(std::shared_ptr<client::Bundle>)>>("finishCallback").callables()[0].fn(nullptr);
    EXPECT_EQ(WaitSent<pb::PBEnterAccompanyREQ>("PBEnterAccompanyREQ").size(), 1u);
    pb::PBEnterAccompanyACK enter;
    enter.left_time = 60;
    Push(enter);
    EXPECT_EQ(StateId(), 4);
}

}  // namespace
}  // namespace accompanytest
