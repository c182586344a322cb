// Lip sync on clips of known samples: 2048 frames a second and frames of 1/8 s, so each frame
// the control measures exactly one block of 256 samples.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "platform/model2d/Model2D.h"

namespace {

using client::Live2DAudioControl;
constexpr float kFrame = 0.125f;

class LipSync : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        mModel = platform::Model2D::loadModel(testsupport::kSmallModel);
        ASSERT_NE(mModel, nullptr);
        mControl.Init(mModel.get());
    }
    // A source on a clip of one block per level; the samples alternate in sign, so only their
    // absolute values make the level.
    engine::AudioSource* Source(const std::vector<float>& levels, float volume = 1) {
        auto clip = engine::AudioClip::Create("voice", static_cast<int>(levels.size()) * 256, 1, 2048);
        std::vector<float> data;
        for (float level : levels)
            for (int i = 0; i < 256; ++i) data.push_back(i % 2 ? -level : level);
        clip->SetData(data, 0);
        auto* s = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(clip);
        s->SetVolume(volume);
        s->Play();
        return s;
    }
    // One frame: the source plays one block on, then the control measures it.
    void Step() {
        Frames(1, kFrame);
        mControl.Update();
    }
    float Mouth() const { return mModel->getParamFloat("PARAM_MOUTH_OPEN_Y"); }

    std::unique_ptr<platform::Model2D> mModel;
    Live2DAudioControl mControl;
};

TEST_F(LipSync, ASteadyLevelSettlesAtTheLevelTimesTheScale) {
    EXPECT_FLOAT_EQ(mControl.ScaleVolume(), 3);
    mControl.SetAudioSource(Source(std::vector<float>(80, 0.1f)));
    Step();
    EXPECT_NEAR(mControl.LastVolume(), 0.025f, 1e-6f) << "a quarter of the way from 0";
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(mControl.LastVolume(), 0.1f, 1e-5f);
    EXPECT_NEAR(Mouth(), 0.3f, 1e-4f);
}

TEST_F(LipSync, AJumpMovesNineTenthsAndAFallHalvesUntilTheStepIsBelowAFifth) {
    mControl.SetAudioSource(Source({0, 1, 0, 0, 0, 0, 0, 0}));
    const float expected[] = {0, 0.9f, 0.45f, 0.225f, 0.1125f, 0.084375f, 0.06328125f};
    for (float level : expected) {
        Step();
        EXPECT_FLOAT_EQ(mControl.LastVolume(), level);
        EXPECT_FLOAT_EQ(Mouth(), level * 3);
    }
}

TEST_F(LipSync, TheLevelDoesNotDependOnTheVolumeAndVolumeZeroBecomesAThousandth) {
    engine::AudioSource* loud = Source({0.4f, 0.4f}, 1);
    engine::AudioSource* soft = Source({0.4f, 0.4f}, 0.25f);
    engine::AudioSource* mute = Source({0.4f, 0.4f}, 0);
    Frames(1, kFrame);
    for (engine::AudioSource* s : {loud, soft, mute}) {
        mControl.SetAudioSource(s);
        EXPECT_NEAR(mControl.GetCurrentVolume(), 0.4f, 1e-4f) << s->volume();
    }
    EXPECT_FLOAT_EQ(mute->volume(), 0.001f);

    Live2DAudioControl modelless;
    modelless.SetScaleVolume(2);
    EXPECT_FLOAT_EQ(modelless.ScaleVolume(), 2);
    EXPECT_EQ(modelless.GetCurrentVolume(), 0) << "no source";
    modelless.SetAudioSource(loud);
    modelless.Update();  // no model: measured and smoothed, nothing written
    EXPECT_NEAR(modelless.LastVolume(), 0.36f, 1e-5f);
}

TEST_F(LipSync, AStoppedSourceIsForgottenAndNoMouthValueWritten) {
    engine::AudioSource* s = Source({0.5f, 0.5f});
    mControl.SetAudioSource(s);
    Step();
    ASSERT_GT(Mouth(), 0);
    Frames(2, kFrame);  // the clip ends
    ASSERT_FALSE(s->isPlaying());
    mModel->setParamFloat("PARAM_MOUTH_OPEN_Y", 2.5f);
    mControl.Update();
    EXPECT_EQ(mControl.audioSource(), nullptr);
    EXPECT_FLOAT_EQ(Mouth(), 2.5f);
    s->Play();
    Frames(1, kFrame);
    mControl.Update();
    EXPECT_FLOAT_EQ(Mouth(), 2.5f) << "forgotten: playing again is not followed";

    // Stop forgets too, a new source replaces the old one, and a destroyed one is forgotten.
    mControl.SetAudioSource(s);
    mControl.Stop();
    EXPECT_EQ(mControl.audioSource(), nullptr);
    engine::AudioSource* other = Source({0.5f, 0.5f});
    mControl.SetAudioSource(s);
    mControl.SetAudioSource(other);
    EXPECT_EQ(mControl.audioSource(), other);
    engine::DestroyImmediate(other->gameObject());
    mControl.Update();
    EXPECT_EQ(mControl.audioSource(), nullptr);
    EXPECT_FLOAT_EQ(mControl.LastVolume(), 0.45f) << "the last level carries over to the next voice line";
}

}  // namespace
