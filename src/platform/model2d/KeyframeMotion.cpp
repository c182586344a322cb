/*
 * Reads a key-frame motion from JSON and plays it onto a model's parameters. loadMotion checks the
 * tree while it fills a new motion, and the first fault logs a reason and drops what was built.
 * During play, updateParamExe turns the clock into time since the entry's start, valueAt gives
 * each curve's value for that time, and the model blends it in by weight. Playing changes nothing
 * in the motion itself; the start time is kept in the queue entry.
 */
#include "platform/model2d/KeyframeMotion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/base/Debug.h"
#include "platform/model2d/JsonReader.h"
#include "platform/model2d/Model2D.h"

namespace platform {

namespace {

constexpr double kMaxMs = 24.0 * 3600 * 1000;  // one day: longer is a broken file

std::shared_ptr<KeyframeMotion> Fail(const std::string& reason) {
    engine::Debug::LogError("KeyframeMotion.loadMotion: not a motion, " + reason);
    return nullptr;
}

// A whole number of milliseconds from 0 to a day.
bool WholeMs(const JsonValue& v, double& out) {
    if (!v.isNumber()) return false;
    out = v.toDouble(-1);
    return out >= 0 && out <= kMaxMs && out == std::floor(out);
}

}  // namespace

std::shared_ptr<KeyframeMotion> KeyframeMotion::loadMotion(std::span<const uint8_t> bytes) {
    return loadMotion(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<KeyframeMotion> KeyframeMotion::loadMotion(std::string_view bytes) {
    JsonParseResult parsed = JsonReader::Parse(bytes);
    if (!parsed.ok()) return Fail("the text is not JSON (" + parsed.error.Text() + ")");
    const JsonValue& root = parsed.value;
    if (!root.isMap()) return Fail("the text is not a JSON object");

    auto motion = std::make_shared<KeyframeMotion>();
    double ms = 0;
    // A missing "duration" reads as a null value and fails here, so the key is required. "loop"
    // and the two fades may be absent, but must be valid when present, and null is not.
    if (!WholeMs(root["duration"], ms)) return Fail("\"duration\" is not a whole number of milliseconds");
    motion->mDurationMs = static_cast<int64_t>(ms);
    if (const JsonValue* loop = root.find("loop")) {
        if (!loop->isBool()) return Fail("\"loop\" is not true or false");
        motion->mLoop = loop->toBool(false);
    }
    if (const JsonValue* fade = root.find("fade_in")) {
        if (!WholeMs(*fade, ms)) return Fail("\"fade_in\" is not a whole number of milliseconds");
        motion->setFadeIn(static_cast<int>(ms));
    }
    if (const JsonValue* fade = root.find("fade_out")) {
        if (!WholeMs(*fade, ms)) return Fail("\"fade_out\" is not a whole number of milliseconds");
        motion->setFadeOut(static_cast<int>(ms));
    }
    const JsonValue& curves = root["curves"];
    // Missing or null "curves" gives a motion without curves, which loads but sets no parameter.
    if (!curves.isNull() && !curves.isArray()) return Fail("\"curves\" is not an array");
    for (const JsonValue& c : curves.elements()) {
        std::string where = "curve " + std::to_string(motion->mCurves.size());
        // An entry that is not an object also ends here, since looking up a name in it gives a
        // null value.
        const JsonValue& param = c["param"];
        if (!param.isString() || param.toText().empty()) return Fail(where + " has no \"param\" text");
        Curve curve;
        curve.paramId = param.toText();
        where = "the curve of " + curve.paramId;
        const JsonValue& keys = c["keys"];
        if (!keys.isArray() || keys.size() == 0) return Fail(where + " has no \"keys\"");
        for (const JsonValue& k : keys.elements()) {
            if (!k.isArray() || k.size() != 2 || !k[size_t{0}].isNumber() || !k[1].isNumber())
                return Fail(where + ": a key is not [time, value]");
            double t = k[size_t{0}].toDouble(0);
            double v = k[1].toDouble(0);
            if (t < 0 || t > kMaxMs) return Fail(where + ": a key time is out of range");
            // Checked as a double, because the cast to float below is undefined for a value beyond
            // the float range.
            if (std::fabs(v) > FLT_MAX) return Fail(where + ": a key value is out of range");
            // Equal or backward times are refused: [[0, 1], [0, 2]] fails at its second key.
            if (!curve.keys.empty() && !(t > curve.keys.back().timeMs))
                return Fail(where + ": key times are not strictly increasing");
            curve.keys.push_back(Key{static_cast<float>(t), static_cast<float>(v)});
        }
        motion->mCurves.push_back(std::move(curve));
    }
    return motion;
}

int64_t KeyframeMotion::getDurationMSec() const { return mLoop ? -1 : mDurationMs; }

float KeyframeMotion::valueAt(const Curve& curve, int64_t elapsedMs) const {
    if (curve.keys.empty()) return 0;
    if (elapsedMs < 0) elapsedMs = 0;
    // The zero test keeps the remainder from dividing by zero. With a duration of 1000, 2300 ms
    // wraps to 300 and 1000 ms wraps to 0, so a looping motion does not reach the value of a key
    // at exactly 1000.
    if (mLoop && mDurationMs > 0) elapsedMs %= mDurationMs;
    auto t = static_cast<float>(elapsedMs);
    const std::vector<Key>& keys = curve.keys;
    if (t <= keys.front().timeMs) return keys.front().value;
    if (t >= keys.back().timeMs) return keys.back().value;
    // The two returns above leave t strictly between the first and last key, so hi is neither the
    // first key nor the end, and lo exists. lo's time is at most t and hi's is above it, so the
    // divisor is positive. Keys (0, 0) and (1000, 10) give 3 at 300 ms.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.timeMs; });
    auto lo = hi - 1;
    float f = (t - lo->timeMs) / (hi->timeMs - lo->timeMs);
    return lo->value + (hi->value - lo->value) * f;
}

void KeyframeMotion::updateParamExe(Model2D* model, int64_t timeMSec, float weight, MotionQueueEntry& entry) {
    if (model == nullptr) return;
    int64_t elapsed = timeMSec - entry.startTimeMs;
    // A parameter the model lacks is ignored by setParamFloat. Curves apply in file order, so a
    // second curve for the same parameter blends over the result of the first.
    for (const Curve& c : mCurves) model->setParamFloat(c.paramId, valueAt(c, elapsed), weight);
}

}  // namespace platform
