/*
 * Checks two ways of playing clips: an animator that runs a state machine described in JSON, and
 * the simpler animation component that plays clips by name. The animator tests load a controller,
 * change state with Play or a trigger, run frames of a fixed length and read the normalized time,
 * which is the time in the state divided by the clip's length. They also cover transitions, clips
 * replaced through an override table and faulty descriptions. The last tests play single clips
 * forward, in a loop and backward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// idle (default, looping 1 s), open (0.5 s), close (0.25 s); any state goes to close on the
// trigger "Close", and close returns to idle at its end.
constexpr const char* kController = R"({
  "name": "dialog",
  "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "open", "length": 0.5},
            {"name": "close", "length": 0.25}],
  "parameters": [{"name": "Close", "type": "Trigger"}, {"name": "level", "type": "Int", "default": 2},
                 {"name": "on", "type": "Bool", "default": true}],
  "layers": [{"name": "Base Layer", "defaultState": "idle",
              "states": [{"name": "idle", "clip": "idle"}, {"name": "open", "clip": "open"},
                         {"name": "close", "clip": "close"}],
              "transitions": [{"to": "close", "conditions": [{"parameter": "Close", "mode": "If"}]},
                              {"from": "close", "to": "idle", "hasExitTime": true, "exitTime": 1}]}]
})";

class AnimatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = AnimatorController::FromJson(kController, "dialog.controller");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test uses
        // animator while it is null.
        ASSERT_NE(controller, nullptr);
        animator = GameObject::Create("view")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }

    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

// Lengths and frame times are fractions that floats hold exactly, so EXPECT_EQ can be used on the
// results: three frames of 0.125 in a state of 0.5 s give 0.75.
TEST_F(AnimatorTest, ReachesNormalizedTimeOneAfterTheStateLengthAndStandsStillAtTimeScaleZero) {
    EXPECT_TRUE(Info().IsName("idle"));
    animator->Play("open", -1, 0);
    EXPECT_TRUE(Info().IsName("Base Layer.open"));
    EXPECT_EQ(Info().length, 0.5f);
    EXPECT_EQ(Info().normalizedTime, 0);
    Frames(3, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 0.75f);
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 1.0f);
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 1.25f);  // goes on past the end; the state stays

    Time::SetTimeScale(0);
    Frames(4, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 1.25f);
    // In this mode a frame counts its full 0.125 s at time scale 0, which adds 0.125 / 0.5 = 0.25
    // to the 1.25.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 1.5f);
    Time::SetTimeScale(1);
    animator->SetUpdateMode(AnimatorUpdateMode::Normal);

    // Speed scales the pace; Play with the default time goes on where the state is.
    animator->SetSpeed(2);
    animator->Play("open");
    // At speed 2 the frame counts as 0.25 s, so 1.5 goes to 2.0; a restart by Play would have
    // shown at most 0.5.
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 2.0f);
}

TEST_F(AnimatorTest, PlayCountsFromTheFrameAfterTheCall) {
    auto* caller = GameObject::Create("caller");
    // Calls Play in Update and reads the state in LateUpdate of the same frame. The field seen
    // starts at -1, so a 0 means that LateUpdate did run in that frame and found the state at its
    // start.
    struct Player : Behaviour {
        Animator* a = nullptr;
        int playAt = 0;
        float seen = -1;
        void Update() override {
            if (Time::frameCount() == playAt) a->Play("open", 0, 0);
        }
        void LateUpdate() override {
            if (Time::frameCount() == playAt) seen = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
        }
    };
    auto* p = caller->AddComponent<Player>();
    p->a = animator;
    p->playAt = Time::frameCount() + 2;
    Frames(2, 0.125f);
    EXPECT_EQ(p->seen, 0);  // not advanced in the frame it was entered
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, TriggersDriveTransitionsAndRebindResets) {
    EXPECT_EQ(animator->GetInteger("level"), 2);
    EXPECT_TRUE(animator->GetBool("on"));
    animator->SetTrigger("Close");
    EXPECT_TRUE(animator->IsTriggerSet("Close"));
    Frames(1, 0.125f);
    EXPECT_TRUE(Info().IsName("close"));
    EXPECT_FALSE(animator->IsTriggerSet("Close"));  // used by the transition
    // The frame that enters close does not count towards it, so this second one gives 0.125 / 0.25
    // = 0.5. The third reaches the exit time and is back in idle within the same frame.
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 0.5f);
    Frames(1, 0.125f);
    EXPECT_TRUE(Info().IsName("idle"));  // exit time 1 reached

    animator->SetInteger("level", 5);
    animator->SetTrigger("Close");
    // No frame runs between the trigger and Rebind, so Close is still set when Rebind clears it,
    // puts level back to its default and returns to the default state.
    animator->Play("open", 0, 0.5f);
    animator->Rebind();
    EXPECT_TRUE(Info().IsName("idle"));
    EXPECT_EQ(animator->GetInteger("level"), 2);
    EXPECT_FALSE(animator->IsTriggerSet("Close"));

    animator->SetFloat("missing", 1);
    animator->Play("nowhere");
    EXPECT_EQ(ConsoleCount(LogType::Warning, "\"missing\""), 1);
    EXPECT_EQ(ConsoleCount(LogType::Warning, "\"nowhere\" could not be found"), 1);
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("open")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.open")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("shut")));
}

// A transition lasting 0.25 s: the destination is current at once, the layer stays in transition
// for 0.25 s of animator time (none passes at speed 0), and no trigger is taken meanwhile.
TEST_F(AnimatorTest, TransitionWithADurationHoldsTheLayerInTransition) {
    auto blended = AnimatorController::FromJson(R"({
      "name": "walker",
      "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "walk", "length": 0.5}],
      "parameters": [{"name": "walk", "type": "Trigger"}, {"name": "idle", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}],
                  "transitions": [{"to": "walk", "duration": 0.25, "conditions": [{"parameter": "walk", "mode": "If"}]},
                                  {"to": "idle", "conditions": [{"parameter": "idle", "mode": "If"}]}]}]
    })", "walker.controller");
    ASSERT_NE(blended, nullptr);
    animator->SetRuntimeAnimatorController(blended);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->SetTrigger("walk");
    // This frame starts the transition with none of its 0.25 s used. The three at speed 0 add
    // nothing, the next brings it to 0.125 and the one after to 0.25. In that last frame the
    // waiting trigger is taken too, and since the transition to idle has no duration, the layer is
    // not in transition afterwards.
    Frames(1, 0.125f);
    EXPECT_TRUE(Info().IsName("walk"));
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->SetTrigger("idle");
    animator->SetSpeed(0);
    Frames(3, 0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));  // no animator time passes at speed 0
    animator->SetSpeed(1);
    Frames(1, 0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(Info().IsName("walk"));  // the trigger waits
    EXPECT_EQ(Info().normalizedTime, 0.25f);
    Frames(1, 0.125f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Info().IsName("idle"));  // taken once the transition is over
    EXPECT_FALSE(animator->IsInTransition(3));

    animator->SetTrigger("walk");
    Frames(1, 0.125f);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Play breaks off a running transition at once, with no frame needed.
    animator->Play("idle", 0, 0);
    EXPECT_FALSE(animator->IsInTransition(0));
}

// The table is keyed by the controller's own clip names, and a clip without an entry comes from
// the controller. Setting an entry takes effect on the running animator at once, without a frame
// and without assigning the table again.
TEST_F(AnimatorTest, OverrideTableReplacesClipsByName) {
    auto table = AnimatorOverrideController::Create(controller);
    animator->SetRuntimeAnimatorController(table);
    ASSERT_EQ(table->animationClips().size(), 3u);
    auto empty = AnimationClip::Create("empty_clip_to_disable_mecanim_default_values", 0, WrapMode::Once);
    auto slow = AnimationClip::Create("open_slow", 1);
    table->Set("idle", empty);
    table->Set("open", slow);
    table->Set("unknown", slow);  // not a clip of the controller: ignored
    EXPECT_EQ(table->overridesCount(), 2);
    EXPECT_EQ(table->Get("open"), slow);
    EXPECT_EQ(table->Get("close")->name(), "close");

    EXPECT_EQ(Info().length, 0);  // idle now plays the empty clip
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip, empty);
    Frames(1, 0.125f);
    EXPECT_EQ(Info().normalizedTime, 1.0f);  // a zero-length state ends at once

    animator->Play("open", -1, 0);
    Frames(2, 0.125f);
    EXPECT_EQ(Info().length, 1);
    EXPECT_EQ(Info().normalizedTime, 0.25f);
    // Null removes the entry. The state keeps its time in seconds, here 0.25, and the normalized
    // time follows the current clip: 0.25 of 1 s before, 0.25 / 0.5 = 0.5 now.
    table->Set("open", nullptr);
    EXPECT_EQ(Info().normalizedTime, 0.5f);  // the controller's own 0.5 s clip again
}

TEST_F(AnimatorTest, BadControllerDescriptionNamesTheField) {
    // The clips list is empty, so the state's clip matches nothing. Loading gives null and one
    // error, which carries the name passed as second argument and the path to the field.
    EXPECT_EQ(AnimatorController::FromJson(R"({"clips": [], "layers": [{"states": [{"name": "a", "clip": "b"}]}]})",
                                           "bad.controller"),
              nullptr);
    EXPECT_EQ(ConsoleCount(LogType::Error, "bad.controller: layers[0].states[0].clip names no clip"), 1);
    EXPECT_EQ(AnimatorController::FromJson("not json", "worse.controller"), nullptr);
    EXPECT_EQ(ConsoleCount(LogType::Error, "worse.controller"), 1);
}

class LegacyAnimation : public testsupport::EngineTest {};

TEST_F(LegacyAnimation, ClipStopsAtItsEndUnlessItLoops) {
    auto* a = GameObject::Create("card")->AddComponent<Animation>();
    a->AddClip(AnimationClip::Create("show", 0.5f), "show");
    a->AddClip(AnimationClip::Create("spin", 0.5f, WrapMode::Loop), "spin");
    EXPECT_FALSE(a->Play("missing"));
    ASSERT_TRUE(a->Play("show"));
    EXPECT_EQ(a->GetState("show")->length(), 0.5f);
    Frames(3, 0.125f);
    EXPECT_TRUE(a->IsPlaying("show"));
    EXPECT_EQ(a->GetState("show")->normalizedTime(), 0.75f);
    Frames(1, 0.125f);
    EXPECT_FALSE(a->isPlaying());

    ASSERT_TRUE(a->Play("spin"));
    Frames(8, 0.125f);
    EXPECT_TRUE(a->IsPlaying("spin"));
    a->Play("show");  // stops the other clip
    EXPECT_FALSE(a->IsPlaying("spin"));
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(LegacyAnimation, AClipPlayedFromItsEndAtSpeedMinusOneRunsBackToItsStart) {
    auto* a = GameObject::Create("camera")->AddComponent<Animation>();
    a->AddClip(AnimationClip::Create("zoom", 1.0f), "zoom");
    AnimationState* s = a->GetState("zoom");
    // The time is in seconds, and normalizedTime is its share of the length. Play leaves time and
    // speed as they stand, so a backward run is prepared by setting both first. At speed -1 each
    // frame of 0.25 s is taken off, and reaching 0 stops the clip as reaching the end does in a
    // forward run.
    s->time = s->length();
    s->speed = -1;
    ASSERT_TRUE(a->Play("zoom"));
    EXPECT_EQ(s->normalizedTime(), 1.0f) << "the time set before the call is kept";
    Frames(3, 0.25f);
    EXPECT_TRUE(a->IsPlaying("zoom"));
    EXPECT_FLOAT_EQ(s->normalizedTime(), 0.25f);
    Frames(1, 0.25f);
    EXPECT_FALSE(a->IsPlaying("zoom")) << "stopped at its start";
    EXPECT_EQ(s->time, 0.0f);

    s->speed = 1;  // a stopped clip starts where its state stands: at 0 again
    ASSERT_TRUE(a->Play("zoom"));
    EXPECT_EQ(s->time, 0.0f);
    Frames(4, 0.25f);
    EXPECT_FALSE(a->IsPlaying("zoom"));
}

}  // namespace
