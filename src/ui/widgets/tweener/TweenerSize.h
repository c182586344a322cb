#pragma once
// Tweens the rectangle size of its object from `from` to `to`.
#include "engine/base/Math.h"
#include "ui/widgets/tweener/TweenerBase.h"

namespace tweener {

class TweenerSize : public TweenerBase {
public:
    engine::Vector2 from{10, 2};
    engine::Vector2 to{10, 2};

    // From the object's current size to `size`; a duration of 0 or less sets it at once.
    static TweenerSize* To(engine::GameObject* go, float durationSeconds, engine::Vector2 size);

protected:
    void onProgress(float eased) override;
};

}  // namespace tweener
