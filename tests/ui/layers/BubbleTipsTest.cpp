/*
 * Raises bubble tips through their model and watches the view show, push up, fade and remove them
 * as frames are stepped. Most tests read the view's current tip right after raising it, then hold
 * it in a Ref that turns false once the tip is destroyed. The last fixture swaps in the real
 * template and looks at the drawn pixels instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ScreenInk.h"
#include "support/TempDir.h"
#include "support/ViewPackage.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/BubbleTipsView.h"
#include "ui/layers/LayersFixture.h"

namespace uitest {
namespace {

using namespace client;

// The layers have to be built before the model is registered and the view fetched. A failed build
// stops SetUp at the assertion, before the view pointer is used.
class BubbleTipsTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        StartLayers();
        ASSERT_TRUE(BuildLayers());
        main()->RegisterUIModel();
        view = main()->GetBubbleView();
        ASSERT_NE(view, nullptr);
    }
    std::shared_ptr<BubbleTipsModel> model() { return ModelManager::GetRequired<BubbleTipsModel>(); }
    BubbleTipsView* view = nullptr;
};

TEST_F(BubbleTipsTest, ThreeTipsGrowInOneAfterAnotherAndPushTheOlderOnesUp) {
    constexpr float dt = 1.0f / 30.0f;
    BubbleTipsModel::Show("a", {});
    BubbleTipsModel::Show("b", {});
    BubbleTipsModel::Show("c", {});
    ASSERT_NE(view->currentTip(), nullptr);
    // Kept as a Ref because the view moves on to the next tip while the test still needs this one
    // for its position.
    engine::Ref<BubbleTips> first(view->currentTip());
    EXPECT_EQ(first->cachedData->conetnt, "a");
    std::vector<float> starts{0.0f};
    std::vector<engine::Ref<BubbleTips>> tips{first};
    float t = 0;
    BubbleTips* last = first.get();
    // Notes the time at which the current tip changes. The limit of 2 seconds ends the loop if the
    // queue gets stuck, and the count below then fails instead of the test hanging.
    while (starts.size() < 3 && t < 2.0f) {
        Frames(1, dt);
        t += dt;
        if (view->currentTip() && view->currentTip() != last) {
            last = view->currentTip();
            starts.push_back(t);
            tips.emplace_back(last);
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    // A start is noticed on a frame boundary, so it may come up to one frame after 0.3 s. The next
    // line checks that it isn't early.
    EXPECT_NEAR(starts[1], 0.3f, dt + 0.001f);
    EXPECT_GT(starts[1], 0.3f - 0.001f);
    EXPECT_NEAR(starts[2] - starts[1], 0.3f, dt + 0.001f);
    EXPECT_EQ(tips[2]->cachedData->conetnt, "c");
    Frames(12, dt);  // the 0.3 s moves
    EXPECT_NEAR(tips[0]->transform()->localPosition().y, 312.0f, 0.01f);
    EXPECT_NEAR(tips[1]->transform()->localPosition().y, 182.0f, 0.01f);
    EXPECT_NEAR(tips[2]->transform()->localPosition().y, 0.0f, 0.01f) << "the growing tip stays at the origin";
}

struct LifeCase {
    const char* name;
    std::function<void(BubbleTipsModel&)> raise;
    float duration;
};

// SHORT and MID both live 1.5 s, and a value outside the enum gets the same 2.5 s as NONE. A
// record left at its defaults carries 2.7 s, not the 2.5 s of a plain Show, and 0.5 s is raised to
// the minimum of 1 s. The model argument is needed just for ShowContent; the other calls are
// static.
const LifeCase kLives[] = {
    {"ExternShort", [](BubbleTipsModel&) { BubbleTipsModel::ShowExtern("x", EBTipsDuration::SHORT); }, 1.5f},
    {"ExternMidLivesAsShort", [](BubbleTipsModel&) { BubbleTipsModel::ShowExtern("x", EBTipsDuration::MID); }, 1.5f},
    {"ExternLong", [](BubbleTipsModel&) { BubbleTipsModel::ShowExtern("x", EBTipsDuration::LONG); }, 3.5f},
    {"ExternNone", [](BubbleTipsModel&) { BubbleTipsModel::ShowExtern("x", EBTipsDuration::NONE); }, 2.5f},
    {"ExternBeyondLong", [](BubbleTipsModel&) { BubbleTipsModel::ShowExtern("x", static_cast<EBTipsDuration>(7)); }, 2.5f},
    {"PlainShow", [](BubbleTipsModel&) { BubbleTipsModel::Show("x", {}); }, 2.5f},
    {"RecordWithoutDuration", [](BubbleTipsModel& m) { m.ShowContent(BubbleTipsModel::BubbleTipsData{}); }, 2.7f},
    {"ShortRecordRaisedToOneSecond",
     [](BubbleTipsModel& m) {
         BubbleTipsModel::BubbleTipsData data;
         data.duration = 0.5f;
         m.ShowContent(data);
     },
     1.0f},
};

class BubbleLifeTest : public BubbleTipsTest, public testing::WithParamInterface<LifeCase> {};

TEST_P(BubbleLifeTest, TheShownTipLivesItsDuration) {
    GetParam().raise(*model());
    ASSERT_NE(view->currentTip(), nullptr);
    EXPECT_FLOAT_EQ(view->currentTip()->duration, GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(Lives, BubbleLifeTest, testing::ValuesIn(kLives),
                         [](const testing::TestParamInfo<LifeCase>& p) { return std::string(p.param.name); });

TEST_F(BubbleTipsTest, ATipIsOpaqueUntilItsFadeAndGoneTheFrameAfterItsEnd) {
    constexpr float dt = 0.05f;
    int called = 0;
    BubbleTipsModel::Show("fade", DelegateUtils::VoidDelegate([&called] { ++called; }));
    engine::Ref<BubbleTips> tip(view->currentTip());
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    while (tip->current < 2.05f) {
        Frames(1, dt);
        // The window leaves out the growing in at the start and the fade at the end. Within it the
        // tip must be fully opaque on the frames that are checked.
        if (tip->current > 0.35f && tip->current < 2.09f) {
            ASSERT_GE(group->alpha(), 0.999f) << "at " << tip->current;
        }
    }
    // Reaching the end marks the tip, but the object lives on through that frame. Its removal and
    // the callback both come on the next one, which is why the counter is still 0 below.
    while (!tip->todie()) {
        Frames(1, dt);
        EXPECT_TRUE(tip) << "alive through its last frame";
    }
    EXPECT_GT(tip->current, 2.5f);
    EXPECT_LE(group->alpha(), 0.0f);
    EXPECT_EQ(called, 0);
    Frames(1, dt);
    EXPECT_FALSE(tip);
    EXPECT_EQ(called, 1);
}

TEST_F(BubbleTipsTest, ClosingAPendingTipDropsItAndClosingAShownOneEndsItWithItsCallback) {
    // With this view on top a new tip waits in the model instead of being shown. Going back to the
    // lobby would bring it up if closing had not dropped it.
    main()->TopUIViewChanged("ui_story");
    int called = 0;
    std::string pending = BubbleTipsModel::Show("pending", DelegateUtils::VoidDelegate([&called] { ++called; }));
    EXPECT_EQ(pending.size(), 36u);
    model()->CloseContent(pending);
    EXPECT_TRUE(model()->GetPendingContents().empty());
    main()->TopUIViewChanged("ui_lobby");
    EXPECT_EQ(view->currentTip(), nullptr);

    std::string shown = BubbleTipsModel::Show("shown", DelegateUtils::VoidDelegate([&called] { ++called; }));
    engine::Ref<BubbleTips> tip(view->currentTip());
    ASSERT_TRUE(tip);
    Frames(15);
    ASSERT_EQ(view->shownTips().size(), 1u);
    model()->CloseContent(shown);
    Frames(2);
    EXPECT_FALSE(tip);
    // Both tips share the counter, so 1 also proves that the dropped tip's callback did not run.
    EXPECT_EQ(called, 1);
    model()->CloseContent("no-such-tip");
    Frames(1);
}

// The layer on its committed template.
class CommittedBubbleTipsTest : public LayersTest {
protected:
    static constexpr int kCommittedTipsAsset = 604;
    void SetUp() override {
        LayersTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);  // the design's size: a unit a pixel
        // The table row points the tips layer at asset 604, the real template, although
        // MainUILayers still packages its own under 603. Rows and templates must be in place
        // before Start.
        testsupport::AddMainUILayerRows(mTables->Table("uiconfig.bytes"), kLoadingAsset, kDockAsset, kCommittedTipsAsset);
        mViews->MainUILayers(kLoadingAsset, kDockAsset, kTipsAsset)
            .Template(MainUI::GRAY_MATERIAL_ASSET_ID, "gray_material")
            .Template(kCommittedTipsAsset, "uibubbletips", testsupport::SourceFile("data/Assets/ui/uibubbletips.json"));
        Start();
        ASSERT_TRUE(BuildLayers());
        main()->RegisterUIModel();
    }
};

// A tip's message stands in the middle of its box, across and up and down.
TEST_F(CommittedBubbleTipsTest, ATipsMessageStandsInTheMiddleOfItsBox) {
    BubbleTipsModel::Show("Not enough coins", {});
    Frames(15, 1.0f / 30.0f);  // grown in
    std::vector<BubbleTips*> tips = main()->GetBubbleView()->shownTips();
    ASSERT_EQ(tips.size(), 1u);
    engine::Vector3 box[4];
    // Corner 0 is the bottom left and corner 2 the top right. The search area is drawn in by 2
    // pixels to keep the box's edge out, and its corner pixel serves as the colour to compare
    // against.
    tips[0]->GetComponent<engine::RectTransform>()->GetWorldCorners(box);
    const int x0 = static_cast<int>(box[0].x) + 2, y0 = static_cast<int>(box[0].y) + 2;
    const int x1 = static_cast<int>(box[2].x) - 2, y1 = static_cast<int>(box[2].y) - 2;
    const std::optional<testsupport::InkBox> ink = testsupport::InkIn(x0, y0, x1, y1, engine::ScreenDrawing::Pixel(x0, y0));
    ASSERT_TRUE(ink) << "the message is drawn";
    EXPECT_NEAR(ink->centreX(), (box[0].x + box[2].x) / 2, 3.0f);
    EXPECT_NEAR(ink->centreY(), (box[0].y + box[2].y) / 2, 6.0f);
}

}  // namespace
}  // namespace uitest
