#include <gtest/gtest.h>

#include <memory>

#include "platform/model2d/Model2D.h"
#include "platform/model2d/Pose.h"

namespace {

using platform::Model2D;
using platform::Pose;
using platform::PosePart;

const char* kPoseModel = R"(model2d
{"canvas": {"width": 10, "height": 10},
 "parameters": [
   {"id": "VISIBLE:ARM_A", "min": 0, "max": 1}, {"id": "VISIBLE:ARM_B", "min": 0, "max": 1},
   {"id": "VISIBLE:HAT_A", "min": 0, "max": 1}, {"id": "VISIBLE:HAT_B", "min": 0, "max": 1}],
 "parts": [{"id": "ARM_A"}, {"id": "ARM_B"}, {"id": "SLEEVE_A"}, {"id": "SLEEVE_B"},
           {"id": "HAT_A", "opacity": 0.2}, {"id": "HAT_B", "opacity": 0.6}]})";

class PoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        mModel = Model2D::loadModel(kPoseModel);
        ASSERT_NE(mModel, nullptr);
        mPose.addGroup({PosePart{"ARM_MISSING", {}}, PosePart{"ARM_A", {"SLEEVE_A"}}, PosePart{"ARM_B", {"SLEEVE_B"}}});
        mPose.addGroup({});
        mPose.addGroup({PosePart{"HAT_A", {}}, PosePart{"HAT_B", {}}});
    }
    float Opacity(const char* part) const { return mModel->getPartsOpacity(part); }
    std::unique_ptr<Model2D> mModel;
    Pose mPose;
};

TEST_F(PoseTest, ShownMemberFadesInOthersFadeOutLinksFollow) {
    EXPECT_EQ(mPose.getFadeInTime(), Pose::kDefaultFadeInMs);
    EXPECT_EQ(mPose.getGroups().size(), 2u);  // the empty group is not kept
    mModel->setParamFloat("VISIBLE:ARM_B", 1);
    mPose.update(mModel.get(), 1000);  // the first update shows at once
    EXPECT_FLOAT_EQ(Opacity("ARM_A"), 0);
    EXPECT_FLOAT_EQ(Opacity("ARM_B"), 1);
    EXPECT_FLOAT_EQ(Opacity("SLEEVE_A"), 0);
    EXPECT_FLOAT_EQ(Opacity("SLEEVE_B"), 1);

    // Switch to A: over 500 ms A rises by dt / 500 and B is held at 1 − A.
    mModel->setParamFloat("VISIBLE:ARM_A", 1);
    mModel->setParamFloat("VISIBLE:ARM_B", 0);
    mPose.update(mModel.get(), 1100);
    EXPECT_FLOAT_EQ(Opacity("ARM_A"), 0.2f);
    EXPECT_FLOAT_EQ(Opacity("ARM_B"), 0.8f);
    EXPECT_FLOAT_EQ(Opacity("SLEEVE_A"), 0.2f);
    EXPECT_FLOAT_EQ(Opacity("SLEEVE_B"), 0.8f);
    mPose.update(mModel.get(), 1350);
    EXPECT_FLOAT_EQ(Opacity("ARM_A"), 0.7f);
    EXPECT_NEAR(Opacity("ARM_B"), 0.3f, 1e-6);
    mPose.update(mModel.get(), 2000);
    EXPECT_FLOAT_EQ(Opacity("ARM_A"), 1);
    EXPECT_FLOAT_EQ(Opacity("ARM_B"), 0);
    EXPECT_FLOAT_EQ(Opacity("SLEEVE_B"), 0);

    // Both marked: the first of the group wins.
    mModel->setParamFloat("VISIBLE:ARM_B", 1);
    mPose.update(mModel.get(), 2100);
    EXPECT_FLOAT_EQ(Opacity("ARM_A"), 1);
    EXPECT_FLOAT_EQ(Opacity("ARM_B"), 0);
}

TEST_F(PoseTest, UnmarkedGroupKeepsItsMostOpaqueMemberAndZeroFadeSwitchesAtOnce) {
    // No hat is marked: HAT_B (0.6) is the most opaque and becomes the one shown.
    mPose.update(mModel.get(), 0);
    EXPECT_FLOAT_EQ(Opacity("HAT_A"), 0);
    EXPECT_FLOAT_EQ(Opacity("HAT_B"), 1);
    mPose.update(mModel.get(), 100);
    EXPECT_FLOAT_EQ(Opacity("HAT_B"), 1);

    mPose.setFadeInTime(0);
    mModel->setParamFloat("VISIBLE:HAT_A", 1);
    mPose.update(mModel.get(), 110);
    EXPECT_FLOAT_EQ(Opacity("HAT_A"), 1);
    EXPECT_FLOAT_EQ(Opacity("HAT_B"), 0);

    // After reset the next update shows at once again, whatever the fade time.
    mPose.setFadeInTime(500);
    mModel->setParamFloat("VISIBLE:HAT_A", 0);
    mModel->setParamFloat("VISIBLE:HAT_B", 1);
    mPose.reset();
    mPose.update(mModel.get(), 120);
    EXPECT_FLOAT_EQ(Opacity("HAT_A"), 0);
    EXPECT_FLOAT_EQ(Opacity("HAT_B"), 1);
    mPose.update(nullptr, 130);  // no model: nothing
}

}  // namespace
