/*
 * Runs tweens and sequences against a hand-stepped clock and checks the values they write, the
 * order and time of their callbacks, and when they stop being active. A test builds a tween over a
 * plain float or a transform, steps frames through the fixture, then compares. Because frames last
 * a quarter second, many expected values are exact and compared with EXPECT_EQ; a tolerance is
 * kept for curves and angles. Tweens that set no ease follow OutQuad, which explains expected
 * values that are not proportional to time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Seconds rounds to whole frames of 0.25 s, so pass multiples of 0.25: 3.5 gives 14 frames, while
// 0.3 would give just one.
class TweenTest : public testsupport::EngineTest {
protected:
    // Frames of 0.25 s: sums of them are exact in binary.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / 0.25f)), 0.25f); }
    // Read and written by the tweens FloatTo makes, so two of them running at once would write
    // over each other.
    float value = 0;
    // The lambdas capture the fixture, not a copy of the float, so a test sees each step in value
    // and can set the starting point by assigning it first.
    std::shared_ptr<Tweener> FloatTo(float end, float duration) {
        return Tweens::Float([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Callbacks append here in the order they run, so comparing the whole vector checks both order
    // and absence of others.
    std::vector<std::string> log;
};

TEST_F(TweenTest, SequenceCompletesAtTheSumOfItsDurations) {
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Float([&] { return a; }, [&](float v) { a = v; }, 1, 1));
    seq->AppendInterval(0.5f);
    auto second = Tweens::Float([&] { return b; }, [&](float v) { b = v; }, 1, 2);
    second->SetDelay(0.25f)->SetEase(Ease::Linear);
    seq->Append(second);
    seq->OnComplete([&] { log.push_back("complete@" + std::to_string(Time::time())); });
    // 1 + 0.5 + (0.25 + 2): an appended tween's own delay counts towards the length of the
    // sequence.
    EXPECT_EQ(seq->Duration(), 3.75f);
    Seconds(3.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0.875f);  // linear, 1.75 s into its 2 s: it started at 1.5 + its 0.25 s delay
    Seconds(0.25f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "complete@" + std::to_string(3.75f));
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(seq->IsActive());  // killed once complete
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, AppendedDelaysJoinsAndStartDelay) {
    // Two cells: (delay 0.5, time 1) with a joined tween, then (delay 0, time 2); start delay 1.
    std::vector<std::string> starts;
    float x = 0, y = 0, z = 0;
    auto seq = Tweens::NewSequence();
    seq->SetDelay(1);
    auto first = Tweens::Float([&] { return x; }, [&](float v) { x = v; }, 1, 1);
    first->SetDelay(0.5f)->OnStart([&] { starts.push_back("first@" + std::to_string(Time::time())); });
    seq->Append(first);
    auto joined = Tweens::Float([&] { return y; }, [&](float v) { y = v; }, 1, 1);
    joined->OnStart([&] { starts.push_back("joined@" + std::to_string(Time::time())); });
    // The joined tween has no delay of its own, yet it starts with first at 1.5, after first's
    // delay, and not at 1.0 where the cell begins.
    seq->Join(joined);
    auto second = Tweens::Float([&] { return z; }, [&](float v) { z = v; }, 1, 2);
    second->OnStart([&] { starts.push_back("second@" + std::to_string(Time::time())); });
    seq->Append(second);
    seq->AppendCallback([&] { starts.push_back("done@" + std::to_string(Time::time())); });
    Seconds(5);
    // From the start delay of 1: first at 1 + 0.5, second once first's 1 s is over at 2.5, and the
    // callback after second's 2 s at 4.5.
    const std::vector<std::string> expected{"first@" + std::to_string(1.5f), "joined@" + std::to_string(1.5f),
                                            "second@" + std::to_string(2.5f), "done@" + std::to_string(4.5f)};
    EXPECT_EQ(starts, expected);
}

TEST_F(TweenTest, EasingsTable) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // For example, OutQuad at 0.5 is 1 - 0.5 x 0.5 = 0.75, and InOutQuad at 0.25 is 2 x 0.25 x
    // 0.25 = 0.125. Unset is expected to match OutQuad.
    const std::vector<Case> cases{
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutSine, 1.0f / 3, 0.5f},    {Ease::Unset, 0.5f, 0.75f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Walks the enum by number, so an ease placed between Linear and InOutBounce is checked too:
    // each must start at 0 and end at 1.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
    // The default ease is OutQuad.
    FloatTo(1, 1);
    Seconds(0.5f);
    EXPECT_EQ(value, 0.75f);
}

TEST_F(TweenTest, YoyoLoopsAndEndlessLoops) {
    int steps = 0;
    auto t = FloatTo(1, 1);
    t->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
    Seconds(1.5f);
    EXPECT_EQ(value, 0.5f);  // on its way back
    EXPECT_EQ(steps, 1);
    Seconds(0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(t->IsComplete());

    value = 0;
    auto endless = FloatTo(1, 1);
    endless->SetEase(Ease::Linear)->SetLoops(-1);
    Seconds(2.25f);
    // Two whole passes and a quarter of the third; each pass starts again from 0.
    EXPECT_EQ(value, 0.25f);
    endless->Complete();  // no end to go to
    EXPECT_TRUE(endless->IsPlaying());
    endless->Kill();
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0;
    Tweens::Float([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it moves on while the scaled one stays
    // at its start.
    FloatTo(1, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, TweenOnADestroyedTargetIsKilled) {
    auto* go = GameObject::Create("icon");
    auto t = Tweens::Move(go->transform(), {10, 0, 0}, 1);
    t->OnKill([&] { log.push_back("kill"); })->OnComplete([&] { log.push_back("complete"); });
    Seconds(0.5f);
    // Halfway in time OutQuad gives 0.75, and 0.75 x 10 is 7.5.
    EXPECT_EQ(go->transform()->position().x, 7.5f);
    Destroy(go);      // takes effect at the end of the next frame, after that frame's step
    Seconds(0.25f);
    EXPECT_TRUE(t->IsActive());
    Seconds(0.25f);
    EXPECT_FALSE(t->IsActive());
    // The second frame would also have brought the tween to its full 1 s, but the dead target is
    // noticed first, so no completion is reported.
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    Tweens::Scale(nullptr, 2, 1);  // no target: nothing to move, and no failure
    Seconds(1.25f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, CompleteKillAndFrom) {
    auto t = FloatTo(4, 2);
    t->OnComplete([&] { log.push_back("complete"); })->OnKill([&] { log.push_back("kill"); });
    Seconds(0.5f);
    // Kill(true) finishes the tween before killing it: the value jumps from partway to 4, and
    // complete is logged ahead of kill.
    t->Kill(true);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));

    // Complete without callbacks skips a sequence's callback steps (its OnComplete still runs).
    log.clear();
    auto seq = Tweens::NewSequence();
    seq->Append(FloatTo(0, 1));
    seq->AppendCallback([&] { log.push_back("step"); });
    seq->OnComplete([&] { log.push_back("complete"); });
    seq->Complete(false);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});

    // From: jumps to the given value at once and plays back to the value it had.
    value = 1;
    auto from = FloatTo(0, 1);
    from->SetEase(Ease::Linear);
    from->From();
    EXPECT_EQ(value, 0);
    Seconds(0.5f);
    EXPECT_EQ(value, 0.5f);

    // Pause holds, Play goes on; Tweens::Kill by target.
    auto* go = GameObject::Create("o");
    auto move = Tweens::LocalMove(go->transform(), {4, 0, 0}, 1);
    move->SetEase(Ease::Linear);
    Seconds(0.25f);
    move->Pause();
    Seconds(0.5f);
    // A quarter of the way to 4. The 0.5 s spent paused does not count, so 0.25 s more after Play
    // brings it to 2.
    EXPECT_EQ(go->transform()->localPosition().x, 1);
    move->Play();
    Seconds(0.25f);
    EXPECT_EQ(go->transform()->localPosition().x, 2);
    // Kill returns how many tweens it ended; move is only halfway, so it is still there to be
    // counted.
    EXPECT_EQ(Tweens::Kill(go->transform()), 1);
}

TEST_F(TweenTest, ACallbackThatThrowsIsReportedAndItsTweenKilled) {
    auto t = FloatTo(1, 0.25f);
    t->OnUpdate([] { throw std::runtime_error("boom"); });
    auto other = FloatTo(1, 1);
    // A single frame, so the callback throws once. The exception reaches the console instead of
    // the test, and the other tween keeps running.
    Seconds(0.25f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(other->IsActive());
    EXPECT_EQ(ConsoleCount(LogType::Exception, "boom"), 1);
}

TEST_F(TweenTest, RotationGoesTheShortWayAndShakesEndWhereTheyBegan) {
    auto* go = GameObject::Create("r");
    go->transform()->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(go->transform(), {0, 0, 10}, 1)->SetEase(Ease::Linear);
    Seconds(0.5f);
    float z = go->transform()->localEulerAngles().z;
    // From 350 to 10 the short way is 20 degrees up through 360, so halfway is 0 or 360, which
    // fmod folds together. The long way round would be at 180 here.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 10, 1e-3f);

    go->transform()->SetLocalPosition({1, 2, 0});
    auto shake = Tweens::ShakePosition(go->transform(), 1, {5, 5, 0});
    Seconds(0.5f);
    EXPECT_NE(go->transform()->position(), (Vector3{1, 2, 0}));
    Seconds(0.5f);
    // Compared exactly, so the shake has to put the starting position back and not merely fade out
    // close to it.
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 0}));
}

}  // namespace
