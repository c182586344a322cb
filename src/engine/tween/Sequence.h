#pragma once
// A timeline of tweens, intervals and callback steps. Placement:
// - Append(t): t starts at the sequence's end plus t's own delay;
// - Join(t): t starts when the item last appended or inserted starts, plus t's own delay;
// - Insert(position, t): t starts at `position` plus its own delay;
// - AppendInterval(s): the end moves on by s; AppendCallback(c): c runs at the end;
//   InsertCallback(position, c): c runs at `position`.
// The sequence lasts until its last item ends. Items are driven by the sequence (their own
// update setting, autoplay and endless loops do not apply; an endless nested tween plays once);
// a nested tween reads its start value when the sequence first reaches it. The sequence's own
// ease defaults to Linear.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    Sequence* Append(const TweenPtr& tween);
    Sequence* Join(const TweenPtr& tween);
    Sequence* Insert(float position, const TweenPtr& tween);
    Sequence* AppendInterval(float seconds);
    Sequence* AppendCallback(Callback callback);
    Sequence* InsertCallback(float position, Callback callback);

protected:
    void Apply(float progress, bool forward) override;
    float CycleDuration() const override { return mLength; }
    void ResetCallbacks() override;

private:
    Sequence();
    struct Item {
        TweenPtr tween;  // none: a callback step
        Callback callback;
        float start = 0;
        bool fired = false;
    };
    Sequence* Place(const TweenPtr& tween, float position);

    std::vector<Item> mItems;
    float mLength = 0;
    float mLastStart = 0;
    float mLocal = 0;
};

}  // namespace engine
