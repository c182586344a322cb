/*
 * Checks the particle effects that follow clicks and drags, from loading to timed hiding.
 * InitStatic begins the loading, and once both objects exist ShowClickEffect and ProcessInput
 * place and show them. A hide is scheduled from the durations of the particle systems, so the
 * tests count frames of 1/30 s against those times. The templates have to be registered before the
 * view fixture starts, and the camera object needs a UICameraEvent beside the effect component.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "ui/UIHooks.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/RendererSorter.h"
#include "ui/framework/ViewFixture.h"
#include "ui/widgets/UICameraEvent.h"

namespace uitest {
namespace {

using namespace client;

// The two times add up: 0.2 s delay and 0.6 s duration keep the effect visible for 0.8 s.
const char* kClickEffect = R"({"name": "click_effect", "components": [
  {"type": "ParticleSystem", "fields": {"duration": 0.6, "loop": false, "startDelay": 0.2}}]})";
// The root runs for 0.5 s and the child for 0.4 s, so a result of 0.5 shows that the longest is
// taken, not the sum.
const char* kDragEffect = R"({"name": "drag_effect", "components": [
  {"type": "ParticleSystem", "fields": {"duration": 0.5, "loop": false}}],
  "children": [{"name": "trail", "components": [{"type": "ParticleSystem", "fields": {"duration": 0.4, "loop": false}}]}]})";

class UICameraEffectTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        UIHooks::RegisterComponents();
        mViews->Template(UICameraEffect::CLICK_EFFECT_ID, "click_effect", kClickEffect)
            .Template(UICameraEffect::DRAG_EFFECT_ID, "drag_effect", kDragEffect);
        Start();
        engine::GameObject* camera = engine::GameObject::Create("UICameraEffects");
        events = camera->AddComponent<UICameraEvent>();
        effects = camera->AddComponent<UICameraEffect>();
        ASSERT_EQ(engine::Camera::main(), nullptr) << "screen points are canvas points here";
    }
    // Loading runs over several steps, so this waits until both objects are there before a test
    // touches them.
    void Load() {
        UICameraEffect::InitStatic();
        ASSERT_TRUE(StepUntil([&] { return effects->clickEffect() && effects->dragEffect(); }));
    }
    engine::Vector3 Position(engine::GameObject* go) { return go->transform()->localPosition(); }
    // One touch object is reused across calls, so consecutive calls look like the same finger
    // starting, moving or ending a drag.
    void Drag(bool dragging, engine::Vector2 at = {0, 0}) {
        touch.isDraging = dragging;
        touch.pos = at;
        effects->ProcessInput(&touch);
    }
    UICameraEvent* events = nullptr;
    UICameraEffect* effects = nullptr;
    MouseOrTouch touch;
};

TEST_F(UICameraEffectTest, TheLoadedEffectsAreParkedOnTopAndTheClickOnePlaysAtTheOrigin) {
    Load();
    EXPECT_TRUE(events->clickCallback);
    EXPECT_TRUE(events->callbackProcessMouseTouch);
    engine::GameObject* click = effects->clickEffect();
    engine::GameObject* drag = effects->dragEffect();
    EXPECT_EQ(click->name(), "2967");
    EXPECT_TRUE(click->activeSelf());
    EXPECT_EQ(Position(click), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(effects->mClickDuration, 0.8f) << "duration plus start delay";
    EXPECT_FLOAT_EQ(effects->mDragDuration, 0.5f) << "the longest of its systems";
    // The drag effect waits far outside the canvas until a drag brings it in.
    EXPECT_EQ(Position(drag), (engine::Vector3{10000, 10000, 0}));
    for (engine::GameObject* go : {click, drag}) {
        EXPECT_EQ(go->transform()->parent(), mTutorialRoot->transform());
        EXPECT_EQ(go->layer(), 5);
        ASSERT_NE(go->GetComponent<RendererSorter>(), nullptr);
        EXPECT_EQ(go->GetComponent<RendererSorter>()->order, 9999);
    }
    // Thirty frames are one second, past the 0.8 s of the click effect.
    Frames(30);
    EXPECT_FALSE(click->activeSelf()) << "hidden after its duration";
}

// Holding the template's file keeps the effect unloaded while the click arrives. Once released, it
// appears at the origin instead of (300, 200), so the position was not remembered.
TEST_F(UICameraEffectTest, AClickWhileLoadingIsLost) {
    engine::AssetStore::Hold(testsupport::ViewPackage::TemplateFile("click_effect"), true);
    UICameraEffect::InitStatic();
    Frames(3);
    effects->ShowClickEffect({300, 200});
    engine::AssetStore::Hold(testsupport::ViewPackage::TemplateFile("click_effect"), false);
    ASSERT_TRUE(StepUntil([&] { return effects->clickEffect() != nullptr; }));
    EXPECT_EQ(Position(effects->clickEffect()), (engine::Vector3{0, 0, 0}));
}

// The first click would hide the effect at 0.8 s. The second, at 0.5 s, moves that to 1.3 s: still
// visible at 0.9 s, gone at 1.4 s.
TEST_F(UICameraEffectTest, ASecondClickMovesTheEffectAndPostponesItsHide) {
    Load();
    effects->ShowClickEffect({10, 10});
    Frames(15);  // 0.5 s
    effects->ShowClickEffect({20, 30});
    EXPECT_EQ(Position(effects->clickEffect()), (engine::Vector3{20, 30, 0}));
    Frames(12);  // 0.9 s after the first
    EXPECT_TRUE(effects->clickEffect()->activeSelf());
    Frames(15);
    EXPECT_FALSE(effects->clickEffect()->activeSelf());
}

// Ending a drag stops the looping at once but leaves the object active for its 0.5 s, so the last
// particles can run out. A drag begun within that time has to cancel the hide.
TEST_F(UICameraEffectTest, ADragHidesTheClickAndANewDragCancelsThePendingHide) {
    Load();
    effects->ShowClickEffect({10, 10});
    Drag(true, {40, 50});
    EXPECT_FALSE(effects->clickEffect()->activeSelf());
    EXPECT_TRUE(effects->dragEffect()->activeSelf());
    EXPECT_EQ(Position(effects->dragEffect()), (engine::Vector3{40, 50, 0}));
    EXPECT_TRUE(effects->dragEffect()->GetComponent<engine::ParticleSystem>()->main.loop);
    Drag(false);
    EXPECT_FALSE(effects->dragVisiable());
    EXPECT_FALSE(effects->dragEffect()->GetComponent<engine::ParticleSystem>()->main.loop);
    Frames(6);  // 0.2 s of its 0.5 s
    Drag(true, {60, 70});
    Frames(30);
    EXPECT_TRUE(effects->dragEffect()->activeSelf()) << "the hide of the last drag was called off";
    // Index 1 is the trail child, as the root's own system comes first; looping is switched on the
    // whole tree.
    EXPECT_TRUE(effects->dragEffect()->GetComponentsInChildren<engine::ParticleSystem>(true)[1]->main.loop);
    Drag(false);
    Frames(20);
    EXPECT_FALSE(effects->dragEffect()->activeSelf());
}

// The switch only sets a state; the effects are hidden by the next input. No frame passes between
// the drag calls, so the timed hide cannot be what deactivates the drag effect.
TEST_F(UICameraEffectTest, WithEffectsOffAClickOrADragHidesThem) {
    Load();
    effects->ShowClickEffect({10, 10});
    UICameraEffect::SetEffectActive(false);
    EXPECT_TRUE(effects->clickEffect()->activeSelf()) << "nothing hidden at once";
    effects->ShowClickEffect({10, 10});
    EXPECT_FALSE(effects->clickEffect()->activeSelf());

    UICameraEffect::SetEffectActive(true);
    Drag(true);
    UICameraEffect::SetEffectActive(false);
    EXPECT_TRUE(effects->dragEffect()->activeSelf());
    Drag(false);
    Drag(true);
    EXPECT_FALSE(effects->dragEffect()->activeSelf());
    EXPECT_FALSE(effects->dragVisiable());
}

// After clearing, both getters return null and a fresh InitStatic has to work again. The bare
// object lacks the event component, so Init logs an error and starts no loading, even after
// several frames.
TEST_F(UICameraEffectTest, ClearForgetsTheEffectsAndWithoutTheCameraEventNothingLoads) {
    Load();
    UICameraEffect::ClearStatic();
    EXPECT_EQ(effects->clickEffect(), nullptr);
    EXPECT_EQ(effects->dragEffect(), nullptr);
    Load();  // a later Init loads them afresh

    auto* lone = engine::GameObject::Create("Bare")->AddComponent<UICameraEffect>();
    lone->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the UICameraEvent component."), 1);
    Frames(5);
    EXPECT_EQ(lone->clickEffect(), nullptr);
}

}  // namespace
}  // namespace uitest
