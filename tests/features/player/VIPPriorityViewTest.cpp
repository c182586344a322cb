// The VIP view on its committed template, opened by name through the view manager, with the VIP
// model fed directly and the pointer driven through the engine's input queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/DBItemDataBase.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "features/ControlsShown.h"
#include "features/player/VIPModel.h"
#include "features/player/VIPPriorityView.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/ItemTipManager.h"

namespace uitest {
namespace {

using namespace client;
using testsupport::UInt32s;
using VIPView = VIPPriorityView;

// Opens the VIP view over five hand-made levels and checks what it shows. Tests push a record into
// the model first and then open the view, which chooses its page from the model's level and money.
// Paging is driven by clicks, by queued pointer moves or by calling the view's methods, and the
// level shown is read back after each. Frames have to be stepped between input and check, as the
// view reacts to input frame by frame. Item tips are caught by a hook and kept in a list.
class VIPPriorityViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The name has to be tied to the view class before the first Show, because the view is
        // opened by name alone.
        UIPaths::SetDialogFactory(VIPView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<VIPView>(); });
        AddDialog(91, VIPView::VIEW_NAME);
        // Levels 1 to 5: id 2, money 5, view 7, rewards 9 to 11 (type, id, count).
        struct Row {
            // The field view is the highest level a player of that row may look at: 5 for a player
            // of level 3. Row 5 says 6, which no row has, so a level 5 player still sees the next
            // button on the last page.
            uint32_t id, view;
            UInt32s types, ids, nums;
        };
        // Types, ids and counts are parallel lists, read by the same index. Level 4 starts with
        // type 0 to test that such a row shows no reward, although a valid entry follows it.
        for (const Row& r : {Row{1, 2, {}, {}, {}}, Row{2, 3, {6}, {4}, {20}}, Row{3, 5, {1, 6, 6}, {1001, 4, 5}, {1, 30, 40}},
                             Row{4, 5, {0, 6}, {0, 4}, {0, 10}}, Row{5, 6, {}, {}, {}}})
            mTables->Table("vip.bytes").AddRow({{2, r.id}, {5, r.id * 100}, {7, r.view}, {9, r.types}, {10, r.ids}, {11, r.nums}});
        // Text 469 has a placeholder for the money still missing, so the hint can be checked with
        // its number.
        mTables->Text(455, "Collect").Text(456, "Collected").Text(469, "{0} more to go");
        Start();
        // The hook records the item of each tip. A call without a parameter is kept as a null
        // entry, so it still counts.
        ItemTipManager::sShowHook.Install([this](std::shared_ptr<ItemTipParam> p) { mTips.push_back(p ? p->item : nullptr); });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        ItemTipManager::sShowHook.Install({});
        DialogTest::TearDown();
    }
    static std::shared_ptr<VIPModel> Vip() { return ModelManager::GetRequired<VIPModel>(); }
    static void Data(uint32_t level, uint32_t money, UInt32s rewarded) {
        auto data = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
        data->level = level;
        data->money = money;
        data->rewarded_levels = std::move(rewarded);
        Vip()->OnPBVipDataNOTIFY(data);
    }
    VIPView* OpenView() {
        ui()->Show(VIPView::VIEW_NAME, {});
        VIPView* view = Open<VIPView>(VIPView::VIEW_NAME);
        // The condition is never true, so this simply runs two more frames for the view to finish
        // its setup.
        StepUntil([] { return false; }, 2);
        return view;
    }
    static bool Active(VIPView* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        // A name that is not found counts as not active.
        return go && go->activeSelf();
    }
    static float SliderValue(VIPView* view) {
        auto* slider = view->GetItem("TaskProgress")->GetComponent<engine::Slider>();
        // A missing slider gives -1, which no filled share from 0 to 1 can equal.
        return slider ? slider->value() : -1;
    }
    // The pointer pressed at x, then moved to each of `moves` one frame apart, still held.
    void Drag(float x, const std::vector<float>& moves, std::vector<uint32_t>* levels = nullptr, VIPView* view = nullptr) {
        // The pointer is moved before the button goes down, so the drag is measured from x and not
        // from where the last test step left it.
        engine::Input::QueueMouseMove({x, 300});
        engine::Input::QueueMouseButton(0, true);
        StepUntil([] { return false; }, 1);
        for (float to : moves) {
            engine::Input::QueueMouseMove({to, 300});
            StepUntil([] { return false; }, 1);
            // The level is noted after every move, which shows at which of them the page turned. A
            // caller that passes a list must pass the view too. The button stays down at the end,
            // so the caller has to queue the release.
            if (levels) levels->push_back(view->ViewVIPlevel);
        }
    }

    std::vector<std::shared_ptr<DBItemDataBase>> mTips;
};

// One opening of the view: the pushed record, then what is expected. Here collectable stands for
// the red badge, and shown for the level the view opens on.
struct OpeningCase {
    const char* what;
    uint32_t level, money;
    UInt32s rewarded;
    uint32_t shown;
    bool left, right, collectable;
    const char *label, *hint, *progress;
    float slider;
};

TEST_F(VIPPriorityViewTest, TheViewOpensOnTheNextLevelToReachWithItsButtonsAndMoney) {
    // The view opens one level above the player's, capped at the last row. Level 3 with 300 opens
    // on level 4, which needs 400: 100 more to go and a slider at 300/400 = 0.75. At level 5 with
    // 900 there is no next level, so it stays on 5; the missing money stops at 0 and the slider at
    // 1, while the text still shows 900/500.
    const OpeningCase cases[] = {
        {"level 0", 0, 50, {}, 1, false, true, false, "Collect", "50 more to go", "50/100", 0.5f},
        {"top level, more money than needed", 5, 900, {}, 5, true, true, true, "Collect", "0 more to go", "900/500", 1.0f},
        {"level 3 sees level 4 beyond its reach", 3, 300, {3}, 4, true, true, false, "Collect", "100 more to go", "300/400",
         0.75f},
        {"level 4 has collected level 5's neighbour", 4, 0, {4}, 5, true, false, false, "Collect", "500 more to go", "0/500",
         0.0f},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new model, so nothing of the level, money or rewards of the case before
        // remains.
        ModelManager::ClearAll();
        Data(c.level, c.money, c.rewarded);
        VIPView* view = OpenView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ViewVIPlevel, c.shown);
        EXPECT_EQ(Active(view, "ButtonLeft"), c.left);
        EXPECT_EQ(Active(view, "ButtonRight"), c.right);
        EXPECT_EQ(Active(view, "Red"), c.collectable);
        EXPECT_EQ(view->GetItem(view->GetItem("ButtonCollection"), "Text")->GetComponent<engine::Text>()->text(), c.label);
        EXPECT_EQ(TextOf(view, "HintText"), c.hint);
        EXPECT_EQ(TextOf(view, "ProgressText"), c.progress);
        EXPECT_FLOAT_EQ(SliderValue(view), c.slider);
        // Four hidden privilege rows beside the hidden prototype; no level here has privileges.
        ASSERT_EQ(view->mListPrivilegeGobj.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(view->mListPrivilegeGobj[i]->name(), "Item" + std::to_string(i));
            EXPECT_FALSE(view->mListPrivilegeGobj[i]->activeSelf());
        }
        if (c.shown == 5) {
            // Called directly, because in one of the two cases ending on level 5 the button is
            // hidden and could not be clicked.
            view->OnButtonNext(nullptr);
            EXPECT_EQ(view->ViewVIPlevel, 5u) << "the top level is the last";
        }
        ui()->Close(VIPView::VIEW_NAME);
        // The view must be gone before the next case, or that case would look at the old one
        // instead of a fresh opening.
        StepUntil([&] { return !IsOpen(VIPView::VIEW_NAME); });
    }
}

// The money bar as the player sees it: drawn filled as far as the player's money goes towards the
// shown level's need.
TEST_F(VIPPriorityViewTest, TheMoneyBarIsDrawnFilledAsFarAsTheMoneyGoes) {
    // A fixed screen size keeps the measured length of the bar the same wherever the test runs.
    engine::Screen::SetResolution(1080, 1920);
    // The share is money over the need of the level shown: 50/100 on level 1, 300/400 on level 4
    // and 0/500 on level 5.
    for (const auto& [level, money, share] : {std::tuple{0u, 50u, 0.5f}, std::tuple{3u, 300u, 0.75f}, std::tuple{4u, 0u, 0.0f}}) {
        SCOPED_TRACE(money);
        ModelManager::ClearAll();
        Data(level, money, {});
        VIPView* view = OpenView();
        ASSERT_NE(view, nullptr);
        auto* bar = view->GetItem("TaskProgress")->GetComponent<engine::Slider>();
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});
        // Measures the fill as drawn, not the slider's value, with a tolerance taken from the bar
        // itself.
        EXPECT_NEAR(featuretest::FillReach(bar), share, featuretest::RoundEnd(bar));
        ui()->Close(VIPView::VIEW_NAME);
        StepUntil([&] { return !IsOpen(VIPView::VIEW_NAME); });
    }
}

TEST_F(VIPPriorityViewTest, DragsTurnOnePagePerHalfScreenWidthAndOnlyWhereAButtonShows) {
    Data(3, 300, {});
    VIPView* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ViewVIPlevel, 4u);
    const float w = static_cast<float>(engine::Screen::width());
    // Drags are judged against this width, so the distances below are written as shares of it.
    ASSERT_FLOAT_EQ(view->MaxScreenX, w);
    std::vector<uint32_t> levels;
    // Right by 0.6 widths: level 3, measured again from there; 0.4 more is not enough, 0.5 is.
    Drag(0.1f * w, {0.7f * w, 1.1f * w, 1.2f * w}, &levels, view);
    // The start point moves only when a page turns. The 0.4 widths from 0.7 to 1.1 are not lost
    // but grow to 0.5 at 1.2, which turns the second page. Positions beyond the right edge count
    // like any other.
    EXPECT_EQ(levels, (std::vector<uint32_t>{3, 3, 2}));
    engine::Input::QueueMouseButton(0, false);
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(view->IsButtonDown);

    // The drags ended on level 2, so three clicks lead to level 5.
    Click(view, "ButtonRight");
    Click(view, "ButtonRight");
    Click(view, "ButtonRight");
    ASSERT_EQ(view->ViewVIPlevel, 5u);
    EXPECT_FALSE(Active(view, "ButtonRight")) << "row 3 lets the player look up to level 5";
    levels.clear();
    // 0.7 widths to the left is more than the half needed, so only the hidden next button can hold
    // the page back.
    Drag(0.9f * w, {0.2f * w}, &levels, view);
    EXPECT_EQ(levels, (std::vector<uint32_t>{5})) << "a left drag needs the next button";
    engine::Input::QueueMouseButton(0, false);
    StepUntil([] { return false; }, 2);
}

TEST_F(VIPPriorityViewTest, ALevelsRewardsShowInOrderAndTheirReplyRedraws) {
    Data(3, 300, {});
    VIPView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The view opened on level 4; one page back is level 3, the row with three rewards.
    Click(view, "ButtonLeft");
    ASSERT_EQ(view->ViewVIPlevel, 3u);
    // Three rewards: the first on the main node, the others on two extra nodes.
    ASSERT_EQ(view->mListRewardDis.size(), 3u);
    // Entry i joins the i-th type, id and count of row 3, so the second reward is type 6, id 4, 30
    // pieces.
    const uint32_t expected[3][3] = {{1, 1001, 1}, {6, 4, 30}, {6, 5, 40}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(view->mListRewardDis[i]->category, expected[i][0]);
        EXPECT_EQ(view->mListRewardDis[i]->id, expected[i][1]);
        EXPECT_EQ(view->mListRewardDis[i]->num, expected[i][2]);
    }
    EXPECT_TRUE(Active(view, "MainReward"));
    // The first reward sits on the main node, so the three rewards need two of these nodes and the
    // third stays hidden.
    ASSERT_EQ(view->mListRewardViceGobj.size(), 3u) << "as many extra nodes as rewards";
    EXPECT_TRUE(view->mListRewardViceGobj[0]->activeSelf());
    EXPECT_TRUE(view->mListRewardViceGobj[1]->activeSelf());
    EXPECT_FALSE(view->mListRewardViceGobj[2]->activeSelf());
    // The index counts from 0 over all rewards, the main one included: 2 is the third reward, id
    // 5.
    view->OnClickNode(2);
    view->OnClickNode(3);  // past the rewards: nothing
    ASSERT_EQ(mTips.size(), 1u);
    ASSERT_NE(mTips[0], nullptr);
    EXPECT_EQ(mTips[0]->itemType, 6u);
    EXPECT_EQ(mTips[0]->ID, 5u);

    // Collectable: active with its badge; the reply redraws it as collected.
    EXPECT_TRUE(Active(view, "Red"));
    auto ack = std::make_shared<tvrprotocol::PBVipRewardACK>();
    ack->level = 3;
    ack->rewarded_levels = {3};
    // The view redraws inside this call through the model's event, so the checks follow without
    // stepping a frame.
    Vip()->OnPBVipRewardACK(ack);
    EXPECT_FALSE(Active(view, "Red"));
    EXPECT_EQ(view->GetItem(view->GetItem("ButtonCollection"), "Text")->GetComponent<engine::Text>()->text(), "Collected");

    // A first reward type of 0: no reward at all, whatever follows it.
    Click(view, "ButtonRight");
    ASSERT_EQ(view->ViewVIPlevel, 4u);
    EXPECT_FALSE(Active(view, "MainReward"));
    // Nodes made for level 3 are kept and hidden, so none of its rewards may still show on this
    // page.
    for (const auto& node : view->mListRewardViceGobj) EXPECT_FALSE(node->activeSelf());
}

}  // namespace
}  // namespace uitest
