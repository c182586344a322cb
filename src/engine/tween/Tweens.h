#pragma once
// The tweening library's entry: makes tweens and steps every playing root tween once per frame.
// The stepping is done by a behaviour on a hidden scene object "[Tweens]" (kept across scene
// loads, made again when needed); every engine run starts with no tweens.
#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

enum class RotateMode {
    Fast = 0,           // each angle the shortest way (at most 180 degrees)
    FastBeyond360 = 1,  // angles as given, so full turns are made
};

class Tweens {
public:
    // A tween of any value through a getter and a setter.
    template <class T>
    static std::shared_ptr<Tweener> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                       float duration) {
        return Tweener::To<T>(std::move(getter), std::move(setter), end, duration);
    }
    static std::shared_ptr<Tweener> Float(std::function<float()> getter, std::function<void(float)> setter,
                                          float end, float duration) {
        return To<float>(std::move(getter), std::move(setter), end, duration);
    }
    // Alpha of a fading group, and fill amount of an image, through their getter and setter.
    static std::shared_ptr<Tweener> Fade(std::function<float()> getter, std::function<void(float)> setter,
                                         float end, float duration);
    static std::shared_ptr<Tweener> Fill(std::function<float()> getter, std::function<void(float)> setter,
                                         float end, float duration);
    static std::shared_ptr<Tweener> ColorTo(std::function<Color()> getter, std::function<void(Color)> setter,
                                            Color end, float duration);

    // Transform shortcuts: the transform is the tween's target. `snapping` rounds to whole units.
    static std::shared_ptr<Tweener> Move(Transform* transform, Vector3 end, float duration, bool snapping = false);
    static std::shared_ptr<Tweener> LocalMove(Transform* transform, Vector3 end, float duration,
                                              bool snapping = false);
    static std::shared_ptr<Tweener> Scale(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener> Scale(Transform* transform, float end, float duration);
    // To Euler angles (degrees).
    static std::shared_ptr<Tweener> Rotate(Transform* transform, Vector3 end, float duration,
                                           RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tweener> LocalRotate(Transform* transform, Vector3 end, float duration,
                                                RotateMode mode = RotateMode::Fast);

    // Shakes: `vibrato` moves per second of duration, each turning away from the last by up to
    // `randomness` degrees, of `strength` (dying away to 0 with fadeOut), ending where it began.
    // Linear ease unless set; the directions come from the library's random source.
    static std::shared_ptr<Tweener> ShakePosition(Transform* transform, float duration, Vector3 strength,
                                                  int vibrato = 10, float randomness = 90, bool snapping = false,
                                                  bool fadeOut = true);
    static std::shared_ptr<Tweener> ShakeScale(Transform* transform, float duration, Vector3 strength,
                                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static std::shared_ptr<Tweener> ShakeRotation(Transform* transform, float duration, Vector3 strength,
                                                  int vibrato = 10, float randomness = 90, bool fadeOut = true);

    static std::shared_ptr<Sequence> NewSequence() { return Sequence::Create(); }

    // Kills (with complete: completes first) every tween whose target is `target`; the count.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Root tweens kept (playing, paused or waiting), killed ones not counted.
    static int activeCount();
    // Fixes the random source of shakes (each engine run starts from seed 1).
    static void SetRandomSeed(unsigned seed);

    // The frame step (called by the library's behaviour).
    static void Update(float scaledSeconds, float unscaledSeconds);
    // Every new tween joins the library (a nested one is later left to its sequence).
    static void Register(const TweenPtr& tween);
    static unsigned NextRandom();
};

}  // namespace engine
