/*
 * Checks the easing curves, the timing of a tweener and the classes that apply its value to a
 * size, a position or a slider. Each frame moves a running tweener's progress by frame time over
 * duration, eases it and hands it to onProgress, which ProbeTweener records so that whole
 * sequences can be compared. A pass that reaches its end disables the component, and one made by
 * BeginInstance is destroyed as well. Most steps are 0.125 or 0.25 s, which binary floats hold
 * exactly, so sequences can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"
#include "ui/widgets/tweener/TweenerBezier.h"
#include "ui/widgets/tweener/TweenerSize.h"
#include "ui/widgets/tweener/TweenerSlider.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace tweener;

// Records the eased values it is handed.
class ProbeTweener : public TweenerBase {
public:
    // One entry for each onProgress call, in order; it stays empty while a delay runs.
    std::vector<float> seen;

protected:
    void onProgress(float eased) override { seen.push_back(eased); }
};

using TweenerTest = testsupport::EngineTest;

// One curve with its expected values; the five entries must keep the order of the sample times in
// the test.
struct CurveRow {
    Ease ease;
    float at[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

TEST(EaseTest, EveryCurveAtFivePoints) {
    // The In, Out, InOut and OutIn forms of a family check each other. InOut at 0.25 is half of In
    // at 0.5: for Quad, 0.25 / 2 = 0.125. OutIn at 0.25 is half of Out at 0.5: 0.75 / 2 = 0.375.
    // Elastic and Back leave the range 0 to 1 between their ends, so users of the eased value must
    // cope with that.
    const CurveRow rows[] = {
        {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {Ease::QuadIn, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
        {Ease::QuadOut, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Ease::QuadInOut, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
        {Ease::QuadOutIn, {0.0f, 0.375f, 0.5f, 0.625f, 1.0f}},
        {Ease::CubicIn, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
        {Ease::CubicOut, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
        {Ease::CubicInOut, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
        {Ease::CubicOutIn, {0.0f, 0.4375f, 0.5f, 0.5625f, 1.0f}},
        {Ease::QuartIn, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
        {Ease::QuartOut, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
        {Ease::QuartInOut, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
        {Ease::QuartOutIn, {0.0f, 0.46875f, 0.5f, 0.53125f, 1.0f}},
        {Ease::QuintIn, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
        {Ease::QuintOut, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
        {Ease::QuintInOut, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Ease::QuintOutIn, {0.0f, 0.484375f, 0.5f, 0.515625f, 1.0f}},
        {Ease::ExpoIn, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
        {Ease::ExpoOut, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
        {Ease::ExpoInOut, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Ease::ExpoOutIn, {0.0f, 0.484375f, 0.5f, 0.515625f, 1.0f}},
        {Ease::CircIn, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
        {Ease::CircOut, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
        {Ease::CircInOut, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
        {Ease::CircOutIn, {0.0f, 0.4330127f, 0.5f, 0.5669873f, 1.0f}},
        {Ease::SineIn, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
        {Ease::SineOut, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
        {Ease::SineInOut, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
        {Ease::SineOutIn, {0.0f, 0.3535534f, 0.5f, 0.6464466f, 1.0f}},
        {Ease::ElasticIn, {0.0f, -0.005524272f, -0.015625f, 0.08838836f, 1.0f}},
        {Ease::ElasticOut, {0.0f, 0.9116116f, 1.015625f, 1.005524f, 1.0f}},
        {Ease::ElasticInOut, {0.0f, -0.007812498f, 0.5f, 1.007812f, 1.0f}},
        {Ease::ElasticOutIn, {0.0f, 0.5078125f, 0.5f, 0.4921875f, 1.0f}},
        {Ease::BounceIn, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
        {Ease::BounceOut, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
        {Ease::BounceInOut, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
        {Ease::BounceOutIn, {0.0f, 0.3828125f, 0.5f, 0.6171875f, 1.0f}},
        {Ease::BackIn, {-0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
        {Ease::BackOut, {2.220446e-16f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
        {Ease::BackInOut, {-0.0f, -0.04384875f, 0.5f, 1.043849f, 1.0f}},
        {Ease::BackOutIn, {1.110223e-16f, 0.5438487f, 0.5f, 0.4561513f, 1.0f}},
    };
    // A curve appended to the enum needs a row here and a new count, and 41 would then have to
    // leave the list of unknown values below.
    ASSERT_EQ(std::size(rows), 41u);
    const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const CurveRow& row : rows) {
        EaseFunc f = TweenerBase::getEase(row.ease);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(f(ts[i]), row.at[i], 2e-6f) << "ease " << static_cast<int>(row.ease) << " at " << ts[i];
    }
    // Unknown values are linear, and one value always gives the same shared function.
    for (int bad : {99, -1, 41})
        EXPECT_EQ(TweenerBase::getEase(static_cast<Ease>(bad)), TweenerBase::getEase(Ease::Linear));
    // Functions are compared by identity, which works because getEase hands out the same one for
    // the same value.
    EXPECT_EQ(TweenerBase::getEase(Ease::BackOut), TweenerBase::getEase(Ease::BackOut));
    EXPECT_NE(TweenerBase::getEase(Ease::BackOut), TweenerBase::getEase(Ease::BackIn));
}

TEST_F(TweenerTest, DelayDropsTheRestOfItsLastFrame) {
    auto* t = TweenerBase::Begin<ProbeTweener>(GameObject::Create("Go"), 1.0f);
    ASSERT_NE(t, nullptr);
    t->delay = 0.5f;
    Frames(3, 0.125f);
    EXPECT_TRUE(t->seen.empty());
    // The wait is kept as progress below 0, while progress() reports 0 until the delay is over.
    EXPECT_LT(t->mProgress, 0.0f);
    EXPECT_EQ(t->progress(), 0.0f);
    Frames(1, 0.125f);  // the delay is used up: this frame already steps from 0
    EXPECT_EQ(t->seen, (std::vector<float>{0.125f}));
    // One step of 0.125 is already recorded, so seven more reach exactly 1 and the component
    // switches itself off.
    Frames(7, 0.125f);
    EXPECT_EQ(t->seen.back(), 1.0f);
    EXPECT_FALSE(t->enabled());
}

TEST_F(TweenerTest, LoopStyles) {
    GameObject* go = GameObject::Create("Go");
    // BeginInstance adds a component each time, so both loop styles run side by side on one object
    // with the same frames.
    auto* ping = TweenerBase::BeginInstance<ProbeTweener>(go, 0.5f);
    ASSERT_NE(ping, nullptr);
    ping->loop = LoopStyle::PingPong;
    auto* loop = TweenerBase::BeginInstance<ProbeTweener>(go, 0.5f);
    ASSERT_NE(loop, nullptr);
    loop->loop = LoopStyle::Loop;
    int finished = 0;
    ping->AddDeletage([&](TweenerBase*) { ++finished; });
    loop->AddDeletage([&](TweenerBase*) { ++finished; });
    Frames(9, 0.125f);
    // Each frame moves 0.125 / 0.5 = 0.25. PingPong turns round at 1 and at 0 and gives each end
    // value once.
    EXPECT_EQ(ping->seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f}));
    // Loop goes from 1 straight to 0.25: the return to 0 takes no frame and is not reported.
    EXPECT_EQ(loop->seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f}));
    // Going round does not count as finishing, although both have passed an end by now.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(ping->enabled());
    EXPECT_TRUE(loop->enabled());
}

TEST_F(TweenerTest, FinishEndsThePassWhateverTheDuration) {
    // One duration is longer and one shorter than a second; in both cases Finish has to land
    // exactly on the end value.
    for (float duration : {2.0f, 0.5f}) {
        GameObject* go = GameObject::Create("Go");
        auto* t = TweenerBase::Begin<ProbeTweener>(go, duration);
        ASSERT_NE(t, nullptr);
        t->delay = 0.3f;
        std::vector<TweenerBase*> calls;
        t->AddDeletage([&](TweenerBase* tw) { calls.push_back(tw); });
        // The null entry marks the second callback, so the comparison below shows that callbacks
        // run in the order they were added.
        t->AddDeletage([&](TweenerBase*) { calls.push_back(nullptr); });
        Frames(1, 0.125f);  // still in the delay
        t->Finish();
        // Finish skips the rest of the delay and all values in between: onProgress sees a single
        // 1.
        EXPECT_EQ(t->seen, (std::vector<float>{1.0f})) << duration;
        EXPECT_EQ(calls, (std::vector<TweenerBase*>{t, nullptr})) << duration;
        EXPECT_FALSE(t->enabled()) << duration;
        EXPECT_EQ(t->delay, 0.0f);
        // Further frames add nothing, which shows that the pass is over and not merely moved to
        // its end.
        Frames(2, 0.125f);
        EXPECT_EQ(t->seen.size(), 1u);
    }
}

TEST_F(TweenerTest, BeginReusesAndBeginInstanceAddsAndEndsItself) {
    GameObject* go = GameObject::Create("Go");
    auto* first = TweenerBase::Begin<ProbeTweener>(go, 0.25f);
    ASSERT_NE(first, nullptr);
    first->mForward = false;
    first->SetEase(Ease::QuadIn);
    // Two frames of 0.125 s cover the 0.25 s; the third finds the tweener disabled and records
    // nothing.
    Frames(3, 0.125f);
    EXPECT_EQ(first->seen, (std::vector<float>{0.25f, 0.0f}));  // backward: 0.5², then 0
    EXPECT_FALSE(first->enabled());
    // Begin finds the same component and keeps direction and ease.
    EXPECT_EQ(TweenerBase::Begin<ProbeTweener>(go, 0.25f), first);
    EXPECT_TRUE(first->enabled());
    EXPECT_EQ(first->ease(), Ease::QuadIn);
    EXPECT_FALSE(first->mForward);

    auto* instance = TweenerBase::BeginInstance<ProbeTweener>(go, 0.25f);
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, first);
    EXPECT_TRUE(instance->mIsInstance);
    // The instance destroys its component at the end of its pass, so the raw pointer must not be
    // used after the frames below. The Ref reads as empty once the component is gone.
    engine::Ref<ProbeTweener> ref(instance);
    Frames(2, 0.125f);
    EXPECT_FALSE(ref);
    // The reusable component outlives the instance and is still the one found on the object.
    EXPECT_EQ(go->GetComponent<ProbeTweener>(), first);
}

// The base class only switches itself off here: no value is applied and no callback runs. The To
// functions tested further down apply the target themselves when the duration is zero.
TEST_F(TweenerTest, ZeroDurationStopsWithoutCallbacks) {
    auto* t = TweenerBase::Begin<ProbeTweener>(GameObject::Create("Go"), 0.0f);
    ASSERT_NE(t, nullptr);
    bool called = false;
    t->AddDeletage([&](TweenerBase*) { called = true; });
    Frames(1);
    EXPECT_FALSE(t->enabled());
    EXPECT_TRUE(t->seen.empty());
    EXPECT_FALSE(called);
}

// The cubic through p0 and p3 with inner control points p0 + p1 and p3 + p2.
Vector3 ControlPointCurve(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p3, float t) {
    // At t = 0 only p0 remains and at t = 1 only p3. The formula also holds outside that range: t
    // = 1.3 makes u -0.3 and carries the curve on past its end.
    float u = 1.0f - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

void TweenerExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(BezierTest, PointsFollowTheControlPointsAndTheirChanges) {
    Vector3 p0{1, 2, 3}, p1{4, 0, -2}, p2{-3, 5, 1}, p3{10, -4, 6};
    // The inner points are given relative to their ends. Here they lie at (1, 2, 3) + (4, 0, -2) =
    // (5, 2, 1) and (10, -4, 6) + (-3, 5, 1) = (7, 1, 7).
    Bezier curve(p0, p1, p2, p3);
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f, 1.3f})
        TweenerExpectNear(curve.getPointAt(t), ControlPointCurve(p0, p0 + p1, p3 + p2, p3, t), "curve");
    curve.p2 = {0, 0, 0};  // a moved point takes effect on the next evaluation
    TweenerExpectNear(curve.getPointAt(0.5f), ControlPointCurve(p0, p0 + p1, p3, p3, 0.5f), "moved");
}

TEST_F(TweenerTest, SubclassesApplyTheirValues) {
    // Size: never overshoots, so BackIn holds at `from` while the eased value is negative.
    GameObject* panel = GameObject::Create("Panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 50});
    auto* size = TweenerSize::To(panel, 1.0f, {300, 150});
    ASSERT_NE(size, nullptr);
    size->SetEase(Ease::BackIn);
    // To takes the current size as the start value, so the panel has to be sized before the call.
    EXPECT_EQ(size->from, (Vector2{100, 50}));
    // BackIn gives about -0.064 at a quarter of the time; applied as it is, the width would shrink
    // to about 87 instead of staying at 100.
    Frames(1, 0.25f);
    EXPECT_EQ(rect->rect().size(), (Vector2{100, 50}));
    Frames(3, 0.25f);
    EXPECT_EQ(rect->rect().size(), (Vector2{300, 150}));
    // The second call finds the same component again, and with a duration of 0 the size is set
    // inside the call without a frame.
    EXPECT_EQ(TweenerSize::To(panel, 0.0f, {20, 10}), size);
    EXPECT_EQ(rect->rect().size(), (Vector2{20, 10}));
    EXPECT_FALSE(size->enabled());

    // Bezier: follows the overshoot behind the start point.
    GameObject* mover = GameObject::Create("Mover");
    // All control points lie on the x axis, the inner ones at 10 and 90, so an eased value below 0
    // shows up as a negative x.
    auto* move = TweenerBezier::Move(mover, 1.0f, Bezier({0, 0, 0}, {10, 0, 0}, {-10, 0, 0}, {100, 0, 0}));
    ASSERT_NE(move, nullptr);
    move->SetEase(Ease::BackIn);
    Frames(1, 0.25f);
    EXPECT_LT(mover->transform()->localPosition().x, 0.0f);
    Frames(3, 0.25f);
    TweenerExpectNear(mover->transform()->localPosition(), {100, 0, 0}, "bezier end");

    // Slider: clamped ends; without a slider nothing happens and the value reads `to`.
    GameObject* bar = GameObject::Create("Bar");
    bar->AddComponent<engine::RectTransform>();
    auto* slider = bar->AddComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    auto* tween = bar->AddComponent<TweenerSlider>();
    ASSERT_NE(tween, nullptr);
    // The arguments are duration, start and end. A duration below 0 acts like 0 and sets the end
    // at once, with 1.7 clamped to the slider's 1.
    tween->To(-1.0f, 0.0f, 1.7f);
    EXPECT_EQ(slider->value(), 1.0f);
    tween->To(0.5f, 1.0f, -3.0f);
    EXPECT_EQ(tween->to, 0.0f);
    // Half of the 0.5 s has passed, so the value is half way from 1 to the clamped end 0; the next
    // frame completes the pass and disables the tweener.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(tween->CurrentVlaue(), 0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(tween->CurrentVlaue(), 0.0f);
    EXPECT_FALSE(tween->enabled());
    auto* bare = GameObject::Create("Bare")->AddComponent<TweenerSlider>();
    ASSERT_NE(bare, nullptr);
    bare->To(0.0f, 0.2f, 0.4f);
    EXPECT_FLOAT_EQ(bare->CurrentVlaue(), 0.4f);
}

}  // namespace
