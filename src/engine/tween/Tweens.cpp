/*
 * Builds tweens and steps them from one list shared by the whole library. The factories here wrap
 * a getter and setter, or a binding, into a Tweener, whose Make registers it; registering also
 * sees to it that a driver object exists, whose frame update calls Tweens::Update. That steps a
 * copy of the list, then drops killed and nested tweens from the real one. The shared state sits
 * in one Library, which TweenLibrary clears when the engine generation changes, so code here
 * reaches the list through that function.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Generation.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

class TweenDriver : public Behaviour {
protected:
    void Update() override { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }
};

struct Library {
    int generation = -1;
    std::vector<TweenPtr> tweens;
    Ref<GameObject> driver;
    std::mt19937 rng{1};
};

Library& TweenLibrary() {
    static Library library;
    // A new engine run drops the tweens and driver of the last one and seeds again, so shakes
    // repeat from run to run if they are made in the same order.
    if (library.generation != Generation::current()) {
        library.tweens.clear();
        library.driver.reset();
        library.rng.seed(1);
        library.generation = Generation::current();
    }
    return library;
}

void EnsureDriver(Library& l) {
    if (l.driver) return;
    GameObject* go = GameObject::Create("[Tweens]");
    DontDestroyOnLoad(go);
    go->AddComponent<TweenDriver>();
    l.driver = go;
}

// From 0 to 1, with 1 itself possible: the largest 32-bit values round up to 2^32 as floats.
float Random01() { return static_cast<float>(Tweens::NextRandom()) / 4294967296.0f; }

float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }
Vector3 Snap(Vector3 v, bool snapping) { return {Snap(v.x, snapping), Snap(v.y, snapping), Snap(v.z, snapping)}; }

// Returns an angle equal to `to` in direction but at most half a turn from `from`; it may lie
// outside 0 to 360. From 350 to 10, fmod gives -340, which becomes 20, so the result is 370. From
// 10 to 350, 340 becomes -20 and the result is -10. An exact half turn goes the positive way.
float ShortWay(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return from + d;
}

// Turns a transform through its Euler angles, each interpolated on its own. Set heads for mTo, not
// mEnd, so Capture has to run first, in a from-tween too.
class RotateBinding : public Tweener::Binding {
public:
    RotateBinding(Transform* t, Vector3 end, RotateMode mode, bool local) : mT(t), mEnd(end), mMode(mode), mLocal(local) {}
    void Capture() override {
        // After Reverse the start is the given end value and must not be read again from the
        // transform.
        if (!mReversed) mStart = Read();
        mTo = mEnd;
        // Can only be worked out here, as the short way depends on the start. In the other mode
        // the angles stay as given: 0 to 720 makes two full turns.
        if (mMode == RotateMode::Fast) mTo = {ShortWay(mStart.x, mEnd.x), ShortWay(mStart.y, mEnd.y), ShortWay(mStart.z, mEnd.z)};
    }
    void Set(float p) override { Write(TweenLerp(mStart, mTo, p)); }
    void Reverse() override {
        Vector3 now = Read();
        mStart = mEnd;
        mEnd = now;
        mReversed = true;
        Write(mStart);
    }

private:
    Vector3 Read() const { return mLocal ? mT->localEulerAngles() : mT->rotation().eulerAngles(); }
    void Write(Vector3 e) {
        if (mLocal)
            mT->SetLocalEulerAngles(e);
        else
            mT->SetRotation(Quaternion::Euler(e));
    }
    // Not owned. Targeted makes it the tween's target, and Tweener checks TargetGone before it
    // calls Capture or Set.
    Transform* mT;
    Vector3 mStart, mEnd, mTo;
    RotateMode mMode;
    bool mLocal;
    bool mReversed = false;
};

enum class ShakeKind { Position, Scale, Rotation };

// Moves a transform along a path of offsets from its start value. The whole path is drawn from the
// random source in the constructor, so playing the tween again repeats the same shake; Set only
// interpolates between neighbouring points.
class ShakeBinding : public Tweener::Binding {
public:
    ShakeBinding(Transform* t, ShakeKind kind, float duration, Vector3 strength, int vibrato, float randomness,
                 bool snapping, bool fadeOut)
        : mT(t), mKind(kind), mSnapping(snapping) {
        // The number of straight stretches: vibrato 10 over 0.5 seconds gives 5. At least 2, so
        // that one point lies away from the start even with a tiny or zero duration.
        const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
        randomness = std::clamp(randomness, 0.0f, 180.0f);
        mPoints.push_back({});
        float angle = Random01() * 360.0f;
        for (int k = 1; k < n; ++k) {
            // Each move goes back across the centre, give or take the randomness: after 30 degrees
            // with randomness 90, the next angle lies between -240 and -60. With randomness 0 the
            // shake swings along one line.
            if (k > 1) angle = angle - 180.0f + (Random01() * 2 - 1) * randomness;
            // With 5 stretches the four inner points have strengths 0.8, 0.6, 0.4 and 0.2.
            const float fade = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
            const float rad = angle * 3.14159265f / 180.0f;
            const float z = Random01() * 2 - 1;
            mPoints.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade, z * strength.z * fade});
        }
        // The closing zero offset brings the value back to its start at progress 1.
        mPoints.push_back({});
    }
    void Capture() override { mStart = Read(); }
    void Set(float p) override {
        // Clamped because an ease may run outside 0 to 1, where the path has no points.
        const float s = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(mPoints.size() - 1);
        // Stops at the last stretch, so that i + 1 stays a valid index: with 6 points, progress 1
        // gives s = 5 and i = 4, and the interpolation reaches the last point in full.
        const size_t i = std::min(static_cast<size_t>(s), mPoints.size() - 2);
        Vector3 offset = TweenLerp(mPoints[i], mPoints[i + 1], s - static_cast<float>(i));
        Write(mStart + offset);
    }
    // From leaves a shake as it is: the path has no separate end value to swap with the start.
    void Reverse() override {}

private:
    Vector3 Read() const {
        switch (mKind) {
            case ShakeKind::Position: return mT->position();
            case ShakeKind::Scale: return mT->localScale();
            case ShakeKind::Rotation: return mT->localEulerAngles();
        }
        return {};
    }
    void Write(Vector3 v) {
        switch (mKind) {
            case ShakeKind::Position: mT->SetPosition(Snap(v, mSnapping)); break;
            case ShakeKind::Scale: mT->SetLocalScale(v); break;
            case ShakeKind::Rotation: mT->SetLocalEulerAngles(v); break;
        }
    }
    Transform* mT;
    ShakeKind mKind;
    bool mSnapping;
    Vector3 mStart;
    std::vector<Vector3> mPoints;
};

// Ties the tween to the transform its binding or lambdas hold as a bare pointer, so that it ends
// with the transform and Tweens::Kill can find it.
std::shared_ptr<Tweener> Targeted(std::shared_ptr<Tweener> t, Transform* target) {
    t->SetTarget(target);
    return t;
}

std::shared_ptr<Tweener> Shake(Transform* t, ShakeKind kind, float duration, Vector3 strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
    // A null transform still gives a tween that the caller can chain and that takes its time;
    // without a binding it writes nothing. The other transform shortcuts do the same.
    if (!t) return Tweener::Make(nullptr, duration);
    auto tween = Tweener::Make(
        std::make_unique<ShakeBinding>(t, kind, duration, strength, vibrato, randomness, snapping, fadeOut), duration);
    // The points are evenly spaced in progress; the default OutQuad would crowd the moves into the
    // beginning.
    tween->SetEase(Ease::Linear);
    return Targeted(tween, t);
}

}  // namespace

// Sets no target, as with Fill and ColorTo: Tweens::Kill(target) finds such a tween only after the
// caller has called SetTarget.
std::shared_ptr<Tweener> Tweens::Fade(std::function<float()> getter, std::function<void(float)> setter, float end,
                                      float duration) {
    return Float(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tweener> Tweens::Fill(std::function<float()> getter, std::function<void(float)> setter, float end,
                                      float duration) {
    return Float(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tweener> Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                                         float duration) {
    return To<Color>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tweener> Tweens::Move(Transform* t, Vector3 end, float duration, bool snapping) {
    if (!t) return Tweener::Make(nullptr, duration);
    // Only the written value is rounded, while the tween keeps its exact start and end: from 0 to
    // 3 at eased progress 0.4, 1.2 is written as 1.
    return Targeted(To<Vector3>([t] { return t->position(); },
                                [t, snapping](Vector3 v) { t->SetPosition(Snap(v, snapping)); }, end, duration),
                    t);
}

std::shared_ptr<Tweener> Tweens::LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    if (!t) return Tweener::Make(nullptr, duration);
    return Targeted(To<Vector3>([t] { return t->localPosition(); },
                                [t, snapping](Vector3 v) { t->SetLocalPosition(Snap(v, snapping)); }, end, duration),
                    t);
}

std::shared_ptr<Tweener> Tweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return Tweener::Make(nullptr, duration);
    return Targeted(To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration),
                    t);
}

std::shared_ptr<Tweener> Tweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

std::shared_ptr<Tweener> Tweens::Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!t) return Tweener::Make(nullptr, duration);
    return Targeted(Tweener::Make(std::make_unique<RotateBinding>(t, end, mode, false), duration), t);
}

std::shared_ptr<Tweener> Tweens::LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!t) return Tweener::Make(nullptr, duration);
    return Targeted(Tweener::Make(std::make_unique<RotateBinding>(t, end, mode, true), duration), t);
}

std::shared_ptr<Tweener> Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                               float randomness, bool snapping, bool fadeOut) {
    return Shake(t, ShakeKind::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}

std::shared_ptr<Tweener> Tweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato,
                                            float randomness, bool fadeOut) {
    return Shake(t, ShakeKind::Scale, duration, strength, vibrato, randomness, false, fadeOut);
}

std::shared_ptr<Tweener> Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato,
                                               float randomness, bool fadeOut) {
    return Shake(t, ShakeKind::Rotation, duration, strength, vibrato, randomness, false, fadeOut);
}

int Tweens::Kill(const void* target, bool complete) {
    // Tweens without a target hold null as well, so a null key would otherwise kill them all.
    if (!target) return 0;
    // Works on a copy, since Kill can run callbacks that make tweens and so change the list. The
    // copied pointers also keep each tween alive through the loop.
    std::vector<TweenPtr> snapshot = TweenLibrary().tweens;
    int n = 0;
    for (const TweenPtr& t : snapshot)
        if (t->IsActive() && t->target() == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::KillAll(bool complete) {
    std::vector<TweenPtr> snapshot = TweenLibrary().tweens;
    int n = 0;
    // Asked at each turn, as a callback of an earlier tween may have killed this one; it is then
    // not counted twice.
    for (const TweenPtr& t : snapshot)
        if (t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::activeCount() {
    int n = 0;
    for (const TweenPtr& t : TweenLibrary().tweens)
        if (t->IsActive()) ++n;
    return n;
}

// Holds until the next call or the next engine run. Shakes draw their numbers when they are made,
// so those already made do not change.
void Tweens::SetRandomSeed(unsigned seed) { TweenLibrary().rng.seed(seed); }

unsigned Tweens::NextRandom() { return static_cast<unsigned>(TweenLibrary().rng()); }

void Tweens::Register(const TweenPtr& tween) {
    Library& l = TweenLibrary();
    EnsureDriver(l);
    l.tweens.push_back(tween);
}

// Steps a copy of the list, because callbacks may register or kill tweens meanwhile. Tweens made
// during the loop are not in the copy and wait for the next update.
void Tweens::Update(float scaledSeconds, float unscaledSeconds) {
    std::vector<TweenPtr> snapshot = TweenLibrary().tweens;
    for (const TweenPtr& t : snapshot) {
        // A tween whose step or callback throws is logged and killed, so that it neither stops the
        // others nor throws again next frame.
        try {
            t->Step(scaledSeconds, unscaledSeconds);
        } catch (const std::exception& e) {
            Debug::LogException(&e);
            t->Kill();
        }
    }
    // Killed tweens and those taken into a sequence leave the list.
    std::erase_if(TweenLibrary().tweens, [](const TweenPtr& t) { return !t->IsActive() || t->nested(); });
}

}  // namespace engine
