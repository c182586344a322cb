#pragma once
// The animation control of a model: named motions played once, repeated or in short sequences,
// shared idle motions drawn at random when nothing else plays, the current expression, and two
// effects that keep a character alive, eye blinking and a breathing sway. It keeps the model's
// parameter snapshot, so that what is applied after the motions acts on one frame only.
//
// Clocks: the blink runs on the runtime's millisecond clock (ModelClock, read as a 32-bit tick
// count), the breathing on the engine's game time; both are stepped by hand in tests.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "features/charactermodel/Live2DControl.h"
#include "platform/model2d/MotionBase.h"
#include "platform/model2d/MotionQueue.h"

namespace platform {
class Model2D;
}

namespace client {

class ModelSettingJson;

enum class EYE_STATE : int32_t {
    STATE_EYE_FIRST = 0,
    STATE_EYE_INTERVAL = 1,
    STATE_EYE_CLOSING = 2,
    STATE_EYE_CLOSED = 3,
    STATE_EYE_OPENING = 4,
};

class EyeBlinkData {
public:
    EyeBlinkData();
    // The tick time of the next blink: now plus 0 to 2 × interval − 1 milliseconds.
    int64_t CalcNextEyeBlink();

    int64_t mNextBlinkTime = 0;
    int64_t mStateStartTime = 0;
    EYE_STATE mEyeState = EYE_STATE::STATE_EYE_FIRST;
    bool mOpenEyePositive = true;
    int32_t mEyeBlinkIntervalMsec = 4000;
    int32_t mClosingMotionMsec = 100;
    int32_t mClosedMotionMsec = 50;
    int32_t mOpeningMotionMsec = 150;
};

class Live2DAnimationControl : public Live2DControl {
public:
    static constexpr const char* DEFAULT_MOTION = "0";
    static constexpr const char* DEFAULT_EXPRESSION = "0";
    // Idle keys holding this belong to one character; the others are shared.
    static constexpr const char* MOTION_PERSONAL = "motion";

    Live2DAnimationControl();
    void Init(platform::Model2D* model, const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayExpressionAsset,
              const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayMotionAsset,
              std::shared_ptr<ModelSettingJson> ModelSetting);
    void Update();
    void PlayMotion(const std::optional<std::string>& name, bool loop);
    void PlayMotionSequence(const std::optional<std::vector<std::string>>& MotionNameList, bool LastMotionLoop);
    void StopMotionSequence();
    void PlayExpression(const std::optional<std::string>& name);
    void ResetActions();
    void PlayCurrentMotionSequence();
    void EyeBlinkUpdate();
    void BreathEffect();

    // The blink clock: the runtime clock as a signed 32-bit millisecond count, widened.
    static int64_t TickCount();
    // Reseeds the draws of idle motions, blink times and the breathing offset.
    static void SeedRandom(uint32_t seed);

    bool EnableEyeBlink = true;
    bool EnableBreathe = true;
    std::map<std::string, std::shared_ptr<platform::MotionBase>> mDicExpression;
    std::map<std::string, std::shared_ptr<platform::MotionBase>> mDicMotion;
    std::unique_ptr<platform::MotionQueue> mMainMotionManager;
    std::unique_ptr<platform::MotionQueue> mExpressionManager;
    std::vector<std::string> mListRandomLoopMotion;
    std::vector<std::string> mListRandomLoopMotionSharedMotions;
    std::optional<std::string> mLoopMotionName = std::string();
    std::vector<std::string> mListMotionSequence;
    int32_t mMotionSequenceCurrentIndex = -1;
    bool mMotionSequenceLastLoop = false;
    int32_t mBreatheTimeOffSet = 0;
    platform::Model2D* mLive2DModel = nullptr;
    std::unique_ptr<EyeBlinkData> mEyeBlink;
    bool mSaveParam = false;
    bool enableMotion = true;
    bool stopMotionImmediate = false;
    bool enableBreatheBodyX = true;

private:
    bool HasLoopMotion() const;
    // Starts a motion from the main queue's choice; a pending interrupt is then served.
    void StartNextMotion();
};

}  // namespace client
