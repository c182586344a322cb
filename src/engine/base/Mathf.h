#pragma once
// Scalar helpers of the UI code: clamping, interpolation and a critically damped spring.
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b (0 to 1); 0 when a and b are equal.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Equal within a few units of the last place (or 8 epsilons near zero).
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
    }
    static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

    // Moves `current` towards `target` like a critically damped spring that takes about
    // `smoothTime` seconds; `velocity` carries the speed from call to call. The step never
    // overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        smoothTime = std::max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        float goal = current - change;
        float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float result = goal + (change + temp) * decay;
        if ((target - current > 0.0f) == (result > target)) {
            result = target;
            velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
        }
        return result;
    }
    // Smooth 2D gradient noise in [0, 1], the same for the same point in every run.
    static float PerlinNoise(float x, float y);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
    }
};

}  // namespace engine
