#pragma once
// The two tween shortcuts the cafe camera flies with: local rotation and local position of an
// object towards an end value over a duration, a completion at the end, the tweening library's
// default easing (quadratic out). Stand-in (docs/stand-ins.md) until the shared tween shortcuts
// land; built on the game's own tween component.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/widgets/tweener/TweenerBase.h"

namespace client {

class CafeTweenShortcuts {
public:
    using Completion = std::function<void()>;
    enum class RotateMode : int32_t { Fast = 0 };

    // Each Euler angle turns the shorter way round; a later call on the same object replaces an
    // unfinished one.
    static void DOLocalRotate(engine::GameObject* go, engine::Vector3 endEuler, float duration, Completion onComplete,
                              RotateMode mode = RotateMode::Fast);
    static void MoveLocalMoveTo(engine::GameObject* go, engine::Vector3 endPosition, float duration,
                                Completion onComplete, bool snapping = false);
};

// The tween components behind the shortcuts.
class CafeTweenLocalRotate : public tweener::TweenerBase {
public:
    engine::Vector3 from;
    engine::Vector3 delta;

protected:
    void onProgress(float eased) override;
};

class CafeTweenLocalMove : public tweener::TweenerBase {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    bool snapping = false;

protected:
    void onProgress(float eased) override;
};

}  // namespace client
