#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/model2d/Model2D.h"
#include "platform/model2d/Pendulum.h"

namespace {

using platform::Model2D;
using platform::Pendulum;
using platform::PendulumSourceType;
using platform::PendulumTargetType;

const char* kPendulumModel = R"(model2d
{"canvas": {"width": 10, "height": 10},
 "parameters": [
   {"id": "PARAM_X", "min": -10, "max": 10}, {"id": "PARAM_Z", "min": -30, "max": 30},
   {"id": "HAIR", "min": -180, "max": 180}, {"id": "HAIR_V", "min": -1000, "max": 1000},
   {"id": "HAIR_HALF", "min": -180, "max": 180}]})";

class PendulumTest : public ::testing::Test {
protected:
    void SetUp() override {
        mModel = Model2D::loadModel(kPendulumModel);
        ASSERT_NE(mModel, nullptr);
    }
    std::unique_ptr<Model2D> mModel;
};

TEST_F(PendulumTest, TargetsForAFixedStepSequence) {
    Pendulum p;
    p.setup(1, 0.5f, 1);
    p.addSrcParam(PendulumSourceType::X, "PARAM_X", 1, 1);
    p.addTargetParam(PendulumTargetType::Angle, "HAIR", 1, 1);
    p.addTargetParam(PendulumTargetType::AngleVelocity, "HAIR_V", 0.01f, 1);
    p.addTargetParam(PendulumTargetType::Angle, "HAIR_HALF", 1, 0.5f);
    p.addTargetParam(PendulumTargetType::Angle, "PARAM_NONE", 1, 1);  // a missing parameter: ignored

    p.update(mModel.get(), 0);  // at rest under the pivot
    EXPECT_FLOAT_EQ(mModel->getParamFloat("HAIR"), 0);
    EXPECT_FLOAT_EQ(mModel->getParamFloat("HAIR_V"), 0);

    // The pivot jumps to x = 0.1. One sub-step of h = 0.01 s, resistance k = 0.5 / 1:
    //   v = (0, −9.8 h) / (1 + 0.5 h) = (0, −0.0975124);  b* = (0, −1) + h v = (0, −1.00097512)
    //   rod: b = p + (b* − p) / |b* − p|, so the angle is atan2(−0.1, 1.00097512) = −5.70507°
    //   and the rate −5.70507° / 0.01 s = −570.507°/s (scaled 0.01: −5.70507).
    mModel->setParamFloat("PARAM_X", 0.1f);
    mModel->setParamFloat("HAIR_HALF", 10);
    p.update(mModel.get(), 10);
    EXPECT_NEAR(mModel->getParamFloat("HAIR"), -5.70507, 1e-4);
    EXPECT_NEAR(mModel->getParamFloat("HAIR_V"), -5.70507, 1e-4);
    EXPECT_NEAR(mModel->getParamFloat("HAIR_HALF"), 10 * 0.5 - 5.70507 * 0.5, 1e-4);
    EXPECT_NEAR(p.getAngle(), -5.7050667, 1e-6);

    // Later steps, from the same equations: 10 ms (one sub-step), 20 ms (two of 10 ms) and 250 ms
    // (held to 100 ms: ten sub-steps of 10 ms).
    struct Step {
        int64_t t;
        double angle;
        double rate;
    };
    const Step steps[] = {
        {20, -5.6939420, 1.1124706}, {30, -5.6773456, 1.6596422}, {50, -5.6279370, 2.4704329},
        {300, -5.0738841, 5.5405281},
    };
    for (const Step& s : steps) {
        p.update(mModel.get(), s.t);
        EXPECT_NEAR(mModel->getParamFloat("HAIR"), s.angle, 1e-4) << s.t;
        EXPECT_NEAR(mModel->getParamFloat("HAIR_V"), s.rate * 0.01, 1e-5) << s.t;
        EXPECT_NEAR(p.getAngleVelocity(), s.rate, 1e-5) << s.t;
    }
    // No time passed: the targets are written again, unchanged.
    mModel->setParamFloat("HAIR", 0);
    p.update(mModel.get(), 300);
    EXPECT_NEAR(mModel->getParamFloat("HAIR"), -5.0738841, 1e-4);
}

TEST_F(PendulumTest, SwingSettlesDamped) {
    Pendulum p;
    p.setup(0.2f, 2, 1);
    p.addSrcParam(PendulumSourceType::X, "PARAM_X", 1, 1);
    p.addTargetParam(PendulumTargetType::Angle, "HAIR", 1, 1);
    p.update(mModel.get(), 0);
    mModel->setParamFloat("PARAM_X", 0.1f);
    std::vector<double> angles;
    for (int64_t t = 33; t <= 10000; t += 33) {
        p.update(mModel.get(), t);
        angles.push_back(mModel->getParamFloat("HAIR"));
    }
    // The bob lags behind the moved pivot (a first swing of about −27.5°), then swings about the
    // vertical with every extreme smaller than the one before.
    std::vector<double> peaks;
    for (size_t i = 1; i + 1 < angles.size(); ++i)
        if (std::fabs(angles[i]) >= std::fabs(angles[i - 1]) && std::fabs(angles[i]) >= std::fabs(angles[i + 1]) &&
            std::fabs(angles[i]) > 1e-3)
            peaks.push_back(angles[i]);
    ASSERT_GE(peaks.size(), 8u);
    EXPECT_NEAR(peaks[0], -27.4675, 1e-2);
    EXPECT_NEAR(peaks[1], 15.6645, 1e-2);
    for (size_t i = 1; i < peaks.size(); ++i) {
        EXPECT_LT(std::fabs(peaks[i]), std::fabs(peaks[i - 1])) << i;
        EXPECT_LT(peaks[i] * peaks[i - 1], 0) << i;  // alternating sides
    }
    EXPECT_NEAR(angles.back(), 0, 1e-3);
    EXPECT_NEAR(p.getAngleVelocity(), 0, 1e-2);
}

TEST_F(PendulumTest, TurnedFrameLengthZeroAndClockJumps) {
    // A head turned by 10° leaves the pendulum hanging: −10° relative to the head, at rest.
    Pendulum turned;
    turned.setup(0.5f, 1, 1);
    turned.addSrcParam(PendulumSourceType::Angle, "PARAM_Z", 1, 0.5f);
    turned.addTargetParam(PendulumTargetType::Angle, "HAIR", 1, 1);
    mModel->setParamFloat("PARAM_Z", 20);
    turned.update(mModel.get(), 0);
    EXPECT_FLOAT_EQ(mModel->getParamFloat("HAIR"), -10);
    turned.update(mModel.get(), 10);
    EXPECT_NEAR(mModel->getParamFloat("HAIR"), -10, 1e-4);
    EXPECT_NEAR(turned.getAngleVelocity(), 0, 1e-3);

    // Length 0 (a file without "length"): no swing, only the turned frame.
    Pendulum straight;
    straight.setup(0, 0, 0);
    EXPECT_FLOAT_EQ(straight.getMass(), 0.001f);
    straight.addSrcParam(PendulumSourceType::X, "PARAM_X", 1, 1);
    straight.addSrcParam(PendulumSourceType::Angle, "PARAM_Z", 1, 1);
    straight.addTargetParam(PendulumTargetType::Angle, "HAIR", 1, 1);
    mModel->setParamFloat("PARAM_Z", 0);
    straight.update(mModel.get(), 0);
    mModel->setParamFloat("PARAM_X", 5);
    mModel->setParamFloat("PARAM_Z", 4);
    straight.update(mModel.get(), 100);
    EXPECT_NEAR(mModel->getParamFloat("HAIR"), -4, 1e-5);
    EXPECT_NEAR(straight.getAngleVelocity(), -40, 1e-3);

    // A clock that goes back re-synchronises without a step; the next step counts from there.
    Pendulum p;
    p.setup(1, 0.5f, 1);
    p.addSrcParam(PendulumSourceType::X, "PARAM_X", 1, 1);
    p.addTargetParam(PendulumTargetType::Angle, "HAIR", 1, 1);
    mModel->setParamFloat("PARAM_X", 0);
    p.update(mModel.get(), 5000);
    mModel->setParamFloat("PARAM_X", 0.1f);
    p.update(mModel.get(), 1000);
    EXPECT_FLOAT_EQ(mModel->getParamFloat("HAIR"), 0);
    p.update(mModel.get(), 1010);
    EXPECT_NEAR(mModel->getParamFloat("HAIR"), -5.70507, 1e-4);  // as the first step above
    p.update(nullptr, 2000);  // no model: nothing
}

}  // namespace
