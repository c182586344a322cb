/*
 * Checks the particles a ParticleSystem holds: how its curve values evaluate, how emitted
 * particles age, move and end, and which actions clear them. Particles are put in by Emit or
 * SetParticles and read back by GetParticles, which copies into a buffer the test has sized and
 * returns how many it wrote. Frames advances them by a given step, so positions and lifetimes can
 * be worked out by hand. Two further tests cover loading the modules from a JSON template and the
 * bounds of the fixed time step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Time.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::MinMaxCurve;
using engine::Particle;
using engine::ParticleSystem;
using engine::ParticleSystemCurveMode;
using engine::Vector3;

class LiveParticlesTest : public testsupport::EngineTest {};

TEST_F(LiveParticlesTest, CurveValuesEvaluateByTheirMode) {
    const AnimationCurve up = AnimationCurve::Linear(0, 0, 1, 2);    // 0 .. 2
    const AnimationCurve down = AnimationCurve::Linear(0, 4, 1, 0);  // 4 .. 0
    // Here time is where the curves are read and lerp picks between the lower and upper value. Two
    // constants 1 and 3 at 0.25 give 1 + 2 * 0.25 = 1.5. Two curves at 0.5 read 1 and 2, halfway
    // is 1.5, and the multiplier 2 makes it 3. At time 1 with a pick of 0 the first curve alone
    // counts: 2 * 2 = 4, although the second is at 0 there.
    struct Case {
        const char* name;
        MinMaxCurve value;
        ParticleSystemCurveMode mode;
        float time, lerp, expected;
    } cases[] = {
        {"constant ignores time and pick", MinMaxCurve(3.0f), ParticleSystemCurveMode::Constant, 0.7f, 0.2f, 3},
        {"two constants pick between them", MinMaxCurve(1.0f, 3.0f), ParticleSystemCurveMode::TwoConstants, 0.7f, 0.25f, 1.5f},
        {"curve times its multiplier", MinMaxCurve(3.0f, up), ParticleSystemCurveMode::Curve, 0.5f, 0, 3},
        {"two curves: pick, then multiplier", MinMaxCurve(2.0f, up, down), ParticleSystemCurveMode::TwoCurves, 0.5f, 0.5f, 3},
        {"two curves at the lower bound", MinMaxCurve(2.0f, up, down), ParticleSystemCurveMode::TwoCurves, 1, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.mode, c.mode);
        EXPECT_NEAR(c.value.Evaluate(c.time, c.lerp), c.expected, 1e-5);
    }
    // The one-curve mode's curve is what curve() gives; the curves take part in equality.
    EXPECT_EQ(MinMaxCurve(3.0f, up).curve(), up);
    EXPECT_NE(MinMaxCurve(3.0f, up), MinMaxCurve(3.0f, down));
    AnimationCurve wrapped = up;
    // The keys stay the same; the wrap mode alone makes the curves unequal.
    wrapped.postWrapMode = engine::WrapMode::Loop;
    EXPECT_NE(wrapped, up);
}

TEST_F(LiveParticlesTest, EmittedParticlesAgeMoveAndEnd) {
    auto* p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    p->main.maxParticles = 2;
    // A refused particle takes no place: both valid ones below still fit within the maximum of 2.
    EXPECT_FALSE(p->Emit({.remainingLifetime = 0}));  // born dead
    EXPECT_TRUE(p->Emit({.position = {0, 0, 0}, .velocity = {1, 0, 0}, .remainingLifetime = 0.5f, .startLifetime = 0.5f}));
    EXPECT_TRUE(p->Emit({.position = {5, 0, 0}, .remainingLifetime = 2, .startLifetime = 2}));
    EXPECT_FALSE(p->Emit({.remainingLifetime = 1}));  // past the maximum
    EXPECT_EQ(p->particleCount(), 2);

    Frames(1, 0.25f);
    std::vector<Particle> buffer(4);
    // The buffer has room for four, but the return value counts the live particles written;
    // entries past it are not particles of the system.
    ASSERT_EQ(p->GetParticles(buffer), 2);
    // A velocity of 1 over 0.25 seconds moves it by 0.25 and takes the same 0.25 off its lifetime
    // of 0.5.
    EXPECT_FLOAT_EQ(buffer[0].position.x, 0.25f);
    EXPECT_FLOAT_EQ(buffer[0].remainingLifetime, 0.25f);
    EXPECT_FLOAT_EQ(buffer[1].remainingLifetime, 1.75f);

    Frames(1, 0.25f);  // the first one's life is over
    ASSERT_EQ(p->particleCount(), 1);
    std::vector<Particle> one(1);
    ASSERT_EQ(p->GetParticles(one), 1);  // no more than the buffer holds
    // The survivor has moved up to the front of the list, still at 5 because it was emitted
    // without a velocity.
    EXPECT_FLOAT_EQ(one[0].position.x, 5);
}

TEST_F(LiveParticlesTest, SetParticlesReplacesAndDropsTheDead) {
    auto* p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    for (int i = 0; i < 3; ++i) p->Emit({.position = {float(i), 0, 0}, .remainingLifetime = 1});
    std::vector<Particle> buffer(3);
    ASSERT_EQ(p->GetParticles(buffer), 3);
    // A particle handed back with no lifetime left is dropped, so the edited third entry becomes
    // the second one read back.
    buffer[1].remainingLifetime = 0;
    buffer[2].position = {9, 9, 9};
    p->SetParticles(buffer, 3);
    ASSERT_EQ(p->particleCount(), 2);
    std::vector<Particle> out(3);
    p->GetParticles(out);
    EXPECT_EQ(out[1].position, (Vector3{9, 9, 9}));

    p->SetParticles(buffer, 1);  // only the first `size` count
    EXPECT_EQ(p->particleCount(), 1);
    p->SetParticles(buffer, 99);  // never more than the buffer
    // The size is cut to the buffer's three entries, of which the dead one is dropped again.
    EXPECT_EQ(p->particleCount(), 2);
}

TEST_F(LiveParticlesTest, ClearingStoppingAndDisablingEndTheParticles) {
    // One particle is emitted before the action; left is how many must remain after it. The
    // lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*act)(ParticleSystem*);
        int left;
    } cases[] = {
        {"Clear", [](ParticleSystem* p) { p->Clear(); }, 0},
        {"stop and clear", [](ParticleSystem* p) { p->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear); }, 0},
        {"disable", [](ParticleSystem* p) { p->gameObject()->SetActive(false); }, 0},
        {"stop emitting keeps them", [](ParticleSystem* p) { p->Stop(); }, 1},
        {"pause keeps them", [](ParticleSystem* p) { p->Pause(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new system for each case, so that particles kept by one do not count in the next.
        auto* p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        p->Emit({.remainingLifetime = 5});
        c.act(p);
        EXPECT_EQ(p->particleCount(), c.left);
    }
    // A paused system's particles neither age nor move.
    auto* p = GameObject::Create("paused")->AddComponent<ParticleSystem>();
    // A lifetime of 0.1 would be over after the first step of 0.25, so finding the particle after
    // three steps shows that its age stood still.
    p->Emit({.velocity = {1, 0, 0}, .remainingLifetime = 0.1f});
    p->Pause();
    Frames(3, 0.25f);
    std::vector<Particle> out(1);
    ASSERT_EQ(p->GetParticles(out), 1);
    EXPECT_EQ(out[0].position.x, 0);
}

TEST_F(LiveParticlesTest, ModulesAndCurveValuesComeFromTemplates) {
    // The form of the JSON value picks the mode: a number is a constant, a pair of numbers two
    // constants, a multiplier with "curve" one curve, and a multiplier with "min" and "max" two
    // curves. Dotted names reach into a module, while startSpeed and gravityModifier, written
    // without a prefix, land in main.
    GameObject* t = engine::Template::LoadText(R"({
      "name": "fx", "components": [{"type": "ParticleSystem", "fields": {
        "startSpeed": {"multiplier": 3, "curve": [[0, 0, 0, 1], [1, 1, 1, 0]]},
        "gravityModifier": {"multiplier": 2, "min": [[0, 0]], "max": [[0, 1], [1, 2]]},
        "emission.rateOverDistance": 10,
        "sizeOverLifetime.enabled": true, "sizeOverLifetime.separateAxes": true, "sizeOverLifetime.y": [1, 2],
        "velocityOverLifetime.enabled": true, "velocityOverLifetime.x": 4,
        "limitVelocityOverLifetime.enabled": true, "limitVelocityOverLifetime.dampen": 0.5,
        "textureSheetAnimation.enabled": true}}]})",
                                               "fx.json");
    ASSERT_NE(t, nullptr);
    // The checks read an instance, not the template, so they also cover the copying of the modules
    // and their curves.
    auto* p = engine::Instantiate(t)->GetComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->main.startSpeed.mode, ParticleSystemCurveMode::Curve);
    EXPECT_EQ(p->main.startSpeed.curveMultiplier, 3);
    EXPECT_EQ(p->main.startSpeed.curve().length(), 2);
    EXPECT_EQ(p->main.gravityModifier.mode, ParticleSystemCurveMode::TwoCurves);
    EXPECT_EQ(p->main.gravityModifier.curveMin.length(), 1);
    EXPECT_EQ(p->main.gravityModifier.curveMax.length(), 2);
    EXPECT_EQ(p->emission.rateOverDistance.constant, 10);
    EXPECT_TRUE(p->sizeOverLifetime.separateAxes);
    EXPECT_EQ(p->sizeOverLifetime.y, MinMaxCurve(1.0f, 2.0f));
    EXPECT_EQ(p->velocityOverLifetime.x.constant, 4);
    EXPECT_EQ(p->limitVelocityOverLifetime.dampen, 0.5f);
    EXPECT_TRUE(p->textureSheetAnimation.enabled);

    // A multiplier without a curve is an error that fails the whole template, not just the one
    // field.
    EXPECT_EQ(engine::Template::LoadText(
                  R"({"name": "bad", "components": [{"type": "ParticleSystem", "fields": {"startSpeed": {"multiplier": 2}}}]})",
                  "bad.json"),
              nullptr);
}

TEST_F(LiveParticlesTest, FixedStepIsSetWithinBounds) {
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    engine::Time::SetFixedDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    // Zero, a negative and a positive but too small step are refused: the earlier 0.05 stays, and
    // one error is logged for each, three in all.
    for (float refused : {0.0f, -1.0f, 0.00001f}) engine::Time::SetFixedDeltaTime(refused);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Time.fixedDeltaTime"), 3);
}

}  // namespace
