#pragma once
// An authored animation of its object: an ordered list of cells, each moving, scaling, rotating
// and/or fading the object over a time after a delay, with an easing curve and an optional sound.
// Played as one tween sequence that always starts from the captured initial pose.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/SoundUtil.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace DoTween::Battle {
struct DoTweenCell;
struct DoTweenData;
}  // namespace DoTween::Battle

namespace client {

class DoTweenClass : public engine::Behaviour {
public:
    enum class TweenType : int32_t { None = 0, To = 1, Form = 2 };

    struct DoTweenCell {
        float time = 1;
        float delayTime = 0;
        // Shared by copies of the cell.
        std::shared_ptr<engine::AnimationCurve> animationCurve =
            std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1));
        TweenType alpha = TweenType::None;
        TweenType move = TweenType::None;
        TweenType scale = TweenType::None;
        TweenType rotate = TweenType::None;
        float alphaVal = 1;  // 0..255
        engine::Vector3 posVec3;
        bool isLocalPosition = false;
        engine::Vector3 scaleVec3{1, 1, 1};
        engine::Vector3 rotateVec3;
        std::shared_ptr<engine::AudioClip> audioClip;
    };
    using CellPtr = std::shared_ptr<DoTweenCell>;
    using CallbackGameObject = std::function<void(engine::GameObject*)>;
    using Callback = std::function<void()>;

    // The audio manager sits above this layer; the game installs the clip player.
    using PlayAudioClipHook = Hook<void(SoundGroupType group, std::shared_ptr<engine::AudioClip> clip)>;
    static inline PlayAudioClipHook sPlayAudioClipHook{"DoTweenClass:PlayAudioClip"};

    DoTweenClass();
    // Templates set the flags, the name and the cells (docs/engine.md gives the cell's form).
    static void RegisterComponent();

    void Play(float time = 0, bool loops = false);
    void PlayLoops(float time = 0);
    void Replay(float time = 0, bool loops = false);
    void PlayDelay(float time = 0);
    void SequencePlay(float delayTime = 0, bool loops = false);
    void Stop();
    void Complete();
    bool GetPlayStatus();
    float GetDoTweenTime();

    void Init();
    void Reset();
    void ResetData();

    void SetTweenDelay(int32_t index, float time);
    void SetTweenTime(int32_t index, float time);
    void Insert(int32_t index, CellPtr cell);
    void Add(CellPtr cell);
    void Remove(int32_t index);
    CellPtr GetDoTweenCellByIndex(int32_t index);
    CellPtr Create(engine::GameObject* obj = nullptr);

    void DoTweenDataToDoTweenData(DoTweenClass* source, Callback callback = nullptr);
    static void InitDoTweenData(const std::shared_ptr<DoTween::Battle::DoTweenData>& data, DoTweenClass* target,
                                Callback callback = nullptr);
    static void CloneFromDoTweenCellProtobuf(DoTweenCell& cell, const DoTween::Battle::DoTweenCell& record);

    engine::TweenPtr Move(const DoTweenCell& cell);
    engine::TweenPtr Scale(const DoTweenCell& cell);
    engine::TweenPtr Rotate(const DoTweenCell& cell);
    engine::TweenPtr Alpha(const DoTweenCell& cell);
    void PlayerAudioClip(const DoTweenCell& cell);
    // The completion step.
    void OnComplete();

    CallbackGameObject callbackGameObject;
    std::vector<CellPtr> doTweenCellList;
    std::shared_ptr<engine::Sequence> sequence;
    bool isPlayStatus = false;
    bool isLoops = false;
    bool isEnablePlay = false;
    bool isStartPlay = false;
    std::string doTweenName;
    bool isOpen = false;
    engine::Vector3 initPos;
    engine::Vector3 initScale{1, 1, 1};
    engine::Vector3 initRotate;
    float initAlpha = 1;
    bool isInit = false;
    bool isDoTweenStatus = false;
    std::function<void(DoTweenClass*)> OnCompleteCallback;
    Callback DoTweenCallback;

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool ValidIndex(int32_t index) const;
};

}  // namespace client
