/*
 * Declares a set of static helpers that a view calls with an object, a target value and a
 * duration. The result can be configured further by the caller, but must be tested first, as a
 * null object gives a null tween. Fades also use the nested data class, which holds one material
 * and animates its colours beside the main tween.
 */
#pragma once
// One-line tweens for views: move, scale, rotate, shake, and fades that take the materials under
// the object along with its opacity group. Each makes one tween and returns it; the library's
// defaults play it and discard it when done.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace client {

// Keeps no state between calls: the functions are static, and what a running fade needs is held by
// the callbacks of its tweens.
class DoTweenUtil {
public:
    using Callback = std::function<void()>;
    using TweenerPtr = std::shared_ptr<engine::Tweener>;

    // The fade of one material's colours under a fading object.
    class DoTweenTransData {
    public:
        // The alpha is the end value on the 0..1 scale; the start is read from the material later.
        DoTweenTransData(float alpha, std::shared_ptr<engine::Material> material, float duration);
        // One linear tween of the alpha per colour property the material has.
        void StartChange();
        // The material's colour properties, in the shared list's order.
        std::vector<std::string> GetShaderColorName() const;

        float alpha;
        // Shared ownership, also taken by the running tweens, keeps the material alive until they
        // let go of it.
        std::shared_ptr<engine::Material> material;
        float duration;
        // Null until StartChange makes a tween. With several colour properties it holds the last
        // one's, as each pass replaces the one before.
        TweenerPtr tweenerRender;
    };

    static TweenerPtr AlphaTo(engine::GameObject* obj, float endValue, float duration, Callback callback = nullptr);
    // The 0..255 scale matches the alphaVal of an authored tween cell.
    static TweenerPtr AlphaBetween0255To(engine::GameObject* obj, float endValue, float duration,
                                         Callback callback = nullptr);
    static TweenerPtr AlphaFrom(engine::GameObject* obj, float endValue, float duration, Callback callback = nullptr);
    static TweenerPtr AlphaBetween0255From(engine::GameObject* obj, float endValue, float duration,
                                           Callback callback = nullptr);
    static TweenerPtr AlphaFromTo(engine::GameObject* obj, float startValue, float endValue, float duration,
                                  Callback callback = nullptr);
    // Works on the position that Tweens::Move drives, whereas MoveLocalMoveTo takes endValue
    // relative to the parent.
    static TweenerPtr MoveTo(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                             Callback callback = nullptr, bool snapping = false);
    static TweenerPtr MoveLocalMoveTo(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                      Callback callback = nullptr, bool snapping = false);
    static TweenerPtr MoveFrom(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                               Callback callback = nullptr, bool snapping = false);
    static TweenerPtr DOScale(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                              Callback callback = nullptr);
    static TweenerPtr DOLocalRotate(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                    Callback callback = nullptr, engine::RotateMode mode = engine::RotateMode::Fast);
    // The callback comes before the strength here and after it in the vector overload. To set only
    // a scalar strength, pass nullptr first, as in DOShakeScale(obj, 1, nullptr, 2).
    static TweenerPtr DOShakeScale(engine::GameObject* obj, float duration, Callback callback = nullptr,
                                   float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenerPtr DOShakeScale(engine::GameObject* obj, float duration, engine::Vector3 strength,
                                   Callback callback = nullptr, int vibrato = 10, float randomness = 90,
                                   bool fadeOut = true);
    // Position shakes have snapping ahead of fadeOut, unlike the scale and rotation shakes. A
    // single bool after randomness therefore sets snapping here and fadeOut there.
    static TweenerPtr DOShakePosition(engine::GameObject* obj, float duration, Callback callback = nullptr,
                                      float strength = 1, int vibrato = 10, float randomness = 90,
                                      bool snapping = false, bool fadeOut = true);
    static TweenerPtr DOShakePosition(engine::GameObject* obj, float duration, engine::Vector3 strength,
                                      Callback callback = nullptr, int vibrato = 10, float randomness = 90,
                                      bool snapping = false, bool fadeOut = true);
    static TweenerPtr DOShakeRotation(engine::GameObject* obj, float duration, Callback callback = nullptr,
                                      float strength = 1, int vibrato = 10, float randomness = 90,
                                      bool fadeOut = true);
    static TweenerPtr DOShakeRotation(engine::GameObject* obj, float duration, engine::Vector3 strength,
                                      Callback callback = nullptr, int vibrato = 10, float randomness = 90,
                                      bool fadeOut = true);
    // Takes the base tween pointer, so that tweens of different kinds can share this step.
    static void OnComplete(const engine::TweenPtr& tween, Callback callback);
};

}  // namespace client
