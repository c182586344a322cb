#include "platform/model2d/Pendulum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/model2d/Model2D.h"

namespace platform {

namespace {

constexpr double kMinLength = 1e-6;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Into [-180, 180).
double WrapDegrees(double a) { return a - 360.0 * std::floor((a + 180.0) / 360.0); }

}  // namespace

void Pendulum::setup(float length, float regist, float mass) {
    mLength = std::isfinite(length) ? length : 0;
    mRegist = std::isfinite(regist) ? std::max(0.0f, regist) : 0;
    mMass = std::isfinite(mass) ? std::max(0.001f, mass) : 1;
}

void Pendulum::addSrcParam(PendulumSourceType type, const std::string& paramId, float scale, float weight) {
    mSources.push_back(Source{type, paramId, scale, weight});
}

void Pendulum::addTargetParam(PendulumTargetType type, const std::string& paramId, float scale, float weight) {
    mTargets.push_back(Target{type, paramId, scale, weight});
}

void Pendulum::ReadSources(const Model2D& model, double& x, double& y, double& angle) const {
    x = y = angle = 0;
    for (const Source& s : mSources) {
        double v = static_cast<double>(model.getParamFloat(s.paramId)) * s.scale * s.weight;
        switch (s.type) {
            case PendulumSourceType::X: x += v; break;
            case PendulumSourceType::Y: y += v; break;
            case PendulumSourceType::Angle: angle += v; break;
        }
    }
}

void Pendulum::WriteTargets(Model2D& model) const {
    for (const Target& t : mTargets) {
        double v = t.type == PendulumTargetType::Angle ? mAngle : mAngleVelocity;
        model.setParamFloat(t.paramId, static_cast<float>(v * t.scale), t.weight);
    }
}

void Pendulum::update(Model2D* model, int64_t timeMs) {
    if (model == nullptr) return;
    double px = 0, py = 0, frame = 0;
    ReadSources(*model, px, py, frame);
    bool rod = mLength > kMinLength;

    if (!mStarted || timeMs < mLastTimeMs) {
        if (!mStarted) {
            mStarted = true;
            mBobX = px;
            mBobY = py - (rod ? mLength : 0);
            mVelX = mVelY = 0;
            mAngle = WrapDegrees(-frame);
            mAngleVelocity = 0;
            mPivotX = px;
            mPivotY = py;
        }
        mLastTimeMs = timeMs;
        WriteTargets(*model);
        return;
    }
    int64_t dtMs = timeMs - mLastTimeMs;
    if (dtMs == 0) {
        WriteTargets(*model);
        return;
    }

    int64_t simMs = std::min(dtMs, kMaxStepMs);
    int64_t n = (simMs + kSubStepMs - 1) / kSubStepMs;
    double h = static_cast<double>(simMs) / static_cast<double>(n) / 1000.0;
    double damping = mRegist / mMass;
    double worldAngle = 0;
    if (rod) {
        for (int64_t k = 1; k <= n; ++k) {
            double f = static_cast<double>(k) / static_cast<double>(n);
            double qx = mPivotX + (px - mPivotX) * f;
            double qy = mPivotY + (py - mPivotY) * f;
            // Gravity explicit, air resistance implicit (stable for any resistance).
            mVelX = mVelX / (1 + h * damping);
            mVelY = (mVelY - h * kGravity) / (1 + h * damping);
            double bx = mBobX + h * mVelX;
            double by = mBobY + h * mVelY;
            // The rod keeps the bob at its length from the pivot.
            double dx = bx - qx, dy = by - qy;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d < kMinLength) {
                dx = 0;
                dy = -1;
                d = 1;
            }
            bx = qx + mLength * dx / d;
            by = qy + mLength * dy / d;
            mVelX = (bx - mBobX) / h;
            mVelY = (by - mBobY) / h;
            mBobX = bx;
            mBobY = by;
        }
        worldAngle = std::atan2(mBobX - px, -(mBobY - py)) * kDegrees;
    } else {
        mBobX = px;
        mBobY = py;
    }
    double angle = WrapDegrees(worldAngle - frame);
    mAngleVelocity = WrapDegrees(angle - mAngle) / (static_cast<double>(simMs) / 1000.0);
    mAngle = angle;
    mPivotX = px;
    mPivotY = py;
    mLastTimeMs = timeMs;
    WriteTargets(*model);
}

}  // namespace platform
