/*
 * Checks when a filling image and a slider ask for their changing and full sounds. The image is
 * polled: a test writes a fill amount and lets a frame pass, and the component compares it with
 * the last one it saw. The slider is driven by its change events instead and needs no frame.
 * Requests and stops are recorded in plays and stops, and the tests play the sound system's part
 * by calling Start and End with the index of a request. Until Start arrives, a requested sound
 * does not count as playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/input/SoundFixture.h"
#include "ui/widgets/UIImageFillSound.h"
#include "ui/widgets/UISliderSound.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using V = std::vector<std::string>;

// Changing sound 3 (asset 1003), full sound 4 (asset 1004).
class FillSoundTest : public SoundTest {
protected:
    // The object is activated only after the fill and both sound ids are set, and one frame then
    // runs. The component so takes the given fill as its starting value, and no sound is requested
    // for it.
    UIImageFillSound* MakeBar(float fill, engine::Image::Type type = engine::Image::Type::Filled) {
        GameObject* go = GameObject::Create("Bar");
        go->SetActive(false);
        image = go->AddComponent<engine::Image>();
        image->SetType(type);
        image->SetFillAmount(fill);
        auto* sound = go->AddComponent<UIImageFillSound>();
        sound->SoundOnValueChanged = 3;
        sound->SoundOnValueMax = 4;
        go->SetActive(true);
        Frames(1);
        return sound;
    }
    // Fills to each value in turn, one frame each.
    void FillTo(std::initializer_list<float> values) {
        // The frame after each value is needed: of two values written within one frame the
        // component would see only the last.
        for (float v : values) {
            image->SetFillAmount(v);
            Frames(1);
        }
    }
    engine::Image* image = nullptr;
};

TEST_F(FillSoundTest, AFillingBarPlaysTheChangingSoundOnceAndAgainOnlyAfterItEnded) {
    UIImageFillSound* bar = MakeBar(0.2f);
    EXPECT_FLOAT_EQ(bar->lastFillAmount, 0.2f);
    FillTo({0.3f});
    EXPECT_EQ(Played(), V{"4:1003"});
    // Until its start callback arrives the sound counts as not playing: the next step asks again.
    FillTo({0.4f});
    EXPECT_EQ(Played(), (V{"4:1003", "4:1003"}));
    Start(0, 7);
    Start(1, 7);
    EXPECT_TRUE(bar->isPlayingSound);
    EXPECT_EQ(bar->soundHandle, 7);
    FillTo({0.5f, 0.6f, 0.7f});
    EXPECT_EQ(plays.size(), 2u) << "a sound playing in the same direction is left to finish";
    End(1);
    EXPECT_FALSE(bar->isPlayingSound);
    EXPECT_EQ(bar->soundHandle, 0);
    FillTo({0.8f});
    EXPECT_EQ(plays.size(), 3u) << "ended while still moving: played again";
    EXPECT_TRUE(stops.empty());
}

TEST_F(FillSoundTest, AReversalFadesTheRunningSoundOutAndStartsItAnew) {
    UIImageFillSound* bar = MakeBar(0.2f);
    FillTo({0.5f});
    Start(0, 9);
    // Going from 0.5 to 0.4 turns the direction while handle 9 plays. The stop is recorded as
    // handle and fade length, and a new request for the same sound follows.
    FillTo({0.4f});
    EXPECT_EQ(stops, V{"9/0.05"});
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].assetId, 1003);
    EXPECT_FALSE(bar->isProgressingUp);
    // Reversing while nothing plays only starts the sound.
    End(0);
    FillTo({0.6f});
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_EQ(plays.size(), 3u);
}

TEST_F(FillSoundTest, ReachingOnePlaysTheFullSoundOnceUntilItHasEnded) {
    UIImageFillSound* bar = MakeBar(0.8f);
    FillTo({0.9f});
    Start(0, 5);
    FillTo({1.0f});
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].assetId, 1004);
    EXPECT_TRUE(stops.empty()) << "the changing sound goes on";
    Start(1, 6);
    EXPECT_TRUE(bar->isPlayingSoundMax);
    EXPECT_EQ(bar->soundHandle, 5) << "the full sound's start leaves the handle alone";
    FillTo({1.0f, 1.0f});
    EXPECT_EQ(plays.size(), 2u) << "staying at 1 plays nothing";
    // Only the step to 0.95 adds a request, for the changing sound restarted by the reversal. The
    // step back to 1 asks for neither sound: the full one is still playing, and the changing one
    // is not requested on arrival at 1.
    FillTo({0.95f, 1.0f});
    EXPECT_EQ(plays.size(), 3u) << "back to 1 while the full sound plays: only the reversal's changing sound";
    End(1);
    EXPECT_FALSE(bar->isPlayingSoundMax);
    FillTo({0.9f, 1.0f});
    EXPECT_EQ(plays.back().assetId, 1004) << "after the full sound ended it plays again";
}

TEST_F(FillSoundTest, AChangeWithinTheToleranceIsIgnoredAndKeepsTheLastValue) {
    UIImageFillSound* bar = MakeBar(0.5f);
    // The step is large enough to give a different float but lies inside the tolerance. Since the
    // last value stays at exactly 0.5, a run of tiny steps adds up against it until it counts as a
    // change.
    FillTo({0.5f + 5e-7f});
    EXPECT_EQ(bar->lastFillAmount, 0.5f);
    EXPECT_TRUE(plays.empty());
    // An id of 0 means no sound, yet the last value is still followed.
    bar->SoundOnValueChanged = 0;
    FillTo({0.6f});
    EXPECT_TRUE(plays.empty()) << "no changing sound";
    EXPECT_FLOAT_EQ(bar->lastFillAmount, 0.6f);
}

TEST_F(FillSoundTest, AnImageOfTheWrongTypeIsReportedOnceAndWatchedAnyway) {
    MakeBar(0.2f, engine::Image::Type::Simple);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIImageFillSound: Bar's \"Image Type\" should be selected as \"Filled\"."), 1);
    FillTo({0.4f});
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
    EXPECT_EQ(Played(), V{"4:1003"});
}

TEST_F(FillSoundTest, ASliderSoundsOnItsChangeEventsAndItsFullSoundOnlyAtOne) {
    GameObject* go = GameObject::Create("Slider");
    go->SetActive(false);
    auto* slider = go->AddComponent<engine::Slider>();
    // With a maximum of 2 the value 1 is only half way, which separates "at one" from "at the
    // slider's end".
    slider->SetMaxValue(2);
    slider->SetValueWithoutNotify(0.5f);
    auto* sound = go->AddComponent<UISliderSound>();
    sound->SoundOnSliderChanged = 3;
    sound->SoundOnSliderMax = 4;
    go->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(sound->lastFillAmount, 0.5f);
    slider->SetValue(0.8f);
    EXPECT_EQ(Played(), V{"4:1003"});
    Start(0, 2);
    slider->SetValue(1.0f);
    EXPECT_EQ(Played(), (V{"4:1003", "4:1004"}));
    // The full sound is started and ended first, so that it would be free to play again. That 2.0
    // stays silent is then due to the value itself.
    Start(1, 3);
    End(1);
    slider->SetValue(2.0f);
    EXPECT_EQ(Played(), (V{"4:1003", "4:1004"})) << "the slider's own maximum is not full, and the changing sound still plays";
}

}  // namespace
}  // namespace uitest
