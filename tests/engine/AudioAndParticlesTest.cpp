/*
 * Moves sounds and particle effects through simulated time and checks their state after each step,
 * then checks the points and widths of a line. A test builds its component on a new game object,
 * sets it up, and lets time pass by Frames(count, seconds per frame). The steps are 0.25 s or
 * 0.125 s, which a float holds exactly, so times can be compared with EXPECT_EQ. The audio tests
 * share a source with a one-second clip; the output test swaps in a short ramp whose sample values
 * tell which frame was read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class AudioTest : public testsupport::EngineTest {
protected:
    AudioSource* Source() {
        auto* s = GameObject::Create("sound")->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(AudioClip::Create("click", 44100, 2, 44100));  // one second
        return s;
    }
};

TEST_F(AudioTest, SourceStopsAtClipEndUnlessLooping) {
    AudioSource* s = Source();
    EXPECT_EQ(s->clip()->length(), 1.0f);
    s->Play();
    // Three steps make 0.75 s, and 0.75 * 44100 = 33075 samples.
    Frames(3, 0.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.75f);
    EXPECT_EQ(s->timeSamples(), 33075);
    // The fourth step lands exactly on the clip's end, which already counts as ended: the source
    // stops and its position goes back to 0.
    Frames(1, 0.25f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);

    s->SetLoop(true);
    s->Play();
    // 1.25 s in a clip of 1 s wraps to 0.25 s.
    Frames(5, 0.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.25f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndTimeScaleDoesNotSlowSound) {
    AudioSource* s = Source();
    s->Play();
    Frames(1, 0.25f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    Frames(2, 0.25f);
    EXPECT_EQ(s->time(), 0.25f);
    s->UnPause();
    // With game time at a standstill the sound still moves on by the frame's 0.25 s.
    Time::SetTimeScale(0);
    Frames(1, 0.25f);
    EXPECT_EQ(s->time(), 0.5f);
    Time::SetTimeScale(1);
    // Pitch scales the playing speed: 0.125 s at pitch 2 covers 0.25 s of the clip, from 0.5 to
    // 0.75.
    s->SetPitch(2);
    Frames(1, 0.125f);
    EXPECT_EQ(s->time(), 0.75f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);

    s->SetVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->SetMute(true);
    EXPECT_TRUE(s->mute());

    // Play on activation; deactivation stops it.
    s->SetPlayOnAwake(true);
    // The object is active already, so it has to go off and on again to be activated.
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

// A clip of 8 frames at 8 Hz: channel 0 holds 1 ... 8, channel 1 the same negated.
std::shared_ptr<AudioClip> Ramp() {
    auto clip = AudioClip::Create("ramp", 8, 2, 8);
    std::vector<float> data;
    for (int f = 1; f <= 8; ++f) {
        // Samples are interleaved by frame: 1, -1, 2, -2 and so on.
        data.push_back(static_cast<float>(f));
        data.push_back(-static_cast<float>(f));
    }
    clip->SetData(data, 0);
    return clip;
}

std::vector<float> Output(const AudioSource* s, size_t n, int channel) {
    // The filler lies outside the values the tests expect, so a sample left unwritten shows up.
    std::vector<float> out(n, -100.0f);
    s->GetOutputData(out, channel);
    return out;
}

TEST_F(AudioTest, OutputIsTheClipJustBeforeThePlayPositionTimesTheVolume) {
    AudioSource* s = Source();
    s->SetClip(Ramp());
    s->SetVolume(0.5f);
    EXPECT_EQ(Output(s, 4, 0), std::vector<float>(4, 0.0f)) << "stopped: silence";
    s->Play();
    Frames(2, 0.25f);  // at frame 4; frames 0 to 3 have been output
    EXPECT_EQ(s->timeSamples(), 4);
    // Six samples ending at frame 4 would begin at frame -2: two zeros, then 1 to 4 times 0.5.
    EXPECT_EQ(Output(s, 6, 0), (std::vector<float>{0, 0, 0.5f, 1, 1.5f, 2})) << "nothing before the start";
    EXPECT_EQ(Output(s, 2, 1), (std::vector<float>{-1.5f, -2}));

    s->Pause();
    EXPECT_EQ(Output(s, 2, 0), std::vector<float>(2, 0.0f));
    s->UnPause();
    s->SetMute(true);
    EXPECT_EQ(Output(s, 2, 0), std::vector<float>(2, 0.0f));
    s->SetMute(false);

    EXPECT_EQ(Output(s, 2, 2), std::vector<float>(2, 0.0f));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "AudioSource.GetOutputData: the clip \"ramp\" has no channel 2"), 1);

    // Looping: past the wrap the output runs on from the clip's end into its start.
    s->SetLoop(true);
    // Play starts over from frame 0. Going on from frame 4 would end at (4 + 12) % 8 = 0, not at
    // 4.
    s->Play();
    Frames(6, 0.25f);  // 12 frames played, at frame 4 again
    EXPECT_EQ(s->timeSamples(), 4);
    // The last six frames are 6, 7, 0, 1, 2, 3, holding 7, 8, 1, 2, 3, 4 before the volume.
    EXPECT_EQ(Output(s, 6, 0), (std::vector<float>{3.5f, 4, 0.5f, 1, 1.5f, 2}));

    // Pitch 2: every output sample steps two clip frames.
    s->SetLoop(false);
    s->SetPitch(2);
    s->Play();
    Frames(1, 0.25f);
    EXPECT_EQ(s->timeSamples(), 4);
    // Counting back from frame 4 in twos gives frames -2, 0 and 2: silence, 1 * 0.5 and 3 * 0.5.
    EXPECT_EQ(Output(s, 3, 0), (std::vector<float>{0, 0.5f, 1.5f}));
}

class ParticleTest : public testsupport::EngineTest {};

TEST_F(ParticleTest, PlaysForDelayPlusDurationPlusLifetime) {
    auto* p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(p->isPlaying());  // play on awake
    // The system began playing when it was added, so it is emptied before its settings change.
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    p->main.duration = 1;
    p->main.loop = false;
    p->main.startDelay = 0.5f;
    p->main.startLifetime = MinMaxCurve(0.25f, 0.5f);  // the longest life counts
    p->Play();
    Frames(2, 0.25f);  // 0.5 s: the delay is over
    EXPECT_TRUE(p->isEmitting());
    EXPECT_EQ(p->time(), 0);
    Frames(2, 0.25f);
    EXPECT_EQ(p->time(), 0.5f);
    Frames(2, 0.25f);  // 1.5 s: emission ended, particles live on
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->time(), 1.0f);
    // At 1.75 s the shorter life of 0.25 s would be over; the longer one keeps the system playing.
    Frames(1, 0.25f);
    EXPECT_TRUE(p->isPlaying());
    Frames(1, 0.25f);  // 2.0 s = 0.5 + 1 + 0.5
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleTest, LoopsStopsAndSimulationSpeed) {
    auto* root = GameObject::Create("fx");
    auto* p = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("spark");
    child->transform()->SetParent(root->transform());
    auto* c = child->AddComponent<ParticleSystem>();
    p->Stop();
    Frames(1, 0.25f);
    p->Clear();
    EXPECT_TRUE(p->isStopped());
    EXPECT_TRUE(c->isStopped());  // with children

    p->main.duration = 1;
    p->main.startLifetime = 0.5f;
    p->main.simulationSpeed = 2;
    p->Play(false);
    EXPECT_FALSE(c->isPlaying());
    // 3 * 0.25 s at speed 2 is 1.5 s, which wraps to 0.5 in a loop of 1 s.
    Frames(3, 0.25f);  // 1.5 s of the system's clock
    EXPECT_EQ(p->time(), 0.5f);
    EXPECT_TRUE(p->isPlaying());
    p->Stop(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive(false));  // particles still alive
    // One more frame is 0.5 s of the system's clock, the whole lifetime, so even the youngest
    // particle is gone.
    Frames(1, 0.25f);
    EXPECT_FALSE(p->IsAlive(false));
    p->main.scalingMode = ParticleSystemScalingMode::Hierarchy;
    EXPECT_EQ(p->main.scalingMode, ParticleSystemScalingMode::Hierarchy);
}

TEST(LineRendererTest, PointsAndWidths) {
    LineRenderer line;
    line.SetPositionCount(3);
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(1), (Vector3{1, 2, 3}));
    EXPECT_EQ(line.GetPosition(2), (Vector3{}));
    line.startWidth = 2;
    line.endWidth = 0;
    line.widthMultiplier = 0.5f;
    // The argument is a point's index: point 1 of 3 lies halfway, so (2 + 0) / 2 * 0.5 = 0.5.
    EXPECT_EQ(line.WidthAt(1), 0.5f);
    // Setting the whole list also sets the count, here from 3 down to 1.
    line.SetPositions({{0, 0, 0}});
    EXPECT_EQ(line.positionCount(), 1);
}

}  // namespace
