// The outing's attribute reward view "UICompany_Rewards" on its committed template, alone and as
// a step of the reward chain after the favour views, before the collection of items.
#include "features/dating/AccompanyFixture.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/dating/UIAccompanyReward.h"
#include "features/player/ProtagonistModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIDialog.h"

namespace accompanytest {
namespace {

using client::ProtagonistAttributeType;
using client::UIAccompanyReward;
using client::UIPaths;

// Stands for the favour view: keeps the bundle of every showing.
class AccompanyRewardFavourProbe : public client::UIDialog {
public:
    void Init(std::any param) override {
        client::UIDialog::Init(param);
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // showing without a shared bundle is not recorded, and the list's size counts only the
        // showings that carried one.
        if (auto* bundle = std::any_cast<std::shared_ptr<client::Bundle>>(&param)) sShown.push_back(*bundle);
    }
    // Static because the dialogs are made through the factory and the tests never hold one. The
    // list outlives each dialog and each test, so AddRows has to empty it.
    static inline std::vector<std::shared_ptr<client::Bundle>> sShown;
};

// The value is the amount gained and up the number of levels that gain crossed; 0 means it stayed
// within one level. The type is stored as the enum's number.
std::shared_ptr<pb::PBPropertyAward> RewardAward(ProtagonistAttributeType type, uint32_t value, uint32_t up = 0) {
    auto award = std::make_shared<pb::PBPropertyAward>();
    award->type = static_cast<uint32_t>(type);
    award->value = value;
    award->up_level = up;
    return award;
}

class AccompanyRewardViewTest : public AccompanyTest {
protected:
    // Each of the three views gets a factory and a dialog row under the same name, with a row id
    // of its own. The favour dialog's name is given to the probe, so the chain opens the probe in
    // its place.
    void AddRows() override {
        AccompanyRewardFavourProbe::sShown.clear();
        Factory<UIAccompanyReward>(UIAccompanyReward::VIEW_NAME);
        AddDialog(9870, UIAccompanyReward::VIEW_NAME);
        Factory<AccompanyRewardFavourProbe>(UIPaths::UIFaceTime_OptionLoveAdd);
        AddDialog(9871, UIPaths::UIFaceTime_OptionLoveAdd);
        Factory<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
        AddDialog(9872, client::UICommonCollectionConfirm::VIEW_NAME);
        AddEvent({.id = 1, .kind = 0, .people = 7, .vigour = 10, .preStory = "pre1", .endStories = {"endA", "endB"}});
        // Each attribute fills at 100 × level; the bar takes a second.
        for (const char* table : {"charm.bytes", "operate.bytes", "affinity.bytes", "cooking.bytes", "eloquence.bytes"})
            for (uint32_t level = 1; level <= 5; ++level) mTables->Table(table).AddRow({{3, level}, {4, 100u * level}});
        mTables->Table("global.bytes").AddRow({{2, 124u}, {4, 1.0f}});
        // The row's strings are built from these patterns: level 1 reads "Lv.1" and two levels
        // gained read "+2", which is what the tests compare with.
        mTables->Text(567, "Lv.{0}").Text(569, "{0}").Text(570, "+{0}");
    }
    // The role's attribute values and levels, as the property pushes leave them.
    void SetAttributes(uint32_t charm, uint32_t charmLevel, uint32_t operate = 0, uint32_t operateLevel = 1) {
        auto role = User()->GetPBRoleInfo();
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(role, nullptr);
        role->charm = charm;
        role->charmLevel = charmLevel;
        role->operation = operate;
        role->operationLevel = operateLevel;
        // The model is refreshed after the role's fields are written, because the refresh is
        // handed only a type and no numbers. All five types are refreshed, so that no row works
        // with values from before the change.
        auto protagonist = client::ModelManager::GetRequired<client::ProtagonistModel>();
        for (auto type : {ProtagonistAttributeType::Operate, ProtagonistAttributeType::Affinity, ProtagonistAttributeType::Cooking,
                          ProtagonistAttributeType::Eloquence, ProtagonistAttributeType::Charm})
            protagonist->SetProtagonistAttributeItemByType(type);
    }
    // The bundle travels as a std::any holding exactly a std::shared_ptr<Bundle>; any_cast matches
    // the exact type, so a raw pointer or a plain Bundle would not be recognised as one. Callers
    // check the result for null before using it.
    UIAccompanyReward* ShowRewards(std::shared_ptr<client::Bundle> bundle) {
        ui()->Show(UIAccompanyReward::VIEW_NAME, std::any(bundle));
        auto* view = Open<UIAccompanyReward>(UIAccompanyReward::VIEW_NAME);
        return view;
    }
    // The awards keep the order given here, which matters because only the first award of a type
    // counts.
    static std::shared_ptr<client::Bundle> Awards(std::vector<std::shared_ptr<pb::PBPropertyAward>> awards) {
        auto bundle = std::make_shared<client::Bundle>();
        bundle->SetValue("property_award", std::move(awards));
        return bundle;
    }
    // Rows are numbered from 0 to 4 after the template's nodes. The tests rely on operate being
    // row 0 and charm being row 4.
    static engine::GameObject* Row(UIAccompanyReward* view, int k) { return view->GetItem("CharmNode_" + std::to_string(k)); }
    static std::string RowText(UIAccompanyReward* view, int k, const std::string& part) {
        engine::GameObject* go = client::accompanyview::Child(Row(view, k), part);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A missing part counts as not shown. Only the part's own active flag is read, so a part under
    // a hidden row can still be reported as shown.
    static bool RowPartShown(UIAccompanyReward* view, int k, const std::string& part) {
        engine::GameObject* go = client::accompanyview::Child(Row(view, k), part);
        return go && go->activeSelf();
    }
    // Frames of 0.05 s until the row's bar stops, at most the seconds given.
    bool RunBar(client::UIAccompanyRewardItem* row, float seconds) {
        // False means the time ran out with the bar still moving, so callers assert on the result
        // before they read the final values.
        return Wait([row] { return !row->IsAddExpEffect(); }, seconds);
    }
};

TEST_F(AccompanyRewardViewTest, ABundleWithoutAwardsIsLoggedAndShowsNothingNew) {
    auto* view = ShowRewards(std::make_shared<client::Bundle>());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("UIAccompanyReward: can not find the valid datas."), 1);
}

TEST_F(AccompanyRewardViewTest, RowsShowOnlyTheAttributesThatGainedAndTheFirstAwardOfAType) {
    // These are the totals after the gain; the view works the old values out by subtracting the
    // award, so they must be at least as large as the gain within a level.
    SetAttributes(60, 1, 40, 1);
    // Charm twice (the second ignored), operate once, affinity with value 0 though it has a level.
    auto* view = ShowRewards(Awards({RewardAward(ProtagonistAttributeType::Charm, 10), RewardAward(ProtagonistAttributeType::Charm, 30),
                                     RewardAward(ProtagonistAttributeType::Operate, 20), RewardAward(ProtagonistAttributeType::Affinity, 0, 1)}));
    ASSERT_NE(view, nullptr);
    // Indexed by row: operate (0) and charm (4) gained something. Affinity stays hidden although
    // its award says one level up, because the value decides.
    const bool expected[5] = {true, false, false, false, true};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Row(view, k)->activeSelf(), expected[k]) << "row " << k;
    // Counting the second charm award instead would give "30+30", and adding both would give
    // "20+40".
    EXPECT_EQ(RowText(view, 4, "CountValueText"), "50+10") << "charm: 60 after the first award's 10";
    EXPECT_EQ(RowText(view, 0, "CountValueText"), "20+20");
}

TEST_F(AccompanyRewardViewTest, AGainWithinALevelFillsTheNewBarFromTheOldValueToTheNewOne) {
    SetAttributes(50, 1);
    auto* view = ShowRewards(Awards({RewardAward(ProtagonistAttributeType::Charm, 30)}));
    ASSERT_NE(view, nullptr);
    client::UIAccompanyRewardItem* row = view->GetRow(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowText(view, 4, "CountValueText"), "20+30");
    EXPECT_EQ(RowText(view, 4, "CountTotalText"), "100");
    EXPECT_EQ(RowText(view, 4, "EnergyLevelText"), "Lv.1");
    EXPECT_FALSE(RowPartShown(view, 4, "EnergyLevelPlusText"));
    // The old value is 50 - 30 = 20, and 20 of level 1's 100 is 0.2. The old bar stands there from
    // the start while the new one grows.
    EXPECT_FLOAT_EQ(row->OldBar(), 0.2f);
    EXPECT_LT(row->NewBar(), 0.1f) << "the new bar starts at 0";
    // Half-way through the second the bar is on its way; then it stops at the new value.
    Wait(0.5f);
    // The limits are wide on purpose: the bar runs towards 0.5 over one second, and its exact
    // place after half of it depends on the frames.
    EXPECT_GT(row->NewBar(), 0.1f);
    EXPECT_LT(row->NewBar(), 0.5f);
    ASSERT_TRUE(RunBar(row, 3));
    // Both bars end at 50 / 100 = 0.5: once the new bar has stopped, the old one has been moved up
    // to it.
    EXPECT_FLOAT_EQ(row->NewBar(), 0.5f);
    EXPECT_FLOAT_EQ(row->OldBar(), 0.5f);
    EXPECT_EQ(RowText(view, 4, "CountValueText"), "20+30") << "no level gained: the texts stay";
}

TEST_F(AccompanyRewardViewTest, AwardsOfOneOrMoreLevelsFillTheBarOncePerLevelAndEndAtTheNewValue) {
    struct Case {
        uint32_t level, exp, value, up;
    };
    // Level 2 at 20 of 200 after 100 that crossed level 1; level 3 at 60 of 300 after 360 over two levels.
    for (const Case& c : {Case{2, 20, 100, 1}, Case{3, 60, 360, 2}}) {
        SCOPED_TRACE(c.up);
        // Counting back from level 2 at 20, a gain of 100 leads to level 1 at 20 (20 + 100 - 100).
        // From level 3 at 60, a gain of 360 leads to level 1 at 0 (60 + 200 + 100 - 360).
        SetAttributes(c.exp, c.level);
        auto* view = ShowRewards(Awards({RewardAward(ProtagonistAttributeType::Charm, c.value, c.up)}));
        ASSERT_NE(view, nullptr);
        client::UIAccompanyRewardItem* row = view->GetRow(4);
        EXPECT_EQ(RowText(view, 4, "EnergyLevelText"), "Lv." + std::to_string(c.level - c.up));
        EXPECT_TRUE(RowPartShown(view, 4, "EnergyLevelPlusText"));
        EXPECT_EQ(RowText(view, 4, "EnergyLevelPlusText"), "+" + std::to_string(c.up));
        // There is one fill for each level crossed and a last one up to the new value. Two seconds
        // are allowed for each and one more on top: 5 s for one level, 7 s for two.
        ASSERT_TRUE(RunBar(row, 2.0f * static_cast<float>(c.up + 1) + 1)) << "the bar keeps refilling";
        EXPECT_EQ(RowText(view, 4, "EnergyLevelText"), "Lv." + std::to_string(c.level));
        // After a level gain the count ends as the bare new value, without the "+" part that stays
        // when no level was gained.
        EXPECT_EQ(RowText(view, 4, "CountValueText"), std::to_string(c.exp));
        EXPECT_EQ(RowText(view, 4, "CountTotalText"), std::to_string(100 * c.level));
        EXPECT_FALSE(RowPartShown(view, 4, "EnergyLevelPlusText"));
        EXPECT_TRUE(RowPartShown(view, 4, "LevelPlusEffect"));
        EXPECT_NEAR(row->NewBar(), static_cast<float>(c.exp) / static_cast<float>(100 * c.level), 1e-4);
        // The view must be gone before the next case, so that the next showing starts from a fresh
        // view and not from this one's finished bar.
        client::UIManager::GetInstance()->Close(UIAccompanyReward::VIEW_NAME);
        ASSERT_TRUE(Wait([this] { return !IsOpen(UIAccompanyReward::VIEW_NAME); }, 1));
    }
}

TEST_F(AccompanyRewardViewTest, ALevelPastTheTablesLastRowIsHeldThereWhenTheOldValueIsCountedBack) {
    // Starting from a valid level makes the pushed message the only source of the huge one.
    SetAttributes(50, 1);
    // The server's level of two billion with no value: the old value counts back over the levels
    // below, which the table has only five of.
    pb::PBPropertyNOTIFY levels;
    levels.property.push_back(std::make_shared<pb::PBPropertyNOTIFY::Property>());
    levels.property.back()->type = static_cast<int32_t>(ProtagonistAttributeType::Charm);
    levels.property.back()->exp = 0;
    levels.property.back()->level = 2000000000;
    Push(levels);
    // The role keeps the level exactly as pushed; it is held to the table's last row only where it
    // is used, which the log line below shows.
    ASSERT_TRUE(Wait([] { return User()->GetPBRoleInfo()->charmLevel == 2000000000u; }, 2));
    client::ModelManager::GetRequired<client::ProtagonistModel>()->SetProtagonistAttributeItemByType(ProtagonistAttributeType::Charm);
    auto* view = ShowRewards(Awards({RewardAward(ProtagonistAttributeType::Charm, 30)}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("PBRoleInfoNOTIFY.charmLevel: 2000000000 is out of range, taken as 5"), 1);
    // Taken as level 5: levels 1 to 4 hold 100 + 200 + 300 + 400, less the 30 gained is 970; the
    // rows of levels 1, 2 and 3 take 600 of it and level 4's 400 no longer fits, 370 left.
    EXPECT_EQ(RowText(view, 4, "CountValueText"), "370+30");
    EXPECT_LT(Logged("charmTemplate == null"), 10) << "a missing row of its own level now and then, no walk over billions";
}

TEST_F(AccompanyRewardViewTest, EitherControlClosesTheViewAndRunsItsCallbackWhenThereIsOne) {
    SetAttributes(50, 1);
    for (const char* control : {"Button_Collect", "BackBg"}) {
        SCOPED_TRACE(control);
        // The callback holds a reference to this counter, so it is declared anew for each control
        // and the view is waited for to close before it goes out of scope.
        int runs = 0;
        auto bundle = Awards({RewardAward(ProtagonistAttributeType::Charm, 30)});
        bundle->SetValue("callback", client::DelegateUtils::VoidDelegate([&runs] { ++runs; }));
        auto* view = ShowRewards(bundle);
        ASSERT_NE(view, nullptr);
        Click(view, control);
        EXPECT_TRUE(Wait([this] { return !IsOpen(UIAccompanyReward::VIEW_NAME); }, 1));
        // Exactly one run: closing the view must not call the callback a second time.
        EXPECT_EQ(runs, 1);
    }
    // Without a callback the view only closes.
    auto* view = ShowRewards(Awards({RewardAward(ProtagonistAttributeType::Charm, 30)}));
    ASSERT_NE(view, nullptr);
    Click(view, "Button_Collect");
    EXPECT_TRUE(Wait([this] { return !IsOpen(UIAccompanyReward::VIEW_NAME); }, 1));
}

// The reward chain with the real view: favour views, then the attributes, then the items, over
// the board, and back to asking for the next events.
class AccompanyRewardChainTest : public AccompanyRewardViewTest {
protected:
    void Rewarded(const pb::PBEndStoryFinishACK& ack) {
        // The answer is set up before the end story finishes, so that it is ready when the finish
        // asks for the rewards.
        ReplyTo("PBEndStoryFinishREQ", ack);
        pb::PBGetAccompanyInfoACK info;
        info.status = 5;
        info.event_id = 1;
        info.available_times = 3;
        Push(info);
        FinishEndStory();
    }
    // Only the favour and its two multiples vary. The charm award and the item are in each answer,
    // so the attribute view and the item collection both have something to show in either chain
    // test.
    static pb::PBEndStoryFinishACK Ack(uint32_t favor, float makeup, float charm) {
        pb::PBEndStoryFinishACK ack;
        ack.role_id = 7;
        ack.favor = favor;
        ack.makeup_multiple = makeup;
        ack.charm_multiple = charm;
        ack.event_list = {1};
        ack.property_award = {RewardAward(ProtagonistAttributeType::Charm, 30)};
        auto item = std::make_shared<pb::PBItemDis>();
        item->category = 2;
        item->id = 9001;
        item->num = 3;
        ack.items.push_back(item);
        return ack;
    }
    // From the attribute view on: its collect opens the items' collection, whose collect ends the chain.
    void CollectToTheEnd() {
        auto* rewards = Open<UIAccompanyReward>(UIAccompanyReward::VIEW_NAME);
        ASSERT_NE(rewards, nullptr);
        EXPECT_TRUE(Row(rewards, 4)->activeSelf());
        EXPECT_TRUE(IsOpen(UIPaths::UICompany_Main)) << "over the board";
        // The steps wait for each other: the items must not open until the attributes have been
        // collected.
        EXPECT_FALSE(IsOpen(client::UICommonCollectionConfirm::VIEW_NAME));
        Click(rewards, "Button_Collect");
        auto* items = Open<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
        ASSERT_NE(items, nullptr);
        EXPECT_FALSE(IsOpen(UIAccompanyReward::VIEW_NAME));
        // The machine stays in state 6 while the items are shown, and only their collect moves it
        // on to 7.
        EXPECT_EQ(StateId(), 6);
        Click(items, "Button_Collect");
        EXPECT_TRUE(Wait([this] { return StateId() == 7; }, 3));
    }
};

TEST_F(AccompanyRewardChainTest, NoFavourOpensTheAttributeViewAtOnce) {
    SetAttributes(50, 1);
    // With a favour of 0 the multiples have nothing to multiply, so no favour view opens at all,
    // not even one showing 0.
    ASSERT_NO_FATAL_FAILURE(Rewarded(Ack(0, 0.5f, 0.2f)));
    EXPECT_TRUE(AccompanyRewardFavourProbe::sShown.empty());
    ASSERT_NO_FATAL_FAILURE(CollectToTheEnd());
}

TEST_F(AccompanyRewardChainTest, FavourViewsComeFirstThenTheAttributesThenTheItems) {
    SetAttributes(50, 1);
    ASSERT_NO_FATAL_FAILURE(Rewarded(Ack(10, 0.5f, 0.2f)));
    // A reference to the list itself, so it sees the showings added later.
    auto& shown = AccompanyRewardFavourProbe::sShown;
    ASSERT_TRUE(Wait([&] { return shown.size() == 1; }, 2));
    EXPECT_EQ(shown[0]->GetValue<uint32_t>("value"), 10u);
    EXPECT_FALSE(IsOpen(UIAccompanyReward::VIEW_NAME));
    // The probe never finishes by itself. Running the finish from its bundle is what lets the
    // chain go on, so the checks before it see the chain halted at this view.
    RunFavourFinish(shown[0]);
    ASSERT_TRUE(Wait([&] { return shown.size() == 2; }, 2));
    // 10 plus the make-up multiple's half of it is 15. The charm multiple of 0.2 is not in this
    // number; with both added it would be 17.
    EXPECT_EQ(shown[1]->GetValue<uint32_t>("value"), 15u);
    EXPECT_FALSE(IsOpen(UIAccompanyReward::VIEW_NAME));
    RunFavourFinish(shown[1]);
    ASSERT_NO_FATAL_FAILURE(CollectToTheEnd());
}

}  // namespace
}  // namespace accompanytest
