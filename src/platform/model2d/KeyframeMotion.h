#pragma once
// A motion made of key frames: per parameter a list of (time, value) keys, the value in between
// interpolated linearly and held before the first and after the last key. It sets each parameter
// to its value at the motion's weight; a looping motion starts over every `duration` milliseconds
// and has no end. The file format is in docs/platform.md.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model2d/MotionBase.h"

namespace platform {

class KeyframeMotion : public MotionBase {
public:
    struct Key {
        float timeMs = 0;
        float value = 0;
    };
    struct Curve {
        std::string paramId;
        std::vector<Key> keys;  // times strictly increasing
    };

    // None, with the reason in the client log, for bytes that are not a motion.
    static std::shared_ptr<KeyframeMotion> loadMotion(std::span<const uint8_t> bytes);
    static std::shared_ptr<KeyframeMotion> loadMotion(std::string_view bytes);

    // The length of one play; a looping motion has no end (-1).
    int64_t getDurationMSec() const override;
    int64_t getLoopDurationMSec() const { return mDurationMs; }
    bool isLoop() const { return mLoop; }
    const std::vector<Curve>& curves() const { return mCurves; }

    // The curve's value `elapsedMs` after the motion's start (loops wrapped).
    float valueAt(const Curve& curve, int64_t elapsedMs) const;

    void updateParamExe(Model2D* model, int64_t timeMSec, float weight, MotionQueueEntry& entry) override;

private:
    int64_t mDurationMs = 0;
    bool mLoop = false;
    std::vector<Curve> mCurves;
};

}  // namespace platform
