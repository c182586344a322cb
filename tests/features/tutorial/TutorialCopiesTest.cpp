// The tutorial overlay's talking character and its copies of live controls, on the committed
// template "uitutorial" with the client logged in to a game server on 127.0.0.1 and the clock
// stepped: the model step on the sample heroine and its voice's lip sync, the voice-only step,
// 2D copies that follow their source, clicks and long presses forwarded from a copy, 3D copies
// with their camera, and a copy mirroring a slider.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/DontDestroyComponent.h"
#include "engine/PointerDriver.h"
#include "engine/SceneDump.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/charactermodel/SampleModels.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialUpdateTextOrSlider.h"
#include "features/tutorial/TutorialView.h"
#include "support/TempDir.h"
#include "support/TutorialRows.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/tween/DoTweenClass.h"

namespace tutorialcopiestest {
namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::Strings;
using testsupport::UInt32s;

// Step type that parks an order. Each order below ends on such a step, so a test can read the
// state left by the steps before it. In order 310 the test sends ViewStepDone to get past step 4.
constexpr uint32_t kCopiesWaitAck = 26;
// The step rows need the full path from the overlay's root, while the tests fetch the same nodes
// through GetItem by their last name, such as "Live2D_Show". Renaming a node in the template means
// changing both.
constexpr const char* kCopiesShow = "uitutorial/node_live2d/Live2D_Show";
constexpr const char* kCopiesTest = "uitutorial/node_live2d/Live2D_Test";
constexpr const char* kCopiesFinger = "uitutorial/node_effect/Effect_Finger";

// Two world positions equal but for float noise.
::testing::AssertionResult CopiesSamePlace(engine::Vector3 a, engine::Vector3 b) {
    // The sum is a squared length, so the limit of 1e-6 stands for a distance of 0.001. Points
    // 0.0005 apart give 2.5e-7 and pass; points 0.002 apart give 4e-6 and fail with both positions
    // printed.
    const engine::Vector3 d = a - b;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-6f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// Shared fixture of the copy tests. AddViews writes one tutorial order per scenario into the
// tables, a test builds the live nodes its order names, StartOrder runs that order in the overlay,
// and CurrentStep tells how far it came. Voices and the dress-up scroll are recorded by hooks
// instead of being carried out, so the tests check the requests and their order.
class TutorialCopiesTest : public drawcardtest::DrawCardTest {
protected:
    // GLOBAL 180, the copied cameras' depth.
    virtual uint32_t CameraDepth() const { return 0; }
    // CameraDepth is virtual and is asked while the tables are filled, which lets a derived
    // fixture change the depth without repeating the rows.
    void AddViews() override {
        AddView<TutorialView>(9625, TutorialView::VIEW_NAME);
        // With 0 no row 180 is written at all, which is the case where the copied camera is
        // expected at depth 99. The derived fixture returns 120 and expects exactly that.
        if (CameraDepth() != 0) mTables->Table("global.bytes").AddRow({{2, 180u}, {3, CameraDepth()}});
        AddHeroine();
        mTables->Text(7101, "Look here");
        auto& triggers = mTables->Table("trigger.bytes");
        // The force tutorial, done at every login here.
        testsupport::AddTutorialTrigger(triggers, {.id = 1, .begin = 1, .end = 1, .force = true});
        // One trigger per order, each started by the end of battle 3x0 (CONDITIONS 40..51).
        for (uint32_t i = 0; i < 12; ++i) {
            // Condition, trigger and order share the index i. For i = 5 the condition is 45, its
            // value is "350", the trigger is 15 and the order is 350. The last index, 11, gives
            // order 410, so a new order past that needs a larger loop bound as well as its step
            // rows.
            mTables->Table("conditions.bytes")
                .AddRow({{1, 1u}, {2, 40u + i}, {3, "b"}, {4, 6u}, {6, Strings{std::to_string(300 + 10 * i)}}});
            // Begin and end are the same order, so a trigger runs one scenario and does not go on
            // into the next one.
            testsupport::AddTutorialTrigger(triggers, {.id = 10 + i, .begin = 300 + 10 * i, .end = 300 + 10 * i, .conditions = {40 + i}});
        }
        auto& steps = mTables->Table("tutorial.bytes");
        // The steps of an order run by number, and those that report by themselves are passed at
        // once: order 330 is already at step 5 when its test first looks. Type 9 takes the path of
        // the live node, and its copy is then addressed as "uitutorial/node_gameobject/" plus the
        // node's own name, so "CopyProbe/List/Button" becomes ".../Button". Two copied nodes of
        // the same name within one order would therefore share a path.
        testsupport::AddTutorialSteps(
            steps,
            {{.order = 1, .step = 1, .type = kCopiesWaitAck, .single = "3"},
             // A model step without a group, never reported.
             {.order = 300, .step = 1, .type = 7, .single = kCopiesShow, .live2dAsset = 118, .live2dMotion = "wave", .live2dSound = 20500},
             {.order = 300, .step = 2, .type = kCopiesWaitAck, .single = "3"},
             // The heroine with a voice, the same voice alone, a voice without id, then a clear-all.
             {.order = 310, .step = 1, .type = 7, .single = kCopiesShow, .live2dAsset = 118, .live2dGroup = 1, .live2dSound = 20500},
             {.order = 310, .step = 2, .type = 38, .live2dSound = 20500},
             {.order = 310, .step = 3, .type = 38},
             {.order = 310, .step = 4, .type = kCopiesWaitAck, .single = "3"},
             {.order = 310, .step = 5, .type = 12},
             {.order = 310, .step = 6, .type = kCopiesWaitAck, .single = "3"},
             // A copy of a listed button, an effect cloned under it, a click forwarded from a toggle's
             // copy, a click callback reached through a copy, a click on the copy itself, removal.
             {.order = 320, .step = 1, .type = 9, .single = "CopyProbe/List/Button"},
             {.order = 320, .step = 2, .type = 40, .single = kCopiesFinger, .beginOld = "CopyProbe/List/Button"},
             {.order = 320, .step = 3, .type = 9, .single = "CopyProbe/Toggle"},
             {.order = 320, .step = 4, .type = 14, .single = "uitutorial/node_gameobject/Toggle", .beginOld = "CopyProbe/Toggle"},
             {.order = 320, .step = 5, .type = 14, .single = "uitutorial/node_gameobject/Button", .beginOld = "CopyProbe/List/Button"},
             {.order = 320, .step = 6, .type = 13, .single = "uitutorial/node_gameobject/Button"},
             {.order = 320, .step = 7, .type = 15, .single = "uitutorial/node_gameobject/Button"},
             {.order = 320, .step = 8, .type = kCopiesWaitAck, .single = "3"},
             // Two 3D copies seen by one camera, the finger placed over the first, a copy without
             // its camera.
             {.order = 330, .step = 1, .type = 46, .single = "Scene3D/Icon1", .beginOld = "Scene3D/Camera3D"},
             {.order = 330, .step = 2, .type = 46, .single = "Scene3D/Icon2", .beginOld = "Scene3D/Camera3D"},
             {.order = 330,
              .step = 3,
              .type = 47,
              .single = kCopiesFinger,
              .beginOld = "Scene3D/Icon1",
              .endNew = "Scene3D/Camera3D",
              .endOld = "Scene3D/Camera3D"},
             {.order = 330, .step = 4, .type = 46, .single = "Scene3D/Icon3"},
             {.order = 330, .step = 5, .type = kCopiesWaitAck, .single = "3"},
             // A long press on a copy forwarded to its source, whose pop-up is mirrored.
             {.order = 340, .step = 1, .type = 9, .single = "CopyProbe/Card"},
             {.order = 340,
              .step = 2,
              .type = 44,
              .single = "UITutorial/uitutorial/node_gameobject/Card",
              .beginOld = "UI/CopyProbe/Card",
              .endNew = "UI/CopyProbe/Popup"},
             {.order = 340, .step = 3, .type = kCopiesWaitAck, .single = "3"},
             // A copy of a volume slider that mirrors it.
             {.order = 350, .step = 1, .type = 9, .single = "CopyProbe/Volume"},
             {.order = 350, .step = 2, .type = 48, .single = "uitutorial/node_gameobject/Volume", .beginOld = "CopyProbe/Volume"},
             {.order = 350, .step = 3, .type = 48, .single = "uitutorial/node_gameobject/Nowhere", .beginOld = "CopyProbe/Volume"},
             {.order = 350, .step = 4, .type = kCopiesWaitAck, .single = "3"},
             // The dress-up list scrolled to its end.
             {.order = 360, .step = 1, .type = 45},
             {.order = 360, .step = 2, .type = kCopiesWaitAck, .single = "3"},
             // Two model steps in a row, the second on another display node.
             {.order = 380, .step = 1, .type = 7, .single = kCopiesShow, .live2dAsset = 118, .live2dGroup = 1},
             {.order = 380, .step = 2, .type = 7, .single = kCopiesTest, .live2dAsset = 118, .live2dGroup = 2},
             {.order = 380, .step = 3, .type = kCopiesWaitAck, .single = "3"},
             // Errors of the copy steps that stop the step.
             {.order = 370, .step = 1, .type = 9, .single = "CopyProbe/Nowhere"},
             {.order = 370, .step = 2, .type = kCopiesWaitAck, .single = "3"},
             // Failures after which the step still goes on, then one that stops it.
             {.order = 390, .step = 1, .type = 40, .single = kCopiesFinger},
             {.order = 390, .step = 2, .type = 40, .single = kCopiesFinger, .beginOld = "CopyProbe/Nowhere"},
             {.order = 390,
              .step = 3,
              .type = 47,
              .single = kCopiesFinger,
              .beginOld = "CopyProbe/Nowhere",
              .endNew = "CopyProbe/Card",
              .endOld = "CopyProbe/Card"},
             {.order = 390, .step = 4, .type = 15, .single = "CopyProbe/Nowhere"},
             {.order = 390, .step = 5, .type = kCopiesWaitAck, .single = "3"},
             // The finger placed onto a live button half a second after the order begins.
             {.order = 400, .step = 1, .type = 8, .single = kCopiesFinger, .beginOld = "CopyProbe/List/Button", .delay = 0.5f},
             {.order = 400, .step = 2, .type = kCopiesWaitAck, .single = "3"},
             // Clicks forwarded to a plain button and to a node with nothing to click.
             {.order = 410, .step = 1, .type = 9, .single = "CopyProbe/Plain"},
             {.order = 410, .step = 2, .type = 14, .single = "uitutorial/node_gameobject/Plain", .beginOld = "CopyProbe/Plain"},
             {.order = 410, .step = 3, .type = 9, .single = "CopyProbe/Card"},
             {.order = 410, .step = 4, .type = 14, .single = "uitutorial/node_gameobject/Card", .beginOld = "CopyProbe/Card"},
             {.order = 410, .step = 5, .type = kCopiesWaitAck, .single = "3"}});
    }
    // The heroine's model from the sample files, as asset 118.
    void AddHeroine() {
        Live2DComponent::RegisterComponentType();
        const std::string heroine = testsupport::SourceFile("data/Assets/live2d/nvzhu/NvZhu.json");
        // A fatal assertion returns from AddHeroine alone. AddViews still fills its tables
        // afterwards, but the test is already marked as failed, with the reason given here.
        ASSERT_FALSE(heroine.empty()) << "QVN_SOURCE_DIR is not set";
        // The same model file is offered under two asset ids: this one for the model steps, and
        // 993 for the entry that TutorialTest opens. A test can thus tell from the id which way a
        // render was made.
        mViews->Asset(static_cast<int>(Live2DComponent::HEROINE_ASSET_ID), "template", "live2d/nvzhu/NvZhu.json", heroine);
        // The developer entry's fixed model.
        mViews->Asset(993, "template", "live2d/nvzhu/NvZhuTest.json", heroine);
        // The lookup path is flat while the files lie in folders: "Live2D/NvZhu/Idle_01.mtn" is
        // served from "motions/Idle_01.mtn", and the .moc from a file with ".bytes" added. That is
        // why path and file are listed separately.
        for (auto [path, type, file] : {std::tuple{"NvZhu.moc", "bytes", "NvZhu.moc.bytes"}, {"NvZhu.model.json", "bytes", "NvZhu.model.json"},
                                        {"F01.exp.json", "bytes", "F01.exp.json"}, {"Idle_01.mtn", "bytes", "motions/Idle_01.mtn"}}) {
            const std::string where = std::string("live2d/nvzhu/") + file;
            const std::string bytes = testsupport::SourceFile("data/Assets/" + where);
            ASSERT_FALSE(bytes.empty()) << where;
            mViews->PathAsset(std::string("Live2D/NvZhu/") + path, type, where, bytes);
        }
        // The textures are keyed by their bare name below "Live2D/NvZhu/", without the
        // "NvZhu.1024" folder or the ".json" ending of the file that supplies them.
        for (const std::string& texture : testsupport::SampleModelTextures())
            mViews->PathAsset("Live2D/NvZhu/" + texture, "texture", "live2d/nvzhu/NvZhu.1024/" + texture + ".json",
                              testsupport::SourceFile("data/Assets/live2d/nvzhu/NvZhu.1024/" + texture + ".json"));
    }
    void SetUp() override {
        // The render names start again from 0: the kept names of an earlier test's renders go too,
        // or the first new render, of a name still kept, would be destroyed at once.
        Live2DRender::ResetPool();
        // The kept names are static state that outlives a single test, so they are cleared
        // together with the render pool, here before the base set-up and again in TearDown.
        // Resetting just one of the two would let kept names and new renders clash.
        DontDestroyComponent::ForgetAll();
        DrawCardTest::SetUp();
        // Nothing is played. The callback and its user data are stored unchanged, so a test can
        // see whether lip sync was asked for and can later start the voice itself. The lambda
        // holds this fixture's pointer and must not be called once the fixture is gone.
        TutorialView::sVoiceHook.Install([this](int32_t asset, OnSoundStartCallback onStart, std::any userData) {
            mVoices.push_back({asset, std::move(onStart), std::move(userData)});
        });
        TutorialView::sMakeUpTypesScrollHook.Install([this](float x) { mScrolls.push_back(x); });
        // A stop goes into the same list as the voices, marked with asset -1, so that a test can
        // check that the stop came before the next voice and not merely that it happened.
        TutorialView::sStopVoicesHook.Install([this] { mVoices.push_back({-1, {}, {}}); });
    }
    void TearDown() override {
        // The stored callbacks and user data may refer to objects of the running client, so they
        // are released before the base fixture takes it down.
        mVoices.clear();
        DrawCardTest::TearDown();
        FeatureHooks::Install();
        Live2DRender::ResetPool();
        DontDestroyComponent::ForgetAll();
    }
    static std::shared_ptr<TutorialModel> Tutorial() { return ModelManager::GetRequired<TutorialModel>(); }
    // Offers the end of a battle to a player past the force tutorial; the trigger opens the overlay.
    TutorialView* StartOrder(uint32_t battle) {
        // Trigger 1 is the force tutorial from AddViews. Its finished state has to be handed over
        // before TriggerTutorial is called, since the battle triggers are meant for a player who
        // is past it.
        auto done = std::make_shared<pb::TutorialTriggerState>();
        done->trigger_id = 1;
        done->trigger_state = 3;
        Tutorial()->CheckTutorial(0, {done});
        // The battle number travels in a std::any and keeps its exact type, uint32_t. Passing a
        // plain int would store another type, and a cast back to uint32_t would then fail.
        if (!Tutorial()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(battle)))) {
            // ADD_FAILURE does not end the test, and the fatal assertions cannot be used in a
            // function that returns a value. Callers therefore have to check the result for null
            // before they touch the view.
            ADD_FAILURE() << "battle " << battle << " starts no trigger";
            return nullptr;
        }
        // Starting the trigger is not immediate: the model has to reach the WeekNotForce state
        // first. Opening the view before that would look at an overlay with no order running.
        if (!WaitEvent([] { return Tutorial()->GetCurDoingTutorialState() == TutorialDoingState::WeekNotForce; })) {
            ADD_FAILURE() << "the trigger of battle " << battle << " does not run";
            return nullptr;
        }
        auto* view = Open<TutorialView>(TutorialView::VIEW_NAME);
        if (!view) ADD_FAILURE() << "the overlay does not open";
        return view;
    }
    // Gives order and step as one string, such as "310/4", or "none" when the model has no current
    // item. Comparing the pair also catches a jump into another order.
    static std::string CurrentStep() {
        auto step = Tutorial()->GetTutorialItem();
        return step ? std::to_string(step->GetmTemplateOrderID()) + "/" + std::to_string(step->GetmTemplateStepID()) : "none";
    }
    // A node below a parent, with a UI rectangle when the parent has one.
    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name, bool ui = true) {
        // The ui flag is the caller's choice and is not checked against the parent. Without a
        // parent the node stays at the top of the scene, as "Scene3D" and "Speaker" do.
        auto* go = engine::GameObject::Create(name);
        if (ui) go->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 60});
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The live screen the copy steps point at, below "UI".
    engine::GameObject* AddProbeScreen() {
        // Has to be called before StartOrder, because the copy steps look up their paths when they
        // run. The button serves orders 320 and 400, the toggle 320, the volume slider 350, the
        // card 340 and 410, the pop-up 340 and the plain button 410.
        engine::GameObject* probe = Node(mUIRoot, "CopyProbe");
        engine::GameObject* list = Node(probe, "List");
        engine::GameObject* button = Node(list, "Button");
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        // The offset makes the position checks mean something: a copy or an effect left at its
        // parent's origin would not match the button's place.
        button->transform()->SetLocalPosition({40, 80, 0});
        auto* tween = button->AddComponent<DoTweenClass>();
        // The entrance tween and the overriding canvas of the badge are both switched on here so
        // that the test can see them switched off in the copy and, for the canvas, still on in the
        // source.
        tween->isEnablePlay = true;
        Node(button, "Badge")->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
        engine::GameObject* toggle = Node(probe, "Toggle");
        toggle->AddComponent<engine::Image>();
        // Starts off, so one forwarded click ends with the toggle on and a click counted twice
        // would bring it back to off.
        toggle->AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
        engine::GameObject* volume = Node(probe, "Volume");
        volume->AddComponent<engine::Slider>()->SetValueWithoutNotify(0.25f);
        Node(probe, "Card")->AddComponent<engine::Image>();
        engine::GameObject* plain = Node(probe, "Plain");
        plain->AddComponent<engine::Image>();
        plain->AddComponent<engine::Button>();
        Node(probe, "Popup");
        return probe;
    }
    // A click on a copy as the player makes it, after frames enough for its repeat interval.
    void ClickCopy(TutorialView* view, const std::string& name) {
        // A click component ignores clicks that follow too soon after the last one. Without the
        // wait, two ClickCopy calls in a row could lose the second, and a step that should move on
        // would seem stuck.
        Steps(0.4f);
        engine::Transform* t = view->GetItem("node_gameobject")->transform()->Find(name);
        // Fatal checks in a helper leave just the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(t, nullptr) << name;
        // The click component on the copy is added by the running step, so finding it also proves
        // that the step has prepared its node. The handler is called directly, without a pointer
        // going through the screen.
        auto* click = t->gameObject()->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << name;
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // One request seen by the hooks. Asset -1 stands for "stop all voices" and has neither
    // callback nor user data; an empty onStart on a real asset means a voice without lip sync.
    struct Voice {
        int32_t asset;
        OnSoundStartCallback onStart;
        std::any userData;
    };
    std::vector<Voice> mVoices;
    std::vector<float> mScrolls;
};

// Step 1 of order 300 leaves its group out, which reads as 0 and is refused even though asset,
// motion and sound are all given. The step never reports, so the order stays at 300/1 and the
// parking step behind it is not reached.
TEST_F(TutorialCopiesTest, AModelStepWithoutAGroupLogsItsValuesAndNeverReports) {
    TutorialView* view = StartOrder(300);
    ASSERT_NE(view, nullptr);
    Steps(1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialView Live2D null param--Node:uitutorial/node_live2d/Live2D_Show"
                                                   ".AssetID:118.GroupID:0.MotionID:wave.SoundID:20500."),
              1);
    EXPECT_EQ(CurrentStep(), "300/1");
    // The refusal comes before anything is built: there is no render, and the display node has not
    // been switched on.
    EXPECT_EQ(view->GetRenderToTexture(), nullptr);
    EXPECT_FALSE(view->GetItem("Live2D_Show")->activeSelf());
}

// Follows order 310 from start to end: step 1 loads the model, step 2 plays a voice, step 3 has no
// voice id and logs an error, step 4 parks the order, and step 5 clears everything before step 6
// parks it again.
TEST_F(TutorialCopiesTest, TheModelStepShowsTheHeroineWhenReadyAndItsVoiceLipSyncsUnlikeAVoiceStep) {
    TutorialView* view = StartOrder(310);
    ASSERT_NE(view, nullptr);
    engine::GameObject* show = view->GetItem("Live2D_Show");
    auto* image = show->GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(show->activeSelf());
    // The node is active from the start and hidden through its alpha alone, so the raw image does
    // not show an empty rectangle while the model loads.
    EXPECT_EQ(image->color().a, 0.0f) << "hidden until the model is ready";
    EXPECT_EQ(CurrentStep(), "310/1");
    // Loading takes several frames, so the test waits for the step to change instead of stepping a
    // fixed time. Everything about the render below holds once the step has reported.
    ASSERT_TRUE(WaitEvent([] { return CurrentStep() != "310/1"; })) << "reported once ready";
    Live2DRender* render = view->GetRenderToTexture();
    ASSERT_NE(render, nullptr);
    ASSERT_NE(render->Live2DComp(), nullptr);
    EXPECT_EQ(render->Live2DComp()->Live2DAssetID, 118u);
    EXPECT_EQ(image->texture(), render->RenderTex()) << "drawn into the display node";
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(image->color().r, 1.0f);

    // The ready model reports first, so the voice step that follows plays before the model's own voice.
    ASSERT_EQ(mVoices.size(), 2u);
    EXPECT_EQ(mVoices[0].asset, 20500);
    EXPECT_FALSE(static_cast<bool>(mVoices[0].onStart)) << "a voice step's voice does not lip-sync";
    EXPECT_EQ(mVoices[1].asset, 20500);
    EXPECT_TRUE(static_cast<bool>(mVoices[1].onStart)) << "the model's voice does";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@Tutorial PlayCharacterVoice err :param is 0"), 1);
    EXPECT_EQ(CurrentStep(), "310/4") << "both voice steps report";

    // Plays the part of the audio system: a source is made by hand and passed to the stored
    // callback with the user data that came with it. After that the model's audio control has to
    // hold this very source.
    engine::GameObject* speaker = Node(nullptr, "Speaker", false);
    auto* source = speaker->AddComponent<engine::AudioSource>();
    Global::SafelyInvoke(mVoices[1].onStart, 1, 20500, source, mVoices[1].userData);
    EXPECT_EQ(render->Live2DComp()->audioCtrl()->audioSource(), source) << "the mouth follows the voice";

    // The clear-all releases the render; the display node is hidden.
    Tutorial()->SendMsgToTutorial(TutorialMessageType::ViewStepDone, {}, {});
    // The acknowledgement ends step 4. The clear-all of step 5 reports by itself, so the next step
    // at which the order rests is 6.
    ASSERT_TRUE(WaitEvent([] { return CurrentStep() == "310/6"; }));
    EXPECT_EQ(view->GetRenderToTexture(), nullptr);
    EXPECT_FALSE(show->activeSelf());
    EXPECT_EQ(image->texture(), nullptr);
}

// Order 380 has two model steps with no clear-all between them. The render made for the first
// stays bound to that node's raw image; the second step still reports and makes its own node
// opaque, but gives it no texture.
TEST_F(TutorialCopiesTest, ASecondModelStepBeforeAClearAllRendersIntoTheFirstStepsNode) {
    TutorialView* view = StartOrder(380);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitEvent([] { return CurrentStep() == "380/3"; })) << "both steps report";
    Live2DRender* render = view->GetRenderToTexture();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(view->GetItem("Live2D_Show")->GetComponent<engine::RawImage>()->texture(), render->RenderTex());
    auto* second = view->GetItem("Live2D_Test")->GetComponent<engine::RawImage>();
    EXPECT_EQ(second->texture(), nullptr) << "the render stays bound to the first node";
    EXPECT_EQ(second->color().a, 1.0f);
    EXPECT_TRUE(mVoices.empty()) << "no voice without a sound id";
}

// Order 360 serves just to open the overlay: it holds neither a model nor a voice step, so the
// voices recorded here come from TutorialTest alone.
TEST_F(TutorialCopiesTest, TheDevelopersModelEntryStopsTheVoicesAndSpeaksAndClosingReleasesIt) {
    TutorialView* view = StartOrder(360);
    ASSERT_NE(view, nullptr);
    view->TutorialTest();
    EXPECT_TRUE(view->GetItem("Live2D_Test")->activeSelf());
    // Waiting for two entries and then asking for exactly two covers both sides: the voice is
    // requested some frames after the stop, and no further request may have slipped in by then.
    ASSERT_TRUE(WaitEvent([&] { return mVoices.size() >= 2; }));
    ASSERT_EQ(mVoices.size(), 2u);
    EXPECT_EQ(mVoices[0].asset, -1) << "the dialog group stopped first";
    EXPECT_EQ(mVoices[1].asset, 20023);
    EXPECT_TRUE(static_cast<bool>(mVoices[1].onStart)) << "with lip sync";
    ASSERT_NE(view->GetRenderToTexture(), nullptr);
    EXPECT_EQ(view->GetRenderToTexture()->AssetID(), 993u);

    // Closing clears the layers: the model's render goes.
    view->Close();
    EXPECT_EQ(view->GetRenderToTexture(), nullptr);
    EXPECT_FALSE(view->GetItem("Live2D_Test")->activeSelf());
    EXPECT_FALSE(view->IsPressing());
}

// Runs order 320 through its eight steps. The first three report at once, so the test begins at
// step 4; each later click must move the order by the step it belongs to and leave the live
// controls otherwise untouched.
TEST_F(TutorialCopiesTest, ACopiedButtonFollowsItsSourceAndClicksOnCopiesReachTheControlsBelow) {
    engine::GameObject* probe = AddProbeScreen();
    engine::GameObject* button = probe->transform()->Find("List/Button")->gameObject();
    std::vector<std::string> clicks;
    // Registered before the order starts, so the live button has its own click callback when the
    // forwarding step looks for one. The recorded name shows that the callback receives the live
    // button.
    auto* realClick = EventTriggerClick::Register(
        button, DelegateUtils::GameObjectDelegate([&clicks](engine::GameObject* go) { clicks.push_back(go ? go->name() : "none"); }), true);
    TutorialView* view = StartOrder(320);
    ASSERT_NE(view, nullptr);
    engine::GameObject* layer = view->GetItem("node_gameobject");
    engine::Transform* copyT = layer->transform()->Find("Button");
    ASSERT_NE(copyT, nullptr);
    engine::GameObject* copy = copyT->gameObject();
    EXPECT_NE(engine::SceneDump::Text(copy).find("+ Button [on] layer=10"), std::string::npos) << engine::SceneDump::Text(copy);
    EXPECT_FALSE(copy->GetComponent<DoTweenClass>()->isEnablePlay) << "the copy does not play the source's entrance";
    EXPECT_FALSE(copy->transform()->Find("Badge")->gameObject()->GetComponent<engine::Canvas>()->overrideSorting())
        << "drawn in the overlay's order";
    EXPECT_TRUE(button->transform()->Find("Badge")->gameObject()->GetComponent<engine::Canvas>()->overrideSorting());
    EXPECT_TRUE(CopiesSamePlace(copy->transform()->position(), button->transform()->position()));

    // The effect cloned below the live button, at its centre.
    engine::Transform* finger = button->transform()->Find("Effect_Finger(Clone)");
    // The clone may or may not carry the "(Clone)" ending, so both names are tried before the test
    // gives up.
    if (!finger) finger = button->transform()->Find("Effect_Finger");
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->gameObject()->activeSelf());
    EXPECT_TRUE(CopiesSamePlace(finger->localPosition(), engine::Vector3(0, 0, 0)));

    // The list scrolls: the copy takes the source's place in the next frame.
    probe->transform()->Find("List")->SetLocalPosition({0, -300, 0});
    Steps(0.1f);
    EXPECT_TRUE(CopiesSamePlace(copy->transform()->position(), button->transform()->position()));

    // The toggle's copy: the player's tap flips the live toggle once.
    EXPECT_EQ(CurrentStep(), "320/4");
    auto* toggle = probe->transform()->Find("Toggle")->gameObject()->GetComponent<engine::Toggle>();
    // Waits out the repeat interval of the copy's click component. The tap then goes through the
    // pointer driver instead of the direct handler call of ClickCopy, and so covers the way a real
    // tap takes.
    Steps(0.4f);
    engine::PointerDriver player;
    player.Tap(layer->transform()->Find("Toggle")->gameObject());
    player.Step(2);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(CurrentStep(), "320/5");
    // A later click on the toggle's copy: the step has moved on.
    ASSERT_NO_FATAL_FAILURE(ClickCopy(view, "Toggle"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "@@@@TutorialView clickOriginalNodePath is null which path is CopyProbe/List/Button.--OnClickSimulateClick()"),
              1);
    EXPECT_EQ(CurrentStep(), "320/5");

    // The button's copy reaches the live button's callback even within its repeat interval.
    realClick->m_lastAccessTime = 0;
    // With an interval of 1e9 seconds the live component would refuse a click of its own. The
    // single recorded click shows that forwarding calls the callback without going through that
    // limit.
    realClick->m_requireInterval = 1e9f;
    ASSERT_NO_FATAL_FAILURE(ClickCopy(view, "Button"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_EQ(CurrentStep(), "320/6");

    // A click on the copy itself ends its step; then its click component goes.
    ASSERT_NO_FATAL_FAILURE(ClickCopy(view, "Button"));
    EXPECT_EQ(CurrentStep(), "320/8");
    EXPECT_EQ(copy->GetComponent<EventTriggerClick>(), nullptr);
    EXPECT_EQ(clicks.size(), 1u);

    // Clearing the overlay destroys the copies; the clone below the live button stays.
    view->HideAllTutorialNode();
    EXPECT_EQ(layer->transform()->childCount(), 0);
    EXPECT_NE(button->transform()->childCount(), 0);
}

// Order 330 copies three nodes and places the finger without waiting for the player, so it has
// come to rest at step 5 by the time StartOrder returns.
TEST_F(TutorialCopiesTest, ThreeDCopiesSitOnLayer14WithOneCopiedCameraThatDrawsOnlyThem) {
    engine::GameObject* scene = Node(nullptr, "Scene3D", false);
    engine::GameObject* camera = Node(scene, "Camera3D", false);
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetDepth(5);
    for (const char* name : {"Icon1", "Icon2", "Icon3"}) {
        engine::GameObject* icon = Node(scene, name, false);
        // The digit at index 4 of the name sets the place: "Icon1" stands at x = 1 and the other
        // two at x = -2. The finger check further down can therefore tell the first icon from the
        // rest.
        icon->transform()->SetPosition({name[4] == '1' ? 1.0f : -2.0f, 0.5f, 0});
        Node(icon, "Hidden", false)->SetActive(false);
    }
    TutorialView* view = StartOrder(330);
    ASSERT_NE(view, nullptr);
    engine::GameObject* root3D = view->GetItem("UITutorial_3D");
    ASSERT_NE(root3D, nullptr);
    ASSERT_EQ(CurrentStep(), "330/5");
    std::vector<std::string> names;
    for (int i = 0; i < root3D->transform()->childCount(); ++i) names.push_back(root3D->transform()->GetChild(i)->gameObject()->name());
    // The camera is first because step 1 copies it before its icon. Step 2 names the same camera
    // and adds just its icon, and step 4 names none but still copies Icon3.
    EXPECT_EQ(names, (std::vector<std::string>{"Camera3D", "Icon1", "Icon2", "Icon3"})) << "the camera copied once";

    const std::string dump = engine::SceneDump::Text(root3D);
    EXPECT_NE(dump.find("+ Icon1 [on] layer=14"), std::string::npos) << dump;
    EXPECT_NE(dump.find("+ Hidden [off] layer=14"), std::string::npos) << "inactive nodes too\n" << dump;
    auto* copied = root3D->transform()->Find("Camera3D")->gameObject()->GetComponent<engine::Camera>();
    ASSERT_NE(copied, nullptr);
    // 0x4000 is 1 shifted left by 14, so layer 14 is the one layer this camera draws, the same
    // layer the copied nodes are put on.
    EXPECT_EQ(copied->cullingMask(), 0x4000);
    // No row 180 exists in this fixture, so this is the fallback and not the live camera's 5.
    // Clearing depth alone keeps the picture already drawn below the copies.
    EXPECT_EQ(copied->depth(), 99.0f);
    EXPECT_EQ(copied->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_TRUE(CopiesSamePlace(copied->transform()->position(), camera->transform()->position()));
    EXPECT_EQ(camera->GetComponent<engine::Camera>()->depth(), 5.0f) << "the live camera is unchanged";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialView originalGOPath(3D Camera) is null .--Copy3DNode()"), 1);

    // The finger stands over the first icon, seen through the same camera.
    const engine::Vector3 finger = view->GetItem("Effect_Finger")->transform()->position();
    // Step 3 names the same camera for both ends, so the finger ends at the icon's own place, (1,
    // 0.5), within a thousandth.
    EXPECT_NEAR(finger.x, 1.0f, 1e-3f);
    EXPECT_NEAR(finger.y, 0.5f, 1e-3f);
    EXPECT_TRUE(view->GetItem("Effect_Finger")->activeSelf());

    view->HideAllTutorialNode();
    EXPECT_EQ(root3D->transform()->childCount(), 0);
}

// Differs from its base in one table row. The row has to be there when the tables are filled,
// which is why this is a fixture of its own and not a change made inside a test.
class TutorialCopiesDepthTest : public TutorialCopiesTest {
protected:
    uint32_t CameraDepth() const override { return 120; }
};

// The three icons are needed because order 330 names them all, though the test looks just at the
// camera: 120 from the table takes the place of the 99 used without the row.
TEST_F(TutorialCopiesDepthTest, TheCopiedCameraTakesItsDepthFromGlobal180) {
    engine::GameObject* scene = Node(nullptr, "Scene3D", false);
    Node(scene, "Camera3D", false)->AddComponent<engine::Camera>();
    for (const char* name : {"Icon1", "Icon2", "Icon3"}) Node(scene, name, false);
    TutorialView* view = StartOrder(330);
    ASSERT_NE(view, nullptr);
    engine::Transform* copied = view->GetItem("UITutorial_3D")->transform()->Find("Camera3D");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->gameObject()->GetComponent<engine::Camera>()->depth(), 120.0f);
}

// A release counts for the step only when the pop-up has been mirrored. The first press ends with
// the pop-up hidden and leaves 340/2 running; the second comes after it has been shown and ends
// the step.
TEST_F(TutorialCopiesTest, ALongPressReleasedBeforeThePopUpLeavesTheStepRunningAndTheNextOneEndsIt) {
    engine::GameObject* probe = AddProbeScreen();
    engine::GameObject* card = probe->transform()->Find("Card")->gameObject();
    engine::GameObject* popup = probe->transform()->Find("Popup")->gameObject();
    std::vector<std::string> presses;
    // The live card's own long-press component, set up before the order starts. Its two callbacks
    // record what the copy passes on, in the order it arrives.
    auto* own = card->AddComponent<LongPressEventTrigger>();
    own->mEventCallback = DelegateUtils::IntDelegate([&presses](int id) { presses.push_back("hold " + std::to_string(id)); });
    own->mExitCallback = DelegateUtils::IntDelegate([&presses](int id) { presses.push_back("release " + std::to_string(id)); });
    TutorialView* view = StartOrder(340);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(CurrentStep(), "340/2");
    engine::GameObject* pressNode = view->GetItem("node_gameobject")->transform()->Find("Card")->gameObject();
    auto* press = pressNode->GetComponent<LongPressEventTrigger>();
    ASSERT_NE(press, nullptr);
    EXPECT_FLOAT_EQ(press->durationThreshold, 0.5f);
    EXPECT_EQ(view->GetLongPressOriNode(), popup);
    engine::GameObject* others = view->GetItem("node_others");

    // Held past the threshold while the pop-up is still hidden, then released.
    popup->SetActive(false);
    engine::PointerEventData data;
    press->OnPointerDown(data);
    // 0.7 seconds is longer than the threshold of 0.5 checked above, so the hold fires before the
    // release. A shorter wait would test an ordinary tap.
    Steps(0.7f);
    EXPECT_TRUE(view->IsPressing());
    press->OnPointerUp(data);
    EXPECT_EQ(presses, (std::vector<std::string>{"hold 0", "release 0"}));
    EXPECT_EQ(CurrentStep(), "340/2") << "the step keeps running";
    // Still true after the release, because the step has not ended; it turns false together with
    // the step in the second round.
    EXPECT_TRUE(view->IsPressing());

    // The pop-up shows late: it is mirrored; the next press and release end the step.
    popup->SetActive(true);
    Steps(0.1f);
    ASSERT_EQ(others->transform()->childCount(), 1);
    EXPECT_EQ(others->transform()->GetChild(0)->gameObject()->name(), "Popup");
    press->OnPointerDown(data);
    Steps(0.7f);
    press->OnPointerUp(data);
    EXPECT_EQ(CurrentStep(), "340/3");
    EXPECT_EQ(others->transform()->childCount(), 0) << "the mirror goes with the release";
    EXPECT_FALSE(view->IsPressing());
    EXPECT_EQ(view->GetLongPressOriNode(), nullptr);
    // Two rounds of one hold and one release each. The first press reached the live card too,
    // although it did not end the step.
    EXPECT_EQ(presses.size(), 4u);
}

// Step 3 of order 350 names a copy that does not exist. That logs one error and reports all the
// same, so the order rests at step 4 with the mirror from step 2 at work.
TEST_F(TutorialCopiesTest, ACopyOfAVolumeSliderMovesWithTheSettingsSlider) {
    engine::GameObject* probe = AddProbeScreen();
    auto* slider = probe->transform()->Find("Volume")->gameObject()->GetComponent<engine::Slider>();
    TutorialView* view = StartOrder(350);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CurrentStep(), "350/4") << "both mirror steps report";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@UpdateTextOrSlider err: originalGO or tutorialGO is null"), 1);
    engine::GameObject* copy = view->GetItem("node_gameobject")->transform()->Find("Volume")->gameObject();
    auto* mirror = copy->GetComponent<engine::Slider>();
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(copy->GetComponent<TutorialUpdateTextOrSlider>(), nullptr);
    // The value is changed on the live slider, from 0.25 to 0.75, and read from the copy after a
    // short run of frames, since the mirror takes it over in its update.
    slider->SetValue(0.75f);
    Steps(0.05f);
    EXPECT_FLOAT_EQ(mirror->value(), 0.75f);
}

// The hook sees one call with 1, the far end of the list, and the step reports without a list
// being open.
TEST_F(TutorialCopiesTest, TheDressUpListIsScrolledToItsEndAndTheStepGoesOn) {
    ASSERT_NE(StartOrder(360), nullptr);
    EXPECT_EQ(mScrolls, std::vector<float>{1.0f});
    EXPECT_EQ(CurrentStep(), "360/2");
}

// Unlike the failed effect and mirror steps, a failed copy does not report: later steps would
// point at a copy that was never made, so the order stays at 370/1.
TEST_F(TutorialCopiesTest, ACopyOfAMissingNodeIsLoggedAndTheStepWaits) {
    AddProbeScreen();
    ASSERT_NE(StartOrder(370), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialView showNode is null which path is CopyProbe/Nowhere.--ShowNodeCopy()"), 1);
    EXPECT_EQ(CurrentStep(), "370/1");
}

TEST_F(TutorialCopiesTest, FailedEffectAndMirrorStepsAreLoggedAndGoOnWhileAMissingClickNodeStops) {
    AddProbeScreen();
    ASSERT_NE(StartOrder(390), nullptr);
    for (const char* line : {"@@@@TutorialView originalGOPath is null .--CopyEffectToNode()",
                             "@@@@TutorialView originalGO is null which path is CopyProbe/Nowhere.--CopyEffectToNode()",
                             "@@@@TutorialView clickNode is null which path is CopyProbe/Nowhere.--UnRegisterCallback()"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, line), 1) << line;
    // The text is matched as a part of the logged line. The path occurs in the errors of steps 2,
    // 3 and 4; step 1 has no path to print, which makes three and not four.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "CopyProbe/Nowhere"), 3) << "the effect over a missing 3D node is logged too";
    EXPECT_EQ(CurrentStep(), "390/4");
    EXPECT_EQ(engine::GameObject::Find("Effect_Finger(Clone)", true), nullptr) << "no clone without a target";
}

// The half-second delay of step 1 leaves time to add the tween and record its start state at the
// finger's old place. The placement then has to take that state again, or the animation would pull
// the finger back to where it was.
TEST_F(TutorialCopiesTest, AnEffectPlacedOntoANodeAnimatesAroundItsNewPlace) {
    engine::GameObject* button = AddProbeScreen()->transform()->Find("List/Button")->gameObject();
    TutorialView* view = StartOrder(400);
    ASSERT_NE(view, nullptr);
    engine::GameObject* finger = view->GetItem("Effect_Finger");
    auto* tween = finger->AddComponent<DoTweenClass>();
    tween->Init();
    const engine::Vector3 before = tween->initPos;
    ASSERT_TRUE(WaitEvent([] { return CurrentStep() == "400/2"; }));
    EXPECT_TRUE(CopiesSamePlace(finger->transform()->position(), button->transform()->position()));
    EXPECT_TRUE(CopiesSamePlace(tween->initPos, finger->transform()->localPosition())) << "the start state taken again";
    EXPECT_FALSE(CopiesSamePlace(tween->initPos, before));
}

// The live plain button has no click component of its own, so the forwarded click falls back to
// the button's onClick. The card has just an image: there the click is logged as having no target,
// yet the step still reports and the order goes on to 410/5.
TEST_F(TutorialCopiesTest, AForwardedClickRaisesAPlainButtonsEventOrLogsThatThereIsNothingToClick) {
    engine::GameObject* probe = AddProbeScreen();
    int pressed = 0;
    probe->transform()->Find("Plain")->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([&pressed] { ++pressed; });
    TutorialView* view = StartOrder(410);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickCopy(view, "Plain"));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(CurrentStep(), "410/4");
    ASSERT_NO_FATAL_FAILURE(ClickCopy(view, "Card"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@Tutorial err: OnClickSimulateClick() button is null "), 1);
    EXPECT_EQ(CurrentStep(), "410/5") << "reported all the same";
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace tutorialcopiestest
