// The story's actions ticked in trees of their own on the stepped clock, inside "ui_story" built
// from its committed template: the role, the choice and name views they open, the smaller
// actions of a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/UniformStoryData.h"
#include "engine/SceneDump.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/story/StoryActionGenerator.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryTree.h"
#include "features/story/StoryView.h"
#include "features/story/bevtree/Context.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
using namespace client::Story;
using G = StoryActionGenerator;
using RS = BevTree::RunningStatus;
using RowPtr = std::shared_ptr<UniformStoryData>;

constexpr uint32_t kModelRow = 7;      // LIVE2D row of a model asset the package does not hold
constexpr uint32_t kModelAsset = 999;
constexpr int32_t kPicture = 4501;     // a role picture
constexpr int32_t kPicture2 = 4502;

// One action in a tree of its own.
struct Tree {
    explicit Tree(std::shared_ptr<StoryAction> a) : action(std::move(a)) {
        auto root = std::make_shared<StorySequence>();
        root->AddChild(action);
        tree = std::make_shared<StoryBehaviourTree>(root);
        context = std::make_shared<BevTree::Context>(nullptr, tree.get());
    }
    RS Tick() { return last = tree->Tick(*context); }
    std::shared_ptr<StoryAction> action;
    std::shared_ptr<StoryBehaviourTree> tree;
    std::shared_ptr<BevTree::Context> context;
    RS last = RS::None;
};

class StoryActionTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Live2DRender::ResetPool();
        UIPaths::SetDialogFactory(UIPaths::UI_STORY, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StoryView>(); });
        AddDialog(166, UIPaths::UI_STORY);
        // "P": one line that waits for a tap; the tests pause the view and run their own trees.
        mTables->Table("story.bytes").AddRow({{2, 1u}, {3, "P"}, {4, 1u}, {5, 1u}, {9, 501u}});
        mTables->Text(501, "A line.");
        mTables->Table("live2d.bytes").AddRow({{2, kModelRow}, {3, kModelAsset}});
        mViews->Asset(kPicture, "sprite", "ui/role_a.json", R"({"width": 16, "height": 16})");
        mViews->Asset(kPicture2, "sprite", "ui/role_b.json", R"({"width": 16, "height": 16})");
        AddRows();
        Start();
    }
    void TearDown() override {
        view = nullptr;
        DialogTest::TearDown();
        Live2DRender::ResetPool();
    }
    // Rows, packages and dialogs a test adds before the view manager starts.
    virtual void AddRows() {}

    StoryView* OpenPaused() {
        StoryView::Show(StorySourceType::None, 0, std::vector<std::string>{"P"}, {}, false, {});
        view = Open<StoryView>(UIPaths::UI_STORY);
        if (view) view->Pause();
        return view;
    }
    static RowPtr Row(uint32_t bg = 5) {
        auto row = std::make_shared<UniformStoryData>(std::shared_ptr<tvrtemplate::STORY>());
        row->event_id = "X";
        row->bg = bg;
        return row;
    }
    static RowPtr Model(float size, uint32_t bg = 5) {
        auto row = Row(bg);
        row->modle_res_type = static_cast<uint32_t>(EAssetType::Model);
        row->model_res_id = kModelRow;
        row->model_res_size = size;
        return row;
    }
    static RowPtr Picture(int32_t id, uint32_t bg = 5) {
        auto row = Row(bg);
        row->modle_res_type = static_cast<uint32_t>(EAssetType::Picture);
        row->model_res_id = static_cast<uint32_t>(id);
        return row;
    }
    // Ticks once a frame until the tree is done; the seconds it took (-1: not within the limit).
    float RunToEnd(Tree& t, int maxFrames = 120) {
        const float began = engine::Time::timeSinceLevelLoad();
        if (!StepUntil([&] { return t.Tick() == RS::Success; }, maxFrames)) return -1;
        return engine::Time::timeSinceLevelLoad() - began;
    }
    float Alpha(engine::GameObject* go) {
        auto* group = go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
        return group ? group->alpha() : -1;
    }
    bool PictureShown() {
        auto* image = view->m_picGobj->GetComponent<engine::Image>();
        return image && image->sprite();
    }

    StoryView* view = nullptr;
    static constexpr float kFrame = 1.0f / 30.0f;
};

// ---- the role

using StoryRoleTest = StoryActionTest;

TEST_F(StoryRoleTest, FramingValuesGoToTheNearestWholeNumberHalvesToTheEvenOne) {
    const std::pair<float, E_LIVE2D> cases[] = {{0, E_LIVE2D::WHOLE},  {0.5f, E_LIVE2D::WHOLE}, {1, E_LIVE2D::HALF},
                                                {1.4f, E_LIVE2D::HALF}, {1.5f, E_LIVE2D::HEAD},  {2.5f, E_LIVE2D::HEAD},
                                                {3, E_LIVE2D::WHOLE},   {-1, E_LIVE2D::WHOLE}};
    for (const auto& [value, framing] : cases) EXPECT_EQ(StoryAction_ShowRole::StoryRole_GetFraming(value), framing) << value;
}

TEST_F(StoryRoleTest, TheSecondMotionFollowsOnlyWithIdleTwo) {
    StoryAction_ShowRole role(nullptr);
    role.MotionName = "idle";
    role.MotionName2 = "wave";
    EXPECT_EQ(role.IdleCtrl, 1u);
    EXPECT_EQ(role.MotionList(), (std::vector<std::string>{"idle"}));
    role.IdleCtrl = 2;
    EXPECT_EQ(role.MotionList(), (std::vector<std::string>{"idle", "wave"}));
    role.MotionName.clear();
    EXPECT_EQ(role.MotionList(), (std::vector<std::string>{"wave"}));
    role.MotionName2.clear();
    EXPECT_TRUE(role.MotionList().empty());
}

TEST_F(StoryRoleTest, WholeToHalfOfTheSameModelFadesInOverASecondAndBlursHalfToWholeTakesAThird) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto whole = Model(0);
    Tree first(G::GenerateStoryAction_ShowRole(view, nullptr, whole));
    ASSERT_GE(RunToEnd(first), 0);
    ASSERT_TRUE(view->m_Render);
    EXPECT_EQ(view->m_Render->AssetID(), kModelAsset);
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::WHOLE);
    EXPECT_EQ(view->roleAssetType, EAssetType::Model);
    EXPECT_TRUE(view->m_live2dGobj->activeSelf());
    EXPECT_FALSE(view->m_BgBlurred);

    auto half = Model(1);
    Tree second(G::GenerateStoryAction_ShowRole(view, whole, half));
    auto* role = dynamic_cast<StoryAction_ShowRole*>(second.action.get());
    ASSERT_NE(role, nullptr);
    EXPECT_FALSE(role->roleChanged);
    EXPECT_TRUE(role->IsFromWholeToHalf());
    Live2DRender* render = view->m_Render.get();
    float took = RunToEnd(second);
    EXPECT_NEAR(took, 1.0f, 2 * kFrame);
    EXPECT_EQ(view->m_Render.get(), render) << "no new render";
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::HALF);
    EXPECT_FLOAT_EQ(Alpha(view->m_live2dGobj.get()), 1);
    EXPECT_TRUE(view->m_BgBlurred);
    EXPECT_EQ(view->m_BgBlurSize, -1) << "the blur's own strength";

    Tree third(G::GenerateStoryAction_ShowRole(view, half, Model(0)));
    took = RunToEnd(third);
    EXPECT_NEAR(took, 0.3f, 2 * kFrame);
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::WHOLE);
    EXPECT_FALSE(view->m_BgBlurred);

    auto blurred = Model(2);
    blurred->vague_value = 4;  // the row's own blur: the role leaves the background alone
    Tree fourth(G::GenerateStoryAction_ShowRole(view, Model(0), blurred));
    ASSERT_GE(RunToEnd(fourth), 0);
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::HEAD);
    EXPECT_FALSE(view->m_BgBlurred);
}

TEST_F(StoryRoleTest, AModelGivesWayToAPictureByACrossFadeThenLeavesTheRender) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto model = Model(0);
    Tree first(G::GenerateStoryAction_ShowRole(view, nullptr, model));
    ASSERT_GE(RunToEnd(first), 0);
    ASSERT_TRUE(view->m_live2dGobj->GetComponent<engine::RawImage>()->texture()) << "the render's picture";

    auto picture = Picture(kPicture);
    Tree second(G::GenerateStoryAction_ShowRole(view, model, picture));
    ASSERT_TRUE(StepUntil([&] { return second.Tick() == RS::Success || PictureShown(); }, 60));
    const float loaded = engine::Time::timeSinceLevelLoad();
    EXPECT_TRUE(view->m_live2dGobj->activeSelf()) << "the model fades out";
    ASSERT_TRUE(StepUntil([&] { return second.Tick() == RS::Success; }, 60));
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad() - loaded, 0.3f, 2 * kFrame);
    EXPECT_FLOAT_EQ(Alpha(view->m_picGobj.get()), 1);
    ASSERT_TRUE(StepUntil([&] { return !view->m_live2dGobj->activeSelf(); }, 10));
    EXPECT_EQ(view->m_Render->AssetID(), 0u) << "the model is removed once faded out";
    EXPECT_EQ(view->roleAssetType, EAssetType::Picture);
    EXPECT_NE(engine::SceneDump::Text(view->m_RoleRoot.get()).find("+ role_pic [on]"), std::string::npos);

    // The same picture again: shown at once at full opacity.
    Tree third(G::GenerateStoryAction_ShowRole(view, picture, Picture(kPicture)));
    EXPECT_EQ(third.Tick(), RS::Success);
    EXPECT_FLOAT_EQ(Alpha(view->m_picGobj.get()), 1);

    // No role: the picture is cleared and the blur removed.
    view->BlurBackground(true, -1);
    Tree fourth(G::GenerateStoryAction_ShowRole(view, picture, Row()));
    EXPECT_EQ(fourth.Tick(), RS::Success);
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(view->m_BgBlurred);
}

TEST_F(StoryRoleTest, ARoleChangeWithANewBackgroundDropsTheOldNodeAtOnce) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree first(G::GenerateStoryAction_ShowRole(view, nullptr, Picture(kPicture)));
    ASSERT_GE(RunToEnd(first), 0);
    ASSERT_TRUE(PictureShown());

    Tree second(G::GenerateStoryAction_ShowRole(view, Picture(kPicture), Model(0, 6)));
    second.Tick();
    ASSERT_TRUE(StepUntil([&] { return view->m_live2dGobj->activeSelf(); }, 30));
    EXPECT_FALSE(view->m_picGobj->activeSelf()) << "no fade-out over a new background";
    EXPECT_FALSE(PictureShown()) << "and its picture is released";
    EXPECT_GE(RunToEnd(second), 0);
}

TEST_F(StoryRoleTest, TheRenderGoesBackToThePoolWhenTheViewCloses) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree first(G::GenerateStoryAction_ShowRole(view, nullptr, Model(0)));
    ASSERT_GE(RunToEnd(first), 0);
    EXPECT_EQ(Live2DRender::CachedCount(), 0);
    ui()->Close(UIPaths::UI_STORY);
    ASSERT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Live2DRender::CachedCount(), 1);
}

}  // namespace
}  // namespace uitest
