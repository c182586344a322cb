// The stage entry "uistage_entry" on its committed template, with the server on 127.0.0.1: the
// requirements and rewards, the buttons by plays and stars, the start, the quick finish with its
// item question and purchase offer, the buy-back, and the quick finish's result "uistage_sweep".
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/social/SocialFixture.h"
#include "features/stage/StageEntryView.h"
#include "features/stage/StageQuickFinshView.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/UIQuickBattleUseItemMsgBox.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/UIPaths.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"
#include "features/player/IconWidgets.h"
#include "core/DBItemDataBase.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxView.h"

namespace socialtest {
namespace {

// Stage 101 is cleared with one star (below the free count 3) and has 2 of its 3 plays left;
// 102 is new, unlimited and shows no requirements; 103 and 104 have used up their plays, and
// only 103 may buy them back.
constexpr uint32_t kEntryCleared = 101;
constexpr uint32_t kEntryNew = 102;
constexpr uint32_t kEntryBuyBack = 103;
constexpr uint32_t kEntryUsedUp = 104;

// The two Add overrides supply the dialogs and table rows, while SetUp and TearDown put the
// player's state and the static hooks in place and take most of that back. A test then opens a
// stage with OpenEntry, clicks, and checks either what the view shows or what the server received.
// The numbers in the rows, the records and the expectations depend on each other, so a change to
// one usually needs a change to the others.
class StageEntryViewTest : public SocialTest {
protected:
    // The factories are registered under the view names and stay registered until TearDown sets
    // them back to null. The message box gets a dialog row but no factory here.
    void AddViews() override {
        UIPaths::SetDialogFactory(StageEntryView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StageEntryView>(); });
        UIPaths::SetDialogFactory(StageQuickFinshView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StageQuickFinshView>(); });
        UIPaths::SetDialogFactory(UIQuickBattleUseItemMsgBox::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UIQuickBattleUseItemMsgBox>(); });
        AddDialog(41, StageEntryView::VIEW_NAME);
        AddDialog(42, StageQuickFinshView::VIEW_NAME);
        AddDialog(43, UIQuickBattleUseItemMsgBox::VIEW_NAME);
        AddDialog(5, MsgBoxView::VIEW_NAME);
    }
    void AddRows() override {
        // All four stages belong to one chapter of type 1, in the order of their ids, and each one
        // after the first names the stage before it as its predecessor.
        mTables->Table("chapter.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {7, UInt32s{101, 102, 103, 104}}});
        // BATTLE: 2 id, 3 order, 4 predecessor, 8 event, 10-12 cost (6 stamina), 15 plays,
        // 16 buy-back allowed, 25 drop, 32 requirements shown.
        const UInt32s type{6}, id{1}, num{6};
        // The play limit of 3 and the one play in the record from SetUp give the "Left 2" that the
        // tests expect.
        mTables->Table("battle.bytes").AddRow({{2, 101u}, {3, 1u}, {5, 1650u}, {8, 1u}, {10, type}, {11, id}, {12, num}, {15, 3u}, {25, 1u}, {32, 1u}});
        // Field 15 is left out, which makes the plays unlimited. Field 32 is left out too,
        // although event 1 is set, so hidden requirements here come from the flag and not from an
        // empty event.
        mTables->Table("battle.bytes").AddRow({{2, 102u}, {3, 2u}, {4, 101u}, {8, 1u}, {10, type}, {11, id}, {12, num}, {25, 1u}});
        // The limit of 2 equals the plays in this stage's record, so none is left. Stage 104 below
        // has the same limit and record but no field 16, so only the buy-back permission tells the
        // two apart.
        mTables->Table("battle.bytes").AddRow({{2, 103u}, {3, 3u}, {4, 102u}, {10, type}, {11, id}, {12, num}, {15, 2u}, {16, 1u}});
        mTables->Table("battle.bytes").AddRow({{2, 104u}, {3, 4u}, {4, 103u}, {10, type}, {11, id}, {12, num}, {15, 2u}});
        // EVENT 1 (2 id, 3 kinds, 4 units): unit 1 asks for three attributes, the kind-4 entry is
        // skipped, unit 2 asks for a sweet cake.
        mTables->Table("event.bytes").AddRow({{1, 1u}, {2, 1u}, {3, UInt32s{1, 4, 1}}, {4, UInt32s{1, 9, 2}}, {5, 60u}});
        // The customer (PEOPLE: 2 id, 9 picture, 21-23 offsets and scale); 102 has no scale.
        mTables->Table("people.bytes").AddRow({{2, 60u}, {9, 800u}, {21, 12.5f}, {22, -4.0f}, {23, 1.5f}});
        // Three attributes are used on purpose: a row holds two, so 1 and 2 fill one row and 3
        // stays alone.
        mTables->Table("battleunit.bytes").AddRow({{2, 1u}, {3, 2u}, {9, UInt32s{1, 2, 3}}});
        // This unit belongs to the kind-4 entry of the event. If that entry were not skipped,
        // attributes 4 and 5 would turn up in the feeling list behind 1, 2 and 3.
        mTables->Table("battleunit.bytes").AddRow({{2, 9u}, {3, 2u}, {9, UInt32s{4, 5}}});
        // This unit asks by food tag 1 and genre 1, whose rows below point to texts 1601 and 1602.
        // That is where the expected row "Sweet|Cakes" comes from.
        mTables->Table("battleunit.bytes").AddRow({{2, 2u}, {3, 1u}, {10, 1u}, {11, 1u}});
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 1601u}});
        mTables->Table("foodgenre.bytes").AddRow({{2, 1u}, {3, 1602u}, {6, 700u}});
        // DROP 1: two first-clear rewards, one of every clear.
        mTables->Table("drop.bytes").AddRow({{2, 1u}, {3, UInt32s{6, 6}}, {4, UInt32s{4, 5}}, {5, UInt32s{10, 20}},
                                             {8, UInt32s{6}}, {9, UInt32s{4}}, {10, UInt32s{100}}});
        // GLOBAL: one buy-back, its price 50 of resource 5; a run spends 2 of item 2:2001; free
        // from 3 stars; the offer is 2 units of good 7 of shop type 30.
        for (auto [gid, value] : {std::pair{1u, 1u}, {2u, 6u}, {3u, 5u}, {4u, 50u}, {5u, 2u}, {6u, 2001u}, {7u, 2u}, {9u, 3u}})
            mTables->Table("global.bytes").AddRow({{2, gid}, {3, value}});
        // The three values come back in the purchase request as category 30, id 7 and num 2, and
        // the first two also form the "30:7" that the offer hook records.
        mTables->Table("global.bytes").AddRow({{2, 107u}, {5, UInt32s{30, 7, 2}}});
        mTables->Text(3, "x{0}").Text(5, "Left {0}").Text(6, "Stamina {0}").Text(35, "No plays").Text(158, "Ticket x{0}");
        // Texts 160 and 161 hold a backslash followed by the letter n, as two characters. The
        // quick finish test expects a real line break in the box, so the conversion is part of
        // what it checks.
        mTables->Text(160, "Stars\\nfree").Text(161, "Spend\\ntickets?").Text(162, "Keep").Text(163, "Spend");
        mTables->Text(337, "Buy back for {0}?").Text(348, "First clear").Text(349, "Rewards").Text(414, "Pay {0} for {1}?");
        // Texts 15 and 16 are the names shown for attributes 1 and 2. Text 17 belongs to attribute
        // 3, which gets no row.
        mTables->Text(15, "Color").Text(16, "Smell").Text(17, "Taste").Text(1601, "Sweet").Text(1602, "Cakes").Text(1650, "Opening");
    }
    // The base set-up runs first because the role, the records and the preferences below go into
    // models and a connection that have to exist by then. The hooks are installed before a test
    // can open the entry.
    void SetUp() override {
        SocialTest::SetUp();
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "role-1";
        role->name = "Mira";
        role->level = 2;
        role->stamina = std::make_shared<pb::PBResourceData>();
        role->stamina->type = 6;
        role->stamina->id = 1;
        // A run costs 6 of this resource, so 100 covers the one or two runs that a test asks for
        // and stamina does not get in the way.
        role->stamina->value = 100;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        pb::PBTollgateRecordACK records;
        // Stage 102 has no record, which is what makes it count as not cleared. The plays in the
        // tuples are set against the limits in the rows: 1 of 3 for stage 101, and 2 of 2 for
        // stages 103 and 104.
        for (auto [stage, star, times] : {std::tuple{101u, 1u, 1u}, {103u, 3u, 2u}, {104u, 3u, 2u}}) {
            records.tollgates.push_back(std::make_shared<pb::PBTollgateRecordData>());
            records.tollgates.back()->id = stage;
            records.tollgates.back()->star = star;
            records.tollgates.back()->times = times;
        }
        ASSERT_TRUE(Deliver(records));
        // The value -1 stands for no remembered answer, so a quick finish below the free stars
        // asks first. Tests that are not about this question store 1 to pass it by.
        Prefs()->SetFirstBattleQuickFinishUseItemTips(-1);
        // An accepted start would enter the serving battle; these tests stop at the entry.
        TollgateModel::sEnterBattleHook.Install([](uint32_t) {});
        // The hook notes which good was asked for and answers with a fixed offer, so the tests
        // need no shop data. It captures this fixture while the hook itself is static, so it must
        // be cleared before the fixture is destroyed.
        StageEntryView::sShopOfferHook.Install([this](uint32_t templateType, uint32_t good) -> std::optional<StageEntryView::ShopOffer> {
            mOfferAsked.push_back(std::to_string(templateType) + ":" + std::to_string(good));
            StageEntryView::ShopOffer offer{30, 5, 0, [](uint32_t) { return true; }};
            return offer;
        });
        // Start and buy-back drop taps within 2 s of the last accepted one, counted from the clock's start.
        Wait([] { return false; }, 2.1f);
    }
    // The offer hook is emptied first because it still points at this fixture. The base tear-down
    // comes last, after the factories and timers of these views are gone.
    void TearDown() override {
        StageEntryView::sShopOfferHook.Install({});
        for (const char* name : {StageEntryView::VIEW_NAME, StageQuickFinshView::VIEW_NAME, UIQuickBattleUseItemMsgBox::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        TimerManager::GetInstance()->Destory();
        SocialTest::TearDown();
    }
    static std::shared_ptr<UserPrefsModel> Prefs() { return ModelManager::GetRequired<UserPrefsModel>(); }
    // Puts the item that a quick finish spends into the bag, without the server. One run takes 2
    // of them, so 3 are enough for one run but not for two, which need 4.
    static void Tickets(uint32_t count) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = 77;
        item->itemType = 2;
        item->id = 2001;
        item->num = count;
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({item});
    }
    // Shows the entry with the stage id as its parameter and gives it time to settle. The id must
    // be held as uint32_t, since a parameter of another type leaves the view as laid out. Callers
    // check the result for null before they use it.
    StageEntryView* OpenEntry(uint32_t stage) {
        ui()->Show(StageEntryView::VIEW_NAME, std::any(stage));
        StageEntryView* view = Open<StageEntryView>(StageEntryView::VIEW_NAME);
        // A condition that is never true makes the wait last its full time. It has to outlast the
        // slide-in, because the panel takes the closing tap only after that.
        Wait([] { return false; }, 0.6f);  // the slide-in and the list's first layout
        return view;
    }
    // A null parent gives null back, so calls can be nested to search step by step, and a missing
    // node anywhere on the way ends as null instead of a crash.
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Looks only at the object's own active flag, so an object under a hidden parent still counts
    // as shown. To check a whole block, ask for the block's own node.
    static bool Shown(StageEntryView* view, const char* name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    static std::string Label(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The shown rows under a requirement list, each as "left|right".
    static std::vector<std::string> Rows(StageEntryView* view, const char* list) {
        std::vector<std::string> out;
        engine::GameObject* parent = view->GetItem(list);
        // A missing list ends the loop at once and gives an empty result, which then fails the
        // comparison in the test.
        for (int i = 0; parent && i < parent->transform()->childCount(); ++i) {
            engine::GameObject* row = parent->transform()->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            // Both halves of a row use the same child names, so the search goes to the ItemNode
            // first and only then to its Label.
            out.push_back(Label(Find(Find(row, "ItemNode1"), "Label")) + "|" + Label(Find(Find(row, "ItemNode2"), "Label")));
        }
        return out;
    }
    // The shown reward cells in order, each as "first" or "every" by its mark.
    static std::vector<std::string> Rewards(StageEntryView* view) {
        std::vector<std::string> out;
        engine::GameObject* content = Find(view->GetItem("RewardNode"), "Content");
        for (int i = 0; content && i < content->transform()->childCount(); ++i) {
            engine::GameObject* cell = content->transform()->GetChild(i)->gameObject();
            if (!cell->activeSelf()) continue;
            engine::GameObject* mark = Find(cell, "FirstTime");
            // The cell's name is its index in the list. For the new stage the two first-clear
            // rewards take 0 and 1, and the reward of every clear takes 2.
            out.push_back(cell->name() + (mark && mark->activeSelf() ? " first" : " every"));
        }
        // The order of the children need not be the order of the cells, so the result is sorted by
        // name. This is a text sort: it holds for single digits, but "10" would come before "2".
        std::sort(out.begin(), out.end());
        return out;
    }
    // Filled by the hook from SetUp, one "type:good" entry per question to the shop, so a test can
    // tell both what was asked and how often.
    std::vector<std::string> mOfferAsked;
};

// The new stage and the cleared one are opened in turn within one test, so each block is seen both
// hidden and shown.
TEST_F(StageEntryViewTest, TheBlocksFollowTheStagesPlaysClearAndRequirements) {
    StageEntryView* view = OpenEntry(kEntryNew);
    ASSERT_NE(view, nullptr);
    // Unlimited plays: no plays-left text and no buy-back.
    EXPECT_FALSE(Shown(view, "Remaining"));
    EXPECT_FALSE(Shown(view, "ButtonReset"));
    EXPECT_TRUE(Shown(view, "ButtonStart"));
    // Not cleared: its heading, no quick finish, first-clear rewards marked and first.
    EXPECT_EQ(TextOf(view, "Title"), "First clear");
    EXPECT_FALSE(Shown(view, "ButtonOnce"));
    EXPECT_FALSE(Shown(view, "ButtonMultiple"));
    EXPECT_EQ(Rewards(view), (std::vector<std::string>{"0 first", "1 first", "2 every"}));
    // attri_info 0: no requirements, whatever the event lists.
    EXPECT_FALSE(Shown(view, "RequirementNode"));
    ui()->Close(StageEntryView::VIEW_NAME);
    // Closing takes effect only after some steps. Without this wait the next opening could meet
    // the view of the stage before.
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(StageEntryView::VIEW_NAME); }));

    view = OpenEntry(kEntryCleared);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "Title"), "Rewards");
    // Once the stage is cleared the two first-clear rewards are gone, so the reward of every clear
    // moves from cell 2 to cell 0.
    EXPECT_EQ(Rewards(view), (std::vector<std::string>{"0 every"}));
    EXPECT_TRUE(Shown(view, "Remaining"));
    EXPECT_EQ(TextOf(view, "Remaining"), "Left 2");
    EXPECT_EQ(TextOf(view, "DeductionText"), "Stamina 6");
    EXPECT_TRUE(Shown(view, "ButtonOnce"));
    EXPECT_TRUE(Shown(view, "ButtonMultiple"));
    EXPECT_EQ(Label(Find(view->GetItem("ButtonMultiple"), "Text")), "x2");
    // One star below the free count: both item hints, for 1 and for 2 runs.
    EXPECT_TRUE(Shown(view, "DeductionQuickFinishOnce"));
    EXPECT_EQ(TextOf(view, "DeductionQuickFinishManyTimesText"), "Ticket x2");
    EXPECT_TRUE(Shown(view, "RequirementNode"));
    // Attributes 1, 2, 3 give one row (the third has no partner); the kind-4 entry is skipped.
    EXPECT_EQ(view->GetFeelingList(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Rows(view, "CardPropertyList"), (std::vector<std::string>{"Color|Smell"}));
    EXPECT_EQ(Rows(view, "FoodPropertyList"), (std::vector<std::string>{"Sweet|Cakes"}));
    EXPECT_EQ(Label(Find(Find(Find(view->GetItem("FoodPropertyList"), "ItemNode1"), "Property"), "PropertyValue")), "0");
    // The customer at its offsets and scale, the name and one star of three.
    EXPECT_EQ(TextOf(view, "LevelName"), "Opening");
    EXPECT_EQ((std::vector<bool>{Shown(view, "Star_1"), Shown(view, "Star_2"), Shown(view, "Star_3")}), (std::vector<bool>{true, false, false}));
    // The cast gives null if the node has a plain Transform, and the check below stops the test
    // before the anchored position is read.
    auto* character = dynamic_cast<engine::RectTransform*>(view->GetItem("Character")->transform());
    ASSERT_NE(character, nullptr);
    EXPECT_FLOAT_EQ(character->anchoredPosition().x, 12.5f);
    EXPECT_FLOAT_EQ(character->anchoredPosition().y, -4.0f);
    EXPECT_FLOAT_EQ(character->localScale().x, 1.5f);
}

TEST_F(StageEntryViewTest, WithoutAStageIdTheViewStaysAsLaidOutAndThePanelClosesItOnlyOnceSlidIn) {
    // The three parameters are no value at all, a real stage id given as text, and a number that
    // is no stage. The text "101" shows that the type counts as well as the value.
    for (std::any param : {std::any(), std::any(std::string("101")), std::any(0u)}) {
        ui()->Show(StageEntryView::VIEW_NAME, param);
        StageEntryView* view = Open<StageEntryView>(StageEntryView::VIEW_NAME);
        ASSERT_NE(view, nullptr);
        // This is as long as a normal slide-in takes, so the missing click handler below is not
        // just a matter of looking too early.
        Wait([] { return false; }, 0.6f);
        EXPECT_EQ(TextOf(view, "Title"), "");
        EXPECT_EQ(view->GetItem("fullScreenBg")->GetComponent<EventTriggerClick>(), nullptr) << "no closing tap";
        // These views took no closing tap, so they can only be closed from here.
        ui()->Close(StageEntryView::VIEW_NAME);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(StageEntryView::VIEW_NAME); }));
    }
    ui()->Show(StageEntryView::VIEW_NAME, std::any(kEntryCleared));
    StageEntryView* view = Open<StageEntryView>(StageEntryView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // Checked before any wait. A wait placed above this line would let the slide-in finish and the
    // check fail.
    EXPECT_EQ(view->GetItem("fullScreenBg")->GetComponent<EventTriggerClick>(), nullptr) << "still sliding in";
    Wait([] { return false; }, 0.6f);
    Click(view, "fullScreenBg");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(StageEntryView::VIEW_NAME); }));
}

// One stage and 3 tickets lead through the whole chain: the question refused, the question
// accepted and remembered, a run that can be paid for, and a double run that cannot.
TEST_F(StageEntryViewTest, AQuickFinishBelowTheFreeStarsAsksFirstThenChecksTheItemsThenOffersThem) {
    Tickets(3);
    StageEntryView* view = OpenEntry(kEntryCleared);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonOnce");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME); }));
    auto* box = Open<UIQuickBattleUseItemMsgBox>(UIQuickBattleUseItemMsgBox::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Spend\ntickets?");
    EXPECT_EQ(TextOf(box, "starCountTips"), "Stars\nfree");
    EXPECT_EQ(TextOf(box, "text_button_yes"), "Spend");
    // No: nothing stored, nothing sent.
    Click(box, "ButtonNo");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME); }));
    EXPECT_EQ(Prefs()->FirstBattleQuickFinishUseItemTips(), -1);

    // Yes with the check box on: stored, and the item check passes for one run of 2 out of 3.
    Click(view, "ButtonOnce");
    box = Open<UIQuickBattleUseItemMsgBox>(UIQuickBattleUseItemMsgBox::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    StepUntil([] { return false; }, 2);
    // Switching off and then on ends in a change to on, whatever state the check box started in.
    box->GetItem("Toggle")->GetComponent<engine::Toggle>()->SetIsOn(false);
    box->GetItem("Toggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Click(box, "ButtonYes");
    // The stored 1 is what keeps the question away when the second button is clicked further down.
    EXPECT_EQ(Prefs()->FirstBattleQuickFinishUseItemTips(), 1);
    ASSERT_TRUE(WaitSent<pb::PBQuickBattleREQ>("PBQuickBattleREQ", 1));
    EXPECT_EQ(Sent<pb::PBQuickBattleREQ>("PBQuickBattleREQ")[0]->tollgate_id, kEntryCleared);
    EXPECT_EQ(Sent<pb::PBQuickBattleREQ>("PBQuickBattleREQ")[0]->num, 1u);

    // Two runs need 4 tickets: no question any more, the offer instead, and nothing sent.
    Click(view, "ButtonMultiple");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    EXPECT_FALSE(IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME));
    EXPECT_EQ(mOfferAsked, (std::vector<std::string>{"30:7"}));
    // The pointer form of any_cast gives null for another type instead of throwing, so the check
    // below can report it.
    auto* param = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->mMsg, "Pay 30 for 5?");
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(WaitSent<pb::PBShopBuyREQ>("PBShopBuyREQ", 1));
    auto buy = Sent<pb::PBShopBuyREQ>("PBShopBuyREQ")[0];
    EXPECT_EQ(buy->category, 30u);
    EXPECT_EQ(buy->id, 7u);
    EXPECT_EQ(buy->num, 2u);
    EXPECT_EQ(buy->price, 1u);
    // Still only the single run from before: accepting the purchase sends the purchase and does
    // not start the double run by itself.
    EXPECT_EQ(Sent<pb::PBQuickBattleREQ>("PBQuickBattleREQ").size(), 1u);
}

// Covers the offer step when the shop has nothing to sell: the tap leads to no box, no quick
// finish and no purchase.
TEST_F(StageEntryViewTest, AnOfferTheShopDoesNotHoldGivesNoQuestion) {
    FeatureHooks::InstallFloorHooks();  // the shop's own answer: it sells nothing here
    // With the answer remembered and one ticket where a run needs 2, the tap goes straight past
    // the question to the offer.
    Prefs()->SetFirstBattleQuickFinishUseItemTips(1);
    Tickets(1);
    StageEntryView* view = OpenEntry(kEntryCleared);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonOnce");
    EXPECT_FALSE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }, 10));
    Wait([] { return false; }, 0.5f);
    // The fence comes before the checks for empty lists, so that they do not pass merely because a
    // request is still on its way.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBQuickBattleREQ>("PBQuickBattleREQ").empty());
    EXPECT_TRUE(Sent<pb::PBShopBuyREQ>("PBShopBuyREQ").empty());
}

TEST_F(StageEntryViewTest, TheEntryRedrawsOnAChangedRecordAndIgnoresAQuickFinishNoticeWithoutItsReply) {
    StageEntryView* view = OpenEntry(kEntryNew);
    ASSERT_NE(view, nullptr);
    // Fixes the starting state, so that the change to "Rewards" below can only come from the
    // delivered record.
    ASSERT_EQ(TextOf(view, "Title"), "First clear");
    pb::PBTollgateRecordModifyNOTIFY cleared;
    cleared.tollgate = std::make_shared<pb::PBTollgateRecordData>();
    cleared.tollgate->id = kEntryNew;
    cleared.tollgate->star = 3;
    cleared.tollgate->times = 1;
    ASSERT_TRUE(Deliver(cleared));
    EXPECT_TRUE(StepUntil([&] { return TextOf(view, "Title") == "Rewards"; }));
    EXPECT_TRUE(Shown(view, "ButtonOnce"));
    EXPECT_EQ(Rewards(view), (std::vector<std::string>{"0 every"}));
    // The notice is raised directly on the model with a bare number where the reply object
    // belongs. The entry has to ignore it and open no result.
    ModelManager::GetRequired<TollgateModel>()->InvokeDelegates(static_cast<int32_t>(TollgateModelType::PBQuickBattleACK), std::any(5u));
    EXPECT_FALSE(StepUntil([&] { return IsOpen(StageQuickFinshView::VIEW_NAME); }, 5));
    EXPECT_TRUE(IsOpen(StageEntryView::VIEW_NAME));
}

// Stages 103 and 104 have both used 2 of 2 plays. The first offers the buy-back in place of the
// start button, the second keeps the start button and answers it with a tip.
TEST_F(StageEntryViewTest, UsedUpPlaysAreBoughtBackOnceAQuestionOrRefusedWithATip) {
    StageEntryView* view = OpenEntry(kEntryBuyBack);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view, "ButtonStart"));
    ASSERT_TRUE(Shown(view, "ButtonReset"));
    Click(view, "ButtonReset");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    auto* param = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(param, nullptr);
    // Compares only the beginning of the message, because whatever follows the price of 50 is not
    // fixed by this test.
    EXPECT_EQ(param->mMsg.rfind("Buy back for 50", 0), 0u) << param->mMsg;
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    // A second tap within 2 s is dropped.
    Click(view, "ButtonReset");
    EXPECT_FALSE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }, 5));
    // Waits out the 2 seconds since the last accepted tap, so the next one counts again.
    Wait([] { return false; }, 2.1f);
    Click(view, "ButtonReset");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(WaitSent<pb::PBTollgateResetREQ>("PBTollgateResetREQ", 1));
    EXPECT_EQ(Sent<pb::PBTollgateResetREQ>("PBTollgateResetREQ")[0]->tollgate_id, kEntryBuyBack);
    ui()->Close(StageEntryView::VIEW_NAME);
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(StageEntryView::VIEW_NAME); }));

    view = OpenEntry(kEntryUsedUp);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view, "ButtonReset"));
    ASSERT_TRUE(Shown(view, "ButtonStart"));
    Click(view, "ButtonStart");
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), (std::vector<std::string>{"No plays"}));
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ").empty());
}

TEST_F(StageEntryViewTest, StartAndQuickFinishGoToTheServerAndTheRepliesCloseOrOpenTheResult) {
    Prefs()->SetFirstBattleQuickFinishUseItemTips(1);
    // Two runs cost 4 tickets, so 10 rule out the offer, and the stored answer above rules out the
    // question.
    Tickets(10);
    StageEntryView* view = OpenEntry(kEntryCleared);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMultiple");
    ASSERT_TRUE(WaitSent<pb::PBQuickBattleREQ>("PBQuickBattleREQ", 1));
    EXPECT_EQ(Sent<pb::PBQuickBattleREQ>("PBQuickBattleREQ")[0]->tollgate_id, kEntryCleared);
    EXPECT_EQ(Sent<pb::PBQuickBattleREQ>("PBQuickBattleREQ")[0]->num, 2u);
    pb::PBQuickBattleACK reply;
    reply.tollgate_id = kEntryCleared;
    reply.num = 2;
    // The reply carries three runs although its num is 2. The three rows expected below show that
    // the result view goes by the list and not by that number. No experience is set, hence "+0" in
    // each row.
    for (int run = 0; run < 3; ++run) {
        reply.list.push_back(std::make_shared<pb::PBQuickBattleItem>());
        reply.list.back()->items.push_back(std::make_shared<pb::PBItemDis>());
        reply.list.back()->items.back()->category = 6;
        reply.list.back()->items.back()->id = 4;
        reply.list.back()->items.back()->num = 50;
    }
    ASSERT_TRUE(Deliver(reply));
    auto* sweep = Open<StageQuickFinshView>(StageQuickFinshView::VIEW_NAME);
    ASSERT_NE(sweep, nullptr);
    StepUntil([] { return false; }, 10);
    EXPECT_TRUE(IsOpen(StageEntryView::VIEW_NAME)) << "the entry stays beneath";
    std::vector<std::string> rows;
    engine::GameObject* content = Find(sweep->GetItem("Scroll View"), "Content");
    ASSERT_NE(content, nullptr);
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        engine::GameObject* cell = content->transform()->GetChild(i)->gameObject();
        if (cell->activeSelf()) rows.push_back(Label(Find(cell, "TimeText")) + " " + Label(Find(cell, "ExpText")));
    }
    // Sorted because reused cells need not lie in the order of their runs.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"1 +0", "2 +0", "3 +0"}));
    Click(sweep, "fullScreenBg");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(StageQuickFinshView::VIEW_NAME); }));

    Click(view, "ButtonStart");
    ASSERT_TRUE(WaitSent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ", 1));
    EXPECT_EQ(Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ")[0]->tollgate_id, kEntryCleared);
    // Any accepted start closes the entry, also one of another stage.
    pb::PBTollgateRequestACK started;
    started.tollgate_id = kEntryUsedUp;
    ASSERT_TRUE(Deliver(started));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(StageEntryView::VIEW_NAME); }));
}

TEST_F(StageEntryViewTest, AfterScrollingTheRunsEachRowsItemsAreThoseOfTheRunItShowsNow) {
    // Eight runs, run k dropping item 100 + k; only some rows fit, so cells are reused.
    auto reply = std::make_shared<pb::PBQuickBattleACK>();
    reply->tollgate_id = kEntryCleared;
    for (uint32_t run = 0; run < 8; ++run) {
        reply->list.push_back(std::make_shared<pb::PBQuickBattleItem>());
        // Each run has values of its own, so a stale cell can be recognised. Run 7, for example,
        // must show "8" as its number, "+7" as its experience and item 107.
        reply->list.back()->exp = run;
        reply->list.back()->items.push_back(std::make_shared<pb::PBItemDis>());
        reply->list.back()->items.back()->category = 2;
        reply->list.back()->items.back()->id = 100 + run;
        reply->list.back()->items.back()->num = 1;
    }
    // The reply is handed to the result view directly as its parameter, so neither the entry nor
    // the server's answer is needed here.
    ui()->Show(StageQuickFinshView::VIEW_NAME, std::any(reply));
    auto* sweep = Open<StageQuickFinshView>(StageQuickFinshView::VIEW_NAME);
    ASSERT_NE(sweep, nullptr);
    StepUntil([] { return false; }, 5);
    auto* runs = sweep->GetItem("Scroll View")->GetComponent<NormalCircleList>();
    ASSERT_NE(runs, nullptr);
    // Moving the list to run 5 brings the last runs into view and makes the list fill cells again
    // that showed earlier runs.
    runs->SetContentPos(5, false);
    StepUntil([] { return false; }, 5);
    engine::GameObject* content = Find(sweep->GetItem("Scroll View"), "Content");
    int checked = 0;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        engine::GameObject* row = content->transform()->GetChild(i)->gameObject();
        // Only cells named by a run number count. Other children are skipped, and the conversion
        // to a number below would throw on a name without digits.
        if (!row->activeSelf() || row->name().find_first_not_of("0123456789") != std::string::npos) continue;
        const uint32_t run = static_cast<uint32_t>(std::stoul(row->name()));
        SCOPED_TRACE(row->name());
        EXPECT_EQ(Label(Find(row, "TimeText")), std::to_string(run + 1));
        EXPECT_EQ(Label(Find(row, "ExpText")), "+" + std::to_string(run));
        // The inner reward list also names its cells by index, so "0" is looked up below this
        // row's own Content. A search from the outer list could find the row of run 0 instead.
        engine::GameObject* item = Find(Find(Find(row, "RewardNode"), "Content"), "0");
        ASSERT_NE(item, nullptr);
        auto* icon = dynamic_cast<Icon::IconShown*>(item->GetComponent<ItemNode>()->m_Icon.get());
        // An icon of another type or one without an item stops the test here, before the item's id
        // is read.
        ASSERT_TRUE(icon && icon->mItem);
        EXPECT_EQ(icon->mItem->ID, 100 + run);
        ++checked;
    }
    // Without a minimum the test would also pass if the loop had skipped every child.
    EXPECT_GE(checked, 3);
    EXPECT_NE(Find(content, "7"), nullptr) << "scrolled to the end";
}

}  // namespace
}  // namespace socialtest
