#pragma once
// A tween of one value between its start (read when the tween first plays past its delay) and
// an end value, through a getter and a setter.
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/base/Vector4.h"
#include "engine/tween/Tween.h"

namespace engine {

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
// Whole numbers step in double and stay within their type: through a float, 2^32 - 1 would come
// back as 2^32, which no 32-bit count holds.
template <class T>
    requires std::is_integral_v<T>
inline T TweenLerp(T a, T b, float t) {
    const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(t);
    const double least = static_cast<double>(std::numeric_limits<T>::min());
    const double most = static_cast<double>(std::numeric_limits<T>::max());
    if (!(v > least)) return std::numeric_limits<T>::min();
    if (v >= most) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Vector4 TweenLerp(Vector4 a, Vector4 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t), TweenLerp(a.w, b.w, t)};
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

class Tweener : public Tween {
public:
    // How a tweener reads and writes its value.
    class Binding {
    public:
        virtual ~Binding() = default;
        // Reads the start value.
        virtual void Capture() = 0;
        // Writes the value at eased progress p (0: start, 1: end).
        virtual void Set(float p) = 0;
        // From: the value jumps to the end value now; the tween plays back to the value it had.
        virtual void Reverse() = 0;
    };

    template <class T>
    static std::shared_ptr<Tweener> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                       float duration) {
        return Make(std::make_unique<ValueBinding<T>>(std::move(getter), std::move(setter), end), duration);
    }
    static std::shared_ptr<Tweener> Make(std::unique_ptr<Binding> binding, float duration);

    // Turns it into a from-tween (before it has started; later it does nothing).
    Tweener* From();

protected:
    void Startup() override;
    void Apply(float progress, bool forward) override;

private:
    template <class T>
    class ValueBinding : public Binding {
    public:
        ValueBinding(std::function<T()> getter, std::function<void(T)> setter, T end)
            : mGetter(std::move(getter)), mSetter(std::move(setter)), mEnd(end) {}
        void Capture() override {
            if (!mReversed && mGetter) mStart = mGetter();
        }
        void Set(float p) override {
            if (mSetter) mSetter(TweenLerp(mStart, mEnd, p));
        }
        void Reverse() override {
            T now = mGetter ? mGetter() : mEnd;
            mStart = mEnd;
            mEnd = now;
            mReversed = true;
            if (mSetter) mSetter(mStart);
        }

    private:
        std::function<T()> mGetter;
        std::function<void(T)> mSetter;
        T mStart{};
        T mEnd;
        bool mReversed = false;
    };

    Tweener() = default;
    std::unique_ptr<Binding> mBinding;
};

}  // namespace engine
