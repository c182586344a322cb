// The interface sounds of the view layer reach the audio manager through the feature layer's
// hooks, with their start and end callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/FeatureHooks.h"
#include "features/audio/AudioFixture.h"
#include "ui/framework/UIAudio.h"

namespace {

using namespace client;
using List = std::vector<std::string>;

class UIAudioHookTest : public testsupport::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        FeatureHooks::Install();
    }
};

TEST_F(UIAudioHookTest, AnInterfaceSoundPlaysInItsGroupReportsItsEndAndStopsByHandle) {
    Preload({kEffect});
    UIAudio::Play(SoundGroupType::Effect, kEffect, Started(), Completed());
    Settle();
    ASSERT_EQ(mHeard.size(), 1u);
    EXPECT_EQ(mHeard[0], "start " + std::to_string(mHandle) + " " + std::to_string(kEffect));
    EXPECT_EQ(Agent(SoundGroupType::Effect, 0)->State(), SoundAgentStatus::Playing);
    for (int i = 0; i < 20; ++i) Frames(1, 0.25f);  // the 4 s effect runs out
    EXPECT_EQ(mHeard.back(), "complete " + std::to_string(kEffect) + " source");

    mHeard.clear();
    UIAudio::Play(SoundGroupType::Click, kEffect, Started(), Completed());
    Settle();
    ASSERT_EQ(mHeard.size(), 1u);
    UIAudio::Stop(mHandle, 0.05f);
    EXPECT_EQ(Agent(SoundGroupType::Click, 0)->State(), SoundAgentStatus::Stopping);
    for (int i = 0; i < 20; ++i) Frames(1, 0.25f);
    EXPECT_EQ(mHeard.size(), 1u) << "a stopped sound reports no end";

    UIAudio::Play(SoundGroupType::Effect, 0, Started(), Completed());  // asset 0: nothing is asked
    Settle();
    EXPECT_EQ(mHeard.size(), 1u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
