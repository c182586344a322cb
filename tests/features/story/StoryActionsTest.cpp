// The story's actions ticked in trees of their own on the stepped clock, inside "ui_story" built
// from its committed template: the role, the choice and name views they open, the smaller
// actions of a row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DontDestroyComponent.h"
#include "config/UniformStoryData.h"
#include "engine/SceneDump.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "core/TimerManager.h"
#include "features/charactermodel/AccompanyEventType.h"
#include "engine/audio/AudioSource.h"
#include "features/audio/AudioManager.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "platform/model2d/MotionQueue.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/FeatureHooks.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "protocol/messages/ActivityMessages.h"
#include "features/charactermodel/SampleModelPackage.h"
#include "features/story/StoryInputBlink.h"
#include "features/story/StoryOptionView.h"
#include "engine/PointerDriver.h"
#include "engine/input/Input.h"
#include "features/story/StoryReviewView.h"
#include "features/story/Command.h"
#include "features/story/StoryActionGenerator.h"
#include "features/lobby/LobbyFlyText.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryImageEffects.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryTree.h"
#include "features/story/StoryView.h"
#include "features/story/bevtree/Context.h"
#include "ui/dialogs/DialogFixture.h"
#include "engine/rendering/Material.h"
#include "engine/animation/Animation.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/messages/CardMessages.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "support/TempDir.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/BkgAotoFit.h"

namespace uitest {
namespace {

using namespace client;
using namespace client::Story;
using ActionGen = StoryActionGenerator;
using RS = BevTree::RunningStatus;
using RowPtr = std::shared_ptr<UniformStoryData>;

constexpr uint32_t kModelRow = 7;      // LIVE2D row of a model asset the package does not hold
// Rows carry the row number 7 while a render reports the asset 999 it leads to, so checks on a
// render's AssetID compare with this value.
constexpr uint32_t kStoryActionsModelAsset = 999;
constexpr int32_t kPicture = 4501;     // a role picture
constexpr int32_t kPicture2 = 4502;

// One action in a tree of its own.
struct Tree {
    // The action becomes the one child of a sequence, because a behaviour tree ticks from a root.
    // The tree's result is then the action's own: running while it runs, success once it has
    // succeeded.
    explicit Tree(std::shared_ptr<StoryAction> a) : action(std::move(a)) {
        auto root = std::make_shared<StorySequence>();
        root->AddChild(action);
        tree = std::make_shared<StoryBehaviourTree>(root);
        context = std::make_shared<BevTree::Context>(nullptr, tree.get());
    }
    // The status is kept in `last` so that a condition can look at the outcome of a tick without
    // ticking a second time.
    RS Tick() { return last = tree->Tick(*context); }
    std::shared_ptr<StoryAction> action;
    std::shared_ptr<StoryBehaviourTree> tree;
    // Holds a raw pointer to the tree. Being declared after it, the context is destroyed first.
    std::shared_ptr<BevTree::Context> context;
    RS last = RS::None;
};

// Opens a real story view, pauses it and then ticks single actions by hand against the view's
// nodes. Pausing matters: the view's own tree would otherwise work on the same nodes as the action
// under test. Derived fixtures add their tables, assets and dialogs through AddRows, which runs
// before the view manager starts.
class StoryActionTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The render names start again from 0: the kept names of an earlier test's renders go too,
        // or the first new render, of a name still kept, would be destroyed at once.
        Live2DRender::ResetPool();
        DontDestroyComponent::ForgetAll();
        UIPaths::SetDialogFactory(UIPaths::UI_STORY, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StoryView>(); });
        StoryInputBlink::RegisterComponent();  // the template's prompt blinker
        AddDialog(166, UIPaths::UI_STORY);
        // "P": one line that waits for a tap; the tests pause the view and run their own trees.
        mTables->Table("story.bytes").AddRow({{2, 1u}, {3, "P"}, {4, 1u}, {5, 1u}, {9, 501u}});
        mTables->Text(501, "A line.");
        // Ties row 7 to asset 999. The role tests can check which asset a render was given and how
        // it is framed without that asset existing in the package.
        mTables->Table("live2d.bytes").AddRow({{2, kModelRow}, {3, kStoryActionsModelAsset}});
        mViews->Asset(kPicture, "sprite", "ui/role_a.json", R"({"width": 16, "height": 16})");
        mViews->Asset(kPicture2, "sprite", "ui/role_b.json", R"({"width": 16, "height": 16})");
        AddRows();
        Start();
    }
    void TearDown() override {
        // The base tear-down ends the dialogs, so the pointer is dropped first and cannot be used
        // on a dead view.
        view = nullptr;
        DialogTest::TearDown();
        // Emptied once more after the dialogs are gone, since a view hands its renders back to the
        // pool when it ends.
        Live2DRender::ResetPool();
        DontDestroyComponent::ForgetAll();
    }
    // Rows, packages and dialogs a test adds before the view manager starts.
    virtual void AddRows() {}

    // Gives null when the view did not open, so callers assert the result first. By the time it
    // returns, the first line of "P" has already been set up, including the heroine's portrait.
    StoryView* OpenPaused() {
        StoryView::Show(StorySourceType::None, 0, std::vector<std::string>{"P"}, {}, false, {});
        view = Open<StoryView>(UIPaths::UI_STORY);
        if (view) view->Pause();
        return view;
    }
    // The default background is the same for all rows made here, so two rows differ in background
    // only when a test passes another number, as the role change with background 6 does.
    static RowPtr Row(uint32_t bg = 5) {
        // Built from a null template row: the fields that a test does not set keep the defaults of
        // the data class.
        auto row = std::make_shared<UniformStoryData>(std::shared_ptr<tvrtemplate::STORY>());
        row->event_id = "X";
        row->bg = bg;
        return row;
    }
    // The size is the framing of the model: 0 shows it whole, 1 half, 2 the head. The resource is
    // given as a row number and not as an asset id.
    static RowPtr Model(float size, uint32_t bg = 5) {
        auto row = Row(bg);
        row->modle_res_type = static_cast<uint32_t>(EAssetType::Model);
        row->model_res_id = kModelRow;
        row->model_res_size = size;
        return row;
    }
    // Here the resource id is the picture's asset id itself; pictures have no table row in
    // between.
    static RowPtr Picture(int32_t id, uint32_t bg = 5) {
        auto row = Row(bg);
        row->modle_res_type = static_cast<uint32_t>(EAssetType::Picture);
        row->model_res_id = static_cast<uint32_t>(id);
        return row;
    }
    // Ticks once a frame until the tree is done; the seconds it took (-1: not within the limit).
    float RunToEnd(Tree& t, int maxFrames = 120) {
        const float began = engine::Time::timeSinceLevelLoad();
        // Ticking happens inside the condition, one tick for each check. The timer manager is not
        // updated here, so actions that wait for a timer are run with TickUntil instead. Callers
        // test for a result of at least 0, because -1 means the limit was reached.
        if (!StepUntil([&] { return t.Tick() == RS::Success; }, maxFrames)) return -1;
        return engine::Time::timeSinceLevelLoad() - began;
    }
    // Ticks the tree and the timers once a frame until `done`.
    bool TickUntil(Tree& t, const std::function<bool()>& done, int maxFrames = 120) {
        return StepUntil(
            [&] {
                // The tree goes first, then the timers, then the question, so `done` sees what
                // both did in this frame.
                t.Tick();
                TimerManager::GetInstance()->Update();
                return done();
            },
            maxFrames);
    }
    // Calls the click component directly, with no hit test on the screen, so it says nothing about
    // whether a finger could reach the node. A failed assertion leaves this function but not the
    // calling test.
    static void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static std::string TextIn(UIDialog* dialog, engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = dialog->GetItem(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    float Alpha(engine::GameObject* go) {
        auto* group = go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
        // -1 lies outside the range of an opacity, so a missing node or group cannot pass for an
        // invisible one.
        return group ? group->alpha() : -1;
    }
    bool PictureShown() {
        // Looks at the sprite alone. A node that is switched off but still holds its picture
        // counts as shown, so tests that care about visibility check activeSelf as well.
        auto* image = view->m_picGobj->GetComponent<engine::Image>();
        return image && image->sprite();
    }

    // Not owned. Tests that destroy the view themselves set it to null before the tear-down.
    StoryView* view = nullptr;
    // One step of the clock, a thirtieth of a second. Tolerances are given in these: 2 * kFrame is
    // about 0.067 s.
    static constexpr float kFrame = 1.0f / 30.0f;
};

// ---- the role

using StoryRoleTest = StoryActionTest;

TEST_F(StoryRoleTest, FramingValuesGoToTheNearestWholeNumberHalvesToTheEvenOne) {
    // 0.5 lies between 0 and 1 and goes to the even 0, WHOLE. 1.5 and 2.5 both go to 2, HEAD,
    // where rounding halves up would turn 2.5 into 3. Whole numbers outside 0 to 2, such as 3 and
    // -1, fall back to WHOLE.
    const std::pair<float, E_LIVE2D> cases[] = {{0, E_LIVE2D::WHOLE},  {0.5f, E_LIVE2D::WHOLE}, {1, E_LIVE2D::HALF},
                                                {1.4f, E_LIVE2D::HALF}, {1.5f, E_LIVE2D::HEAD},  {2.5f, E_LIVE2D::HEAD},
                                                {3, E_LIVE2D::WHOLE},   {-1, E_LIVE2D::WHOLE}};
    for (const auto& [value, framing] : cases) EXPECT_EQ(StoryAction_ShowRole::StoryRole_GetFraming(value), framing) << value;
}

TEST_F(StoryRoleTest, TheSecondMotionFollowsOnlyWithIdleTwo) {
    // No view is passed: the motion list is built from the action's own fields.
    StoryAction_ShowRole role(nullptr);
    role.MotionName = "idle";
    role.MotionName2 = "wave";
    // 1 is the value the action starts with, and under it the second motion name is ignored
    // although it is set.
    EXPECT_EQ(role.IdleCtrl, 1u);
    EXPECT_EQ(role.MotionList(), (std::vector<std::string>{"idle"}));
    role.IdleCtrl = 2;
    EXPECT_EQ(role.MotionList(), (std::vector<std::string>{"idle", "wave"}));
    // An empty name is left out of the list instead of being handed on as a motion without a name;
    // with both empty the list is empty too.
    role.MotionName.clear();
    EXPECT_EQ(role.MotionList(), (std::vector<std::string>{"wave"}));
    role.MotionName2.clear();
    EXPECT_TRUE(role.MotionList().empty());
}

TEST_F(StoryRoleTest, TheHeroinesPortraitTalksInTheLeftLayoutInHerOutingMakeUpAndGoesBackWithTheView) {
    struct Case {
        const char* name;
        std::function<void(Bundle&)> fill;
        std::optional<AccompanyEventType> expected;
    };
    // The bag may hold the event type as the enum or as a plain int32_t, and 1 must arrive as
    // RoleEvent. Without the key the render's parameter holds no event type, which the test
    // expresses as nullopt.
    const Case cases[] = {
        {"no event type", [](Bundle&) {}, std::nullopt},
        {"an outing's date event", [](Bundle& b) { b.SetValue("eventType", AccompanyEventType::DataEvent); }, AccompanyEventType::DataEvent},
        {"a number", [](Bundle& b) { b.SetValue("eventType", int32_t{1}); }, AccompanyEventType::RoleEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bag = std::make_shared<Bundle>();
        bag->SetValue("storyId", std::vector<std::string>{"P"});
        c.fill(*bag);
        StoryView::Show(bag);
        view = Open<StoryView>(UIPaths::UI_STORY);
        ASSERT_NE(view, nullptr);
        // Paused after opening and not before, because the first line's set-up is exactly what
        // creates the portrait checked next.
        view->Pause();
        ASSERT_TRUE(view->m_NvzhuHead) << "the dialogue boxes were set up with the first line";
        EXPECT_EQ(view->m_NvzhuHead->name(), "PortraitImage");
        ASSERT_TRUE(view->m_NvzhuRender);
        Live2DRender* heroine = view->m_NvzhuRender.get();
        EXPECT_EQ(heroine->AssetID(), Live2DComponent::HEROINE_TALK_ASSET_ID) << "her talking model";
        // The pointer form of any_cast gives null when the parameter is empty or of another type,
        // which turns into nullopt in the comparison below.
        const auto* type = std::any_cast<AccompanyEventType>(&heroine->Param());
        EXPECT_EQ(type ? std::optional(*type) : std::nullopt, c.expected);
        // A second line of the same view sets nothing up again.
        ActionGen::GenerateStoryAction_PlayDialog(view, nullptr, Row());
        EXPECT_EQ(view->m_NvzhuRender.get(), heroine);
        // A reference that turns false once the object is destroyed, because closing a dialog does
        // not by itself say whether its object is gone.
        engine::Ref<engine::GameObject> viewObject(view->gameObject());
        ui()->Close(UIPaths::UI_STORY);
        ASSERT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));
        // If the object outlived the close, it is destroyed here, so that the view's end and its
        // return of the portrait happen within this round.
        if (viewObject) engine::Destroy(viewObject.get());
        StepUntil([] { return false; }, 2);
        // The raw pointer is still read after the view has ended. That works because the render
        // goes back to the pool and is emptied rather than destroyed.
        EXPECT_EQ(heroine->AssetID(), 0u) << "back to the pool with the view";
        view = nullptr;
    }
}

TEST_F(StoryRoleTest, RendersGoneBeforeTheViewAreNotHandedBackWhenTheViewGoes) {
    // A tear-down (or any end of a renderer's object) may take the pooled renderers first.
    ASSERT_NE(OpenPaused(), nullptr);
    ASSERT_TRUE(view->m_NvzhuRender) << "the heroine's portrait of the first line";
    // Gives the view its second render, the role's, so that both of its references have something
    // to lose.
    Tree show(ActionGen::GenerateStoryAction_ShowRole(view, nullptr, Model(0)));
    ASSERT_GE(RunToEnd(show), 0);
    ASSERT_TRUE(view->m_Render);
    // Destroyed at once and not at the end of the frame, so the view's references must read as
    // empty on the very next lines.
    engine::DestroyImmediate(view->m_Render->gameObject());
    engine::DestroyImmediate(view->m_NvzhuRender->gameObject());
    EXPECT_FALSE(view->m_Render) << "the view sees them gone";
    EXPECT_FALSE(view->m_NvzhuRender);
    // Counted after the renders were destroyed and before the view is. A view that handed back
    // dead renders would raise the number.
    const int pooled = Live2DRender::CachedCount();
    // Lets the test confirm that the view itself ended, without which an unchanged pool count
    // would prove nothing.
    engine::Ref<StoryView> alive(view);
    engine::DestroyImmediate(view->gameObject());
    view = nullptr;
    EXPECT_FALSE(alive);
    EXPECT_EQ(Live2DRender::CachedCount(), pooled) << "nothing went back to the pool";
}

TEST_F(StoryRoleTest, WholeToHalfOfTheSameModelFadesInOverASecondAndBlursHalfToWholeTakesAThird) {
    ASSERT_NE(OpenPaused(), nullptr);
    // Kept in a variable because the next action takes it as the previous row; the generator
    // compares the two rows to find out what changed.
    auto whole = Model(0);
    Tree first(ActionGen::GenerateStoryAction_ShowRole(view, nullptr, whole));
    ASSERT_GE(RunToEnd(first), 0);
    ASSERT_TRUE(view->m_Render);
    EXPECT_EQ(view->m_Render->AssetID(), kStoryActionsModelAsset);
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::WHOLE);
    EXPECT_EQ(view->roleAssetType, EAssetType::Model);
    EXPECT_TRUE(view->m_live2dGobj->activeSelf());
    EXPECT_FALSE(view->m_BgBlurred);

    auto half = Model(1);
    Tree second(ActionGen::GenerateStoryAction_ShowRole(view, whole, half));
    auto* role = dynamic_cast<StoryAction_ShowRole*>(second.action.get());
    ASSERT_NE(role, nullptr);
    // Both rows name model row 7 and differ in framing alone, so this is a change of framing and
    // not of role.
    EXPECT_FALSE(role->roleChanged);
    EXPECT_TRUE(role->IsFromWholeToHalf());
    // Remembered to show that the same render is framed anew instead of being swapped for another
    // from the pool.
    Live2DRender* render = view->m_Render.get();
    float took = RunToEnd(second);
    // Going from whole to half lasts a second, more than three times the 0.3 s of the way back
    // below. Two frames of tolerance keep the two well apart.
    EXPECT_NEAR(took, 1.0f, 2 * kFrame);
    EXPECT_EQ(view->m_Render.get(), render) << "no new render";
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::HALF);
    EXPECT_FLOAT_EQ(Alpha(view->m_live2dGobj.get()), 1);
    EXPECT_TRUE(view->m_BgBlurred);
    EXPECT_EQ(view->m_BgBlurSize, -1) << "the blur's own strength";

    Tree third(ActionGen::GenerateStoryAction_ShowRole(view, half, Model(0)));
    took = RunToEnd(third);
    EXPECT_NEAR(took, 0.3f, 2 * kFrame);
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::WHOLE);
    EXPECT_FALSE(view->m_BgBlurred);

    auto blurred = Model(2);
    blurred->vague_value = 4;  // the row's own blur: the role leaves the background alone
    Tree fourth(ActionGen::GenerateStoryAction_ShowRole(view, Model(0), blurred));
    ASSERT_GE(RunToEnd(fourth), 0);
    // The framing still follows the row, although the background stays as it was: the two are
    // decided separately.
    EXPECT_EQ(view->m_Render->ParamType(), E_LIVE2D::HEAD);
    EXPECT_FALSE(view->m_BgBlurred);
}

TEST_F(StoryRoleTest, AModelGivesWayToAPictureByACrossFadeThenLeavesTheRender) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto model = Model(0);
    Tree first(ActionGen::GenerateStoryAction_ShowRole(view, nullptr, model));
    ASSERT_GE(RunToEnd(first), 0);
    ASSERT_TRUE(view->m_live2dGobj->GetComponent<engine::RawImage>()->texture()) << "the render's picture";

    auto picture = Picture(kPicture);
    Tree second(ActionGen::GenerateStoryAction_ShowRole(view, model, picture));
    // Loading takes an unknown number of frames, so the loop stops as soon as the picture is in.
    // The fade is timed from that moment and the loading does not count.
    ASSERT_TRUE(StepUntil([&] { return second.Tick() == RS::Success || PictureShown(); }, 60));
    const float loaded = engine::Time::timeSinceLevelLoad();
    EXPECT_TRUE(view->m_live2dGobj->activeSelf()) << "the model fades out";
    ASSERT_TRUE(StepUntil([&] { return second.Tick() == RS::Success; }, 60));
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad() - loaded, 0.3f, 2 * kFrame);
    EXPECT_FLOAT_EQ(Alpha(view->m_picGobj.get()), 1);
    // Switching the old node off may come a few frames after the action has succeeded, hence the
    // extra wait before the render is checked.
    ASSERT_TRUE(StepUntil([&] { return !view->m_live2dGobj->activeSelf(); }, 10));
    EXPECT_EQ(view->m_Render->AssetID(), 0u) << "the model is removed once faded out";
    EXPECT_EQ(view->roleAssetType, EAssetType::Picture);
    // The dump is searched for the node by name together with its active mark, which checks where
    // it stands under the role root and that it is switched on.
    EXPECT_NE(engine::SceneDump::Text(view->m_RoleRoot.get()).find("+ role_pic [on]"), std::string::npos);

    // The same picture again: shown at once at full opacity.
    Tree third(ActionGen::GenerateStoryAction_ShowRole(view, picture, Picture(kPicture)));
    // The previous row names the same picture, so there is nothing to load or fade and one tick is
    // enough.
    EXPECT_EQ(third.Tick(), RS::Success);
    EXPECT_FLOAT_EQ(Alpha(view->m_picGobj.get()), 1);

    // No role: the picture is cleared and the blur removed.
    view->BlurBackground(true, -1);
    // The row has no role, so this action has to undo both things it finds: the picture left by
    // the one before and the blur switched on by hand just above.
    Tree fourth(ActionGen::GenerateStoryAction_ShowRole(view, picture, Row()));
    EXPECT_EQ(fourth.Tick(), RS::Success);
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(view->m_BgBlurred);
}

TEST_F(StoryRoleTest, ARoleChangeWithANewBackgroundDropsTheOldNodeAtOnce) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree first(ActionGen::GenerateStoryAction_ShowRole(view, nullptr, Picture(kPicture)));
    ASSERT_GE(RunToEnd(first), 0);
    ASSERT_TRUE(PictureShown());

    // The new row has background 6 while the old one has 5. That difference is what makes the old
    // role vanish instead of fading out.
    Tree second(ActionGen::GenerateStoryAction_ShowRole(view, Picture(kPicture), Model(0, 6)));
    second.Tick();
    // The old node is checked in the moment the model's node comes on. A cross-fade would show
    // both nodes at this point.
    ASSERT_TRUE(StepUntil([&] { return view->m_live2dGobj->activeSelf(); }, 30));
    EXPECT_FALSE(view->m_picGobj->activeSelf()) << "no fade-out over a new background";
    EXPECT_FALSE(PictureShown()) << "and its picture is released";
    EXPECT_GE(RunToEnd(second), 0);
}

// ---- the choice view and the option, name and insertion actions

// ---- the heroine and a role as loaded models

constexpr uint32_t kHeroineRoleRow = 8;  // LIVE2D row of the heroine's model as a role
constexpr int32_t kStoryVoiceClip = 4601;

// The sample package's heroine (asset 118 there, loaded as the character-model tests load it):
// her files under their resource paths, her template as this package's role model 118 and as
// her talking portrait 2844; a two-second voice; the audio manager's groups.
class StoryLoadedModelTest : public StoryActionTest {
protected:
    void AddRows() override {
        // Registered before the sample templates are added, so that objects built from them can
        // carry the component.
        Live2DComponent::RegisterComponentType();
        testsupport::AddSampleModel(*mViews, {static_cast<int>(Live2DComponent::HEROINE_ASSET_ID),
                                              static_cast<int>(Live2DComponent::HEROINE_TALK_ASSET_ID)});
        // Row 8 leads to the heroine's own model, so she can stand in the role's place while her
        // talking model fills the portrait. The test needs both at once to tell their mouths
        // apart.
        mTables->Table("live2d.bytes").AddRow({{2, kHeroineRoleRow}, {3, Live2DComponent::HEROINE_ASSET_ID}});
        mViews->Asset(kStoryVoiceClip, "audioClip", "audio/story_voice.json", R"({"length": 2, "frequency": 1000, "channels": 1})");
    }
    // Builds the manager by hand with six templates, each a child node with a source of its own.
    // Init comes last, when the template fields are filled.
    void MakeAudio() {
        engine::GameObject* root = engine::GameObject::Create("AudioManager");
        auto* audio = root->AddComponent<AudioManager>();
        for (auto* field : {&audio->BgmTemplate, &audio->StoryBgmTemplate, &audio->StoryBgm2Template, &audio->DialogTemplate,
                            &audio->EffectTemplate, &audio->ClickTemplate}) {
            engine::GameObject* go = engine::GameObject::Create("template");
            go->transform()->SetParent(root->transform());
            *field = go->AddComponent<engine::AudioSource>();
        }
        audio->Init();
    }
    // Speaker 1 is the heroine and her lines can drive the portrait's face. An expression of "0"
    // or an empty one means none, and voice 0 means a silent line.
    static RowPtr Line(uint32_t speaker, const char* expression, uint32_t voice = 0) {
        auto row = Row();
        row->txt_contents = 501;
        row->dlg_type = static_cast<uint32_t>(DlgType::What);
        row->speaker_id = speaker;
        row->dlg_melive2d_emotion = expression;
        row->voice_id = voice;
        return row;
    }
    // Render, component and model are checked in turn, since a model loads over several frames and
    // each of them may still be missing. Also false for a null render, so it can serve directly as
    // a wait condition.
    static bool Loaded(Live2DRender* render) { return render && render->Live2DComp() && render->Live2DComp()->GetLive2DModel(); }
};

TEST_F(StoryLoadedModelTest, TheHeroinesLineSetsHerExpressionAndAVoiceMovesTheRoleModelsMouth) {
    // The manager is made before the view opens, so the voice line later in the test has something
    // to play through.
    MakeAudio();
    ASSERT_NE(OpenPaused(), nullptr);
    ASSERT_TRUE(view->m_NvzhuRender);
    Live2DRender* portrait = view->m_NvzhuRender.get();
    ASSERT_TRUE(StepUntil([&] { return Loaded(portrait); }, 90)) << "her talking model loads";
    Live2DAnimationControl* face = portrait->Live2DComp()->aniCtrl();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->mExpressionManager, nullptr);
    // The key is in lower case while the rows below write "F01", so finding the expression depends
    // on the lookup ignoring case.
    ASSERT_EQ(face->mDicExpression.count("f01"), 1u);
    // Messages logged while the model was loading are dropped, so the count at the end of this
    // part covers the dialogue lines alone.
    ClearConsole();

    // Another speaker's line, or hers without an expression, leaves her face as it is.
    for (const auto& row : {Line(2, "F01"), Line(1, "0"), Line(1, "")}) {
        Tree other(ActionGen::GenerateStoryAction_PlayDialog(view, nullptr, row));
        // These lines are run until their action succeeds or the limit passes, which gives an
        // expression started by mistake time to show.
        StepUntil([&] { return other.Tick() == RS::Success; }, 60);
        EXPECT_TRUE(face->mExpressionManager->isFinished());
    }
    // Her own line plays the expression it names, whatever its case.
    Tree hers(ActionGen::GenerateStoryAction_PlayDialog(view, nullptr, Line(1, "F01")));
    // The check sits inside the loop because an expression ends by itself; looking only after the
    // line had finished could miss it.
    EXPECT_TRUE(StepUntil(
        [&] {
            hers.Tick();
            return !face->mExpressionManager->isFinished();
        },
        30))
        << "her expression plays once her line is filled in";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Could not find expression"), 0);

    // A role shown as a model hands its mouth the voice's audio source once the voice plays.
    auto role = Row();
    // Shown through the usual role action, so the view's role asset type becomes Model, the case
    // in which a voice is passed to a role's mouth.
    role->modle_res_type = static_cast<uint32_t>(EAssetType::Model);
    role->model_res_id = kHeroineRoleRow;
    Tree show(ActionGen::GenerateStoryAction_ShowRole(view, nullptr, role));
    ASSERT_GE(RunToEnd(show, 120), 0.0f);
    ASSERT_EQ(view->roleAssetType, EAssetType::Model);
    ASSERT_TRUE(view->m_Render);
    Live2DRender* roleModel = view->m_Render.get();
    // The action can succeed before the model has loaded, and the mouth control is reached through
    // the loaded model's component.
    ASSERT_TRUE(StepUntil([&] { return Loaded(roleModel); }, 90)) << "the role's model loads";
    Live2DAudioControl* mouth = roleModel->Live2DComp()->audioCtrl();
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->audioSource(), nullptr);
    // Speaker 2 has the voice, so it goes to the model in the role's place. The source appears
    // once the clip is loaded and playing, hence the ticking until it is set.
    Tree voiced(ActionGen::GenerateStoryAction_PlayDialog(view, nullptr, Line(2, "0", kStoryVoiceClip)));
    ASSERT_TRUE(StepUntil(
        [&] {
            voiced.Tick();
            return mouth->audioSource() != nullptr;
        },
        60))
        << "the mouth follows the voice";
    engine::AudioSource* source = mouth->audioSource();
    EXPECT_TRUE(source->isPlaying());
    // A source alone could be an idle one; the clip and the playing state show that it carries the
    // voice.
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(portrait->Live2DComp()->audioCtrl()->audioSource(), nullptr) << "the portrait's mouth is not the role's";
}

// Covers the actions of a row that carries an option id: picking a branch, entering a name,
// inserting a story. The last two reuse the option table, with ids 999 and 1000.
class StoryOptionTest : public StoryActionTest {
protected:
    void AddRows() override {
        UIPaths::SetDialogFactory(UIPaths::UI_STORY_OPTION,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StoryOptionView>(); });
        AddDialog(167, UIPaths::UI_STORY_OPTION);
        // 50: choice 2 leads nowhere. 51: three choices. 52: none leads anywhere. 53: recorded.
        mTables->Table("option.bytes").AddRow({{2, 50u}, {3, 601u}, {4, "K"}, {5, 602u}, {6, "0"}, {7, 603u}, {8, "M"},
                                                {9, 604u}, {10, "E"}, {11, 605u}, {12, "B"}});
        // The columns run in pairs of text and story: 3 and 4 for choice 1, 5 and 6 for choice 2,
        // up to 11 and 12 for choice 5. A story of "0" leads nowhere. Column 13 marks a choice
        // that is recorded with the server.
        mTables->Table("option.bytes").AddRow({{2, 51u}, {3, 601u}, {4, "K"}, {5, 602u}, {6, "M"}, {7, 603u}, {8, "E"}});
        mTables->Table("option.bytes").AddRow({{2, 52u}, {4, "0"}});
        mTables->Table("option.bytes").AddRow({{2, 53u}, {3, 601u}, {4, "K"}, {5, 602u}, {6, "E"}, {13, 1u}});
        mTables->Table("option.bytes").AddRow({{2, 999u}});
        mTables->Table("option.bytes").AddRow({{2, 1000u}, {4, "B"}});
        // 54 and 55: two choices, "Kitchen" and "Terrace".
        for (uint32_t id : {54u, 55u}) mTables->Table("option.bytes").AddRow({{2, id}, {3, 606u}, {4, "K"}, {5, 607u}, {6, "E"}});
        mTables->Text(606, "Kitchen").Text(607, "Terrace");
        // The row ids come from the letter codes, so they do not collide: "K" is 75 and gives 175,
        // "B" is 66 and gives 166.
        for (const char* story : {"K", "M", "E", "B"})
            mTables->Table("story.bytes").AddRow({{2, 100u + static_cast<uint32_t>(story[0])}, {3, story}, {4, 1u}});
        // Text 601 reads "choice 1" and 605 "choice 5", so a button's label tells which choice it
        // stands for even when one before it was left out.
        for (uint32_t t = 601; t <= 605; ++t) mTables->Text(t, "choice " + std::to_string(t - 600));
        mTables->Text(1084, "Unlock it in the album first");
        // One album companion (album id 4, character 9) for the replay's recorded choices.
        mTables->Table("ccpeople.bytes").AddRow({{2, 4u}, {3, 9u}, {4, 1u}});
    }
    // The option action of a row offering `option`, opened; the choice view built.
    StoryOptionView* Offer(Tree& t) {
        // The first tick is what makes the action open the choice view; waiting for the view
        // without it would run out.
        t.Tick();
        return Open<StoryOptionView>(UIPaths::UI_STORY_OPTION);
    }
    static RowPtr Offering(uint32_t option) {
        auto row = Row();
        row->option_id = option;
        return row;
    }
    std::vector<std::string> Buttons(StoryOptionView* options) {
        std::vector<std::string> out;
        // The texts come in the order of m_Objs, so a position in the result is also the index of
        // the button to tap.
        for (const auto& item : options->m_Objs) out.push_back(TextIn(options, item.get(), "text_dialogue"));
        return out;
    }
};

TEST_F(StoryOptionTest, AChoiceWithoutAStoryIsLeftOutAndTheThirdButtonPicksChoiceFour) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree t(ActionGen::GenerateStoryAction_SelectOptions(view, Row(), Offering(50)));
    StoryOptionView* options = Offer(t);
    ASSERT_NE(options, nullptr);
    // Choice 2 has the story "0" and gets no button, which moves the later ones up by one place.
    EXPECT_EQ(Buttons(options), (std::vector<std::string>{"choice 1", "choice 3", "choice 4", "choice 5"}));
    EXPECT_FALSE(options->m_OptionItemProto->activeSelf()) << "the template stays hidden";
    EXPECT_EQ(t.Tick(), RS::Running) << "waits for the player";
    Tap(options->m_Objs[2].get());
    // The third button shows choice 4. What is stored is the choice's number in the table, 4, and
    // not the button's position, 3; that number leads to column 10 and the story "E".
    EXPECT_EQ(view->m_model()->SelectedOptions.at(50), 4u);
    EXPECT_EQ(t.Tick(), RS::Success);
    EXPECT_TRUE(view->IsAutoNext()) << "the story goes on into the branch without a tap";
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY_OPTION); }));
    auto next = view->m_model()->MoveToNext();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->event_id, "E") << "the chosen branch follows the row";
}

TEST_F(StoryOptionTest, TwoChoicesAreLaidApartAndAPressOnEachPicksThatOne) {
    // A press through the event system on the first button of option 54, then on the second
    // button of option 55, the same two choices.
    ASSERT_NE(OpenPaused(), nullptr);
    // The two rounds use different option ids. The single entry found for an id can then come only
    // from the press of that round, not from one left by the round before.
    for (auto [option, pick] : {std::pair{54u, 1u}, std::pair{55u, 2u}}) {
        SCOPED_TRACE(pick);
        Tree t(ActionGen::GenerateStoryAction_SelectOptions(view, Row(), Offering(option)));
        StoryOptionView* options = Offer(t);
        ASSERT_NE(options, nullptr);
        ASSERT_EQ(Buttons(options), (std::vector<std::string>{"Kitchen", "Terrace"}));
        Frames(1);  // laid out at the canvas update
        // GetWorldCorners fills bottom left, top left, top right and bottom right in this order,
        // so index 0 gives a lower edge and index 1 an upper edge.
        engine::Vector3 corners[2][4];
        for (size_t i = 0; i < 2; ++i) options->m_Objs[i]->rectTransform()->GetWorldCorners(corners[i]);
        // Their world rectangles do not overlap: the first stands above the second.
        EXPECT_GE(corners[0][0].y, corners[1][1].y) << "Kitchen's bottom is at or above Terrace's top";
        engine::RectTransform* pressed = options->m_Objs[pick - 1]->rectTransform();
        // Unlike Tap, this goes through the input queue and the hit test. If the buttons lay on
        // top of each other, the press meant for one would reach the other.
        engine::Input::QueueTouchDown(0, engine::PointerDriver::ScreenPointOf(pressed));
        engine::Input::QueueTouchUp(0);
        Frames(2);
        ASSERT_EQ(view->m_model()->SelectedOptions.count(option), 1u);
        EXPECT_EQ(view->m_model()->SelectedOptions.at(option), pick);
        EXPECT_EQ(t.Tick(), RS::Success);
        EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY_OPTION); }));
    }
}

TEST_F(StoryOptionTest, InAnAlbumReplayTheChoicesNotMadeThereAreLocked) {
    ASSERT_NE(OpenPaused(), nullptr);
    // An empty set of review selections is enough: its presence turns the view to replay, while
    // the choices made come from the album model below.
    view->m_model()->SelectedOptions2 = StoryModel::ReviewSelections{};
    auto album = ModelManager::GetRequired<Company_Album_CharactorListModel>();
    // The album is told which event is being replayed. The notice that follows carries the same 77
    // and lists choice 2 as made, so the two must agree for the choice to count.
    album->m_SelectedOptions2_EventId = 77;
    auto done = std::make_shared<tvrprotocol::PBCcUpdateNOTIFY>();
    done->people = 9;
    done->event_id = 77;
    done->choice_list = {2};
    album->OnPBCcUpdateNOTIFY(done);
    Tree t(ActionGen::GenerateStoryAction_SelectOptions(view, Row(), Offering(51)));
    StoryOptionView* options = Offer(t);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isReview);
    ASSERT_EQ(options->m_Objs.size(), 3u);
    // Choice 2 stands at index 1, so it alone is open and its neighbours are locked.
    const bool locked[] = {true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* item = options->m_Objs[i].get();
        EXPECT_EQ(options->GetItem(item, "OptionLock")->activeSelf(), locked[i]) << i;
        EXPECT_EQ(item->GetComponent<engine::Button>()->interactable(), !locked[i]) << i;
        EXPECT_EQ(item->GetComponent<EventTriggerClick>() != nullptr, !locked[i]) << "a locked choice takes no tap";
    }
    // The lock node has a tap handler of its own. It puts up text 1084 as a tip and leaves the
    // selections empty, as checked right after.
    Tap(options->GetItem(options->m_Objs[0].get(), "OptionLock"));
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(),
              (std::vector<std::string>{"Unlock it in the album first"}));
    EXPECT_TRUE(view->m_model()->SelectedOptions.empty());
    Tap(options->m_Objs[1].get());
    EXPECT_EQ(view->m_model()->SelectedOptions.at(51), 2u);
    EXPECT_EQ(t.Tick(), RS::Success);
}

TEST_F(StoryOptionTest, ARecordedChoiceKeepsTheViewUntilTheReply) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree t(ActionGen::GenerateStoryAction_SelectOptions(view, Row(), Offering(53)));
    StoryOptionView* options = Offer(t);
    ASSERT_NE(options, nullptr);
    // Option 53 is the recorded one, so this tap sends the choice off and does not settle it yet.
    Tap(options->m_Objs[1].get());
    EXPECT_TRUE(view->m_model()->HasPendingSelect());
    // Gives the view time to close by mistake before it is found still open.
    StepUntil([] { return false; }, 5);
    EXPECT_TRUE(IsOpen(UIPaths::UI_STORY_OPTION)) << "open while the choice travels";
    EXPECT_EQ(t.Tick(), RS::Running);
    // The reply is handed straight to the model and is empty. The number 2 stored afterwards
    // therefore comes from the pending choice that the model kept.
    view->m_model()->OnStorySelectACK(std::make_shared<tvrprotocol::PBStorySelectACK>());
    EXPECT_EQ(t.Tick(), RS::Success);
    EXPECT_EQ(view->m_model()->SelectedOptions.at(53), 2u);
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY_OPTION); }));
}

TEST_F(StoryOptionTest, AnOptionWithNothingToChooseIsLoggedAndTheStoryGoesOn) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree t(ActionGen::GenerateStoryAction_SelectOptions(view, Row(), Offering(52)));
    // Opens the choice view, which finds that option 52 has nothing but a "0" and closes the
    // matter itself, without a tap.
    t.Tick();
    ASSERT_TRUE(StepUntil([&] { return t.Tick() == RS::Success; }, 30));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "StoryOptionView.Init: option 52 has no choice with a story, the story goes on without a branch."),
              1);
    // The same mark as after a real choice, so a story cannot get stuck on a row that offers
    // nothing.
    EXPECT_TRUE(view->IsAutoNext());
    EXPECT_TRUE(view->m_model()->SelectedOptions.empty()) << "nothing recorded";
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY_OPTION); }));
}

TEST_F(StoryOptionTest, ANameRowGoesOnOnceTheNameIsIn) {
    ASSERT_NE(OpenPaused(), nullptr);
    // Option 999 has no choices in its row; for a name row the action opens the name dialog
    // instead of the choice view.
    Tree t(ActionGen::GenerateStoryAction_SetName(view, Row(), Offering(999)));
    t.Tick();
    ASSERT_TRUE(StepUntil([this] { return Dialog(UIPaths::UIRoleName) != nullptr; }));
    // The test plays the dialog's part: it reads the start parameter and calls the "OnSuccess"
    // delegate in the bag, as a dialog would once the name was accepted.
    auto* bag = std::any_cast<std::shared_ptr<Bundle>>(&Dialog(UIPaths::UIRoleName)->initParam());
    ASSERT_TRUE(bag && *bag);
    EXPECT_EQ(t.Tick(), RS::Running);
    Global::SafelyInvoke((*bag)->GetValue<DelegateUtils::VoidDelegate>("OnSuccess"));
    EXPECT_EQ(t.Tick(), RS::Success);
    EXPECT_TRUE(view->IsAutoNext());
}

TEST_F(StoryOptionTest, AnInsertionPlacesTheFirstChoicesStoryOrTheModelsOwnOrNothing) {
    ASSERT_NE(OpenPaused(), nullptr);
    // Option 1000 has a single choice, whose story is "B". The action inserts it without asking
    // the player, so one tick is enough.
    Tree t(ActionGen::GenerateStoryAction_InsertStory(view, Row(), Offering(1000)));
    EXPECT_EQ(t.Tick(), RS::Success);
    auto next = view->m_model()->MoveToNext();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->event_id, "B");

    tvrtemplate::OPTION empty;
    // The action is given the address of this local row, so the row has to stay alive while the
    // two trees below are ticked.
    empty.option_event_1 = "0";
    Tree none(std::make_shared<StoryAction_InsertStory>(view, &empty));
    EXPECT_EQ(none.Tick(), RS::Success);
    // The paused story "P" has one row and the inserted "B" has been used up, so there is nothing
    // left to move to unless something was inserted.
    EXPECT_EQ(view->m_model()->MoveToNext(), nullptr) << "no story for choice 1, none of the model's: nothing inserted";

    // The same option again, with the model now holding a story of its own. It is used because
    // choice 1 gives none.
    view->m_model()->InsertStoryId = "M";
    Tree own(std::make_shared<StoryAction_InsertStory>(view, &empty));
    EXPECT_EQ(own.Tick(), RS::Success);
    next = view->m_model()->MoveToNext();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->event_id, "M");
}

// ---- the review

class StoryReviewTest : public StoryActionTest {
protected:
    void AddRows() override {
        UIPaths::SetDialogFactory(UIPaths::UI_STORY_REVIEW,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StoryReviewView>(); });
        AddDialog(168, UIPaths::UI_STORY_REVIEW);
        // "V": a speaker's line, lines "0", "0.0" and without text, then a voiced narration.
        mTables->Table("story.bytes").AddRow({{2, 11u}, {3, "V"}, {4, 1u}, {5, 1u}, {8, 2u}, {9, 701u}, {17, 1u}});
        // This row and the two after it must not be listed: their texts are "0" and "0.0", and the
        // last has no text at all. They lack the 1 in column 5, so the story passes them without a
        // tap.
        mTables->Table("story.bytes").AddRow({{2, 12u}, {3, "V"}, {4, 2u}, {9, 702u}});
        mTables->Table("story.bytes").AddRow({{2, 13u}, {3, "V"}, {4, 3u}, {9, 703u}});
        mTables->Table("story.bytes").AddRow({{2, 14u}, {3, "V"}, {4, 4u}});
        mTables->Table("story.bytes").AddRow({{2, 15u}, {3, "V"}, {4, 5u}, {5, 1u}, {9, 704u}, {17, 1u}, {21, 33u}});
        // The speaker's name takes two steps: column 8 of the first line names person 2, and that
        // person's row names text 8002, "Leo".
        mTables->Table("people.bytes").AddRow({{2, 2u}, {3, 8002u}});
        mTables->Text(701, "Hello").Text(702, "0").Text(703, "0.0").Text(704, "Rain again.").Text(8002, "Leo");
    }
};

TEST_F(StoryReviewTest, TheReviewListsTheValidLinesUpToTheCurrentOneAndPausesTheStory) {
    StoryView::Show(StorySourceType::None, 0, std::vector<std::string>{"V"}, {}, false, {});
    view = Open<StoryView>(UIPaths::UI_STORY);
    ASSERT_NE(view, nullptr);
    // The first click is followed until the row's tree has succeeded, and only then does the
    // second one move the story on. From there rows 2 to 4 run through by themselves, so row 5 is
    // reached without more clicks.
    Click(view, StoryView::NEXT_BUTTON_PATH);
    ASSERT_TRUE(StepUntil([this] { return view->LastStatus() == RS::Success; }, 120));
    Click(view, StoryView::NEXT_BUTTON_PATH);
    ASSERT_TRUE(StepUntil([this] { return view->m_curr()->dialog_id == 5u; }, 120));
    Click(view, "m_btn_reivew");
    auto* review = Open<StoryReviewView>(UIPaths::UI_STORY_REVIEW);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(view->IsPaused());
    engine::Transform* content = review->GetItem("Content")->transform();
    std::vector<engine::GameObject*> lines;
    // Inactive children are passed over, so a hidden line template does not count as a line of the
    // review.
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf()) lines.push_back(content->GetChild(i)->gameObject());
    // Five rows have been reached and two are listed, the first and the fifth. On failure the dump
    // shows what the list holds.
    ASSERT_EQ(lines.size(), 2u) << engine::SceneDump::Text(review->GetItem("Content"));
    EXPECT_TRUE(review->GetItem(lines[0], "Speaker")->activeSelf());
    EXPECT_FALSE(review->GetItem(lines[0], "VoiceOver")->activeSelf());
    EXPECT_EQ(TextIn(review, lines[0], "NameText"), "Leo");
    EXPECT_EQ(TextIn(review, lines[0], "ContentText"), "Hello");
    EXPECT_FALSE(review->GetItem(lines[0], "ButtonReplay")->activeSelf()) << "no voice";
    EXPECT_TRUE(review->GetItem(lines[1], "VoiceOver")->activeSelf());
    EXPECT_EQ(TextIn(review, lines[1], "ContentText_Voiceover"), "Rain again.");
    // This line has a voice in column 21, which is what brings up the replay button that the first
    // line lacks.
    EXPECT_TRUE(review->GetItem(lines[1], "ButtonReplay")->activeSelf());
    Tap(review->GetItem(lines[1], "ButtonReplay"));  // no audio manager here: nothing to hear, nothing breaks

    Click(review, "CloseButton");
    EXPECT_FALSE(view->IsPaused());
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY_REVIEW); }));
}

// ---- the opening action and the interaction

class StoryRowActionTest : public StoryActionTest {
protected:
    void AddRows() override {
        // "D": a sound effect half a second in, on a line. "Z": the same on a row that ends by itself.
        mTables->Table("story.bytes").AddRow({{2, 21u}, {3, "D"}, {4, 1u}, {5, 1u}, {9, 501u}, {28, 9u}, {29, 0.5f}});
        mTables->Table("story.bytes").AddRow({{2, 22u}, {3, "Z"}, {4, 1u}, {28, 9u}, {29, 0.5f}});
        // Gives "Z" somewhere to go. The first row ends by itself, and this one waits for a tap,
        // so the story stays here while the test watches for the cancelled sound.
        mTables->Table("story.bytes").AddRow({{2, 23u}, {3, "Z"}, {4, 2u}, {5, 1u}, {9, 501u}});
        mTables->Table("interaction.bytes").AddRow({{2, 5u}, {4, testsupport::UInt32s{1}}});
        mTables->Table("people.bytes").AddRow({{2, 2u}, {3, 8002u}, {6, 4501u}});
        mTables->Text(8002, "Leo");
    }
    std::shared_ptr<BevTree::BehaviourNode> OpeningOf(StoryView* v) {
        // The opening action is the first child of the row's root. The result is null when the
        // root is not a composite; a composite is taken to have children.
        auto* root = dynamic_cast<BevTree::Composite*>(v->CurrentTree()->Root());
        return root ? root->_getChildren().front() : nullptr;
    }
    // Steps frames with the timers until `done`; the timer seconds it took (-1: not reached).
    float TimersUntil(const std::function<bool()>& done, int maxFrames = 60) {
        int frames = 0;
        // The question comes before the timers are updated, so the count holds only the updates
        // that were needed. A timer of 0.5 s takes 15 of them.
        const bool reached = StepUntil(
            [&] {
                if (done()) return true;
                TimerManager::GetInstance()->Update();
                ++frames;
                return false;
            },
            maxFrames);
        return reached ? static_cast<float>(frames) * kFrame : -1;
    }
};

TEST_F(StoryRowActionTest, ADelayedSoundPlaysAfterItsDelayUnlessTheRowHasEnded) {
    StoryView::Show(StorySourceType::None, 0, std::vector<std::string>{"D"}, {}, false, {});
    view = Open<StoryView>(UIPaths::UI_STORY);
    ASSERT_NE(view, nullptr);
    // Held as a shared pointer, so its counter can still be read after the row has ended and the
    // view has dropped its tree. The second half of the test depends on that.
    auto begin = std::dynamic_pointer_cast<StoryAction_Begin>(OpeningOf(view));
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->effectSoundsPlayed, 0) << "the opening has succeeded; its sound waits";
    const float took = TimersUntil([&] { return begin->effectSoundsPlayed == 1; });
    EXPECT_NEAR(took, 0.5f, 2 * kFrame);
    // Another 30 updates, one second of timer time, in which a repeating timer would play the
    // sound again.
    TimersUntil([] { return false; }, 30);
    EXPECT_EQ(begin->effectSoundsPlayed, 1) << "once";
    // The first story is closed before the second opens, so the view found next is the new one.
    ui()->Close(UIPaths::UI_STORY);
    ASSERT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));

    StoryView::Show(StorySourceType::None, 0, std::vector<std::string>{"Z"}, {}, false, {});
    view = Open<StoryView>(UIPaths::UI_STORY);
    ASSERT_NE(view, nullptr);
    auto early = std::dynamic_pointer_cast<StoryAction_Begin>(OpeningOf(view));
    ASSERT_NE(early, nullptr);
    ASSERT_GE(TimersUntil([&] { return view->m_curr()->dialog_id == 2u; }, 30), 0) << "the row ends in 0.2 s";
    // The row ended after 0.2 s, before its sound was due at 0.5 s. This further second carries
    // the clock well past that point, so a timer still armed would have fired.
    TimersUntil([] { return false; }, 30);
    EXPECT_EQ(early->effectSoundsPlayed, 0) << "cancelled with the row";
}

TEST_F(StoryRowActionTest, AnInteractionHidesTheBoxAndMenuWaitsForTheTapAndEndsAfterSixTenths) {
    ASSERT_NE(OpenPaused(), nullptr);
    // The box is switched on by hand; otherwise finding it hidden later would prove nothing.
    view->DialogBox_Visiable(true);
    auto row = Row();
    row->interaction_id = 5;
    Tree t(ActionGen::GenerateStoryAction_Interaction(view, Row(), row));
    ASSERT_NE(t.action, nullptr);
    auto* interaction = dynamic_cast<StoryAction_Interaction*>(t.action.get());
    // Changed before the first tick, because that tick places the tap area at this position.
    interaction->data->RemindEffectPos = {30, 40, 0};
    EXPECT_EQ(t.Tick(), RS::Running);
    engine::GameObject* area = view->GetItem("inact_click_area");
    EXPECT_TRUE(area->activeSelf()) << "no reminder: the area shows at once";
    EXPECT_FLOAT_EQ(area->transform()->localPosition().x, 30);
    EXPECT_FALSE(view->GetItem(StoryView::DIALOG_BOX_PATH)->activeSelf());
    EXPECT_FALSE(view->GetItem("MenuRoot")->activeSelf());
    // Ten more ticks without a tap: the action must still be running, as it ends by the player and
    // not by the clock.
    StepUntil([&] { return t.Tick() != RS::Running; }, 10);
    EXPECT_EQ(t.last, RS::Running) << "no time-out";
    Tap(area);
    int frames = 0;
    // The frames are counted from the tap, with the increment inside the condition. 18 of them
    // make the 0.6 s, within a tolerance of three frames.
    ASSERT_TRUE(TickUntil(t, [&] { return ++frames && t.last == RS::Success; }, 60));
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.6f, 3 * kFrame);
    EXPECT_FALSE(area->activeSelf());
    EXPECT_TRUE(view->GetItem("MenuRoot")->activeSelf()) << "the menu comes back";
    EXPECT_FALSE(view->GetItem(StoryView::DIALOG_BOX_PATH)->activeSelf()) << "the box only with the next line";
}

TEST_F(StoryRowActionTest, TheVideoCallShowsThePersonAndAnUnknownOneIsLogged) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto row = Row();
    row->bg_people = 2;
    Tree t(ActionGen::GenerateStoryAction_FaceTime(view, Row(), row));
    EXPECT_EQ(t.Tick(), RS::Success);
    engine::GameObject* panel = view->GetItem(StoryView::FACE_TIME_ROOT);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextIn(view, panel, StoryView::FACE_TIME_NAME_TEXT), "Leo");
    // The same row object gets an unknown person, so a new action has to be generated to pick up
    // the change. Person 9 has no row in the people table.
    row->bg_people = 9;
    Tree unknown(ActionGen::GenerateStoryAction_FaceTime(view, Row(), row));
    // The action still succeeds, so a wrong id in the table costs the story a name and not its
    // progress.
    EXPECT_EQ(unknown.Tick(), RS::Success);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StoryAction_FaceTime: invalid people id 9"), 1);
    EXPECT_EQ(TextIn(view, panel, StoryView::FACE_TIME_NAME_TEXT), "Leo") << "the panel keeps what it showed";
}

TEST_F(StoryRowActionTest, AnItemIconWaitsForItsPictureAndASizeOfZeroIsScaleOne) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto row = Row();
    row->item_icon = kPicture;
    row->item_icon_x = 12;
    Tree t(ActionGen::GenerateStoryAction_DisplayItemIcon(view, Row(), row));
    // The first tick can only start loading the picture, and the action stays running until it has
    // arrived.
    EXPECT_EQ(t.Tick(), RS::Running);
    ASSERT_GE(RunToEnd(t), 0);
    engine::GameObject* icon = view->GetItem(StoryView::ICON_PATH);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FLOAT_EQ(icon->GetComponent<engine::Image>()->color().a, 1);
    // The row never sets a size, so it is 0. Used directly it would shrink the icon to nothing, so
    // it is read as 1.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 12);
}

// ---- the scene transitions

class StoryTransitionTest : public StoryActionTest {
protected:
    // The pictures carry the short names "bg_a" and "bg_b", which is how the tests recognise what
    // the background shows.
    static constexpr int32_t kBgA = 4601, kBgB = 4602, kCard = 4603;
    void AddRows() override {
        const char* tex = R"({"width": 16, "height": 16})";
        mViews->Asset(kBgA, "texture", "ui/bg_a.json", tex);
        mViews->Asset(kBgB, "texture", "ui/bg_b.json", tex);
        // The texture is as small as the others; what sets it apart is its resource path in the
        // card folder, and the fitting test depends on that.
        mViews->Asset(kCard, "texture", "ui/card_c.json", tex, "assets/allresources/ui/textures/card/card_c.png");
        // The three pictures of the time-pass command, for day, noon and night.
        mViews->Asset(11281, "texture", "ui/BG_Dialogue_daylight.json", tex);
        mViews->Asset(11290, "texture", "ui/BG_Dialogue_noon.json", tex);
        mViews->Asset(11282, "texture", "ui/BG_Dialogue_night.json", tex);
        // A small camera effect with a camera, a canvas and a background picture below it, used by
        // the command that names template 4701.
        mViews->Template(4701, "camera_fx",
                         R"({"name": "camera_fx", "components": [{"type": "Camera"}], "children": [{"name": "Canvas",
                             "rect": {"sizeDelta": [320, 240]}, "components": [{"type": "Canvas"}],
                             "children": [{"name": "m_background", "components": [{"type": "RawImage"}]}]}]})");
    }
    static RowPtr Scene(uint32_t bg, uint32_t transition = 0) {
        auto row = Row(bg);
        row->transition_id = transition;
        return row;
    }
    // The background's picture now, by name ("" without one).
    std::string Background() {
        auto* raw = view->GetItem(StoryView::BACKGROUND_PATH)->GetComponent<engine::RawImage>();
        return raw && raw->texture() ? raw->texture()->name() : "";
    }
    int Copies() {
        // During a transition the old picture lives on in a clone beside the background node. The
        // count of those clones shows whether a transition cleaned up after itself.
        engine::Transform* parent = view->GetItem(StoryView::BACKGROUND_PATH)->transform()->parent();
        int n = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->name() == std::string(StoryView::BACKGROUND_PATH) + "(Clone)") ++n;
        return n;
    }
    // Plays a transition to completion; its seconds.
    float Play(const std::shared_ptr<StoryAction>& action) {
        Tree t(action);
        return RunToEnd(t);
    }
};

TEST_F(StoryTransitionTest, EveryTransitionReplacesThePictureAndEndsInItsTime) {
    ASSERT_NE(OpenPaused(), nullptr);
    struct Case {
        uint32_t transition;
        float seconds;  // with an old picture below; no wipe, shutter or radial blur material in the template
    };
    // The tolerance is three frames, 0.1 s. That separates the transitions that end at once from
    // those of 0.3 s, but it is too wide to tell 0.3 from 0.36.
    const Case cases[] = {{0, 0}, {1, 0.3f}, {2, 0}, {3, 0.3f}, {4, 0.3f}, {6, 0}, {7, 0.3f}, {8, 0.3f}, {9, 0.3f}, {10, 0.3f}, {11, 0.36f}};
    uint32_t from = kBgA;
    // A first picture is put up before the cases run, since the times in the table hold for a
    // change from one picture to another.
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, Scene(from), nullptr)), 0);
    ASSERT_EQ(Background(), "bg_a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transition);
        // The two pictures take turns, so each case has a real change to make and cannot pass by
        // leaving the picture alone.
        const uint32_t to = from == kBgA ? kBgB : kBgA;
        auto action = ActionGen::GenerateStoryAction_SwitchScene(view, Scene(from), Scene(to, c.transition), nullptr);
        ASSERT_NE(action, nullptr);
        const float took = Play(action);
        ASSERT_GE(took, 0) << "never ended";
        EXPECT_NEAR(took, c.seconds, 3 * kFrame);
        EXPECT_EQ(Background(), to == kBgA ? "bg_a" : "bg_b");
        // The fading is done with the group's opacity, which must be back at full for the next
        // row.
        EXPECT_FLOAT_EQ(Alpha(view->GetItem(StoryView::BACKGROUND_PATH)), 1);
        // Objects marked for destruction go at the end of a frame, so the copies are counted two
        // frames later.
        StepUntil([] { return false; }, 2);
        EXPECT_EQ(Copies(), 0) << "the old picture's copy is gone";
        from = to;
    }
}

TEST_F(StoryTransitionTest, AFadeInWithoutAnOldPictureShowsTheNewOneAtOnceAndAPlainSwitchToNothingKeepsTheOld) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto fadeIn = ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, Scene(kBgA, 1), nullptr);
    Tree first(fadeIn);
    // One tick starts the loading. The wait that follows does not tick the tree, so the picture is
    // put up by the finished load itself.
    first.Tick();
    ASSERT_TRUE(StepUntil([&] { return Background() == "bg_a"; }, 30));
    EXPECT_TRUE(StepUntil([&] { return first.Tick() == RS::Success; }, 2)) << "no fade without an old picture";
    // The planned duration is set to 0 when there is nothing to fade over, which is why two frames
    // are enough above.
    EXPECT_FLOAT_EQ(dynamic_cast<StoryAction_SwitchScene*>(fadeIn.get())->fadeInDuration, 0);
    const BackgroundBlur none(0, 0, 0, 0);
    // Asset id 0 stands for no picture. The two actions below get the same arguments and differ in
    // what they do with it: this one leaves the old picture, the fade-in removes it.
    Tree plain(std::make_shared<StoryAction_SwitchSceneDirectly>(view, 0, 0, "", none));
    EXPECT_EQ(plain.Tick(), RS::Success);
    EXPECT_EQ(Background(), "bg_a") << "a plain switch to nothing keeps the picture";
    ASSERT_GE(Play(std::make_shared<StoryAction_SwitchSceneFadeIn>(view, 0, 0, "", none)), 0);
    EXPECT_EQ(Background(), "") << "a fade-in to nothing clears it";
}

TEST_F(StoryTransitionTest, CardPicturesAreFittedToTheCardSizeOthersToTheScreen) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto* fit = view->GetItem(StoryView::BACKGROUND_PATH)->GetComponent<BkgAotoFit>();
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, Scene(kCard), nullptr)), 0);
    // Both sizes are design sizes that the fitting component works with, not sizes of the
    // textures, which are 16 by 16 throughout. Going back to an ordinary picture must restore the
    // screen's size.
    EXPECT_EQ(fit->DesignSize().x, 1080);
    EXPECT_EQ(fit->DesignSize().y, 1920);
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, Scene(kCard), Scene(kBgA), nullptr)), 0);
    EXPECT_EQ(fit->DesignSize().x, 1125);
    EXPECT_EQ(fit->DesignSize().y, 2436);
}

TEST_F(StoryTransitionTest, TheMasksFollowTheRowAfterTheTransition) {
    ASSERT_NE(OpenPaused(), nullptr);
    engine::GameObject* pure = view->GetItem(StoryView::BACKGROUND_MASK_PURE_PATH);
    engine::GameObject* rem = view->GetItem(StoryView::BACKGROUND_MASK_REM_PATH);
    auto tinted = Scene(kBgA);
    tinted->mask_type = 1;
    // Eight digits are read as red, green, blue and opacity: FF is 255 and gives 1, the two 00
    // give 0, and 80 is 128, giving 128/255 or about 0.502.
    tinted->mask_color = "FF000080";
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, tinted, nullptr)), 0);
    EXPECT_TRUE(pure->activeSelf());
    EXPECT_FALSE(rem->activeSelf());
    const engine::Color c = pure->GetComponent<engine::Image>()->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);

    auto odd = Scene(kBgB);
    odd->mask_type = 1;
    odd->mask_color = "FF0000";
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, tinted, odd, nullptr)), 0);
    // Green is the channel to look at, because red is 1 both in the colour before and in white.
    EXPECT_FLOAT_EQ(pure->GetComponent<engine::Image>()->color().g, 1) << "another length: white";

    auto second = Scene(kBgA);
    // The second mask type uses the other node, so the first one has to be switched off in the
    // same step.
    second->mask_type = 2;
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, odd, second, nullptr)), 0);
    EXPECT_FALSE(pure->activeSelf());
    EXPECT_TRUE(rem->activeSelf());
}

TEST_F(StoryTransitionTest, TheRowsBlurFollowsTheNewPicture) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto blurred = Scene(kBgA);
    // The row's own value becomes the strength of the blur, in contrast to the -1 that a role
    // passes for the default strength.
    blurred->vague_value = 4;
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, blurred, nullptr)), 0);
    EXPECT_TRUE(view->m_BgBlurred);
    EXPECT_EQ(view->m_BgBlurSize, 4);
    // The next row has no value of its own, and its picture must not inherit the blur of the one
    // before.
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, blurred, Scene(kBgB), nullptr)), 0);
    EXPECT_FALSE(view->m_BgBlurred);
}

TEST_F(StoryTransitionTest, ATimePassCrossFadesToTheBeforePictureFirstUnlessATimePictureShows) {
    ASSERT_NE(OpenPaused(), nullptr);
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, Scene(kBgA), nullptr)), 0);
    auto row = Row();
    row->commands = "TimePass,1,3,0.5";
    // ToStoryAction is given a pointer into this list, so the list is kept in a variable and stays
    // alive while the action is made and played.
    auto list = Command::ParseCommands(view, row, nullptr);
    auto pass = Command::ToStoryAction(&list->front());
    ASSERT_NE(pass, nullptr);
    // "bg_a" is not one of the time pictures, so the action first fades to the picture of time 1
    // and then on to that of time 3, at 0.6 s each.
    EXPECT_NEAR(Play(pass), 0.6f + 0.6f, 6 * kFrame) << "to the day picture, then to the night one";
    EXPECT_EQ(Background(), "BG_Dialogue_night");
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(Copies(), 0);

    row->commands = "TimePass,3,2,0.5";
    list = Command::ParseCommands(view, row, nullptr);
    // The night picture of the last command is still up, so there is no need to fade to a starting
    // picture first.
    EXPECT_NEAR(Play(Command::ToStoryAction(&list->front())), 0.6f, 5 * kFrame) << "a time picture: one cross-fade";
    EXPECT_EQ(Background(), "BG_Dialogue_noon");

    // The times run from 1 to 3. With 4 no action is made at all, so callers have to be ready for
    // null.
    row->commands = "TimePass,1,4,0.5";
    list = Command::ParseCommands(view, row, nullptr);
    EXPECT_EQ(Command::ToStoryAction(&list->front()), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "[Story] Invalid args of TimePass! dnt is out of range: 4"), 1);
}

TEST_F(StoryTransitionTest, ACameraEffectShowsThroughTheViewsEffectNodeUntilItsTimeAndGivesItBack) {
    ASSERT_NE(OpenPaused(), nullptr);
    ASSERT_GE(Play(ActionGen::GenerateStoryAction_SwitchScene(view, nullptr, Scene(kBgA), nullptr)), 0);
    engine::GameObject* node = view->GetItem(StoryView::FULL_SCREEN_CAMERA_EFFECT_PATH);
    auto* shown = node->GetComponent<engine::RawImage>();
    // Taken before the effect starts, to check later that the node gets back exactly what it
    // showed.
    const auto before = shown->texture();
    auto row = Scene(kBgB, 12);
    // The command names the effect's template 4701 and two times in seconds; the row's transition
    // id is 12, and its background is the picture to change to.
    row->commands = "SwitchScene,4701,0.3,0.9";
    auto list = Command::ParseCommands(view, row, Scene(kBgA));
    auto action = Command::ToStoryAction(&list->front());
    ASSERT_NE(action, nullptr);
    Tree t(action);
    std::string redirected;
    const bool done = TickUntil(
        t,
        [&] {
            // The effect's picture is on the node only while the effect runs, so its name is
            // caught during the ticks. The prefix is enough, since the rest of the name may
            // differ.
            if (shown->texture() && shown->texture()->name().rfind("Created by StoryCameraEffectToRT ", 0) == 0)
                redirected = shown->texture()->name();
            return t.last == RS::Success;
        },
        90);
    ASSERT_TRUE(done);
    EXPECT_FALSE(redirected.empty()) << "the effect's picture showed in the view";
    EXPECT_EQ(Background(), "bg_b");
    // The instance and its picture are released over the next frames, so both checks wait for
    // them.
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(shown->texture(), before) << "given back";
    EXPECT_EQ(engine::GameObject::Find("camera_fx(Clone)", true), nullptr) << "the effect instance is gone";
}

TEST_F(StoryTransitionTest, TheWipeAndTheShutterDriveTheirMaterialsAndWithoutOneCompleteAtOnce) {
    ASSERT_NE(OpenPaused(), nullptr);
    engine::GameObject* go = engine::GameObject::Create("picture");
    go->AddComponent<engine::RawImage>();
    // Added to an active node, so it starts right away and finds no material, which is logged.
    auto* bare = go->AddComponent<UIImageEffectMove>();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIImageEffectMove material is null."), 1);
    int done = 0;
    bare->SetAnimation(UIImageEffectMove::EAlphaChangeFrom::_AlphaRX, 1, 0, 0.8f, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no material: at once";
    // The count stays at 1: with no direction given, even the callback is left out. A caller that
    // waits for it must not pass None.
    bare->SetAnimation(UIImageEffectMove::EAlphaChangeFrom::None, 1, 0, 0.8f, [&] { ++done; });
    EXPECT_EQ(done, 1) << "None: nothing at all";
    engine::Destroy(bare);

    engine::GameObject* wiped = engine::GameObject::Create("wiped");
    // The node is inactive while the component is added, which puts off its start. The material
    // can then be set first, and the component makes its copy on activation.
    wiped->SetActive(false);
    wiped->AddComponent<engine::RawImage>();
    auto template_ = engine::Material::Create(nullptr);
    template_->SetFloat("_AlphaRX", 1);
    auto* wipe = wiped->AddComponent<UIImageEffectMove>();
    wipe->material = template_;
    wiped->SetActive(true);
    ASSERT_NE(wipe->material, template_) << "a private copy";
    wipe->SetPower(-5);
    wipe->SetAnimation(UIImageEffectMove::EAlphaChangeFrom::_AlphaRX, 1, 0, 0.8f, [&] { ++done; });
    EXPECT_EQ(wiped->GetComponent<engine::RawImage>()->material(), wipe->material);
    // 40 frames are 1.33 s, enough for the 0.8 s of the wipe.
    ASSERT_TRUE(StepUntil([&] { return done == 2; }, 40));
    EXPECT_FLOAT_EQ(wipe->material->GetFloat("_BgBrightness"), 1);
    EXPECT_FLOAT_EQ(wipe->material->GetFloat("_AlphaPower"), -5);
    EXPECT_FLOAT_EQ(wipe->material->GetFloat("_AlphaRX"), 0);
    // Had the component written to the shared template, this value would be 0 as well, and later
    // users of the material would start from a finished wipe.
    EXPECT_FLOAT_EQ(template_->GetFloat("_AlphaRX"), 1) << "the template's stays";

    engine::GameObject* shut = engine::GameObject::Create("shut");
    shut->SetActive(false);
    shut->AddComponent<engine::RawImage>();
    auto* shutter = shut->AddComponent<UIImageEffectShutter>();
    shutter->material = engine::Material::Create(nullptr);
    shut->SetActive(true);
    auto first = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    auto later = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    int held = 0, opened = 0;
    // The three times are closing, holding and opening. The first callback is awaited at the
    // closed point, progress 0.5, and the second at the end, progress 1.
    shutter->StartEffect(first, 0.8f, 0.2f, 0.8f, [&] { ++held; }, [&] { ++opened; });
    // The texture is exchanged while the shutter is still closing, so the change has to reach a
    // run already under way.
    shutter->SetNewTexture(later);
    ASSERT_TRUE(StepUntil([&] { return held == 1; }, 40));
    EXPECT_FLOAT_EQ(shutter->material->GetFloat("_Progress"), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return opened == 1; }, 60));
    EXPECT_FLOAT_EQ(shutter->material->GetFloat("_Progress"), 1);
    EXPECT_EQ(shutter->material->GetTexture("_NewTex"), later) << "opens onto the later texture";
}

TEST_F(StoryTransitionTest, TheScrollSwitchPlaysEitherWayShowsAProgressAndWithoutItsPartsDoesNothing) {
    ASSERT_NE(OpenPaused(), nullptr);
    auto before = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    auto after = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);

    engine::GameObject* bareNode = engine::GameObject::Create("bare_switch");
    bareNode->AddComponent<engine::Image>();
    auto* bare = bareNode->AddComponent<UIImageScrollSwitch>();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "MeshTextureScrollSwitch material is null."), 1);
    int done = 0;
    // Without a material there is nothing to animate, yet the callback still comes, so a caller
    // waiting for the end is not left hanging.
    bare->StartEffect(before, after, 0.5f, false, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no material: at once";
    bare->ShowEffectWithProgress(before, after, 0.4f);
    EXPECT_FLOAT_EQ(bare->Progress(), 0) << "no material: nothing shown";
    engine::Destroy(bareNode);

    auto template_ = engine::Material::Create(nullptr);
    template_->SetFloat("_Progress", 0.25f);
    // Builds the node inactive so that the material is in place before the component starts. The
    // flag picks a raw image or a plain one, as the component works with both.
    auto makeSwitch = [&](const char* name, bool raw) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        if (raw) go->AddComponent<engine::RawImage>();
        else go->AddComponent<engine::Image>();
        auto* sw = go->AddComponent<UIImageScrollSwitch>();
        sw->material = template_;
        go->SetActive(true);
        return sw;
    };

    // What a run in one direction should look like. Backwards the two pictures change slots and
    // the progress runs from 1 to 0, so the eye still sees `before` turn into `after`.
    struct Play {
        bool reverse;
        std::shared_ptr<engine::Texture> beforeSlot, afterSlot;
        float start, end;
    };
    for (const Play& play : {Play{false, before, after, 0, 1}, Play{true, after, before, 1, 0}}) {
        SCOPED_TRACE(play.reverse ? "reverse" : "forward");
        auto* sw = makeSwitch("switch", true);
        ASSERT_NE(sw->material, template_) << "a private copy";
        int finished = 0;
        sw->StartEffect(before, after, 0.5f, play.reverse, [&] { ++finished; });
        EXPECT_EQ(sw->gameObject()->GetComponent<engine::RawImage>()->material(), sw->material);
        EXPECT_EQ(sw->material->GetTexture("_BeforeTex"), play.beforeSlot);
        EXPECT_EQ(sw->material->GetTexture("_AfterTex"), play.afterSlot);
        EXPECT_FLOAT_EQ(sw->material->GetFloat("_Progress"), play.start);
        // -1 means that no value between the ends has been seen yet.
        float midway = -1;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Keeps the first progress that is neither the start nor the end. A run that
                // jumped straight to its end would leave it at -1 and fail.
                if (midway < 0 && sw->Progress() != play.start && sw->Progress() != play.end) midway = sw->Progress();
                return finished == 1;
            },
            40));
        EXPECT_GT(midway, 0) << "each step is written to the progress";
        EXPECT_LT(midway, 1);
        EXPECT_FLOAT_EQ(sw->material->GetFloat("_Progress"), play.end);
        EXPECT_FLOAT_EQ(sw->Progress(), play.end);
        EXPECT_EQ(finished, 1);
        engine::Destroy(sw->gameObject());
    }
    EXPECT_FLOAT_EQ(template_->GetFloat("_Progress"), 0.25f) << "the template's stays";

    auto* sw = makeSwitch("frozen", false);
    int finished = 0;
    // The second picture is missing, so the callback comes at once and the material is not put on
    // the image. The image keeps looking as it did.
    sw->StartEffect(before, nullptr, 0.5f, false, [&] { ++finished; });
    EXPECT_EQ(finished, 1) << "a missing picture: at once";
    EXPECT_NE(sw->gameObject()->GetComponent<engine::Image>()->material(), sw->material) << "and nothing put on the picture";
    // Sets a fixed state with no animation and no callback; this is what first puts the material
    // on the image.
    sw->ShowEffectWithProgress(before, after, 0.4f);
    EXPECT_EQ(sw->gameObject()->GetComponent<engine::Image>()->material(), sw->material);
    EXPECT_EQ(sw->material->GetTexture("_BeforeTex"), before);
    EXPECT_EQ(sw->material->GetTexture("_AfterTex"), after);
    EXPECT_FLOAT_EQ(sw->material->GetFloat("_Progress"), 0.4f);
    EXPECT_FLOAT_EQ(sw->Progress(), 0.4f);
    // The call is ignored as a whole: neither the new progress of 0.9 nor the one picture that was
    // given is taken over.
    sw->ShowEffectWithProgress(nullptr, after, 0.9f);
    EXPECT_FLOAT_EQ(sw->Progress(), 0.4f) << "a missing picture changes nothing";
    engine::Destroy(sw->gameObject());
}

// ---- the cafe scene, the TV, the inverted colours and the shakes

class StoryCafeTest : public StoryActionTest {
protected:
    static constexpr int32_t kCafe = 11397, kBare = 11398;
    void AddRows() override {
        FeatureHooks::InstallFloorHooks();
        LobbyFlyText::RegisterComponent();
        // The camera flight: 1.2 s long and not started by itself, so the load action has to play
        // it. Its length is also the time the load test expects.
        const std::string clip = R"({"type": "Animation", "fields": {"clips": [{"name": "story_cafeTV", "length": 1.2}], "playAutomatically": false}})";
        // Holds the two places that the cafe actions look for by path: the camera that carries the
        // flight, and the screen of the TV.
        mViews->Asset(kCafe, "scene", "scenes/story_cafe.json",
                      R"({"roots": [{"name": "camer", "children": [{"name": "center_Camera", "components": [)" + clip +
                          R"(]}]}, {"name": "qvn_coffe_basic", "children": [{"name": "zw", "children": [{"name": "ZW_tv", "children": [{"name": "ZW_tv02", "children": [{"name": "Quad"}]}]}]}]}]})",
                      "assets/allresources/scenes/story_cafe.unity");
        // A scene with neither camera nor TV, for the case where the actions find nothing.
        mViews->Asset(kBare, "scene", "scenes/bare.json", R"({"roots": [{"name": "bare_room"}]})", "assets/allresources/scenes/bare.unity");
        // The TV's picture and its scrolling line. The load action fills both, and the two change
        // actions replace one each.
        mViews->Template(11409, "cafe_tv_ui",
                         R"({"name": "cafe_tv_ui", "rect": {"sizeDelta": [512, 288]}, "children": [{"name": "ScreenImage", "components": [{"type": "Image"}]},
                             {"name": "FlyText", "rect": {"sizeDelta": [200, 48]}, "components": [{"type": "Text"},
                              {"type": "LobbyFlyText", "fields": {"parentObj": {"path": ""}, "textObj": {"path": "FlyText"}}}]}]})");
        mViews->Shader("Pelmar/Texture/InverseColor", "shaders/InverseColor.json",
                       testsupport::SourceFile("data/Assets/shaders/InverseColor.json"));
        mTables->Text(8201, "News at nine").Text(8202, "Rain tonight");
    }
    // The texts the TV's scrolling line plays, "|" between two; "" without a TV.
    static std::string Flies() {
        // The TV is found by the name its instance gets when it is made, so it can be looked up
        // without the action that made it.
        engine::GameObject* tv = engine::GameObject::Find("AutoDestroy_CafeTvUI", true);
        auto* fly = tv ? tv->GetComponentInChildren<LobbyFlyText>(true) : nullptr;
        if (!fly) return "";
        std::string joined;
        for (const std::string& each : fly->flyTextList) joined += (joined.empty() ? "" : "|") + each;
        return joined;
    }
    // Ticks with the timers until the tree is done; its timer seconds (-1: not within the limit).
    float TimedRun(Tree& t, int maxFrames = 120) {
        int frames = 0;
        if (!TickUntil(t, [&] { return ++frames && t.last == RS::Success; }, maxFrames)) return -1;
        // The first tick starts the action, so the time is the number of steps after it: 37 frames
        // ticked are 36 steps, or 1.2 s.
        return static_cast<float>(frames - 1) * kFrame;
    }
};

TEST_F(StoryCafeTest, EnteringTheCafeEndsAFewTenthsAfterTheSceneLoadedAndLeavingItTakesOneAndAHalfSeconds) {
    ASSERT_NE(OpenPaused(), nullptr);
    testsupport::Journal::Clear();
    Tree load(std::make_shared<StoryAction_CafeSceneLoad>(view, kCafe, kPicture, 8201));
    load.Tick();
    // Loading is waited for separately, so the time measured below starts with the loaded scene
    // and holds the camera flight alone.
    ASSERT_TRUE(TickUntil(load, [&] { return view->loadedSceneAssetId == kCafe; }, 60)) << "the scene loads";
    EXPECT_FALSE(view->GetItem(StoryView::DIALOG_BOX_PATH)->activeSelf());
    auto* camera = engine::GameObject::Find("camer/center_Camera", true)->GetComponent<engine::Animation>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsPlaying("story_cafeTV"));
    EXPECT_FLOAT_EQ(camera->GetState("story_cafeTV")->speed, 1);
    // The 1.2 s are the length of the clip: the action lasts as long as the camera flies.
    const float took = TimedRun(load);
    EXPECT_NEAR(took, 1.2f, 2 * kFrame);
    EXPECT_FLOAT_EQ(Alpha(view->GetItem(StoryView::BACKGROUND_PATH)), 0) << "the 3D scene shows through";
    engine::GameObject* tv = engine::GameObject::Find("AutoDestroy_CafeTvUI", true);
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(Flies(), "News at nine");

    // Replaces the list of lines and does not add to it; a second entry would show up as two texts
    // joined by a bar.
    Tree text(std::make_shared<StoryAction_ChangeCafeTVText>(view, 8202));
    EXPECT_EQ(text.Tick(), RS::Success);
    EXPECT_EQ(Flies(), "Rain tonight");
    Tree picture(std::make_shared<StoryAction_ChangeCafeTVImage>(view, kPicture2));
    ASSERT_GE(RunToEnd(picture), 0);

    Tree unload(std::make_shared<StoryAction_CafeSceneUnload>(view, kCafe));
    unload.Tick();
    // The same clip is played backwards, so entering and leaving share one animation. The
    // component is read before the scene goes, while the pointer still holds.
    EXPECT_FLOAT_EQ(camera->GetState("story_cafeTV")->speed, -1) << "the camera flies back";
    // 0.3 s more than the clip, so the scene is not taken away while the camera is still on its
    // way.
    EXPECT_NEAR(TimedRun(unload), 1.5f, 3 * kFrame);
    EXPECT_EQ(view->loadedSceneAssetId, 0);
    EXPECT_FLOAT_EQ(Alpha(view->GetItem(StoryView::BACKGROUND_PATH)), 1);
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(engine::GameObject::Find("camer", true), nullptr) << "the scene is gone";
}

TEST_F(StoryCafeTest, ARowLeftBeforeTheUnloadEndsStillRemovesTheSceneAndTheTv) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree load(std::make_shared<StoryAction_CafeSceneLoad>(view, kCafe, kPicture, 8201));
    ASSERT_GE(TimedRun(load), 0);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("AutoDestroy_CafeTvUI", true) != nullptr; }));
    Tree unload(std::make_shared<StoryAction_CafeSceneUnload>(view, kCafe));
    unload.Tick();
    // The row is left after a single tick, long before the 1.5 s are over. Ending the tree has to
    // do the rest of the unload by itself.
    unload.tree->OnDestroy();
    EXPECT_EQ(view->loadedSceneAssetId, 0);
    // The view forgets the scene at once, while its objects go over the next frames.
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(engine::GameObject::Find("AutoDestroy_CafeTvUI", true), nullptr);
    EXPECT_EQ(engine::GameObject::Find("camer", true), nullptr);
}

TEST_F(StoryCafeTest, WithoutACameraOrATvTheCafeActionsAreLoggedAndGoOn) {
    ASSERT_NE(OpenPaused(), nullptr);
    Tree text(std::make_shared<StoryAction_ChangeCafeTVText>(view, 8202));
    // Changing the text without a TV passes in silence; changing the picture is the one of the two
    // that logs an error.
    EXPECT_EQ(text.Tick(), RS::Success) << "no TV: nothing changes";
    Tree picture(std::make_shared<StoryAction_ChangeCafeTVImage>(view, kPicture));
    EXPECT_EQ(picture.Tick(), RS::Success);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StoryAction_ChangeCafeTVImage: cannot find TV screen image in cafe scene."), 1);
    // The load still ends and counts as loaded although there is no camera to fly, so the unload
    // below has a scene to remove.
    Tree load(std::make_shared<StoryAction_CafeSceneLoad>(view, kBare, kPicture, 8201));
    EXPECT_GE(TimedRun(load), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StoryAction.InitCam: canot find camer/center_Camera"), 1);
    Tree unload(std::make_shared<StoryAction_CafeSceneUnload>(view, kBare));
    EXPECT_GE(TimedRun(unload), 0);
    EXPECT_EQ(view->loadedSceneAssetId, 0);
}

TEST_F(StoryCafeTest, AnInversionHoldsThenStaysUntilItsCancelFadesItOut) {
    ASSERT_NE(OpenPaused(), nullptr);
    engine::GameObject* bkg = view->GetItem(StoryView::BACKGROUND_PATH);
    Tree invert(std::make_shared<StoryAction_InverseBgColor>(view, 2));
    EXPECT_NEAR(TimedRun(invert, 120), 2.0f, 2 * kFrame);
    auto* inverse = bkg->GetComponent<UIImageInverseColor>();
    ASSERT_NE(inverse, nullptr);
    ASSERT_NE(inverse->material(), nullptr);
    EXPECT_EQ(bkg->GetComponent<engine::RawImage>()->material(), inverse->material()) << "still inverted";
    // The inversion outlasts its action: the material stays on the background after the two
    // seconds, until a cancel action takes it off.
    EXPECT_EQ(inverse->material()->GetInt(engine::Shader::PropertyToID("_Inverse")), 1);
    // One above 3000, the queue of transparent materials, so it is drawn after them.
    EXPECT_EQ(inverse->material()->renderQueue(), 3001);
    Tree cancel(std::make_shared<StoryAction_CancelInverseBgColor>(view, 0.5f));
    EXPECT_NEAR(TimedRun(cancel), 0.5f, 2 * kFrame);
    EXPECT_FLOAT_EQ(inverse->material()->GetFloat("_Brightness"), 0);
    // The fade has brought the brightness to 0, but the component stays until the tree ends.
    // Removing it, and giving the background its own material back, belongs to that end.
    cancel.tree->OnDestroy();
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(bkg->GetComponent<UIImageInverseColor>(), nullptr);
    EXPECT_NE(bkg->GetComponent<engine::RawImage>()->material(), nullptr) << "its own material again";
    // With the component gone the action finds nothing to fade and ends on its first tick,
    // whatever duration it was given.
    Tree again(std::make_shared<StoryAction_CancelInverseBgColor>(view, 0.5f));
    EXPECT_EQ(again.Tick(), RS::Success) << "nothing to cancel";
}

TEST_F(StoryCafeTest, AShakeVibratesOnlyWithTheRowsFlagAndThePlayersConsent) {
    FeatureHooks::Install();
    ASSERT_NE(OpenPaused(), nullptr);
    engine::GameObject::Create("sdk")->AddComponent<KestrelSDKAgent>();
    auto vibrations = [] {
        int n = 0;
        // The comparison counts as 1 or 0, so `n` is the number of vibration calls in the
        // platform's record.
        for (const auto& call : platform::KestrelSDK::Calls()) n += call.method == "Handheld.Vibrate";
        return n;
    };
    platform::KestrelSDK::ClearCalls();
    struct Case {
        float flag;
        int allowed;
        int vibrations;
    };
    // The flag comes from the row and the switch from the player's settings, and both must be on.
    // The last case expects one vibration although two shakes run with the same data, so only one
    // of the two actions asks for it.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 0}, Case{1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.allowed));
        engine::PlayerPrefs::SetInt("VibrateSwitch", c.allowed);
        // The record is shared by the whole process, so it is emptied for each case.
        platform::KestrelSDK::ClearCalls();
        ShakeData data;
        data.Duration = 0.5f;
        data.Strength = 10;
        data.Vibrato = 10;
        data.DeviceVibrate = c.flag;
        Tree screen(std::make_shared<StoryAction_ShakeStoryView>(view, data));
        Tree box(std::make_shared<StoryAction_ShakeDialogBox>(view, data));
        // The box is ticked here and once more after the screen's half second. It has succeeded by
        // then without ticks in between, so its end follows the elapsed time and not the number of
        // ticks.
        box.Tick();
        EXPECT_NEAR(TimedRun(screen), 0.5f, 2 * kFrame);
        EXPECT_EQ(box.Tick(), RS::Success);
        EXPECT_EQ(vibrations(), c.vibrations);
    }
}

}  // namespace
}  // namespace uitest
