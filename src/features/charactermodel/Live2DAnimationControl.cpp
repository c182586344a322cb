/*
 * Drives a character model frame by frame: it picks the motion to play, lets two queues write body
 * and expression parameters, and adds blinking and breathing. Init has to come first, as it
 * creates the queues and fills the name tables; a play call then starts a motion at once or leaves
 * a sequence for the next Update. Update restores the parameter snapshot, runs the motion or the
 * blink, saves, and lays expression and breathing on top, which the next restore removes.
 */
#include "features/charactermodel/Live2DAnimationControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "config/launch/FileUtility.h"
#include "core/global/Strings.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "features/charactermodel/ExpressionMotion.h"
#include "features/charactermodel/ModelSettingJson.h"
#include "platform/model2d/KeyframeMotion.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"

namespace client {

namespace {

// One generator serves all instances, so after SeedRandom the results also depend on the order in
// which the instances draw.
std::mt19937& Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

std::string ModelText(const platform::Model2D* model) { return model ? "platform.Model2D" : "null"; }

}  // namespace

EyeBlinkData::EyeBlinkData() { HOTFIX_CTOR(EyeBlinkData, 0); }

int64_t EyeBlinkData::CalcNextEyeBlink() {
    HOTFIX_FN(EyeBlinkData, CalcNextEyeBlink, 0);
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(Rng());
    // With the interval at 4000 the factor is 7999: a draw of 0.5 gives 3999.5, cut to 3999 ms
    // from now, so the mean wait is about the interval.
    const float later = r * static_cast<float>(2 * mEyeBlinkIntervalMsec - 1);
    return Live2DAnimationControl::TickCount() + static_cast<int64_t>(later);
}

Live2DAnimationControl::Live2DAnimationControl() : mEyeBlink(std::make_unique<EyeBlinkData>()) {
    HOTFIX_CTOR(Live2DAnimationControl, 0);
}

int64_t Live2DAnimationControl::TickCount() {
    HOTFIX_STATIC_FN(Live2DAnimationControl, TickCount, 0);
    // Keeps the low 32 bits and reads them as signed: 2147483648 ms comes out as -2147483648.
    // Compare it only with times taken from this same count.
    return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(platform::ModelClock::nowMs())));
}

void Live2DAnimationControl::SeedRandom(uint32_t seed) {
    HOTFIX_STATIC_VOID(Live2DAnimationControl, SeedRandom, 0, seed);
    Rng().seed(seed);
}

void Live2DAnimationControl::Init(platform::Model2D* model,
                                  const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayExpressionAsset,
                                  const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayMotionAsset,
                                  std::shared_ptr<ModelSettingJson> ModelSetting) {
    HOTFIX_VOID(Live2DAnimationControl, Init, 0, model, mArrayExpressionAsset, mArrayMotionAsset, ModelSetting);
    mLive2DModel = model;
    mMainMotionManager = std::make_unique<platform::MotionQueue>();
    mExpressionManager = std::make_unique<platform::MotionQueue>();
    const std::string head = "live2d name: " + ModelText(model) + " error, ";

    mDicExpression.clear();
    for (size_t i = 0; i < mArrayExpressionAsset.size(); ++i) {
        const auto& asset = mArrayExpressionAsset[i];
        if (!asset) {
            engine::Debug::LogError(head + "expression is null: " + std::to_string(i));
            continue;
        }
        std::shared_ptr<platform::MotionBase> expression = ExpressionMotion::loadJson(asset->bytes());
        const std::string key = FileUtility::GetLowerFileName(asset->name());
        if (mDicExpression.count(key)) {
            engine::Debug::LogError(head + "duplicate Live2D expression name: " + asset->name());
            continue;
        }
        mDicExpression[key] = std::move(expression);
    }

    mDicMotion.clear();
    mListRandomLoopMotion.clear();
    for (size_t i = 0; i < mArrayMotionAsset.size(); ++i) {
        const auto& asset = mArrayMotionAsset[i];
        if (!asset) {
            engine::Debug::LogError(head + "motion is null: " + std::to_string(i));
            continue;
        }
        std::shared_ptr<platform::MotionBase> motion = platform::KeyframeMotion::loadMotion(asset->bytes());
        if (!motion) {
            engine::Debug::LogError(head + "failed to load motion: " + std::to_string(i));
            continue;
        }
        const std::string key = FileUtility::GetLowerFileName(asset->name());
        if (mDicMotion.count(key)) {
            engine::Debug::LogError(head + "duplicate live2D motion name: " + asset->name());
            continue;
        }
        mDicMotion[key] = std::move(motion);
        const std::string lower = strings::Lower(key);
        // A key such as "idle_01" goes into both lists, "idle_motion_01" only into the first, so
        // StartNextMotion does not draw it, though PlayMotion can still play it by name.
        if (lower.find("idle") != std::string::npos) {
            mListRandomLoopMotion.push_back(key);
            if (key.find(MOTION_PERSONAL) == std::string::npos) mListRandomLoopMotionSharedMotions.push_back(key);
        }
    }

    // Whole seconds from 0 to 4, both included. BreathEffect adds them to its clock, so models
    // with different draws sway out of step.
    mBreatheTimeOffSet = std::uniform_int_distribution<int32_t>(0, 4)(Rng());
}

// Starts a known motion at once and makes it the loop choice or, without `loop`, clears the
// previous choice. A null, empty or unknown name changes nothing, so a running loop goes on.
void Live2DAnimationControl::PlayMotion(const std::optional<std::string>& name, bool loop) {
    HOTFIX_VOID(Live2DAnimationControl, PlayMotion, 0, name, loop);
    if (!name || name->empty() || !mMainMotionManager) return;
    const std::string key = strings::Lower(*name);
    auto it = mDicMotion.find(key);
    if (it != mDicMotion.end()) {
        mMainMotionManager->startMotion(it->second);
        mLoopMotionName = loop ? std::optional<std::string>(key) : std::nullopt;
        return;
    }
    if (key != DEFAULT_MOTION) engine::Debug::LogError("Could not find motion: " + key);
}

void Live2DAnimationControl::PlayExpression(const std::optional<std::string>& name) {
    HOTFIX_VOID(Live2DAnimationControl, PlayExpression, 0, name);
    if (!name || name->empty()) return;
    if (!mExpressionManager) {
        engine::Debug::LogError("mExpressionManager is null");
        return;
    }
    const std::string key = strings::Lower(*name);
    auto it = mDicExpression.find(key);
    if (it != mDicExpression.end()) mExpressionManager->startMotion(it->second);
    else if (key != DEFAULT_EXPRESSION) engine::Debug::LogError("Could not find expression: " + key);
}

void Live2DAnimationControl::PlayMotionSequence(const std::optional<std::vector<std::string>>& MotionNameList,
                                                bool LastMotionLoop) {
    HOTFIX_VOID(Live2DAnimationControl, PlayMotionSequence, 0, MotionNameList, LastMotionLoop);
    if (!MotionNameList) {
        engine::Debug::Log("null MotionNameList");
        return;
    }
    if (MotionNameList->empty()) {
        engine::Debug::Log("Empty MotionNameList");
        return;
    }
    if (mMotionSequenceCurrentIndex >= 0 &&
        mMotionSequenceCurrentIndex < static_cast<int32_t>(mListMotionSequence.size()))
        engine::Debug::Log("Last Motion Sequence unfinished at " + std::to_string(mMotionSequenceCurrentIndex));
    mListMotionSequence = *MotionNameList;
    mMotionSequenceCurrentIndex = 0;
    mMotionSequenceLastLoop = LastMotionLoop;
    // Makes the next Update with motions enabled choose a motion without waiting for the current
    // one to end; nothing starts inside this call.
    stopMotionImmediate = true;
}

// Plays one item per call. With three names, indexes 0 and 1 play once and advance; index 2 plays
// with the sequence's loop flag, then the list is emptied and the index set to -1. An unknown name
// still advances the index, so it does not hold up the rest.
void Live2DAnimationControl::PlayCurrentMotionSequence() {
    HOTFIX_VOID(Live2DAnimationControl, PlayCurrentMotionSequence, 0);
    const int32_t count = static_cast<int32_t>(mListMotionSequence.size());
    if (mMotionSequenceCurrentIndex < 0 || mMotionSequenceCurrentIndex >= count) {
        engine::Debug::LogError("Wrong Motion List Index: " + std::to_string(mMotionSequenceCurrentIndex));
        return;
    }
    const std::string name = mListMotionSequence[static_cast<size_t>(mMotionSequenceCurrentIndex)];
    if (mMotionSequenceCurrentIndex == count - 1) {
        PlayMotion(name, mMotionSequenceLastLoop);
        mListMotionSequence.clear();
        mMotionSequenceCurrentIndex = -1;
    } else {
        // Must not loop: StartNextMotion prefers a loop name to a pending sequence, so the
        // following item would not get its turn.
        PlayMotion(name, false);
        ++mMotionSequenceCurrentIndex;
    }
}

void Live2DAnimationControl::StopMotionSequence() {
    HOTFIX_VOID(Live2DAnimationControl, StopMotionSequence, 0);
    mMotionSequenceCurrentIndex = 0;
    // The flag keeps its value after the list has been emptied, so a last motion that is already
    // repeating is ended here too.
    if (mMotionSequenceLastLoop) mLoopMotionName = std::nullopt;
    mListMotionSequence.clear();
    if (mMainMotionManager) mMainMotionManager->stopAllMotions();
}

void Live2DAnimationControl::ResetActions() {
    HOTFIX_VOID(Live2DAnimationControl, ResetActions, 0);
    PlayExpression(std::string(DEFAULT_EXPRESSION));
    PlayMotion(std::string(DEFAULT_MOTION), false);
    if (mExpressionManager) mExpressionManager->stopAllMotions();
    if (mMainMotionManager) mMainMotionManager->stopAllMotions();
    // PlayMotion clears the loop name only when a motion "0" exists. This covers a model without
    // one, where the old loop would otherwise start again.
    mLoopMotionName = std::string();
}

bool Live2DAnimationControl::HasLoopMotion() const {
    HOTFIX_FN(Live2DAnimationControl, HasLoopMotion, 0);
    return mLoopMotionName && !mLoopMotionName->empty();
}

void Live2DAnimationControl::StartNextMotion() {
    HOTFIX_VOID(Live2DAnimationControl, StartNextMotion, 0);
    // A pending sequence comes before the shared idles, or a model with shared idles would never
    // play a story's sequence. The interrupt is served by whatever starts, so that it does not
    // restart a motion every frame.
    const bool pending = mMotionSequenceCurrentIndex >= 0 &&
                         mMotionSequenceCurrentIndex < static_cast<int32_t>(mListMotionSequence.size());
    if (HasLoopMotion()) {
        PlayMotion(mLoopMotionName, true);
    } else if (pending) {
        PlayCurrentMotionSequence();
    } else if (!mListRandomLoopMotionSharedMotions.empty()) {
        // The bounds are inclusive, hence size - 1; the check for an empty list above keeps that
        // from wrapping around.
        const size_t pick = std::uniform_int_distribution<size_t>(0, mListRandomLoopMotionSharedMotions.size() - 1)(Rng());
        PlayMotion(mListRandomLoopMotionSharedMotions[pick], false);
    } else {
        return;  // nothing to play: the model keeps its last pose
    }
    stopMotionImmediate = false;
}

void Live2DAnimationControl::Update() {
    HOTFIX_VOID(Live2DAnimationControl, Update, 0);
    if (enableMotion) {
        if (mMainMotionManager && (mMainMotionManager->isFinished() || stopMotionImmediate)) StartNextMotion();
        if (mLive2DModel) {
            // Undoes what was laid on after the last save. Without it breathing would add up: an
            // angle saved as 2 and swayed by 3 would start the next frame at 5 instead of 2.
            // Before the first save there is nothing to restore.
            if (mSaveParam) mLive2DModel->loadParam();
            const bool moved = mMainMotionManager && mMainMotionManager->updateParam(mLive2DModel);
            // Blinking fills in only when the queue reports no motion update, so it does not
            // overwrite eye movement that a motion brings.
            if (!moved && EnableEyeBlink) EyeBlinkUpdate();
            mLive2DModel->saveParam();
            mSaveParam = true;
            // Comes after the save, so added or scaled expression values start from the motion's
            // pose each frame and do not compound.
            if (mExpressionManager) mExpressionManager->updateParam(mLive2DModel);
        }
    } else if (mSaveParam && mLive2DModel) {
        // Without motion updates nothing else restores the snapshot, and breathing would pile up.
        mLive2DModel->loadParam();
    }
    if (EnableBreathe) BreathEffect();
}

// Steps the blink by at most one state per call, each phase timed from the call that entered it.
// The first call only draws a blink time; after that wait the eye closes in 100 ms, stays shut for
// 50 ms and opens in 150 ms, by default.
void Live2DAnimationControl::EyeBlinkUpdate() {
    HOTFIX_VOID(Live2DAnimationControl, EyeBlinkUpdate, 0);
    if (!mLive2DModel) return;
    EyeBlinkData& e = *mEyeBlink;
    const int64_t now = TickCount();
    // Gives the fraction of the phase that has passed. A zero duration would divide by zero, so it
    // is replaced for good, through the reference.
    auto elapsed = [&](int32_t& duration, int32_t fallback) {
        if (duration == 0) duration = fallback;
        return static_cast<float>(now - e.mStateStartTime) / static_cast<float>(duration);
    };
    float v = 1;
    switch (e.mEyeState) {
        case EYE_STATE::STATE_EYE_INTERVAL:
            if (e.mNextBlinkTime < now) {
                e.mEyeState = EYE_STATE::STATE_EYE_CLOSING;
                e.mStateStartTime = now;
            }
            v = 1;
            break;
        case EYE_STATE::STATE_EYE_CLOSING: {
            float t = elapsed(e.mClosingMotionMsec, 100);
            if (t >= 1) {
                e.mEyeState = EYE_STATE::STATE_EYE_CLOSED;
                e.mStateStartTime = now;
                // A late frame overshoots: 250 ms into a 100 ms closing gives t = 2.5, and v would
                // be -1.5 without this limit.
                t = 1;
            }
            v = 1 - t;
            break;
        }
        case EYE_STATE::STATE_EYE_CLOSED: {
            const float t = elapsed(e.mClosedMotionMsec, 50);
            if (t >= 1) {
                e.mEyeState = EYE_STATE::STATE_EYE_OPENING;
                e.mStateStartTime = now;
            }
            v = 0;
            break;
        }
        case EYE_STATE::STATE_EYE_OPENING: {
            float t = elapsed(e.mOpeningMotionMsec, 150);
            if (t >= 1) {
                e.mEyeState = EYE_STATE::STATE_EYE_INTERVAL;
                e.mNextBlinkTime = e.CalcNextEyeBlink();
                t = 1;
            }
            v = t;
            break;
        }
        default:
            e.mEyeState = EYE_STATE::STATE_EYE_INTERVAL;
            e.mNextBlinkTime = e.CalcNextEyeBlink();
            v = 1;
            break;
    }
    // For a model whose eye parameter runs the other way: the range becomes -1 (open) to 0 (shut).
    if (!e.mOpenEyePositive) v = -v;
    mLive2DModel->setParamFloat("PARAM_EYE_L_OPEN", v);
    mLive2DModel->setParamFloat("PARAM_EYE_R_OPEN", v);
}

void Live2DAnimationControl::BreathEffect() {
    HOTFIX_VOID(Live2DAnimationControl, BreathEffect, 0);
    if (!mLive2DModel) return;
    const float T = engine::Time::time() + static_cast<float>(mBreatheTimeOffSet);
    // Each divisor below is a period in seconds: sin(theta / 6.5345) first peaks at T = 1.63,
    // adding 7.5 to the angle. As the periods differ, the angles drift against each other instead
    // of repeating together.
    const float theta = 2 * std::numbers::pi_v<float> * T;
    mLive2DModel->addToParamFloat("PARAM_ANGLE_X", 15 * 0.5f * std::sin(theta / 6.5345f), 1);
    mLive2DModel->addToParamFloat("PARAM_ANGLE_Y", 8 * 0.5f * std::sin(theta / 3.5345f), 1);
    mLive2DModel->addToParamFloat("PARAM_ANGLE_Z", 10 * 0.5f * std::sin(theta / 5.5345f), 1);
    if (enableBreatheBodyX)
        mLive2DModel->addToParamFloat("PARAM_BODY_ANGLE_X", 4 * 0.5f * std::sin(theta / 15.5345f), 1);
    // Set, not added: the value swings between 0 and 1 around 0.5, whatever the pose holds.
    mLive2DModel->setParamFloat("PARAM_BREATH", 0.5f + 0.5f * std::sin(theta / 3.2345f), 1);
}

}  // namespace client
