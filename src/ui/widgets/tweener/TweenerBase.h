#pragma once
// The game's own tween: a component that advances a normalized progress from 0 to 1 over
// `duration` seconds of scaled frame time, after `delay`, eases it and hands the value to its
// subclass. Separate from the engine's tweening library.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/tweener/Ease.h"

namespace tweener {

enum class LoopStyle : int32_t { Once = 0, Loop = 1, PingPong = 2 };

class TweenerBase;
using CallbackDelegate = std::function<void(TweenerBase*)>;

class TweenerBase : public engine::Behaviour {
public:
    LoopStyle loop = LoopStyle::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    bool mIsInstance = false;
    bool mStarted = false;
    float mProgress = 0.0f;
    bool mForward = true;

    Ease ease() const { return mEase; }
    void SetEase(Ease value);
    // The progress clamped to [0, 1] (it is negative while the delay runs).
    float progress() const;
    std::vector<CallbackDelegate>& onFinish() { return mOnFinish; }
    engine::Transform* trans();

    void AddDeletage(CallbackDelegate callback);
    // Ends the current pass at once, whatever the duration: one frame step from the pass's end.
    void Finish();

    static EaseFunc getEase(Ease ease);

    // The object's tween of type T (added when missing), restarted for one pass.
    template <class T>
    static T* Begin(engine::GameObject* go, float durationSeconds) {
        if (!go) return nullptr;
        T* comp = go->GetComponent<T>();
        if (!comp) comp = go->AddComponent<T>();
        comp->mStarted = false;
        comp->mProgress = 0.0f;
        comp->duration = durationSeconds;
        comp->loop = LoopStyle::Once;
        comp->mIsInstance = false;
        comp->SetEnabled(true);
        return comp;
    }

    // A new tween of type T on the object, which destroys itself at the end of its pass.
    template <class T>
    static T* BeginInstance(engine::GameObject* go, float durationSeconds) {
        if (!go) return nullptr;
        T* comp = go->AddComponent<T>();
        comp->mStarted = false;
        comp->duration = durationSeconds;
        comp->loop = LoopStyle::Once;
        comp->mIsInstance = true;
        comp->SetEnabled(true);
        return comp;
    }

protected:
    TweenerBase() = default;

    virtual void onProgress(float eased) = 0;
    void Update() override;

    // One frame step of dt seconds.
    void Step(float dt);

private:
    Ease mEase = Ease::Linear;
    EaseFunc mEaseFunc = GetEaseFunc(Ease::Linear);
    std::vector<CallbackDelegate> mOnFinish;
    engine::Transform* mTrans = nullptr;
};

}  // namespace tweener
