/*
 * Checks three components that put off an effect: one hides objects and shows them later, one
 * parks an effect on another layer until it is due, and one starts and fades a sound. Objects are
 * usually built inactive, configured and then activated, because enabling is what reads the
 * settings and starts the waiting. Frames(count, seconds) then moves time on by hand, with counts
 * chosen to end clearly before or after a due moment. The audio tests also share a group volume
 * with a static hook, which is installed before and removed after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/effects/AudioClipDelay.h"
#include "ui/effects/ObjectDelayController.h"
#include "ui/effects/StrikeFxDelay.h"

namespace {

using namespace client;
using engine::GameObject;

// The child is attached before the caller adds components, so under an inactive root those
// components start out inactive in the hierarchy too.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Counts how often its object is switched on.
class EnableCounter : public engine::Behaviour {
public:
    // Switching the object off and on again adds one, so a count of 2 reveals a restart that the
    // active state alone would not show.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class ObjectDelayControllerTest : public testsupport::EngineTest {};

TEST_F(ObjectDelayControllerTest, EnablingHidesTheAnimatedPartsAndShowsThemAfterTheDelay) {
    GameObject* root = GameObject::Create("fx");
    root->SetActive(false);
    GameObject* anim = Child(root, "anim");
    anim->AddComponent<engine::Animator>();
    // The particle system sits two levels down, below an object with neither kind of part, so a
    // search of direct children alone would miss it.
    GameObject* spark = Child(Child(root, "deep"), "spark");
    spark->AddComponent<engine::ParticleSystem>();
    // Has neither an animator nor a particle system, so it must stay on throughout.
    GameObject* plain = Child(root, "plain");
    auto* c = root->AddComponent<ObjectDelayController>();
    c->SetDelayTime(0.5f);

    root->SetActive(true);
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    // 0.4 s is short of the 0.5 s delay; the two frames after the next check bring it to 0.6 s,
    // past it.
    Frames(4, 0.1f);
    EXPECT_FALSE(anim->activeSelf());
    Frames(2, 0.1f);
    EXPECT_TRUE(anim->activeSelf());
    EXPECT_TRUE(spark->activeSelf());

    // Not started by enabling: the parts only hide, until IsStartPlay is set.
    c->SetIsStartPlay(false);
    EXPECT_FALSE(c->IsStartPlay());
    root->SetActive(false);
    root->SetActive(true);
    // A full second, twice the delay, shows that the parts are not merely late.
    Frames(10, 0.1f);
    EXPECT_FALSE(anim->activeSelf());
    c->SetIsStartPlay(true);
    // Six frames cover the whole 0.5 s delay, even if the wait begins only when the flag is set.
    Frames(6, 0.1f);
    EXPECT_TRUE(anim->activeSelf());
}

TEST_F(ObjectDelayControllerTest, APartOnItsOwnObjectKeepsTheControllerOnAndEveryEnablingShowsThePartsAgain) {
    GameObject* root = GameObject::Create("fx");
    root->SetActive(false);
    // The root carries a part itself. Hiding it like the others would switch off the controller's
    // own object and end the wait.
    root->AddComponent<engine::ParticleSystem>();
    GameObject* anim = Child(root, "anim");
    anim->AddComponent<engine::Animator>();
    root->AddComponent<ObjectDelayController>()->SetDelayTime(0.2f);
    // The second round starts with the parts already shown by the first, so it proves that
    // enabling hides them anew.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        root->SetActive(true);
        EXPECT_TRUE(root->activeSelf()) << "its own object stays on, so that its routine runs";
        EXPECT_FALSE(anim->activeSelf());
        Frames(3, 0.1f);
        EXPECT_TRUE(anim->activeSelf());
        root->SetActive(false);
    }
    // Switched off while waiting: the next enabling still shows them.
    root->SetActive(true);
    // Half of the 0.2 s delay passes before the object is switched off, leaving a wait cut short.
    Frames(1, 0.1f);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(anim->activeSelf());
    Frames(3, 0.1f);
    EXPECT_TRUE(anim->activeSelf());
}

TEST_F(ObjectDelayControllerTest, TheChildListsAreFilledDepthFirstInactiveOnesIncluded) {
    GameObject* root = GameObject::Create("fx");
    // The root is active, so the component wakes here, while the root has no children yet.
    auto* c = root->AddComponent<ObjectDelayController>();
    GameObject* a = Child(root, "a");
    GameObject* a1 = Child(a, "a1");
    GameObject* b = Child(root, "b");
    for (GameObject* go : {a, a1, b}) go->AddComponent<engine::Animator>();
    // The root is among them, which shows that the search includes the object it starts from.
    for (GameObject* go : {root, a1}) go->AddComponent<engine::ParticleSystem>();
    b->SetActive(false);
    c->GetAnimatorsInChildren(root->transform());
    c->GetPartcileInChildren(root->transform());
    std::vector<GameObject*> animators, systems;
    for (const auto& x : c->mAnimatorList) animators.push_back(x->gameObject());
    for (const auto& x : c->mParticleSystemList) systems.push_back(x->gameObject());
    // The order matters: going level by level would give a, b, a1 instead of a, a1, b.
    EXPECT_EQ(animators, (std::vector<GameObject*>{a, a1, b}));
    EXPECT_EQ(systems, (std::vector<GameObject*>{root, a1}));
    EXPECT_TRUE(c->mAnimators.empty());  // found when it woke, before the children came
}

class StrikeFxDelayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StrikeFxDelay::RegisterComponent();
    }
    // An inactive effect on layer 5 with a plain child; switched on by the test.
    GameObject* Effect(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->SetActive(false);
        go->SetLayer(5);
        // The part is the effect's first child. Tests reach it through children()[0], so further
        // children must be added after it.
        Child(go, name + "-part")->SetLayer(5);
        return go;
    }
};

TEST_F(StrikeFxDelayTest, TheEffectWaitsOnLayer12ThenPlaysOnItsLayerAndItsStopIsCancelled) {
    GameObject* fx = Effect("fx");
    auto* counter = fx->AddComponent<EnableCounter>();
    auto* d = fx->AddComponent<StrikeFxDelay>();
    GameObject* part = fx->transform()->children()[0]->gameObject();
    fx->SetActive(true);
    EXPECT_EQ(fx->layer(), 12);
    EXPECT_EQ(part->layer(), 12);
    EXPECT_TRUE(d->mIsStart);
    // The stop is already scheduled on enabling, for the 0.3 s delay plus the 1 s duration.
    EXPECT_TRUE(d->IsInvoking("StopFx"));
    Frames(5, 0.05f);  // 0.25 s
    EXPECT_EQ(fx->layer(), 12);
    EXPECT_EQ(counter->enables, 1);
    Frames(2, 0.05f);  // 0.35 s: shown, switched off and on again
    EXPECT_EQ(fx->layer(), 5);
    EXPECT_EQ(part->layer(), 5);
    EXPECT_EQ(counter->enables, 2);
    EXPECT_TRUE(d->mIsStart);
    EXPECT_FALSE(d->IsInvoking("StopFx"));  // the restart cancelled the stop due at 1.3 s
    // Another 1.5 s brings the total to 1.85 s, past the 1.3 s at which the stop would have come;
    // layer 5 shows that it did not.
    Frames(30, 0.05f);
    EXPECT_EQ(fx->layer(), 5);
    EXPECT_EQ(counter->enables, 2);
}

TEST_F(StrikeFxDelayTest, WithoutADelayTheStopComesAndCancelsANestedEffect) {
    GameObject* fx = Effect("fx");
    auto* d = fx->AddComponent<StrikeFxDelay>();
    // With no delay the effect shows during enabling, and no later restart cancels the stop, which
    // stays due at 1 s.
    d->effectDelay = 0;
    GameObject* nested = Effect("nested", fx);
    nested->SetActive(true);  // active under an inactive parent
    auto* inner = nested->AddComponent<StrikeFxDelay>();
    // 2 s keeps the nested play pending when the outer stop arrives at 1 s, so there is something
    // to cancel.
    inner->effectDelay = 2;
    fx->SetActive(true);
    EXPECT_EQ(fx->layer(), 5);  // shown at once
    EXPECT_EQ(nested->layer(), 12);
    ASSERT_TRUE(inner->IsInvoking("PlayFx"));
    Frames(21, 0.05f);  // 1.05 s
    EXPECT_EQ(fx->layer(), 12);
    EXPECT_EQ(fx->transform()->children()[0]->gameObject()->layer(), 12);
    EXPECT_FALSE(d->mIsStart);
    EXPECT_FALSE(inner->IsInvoking("PlayFx"));
    EXPECT_FALSE(inner->IsInvoking("StopFx"));
    // The total is now 2.55 s, past the nested effect's 2 s, so a surviving play would have
    // changed its layer.
    Frames(30, 0.05f);
    EXPECT_EQ(nested->layer(), 12);
}

TEST_F(StrikeFxDelayTest, SetSpeedDividesTheTimesAndSchedulesAgainFromNow) {
    GameObject* fx = Effect("fx");
    auto* d = fx->AddComponent<StrikeFxDelay>();
    fx->SetActive(true);
    Frames(2, 0.05f);  // 0.1 s
    // A speed this small leaves the times as they were; dividing by it would have made the delay
    // 60 s.
    d->SetSpeed(0.005f);
    EXPECT_FLOAT_EQ(d->effectDelay, 0.3f);
    d->SetSpeed(2);
    EXPECT_FLOAT_EQ(d->effectDelay, 0.15f);
    EXPECT_FLOAT_EQ(d->effectDuration, 0.5f);
    EXPECT_FLOAT_EQ(d->mRealDelay, 0.15f);
    // 0.2 s have passed since enabling, more than the new 0.15 s delay. The effect still waits
    // because the time counts from the SetSpeed call.
    Frames(2, 0.05f);  // 0.1 s after the call
    EXPECT_EQ(fx->layer(), 12);
    Frames(2, 0.05f);  // 0.2 s after it: shown
    EXPECT_EQ(fx->layer(), 5);
    // The division applies to the current values, so calls add up: 0.15 becomes 0.075 and 0.5
    // becomes 0.25. The effect also returns to the waiting layer at once.
    d->SetSpeed(2);  // while playing: the stop is scheduled anew, after 0.075 + 0.25 s
    EXPECT_EQ(fx->layer(), 12);
    Frames(2, 0.05f);
    EXPECT_EQ(fx->layer(), 5);
    // 0.35 s after the call, past the 0.325 s at which the stop was due.
    Frames(5, 0.05f);
    EXPECT_EQ(fx->layer(), 5);  // the restart of the play cancelled the stop again
}

TEST_F(StrikeFxDelayTest, ThePlayTakesTheParentsLayerAndDisablingCancelsEverything) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetLayer(8);
    // Effect puts the object on layer 5, so the 8 seen after the play can only come from the
    // parent.
    GameObject* fx = Effect("fx", holder);
    auto* d = fx->AddComponent<StrikeFxDelay>();
    fx->SetActive(true);
    Frames(7, 0.05f);
    EXPECT_EQ(fx->layer(), 8);
    EXPECT_EQ(d->mDefaultLayer, 8);

    GameObject* other = Effect("other");
    auto* e = other->AddComponent<StrikeFxDelay>();
    other->SetActive(true);
    // Switched off before any frame runs, so both the play and the stop are still pending.
    // IsInvoking without a name covers every scheduled call.
    other->SetActive(false);
    EXPECT_FALSE(e->mIsActive);
    EXPECT_FALSE(e->mIsStart);
    EXPECT_FALSE(e->IsInvoking());
    e->SetParentDelay(3);  // does nothing
    EXPECT_FALSE(e->IsInvoking());
}

class AudioClipDelayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioClipDelay::RegisterComponent();
        // The fades move once per fixed step, so the volumes and frame counts below depend on this
        // 0.02 s.
        engine::Time::SetFixedDeltaTime(0.02f);
        sGroupVolume = 1.0f;
        // The lambda reads sGroupVolume when it is called, so a test can change the volume after
        // the hook is installed. The member is static because the lambda captures nothing.
        AudioClipDelay::sEffectVolumeHook.Install([] { return sGroupVolume; });
    }
    void TearDown() override {
        // The hook is static and outlives the fixture, so it is removed to keep it from reaching
        // later tests.
        AudioClipDelay::sEffectVolumeHook.Install(nullptr);
        EngineTest::TearDown();
    }
    // An inactive object with a source of the given volume and clip length.
    AudioClipDelay* Sound(float volume, float seconds = 10) {
        GameObject* go = GameObject::Create("sound");
        go->SetActive(false);
        // The member follows the latest call: after a second Sound the checks on source concern
        // the second object only.
        source = go->AddComponent<engine::AudioSource>();
        // At 1000 samples a second the length is seconds x 1000, so 10 s makes 10000 samples.
        source->SetClip(engine::AudioClip::Create("clip", static_cast<int>(seconds * 1000), 1, 1000));
        source->SetVolume(volume);
        return go->AddComponent<AudioClipDelay>();
    }
    static inline std::optional<float> sGroupVolume;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioClipDelayTest, TheDefaultsPlayAfterASecondAtTheVolumeItHad) {
    AudioClipDelay* d = Sound(0.7f);
    d->gameObject()->SetActive(true);
    // Enabling turns this off; otherwise the source could start by itself instead of after the
    // delay.
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_FALSE(source->isPlaying());
    Frames(48, 0.02f);  // 0.96 s
    EXPECT_FALSE(source->isPlaying());
    Frames(4, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    // About 5 s in total, still inside the 10 s clip, so a source that is no longer playing would
    // mean it was stopped.
    Frames(200, 0.02f);  // past the fade-out moment: with no fade-out nothing happens
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
}

TEST_F(AudioClipDelayTest, TheFadeInRisesByOneStepPerFixedStepUpToTheVolumeItHad) {
    AudioClipDelay* d = Sound(1);
    d->delayTime = 0;
    d->fadeIn = 0.5f;
    d->gameObject()->SetActive(true);
    std::vector<float> volumes;
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.021f);  // a little over the step, so that each frame takes one
        volumes.push_back(source->volume());
    }
    EXPECT_FLOAT_EQ(d->addVolume, 0.04f);  // 0.02 x 1 / 0.5
    EXPECT_NEAR(volumes[0], 0.04f, 1e-5);
    // Finds the first frame at full volume. 1 / 0.04 is 25 steps, so index 24 is expected, and the
    // bounds below allow one frame either way.
    size_t top = 0;
    while (top < volumes.size() && volumes[top] < 1) ++top;
    ASSERT_LT(top, volumes.size());
    // Stops before top, because the step that reaches the full volume may be cut short.
    for (size_t i = 1; i < top; ++i) EXPECT_NEAR(volumes[i] - volumes[i - 1], 0.04f, 1e-4) << i;
    EXPECT_GE(top, 23u);
    EXPECT_LE(top, 25u);
    EXPECT_EQ(volumes.back(), 1.0f);
}

TEST_F(AudioClipDelayTest, TheEffectGroupsVolumeCapsEveryStep) {
    sGroupVolume = 0.6f;
    AudioClipDelay* d = Sound(1, 1);  // a one-second sound
    d->delayTime = 0;
    d->fadeIn = 0.5f;
    d->gameObject()->SetActive(true);
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.02f);
        highest = std::max(highest, source->volume());
        // About 0.62 s in, the 0.5 s fade has had time to reach 1 and the one-second clip still
        // plays, so the highest value reflects the cap and not an early end.
        if (i == 30) {
            EXPECT_TRUE(source->isPlaying());
        }
    }
    EXPECT_FLOAT_EQ(highest, 0.6f);
    // 70 frames make 1.4 s, past the end of the clip.
    Frames(30, 0.02f);  // the sound ended: the fade stops and sets the volume it had, capped
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);

    sGroupVolume = std::nullopt;  // no audio manager: nothing is capped
    d->SetAudioSourceVolume(0.9f);
    EXPECT_FLOAT_EQ(d->AudioSourceVolume(), 0.9f);
}

TEST_F(AudioClipDelayTest, TheFadeOutLowersTheVolumeThenStopsAndRestoresIt) {
    AudioClipDelay* d = Sound(1);
    d->delayTime = 0;
    d->playTime = 0.5f;
    d->fadeOut = 0.25f;  // starts 0.25 s after enabling, 0.08 a step
    d->gameObject()->SetActive(true);
    // About 0.15 s into the fade: seven steps of 0.08 take the volume from 1 to about 0.44.
    Frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), 0.5f);
    // The fade is over by about 0.5 s, well before this 0.8 s.
    Frames(20, 0.02f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(AudioClipDelayTest, AFadeOutBeforeThePlayEndsAtOnceAndThePlayIsNeverFaded) {
    AudioClipDelay* d = Sound(0.8f);
    d->delayTime = 1;
    d->playTime = 0.5f;
    d->fadeOut = 0.2f;  // the fade-out is due at 0.3 s, before the play at 1 s
    d->gameObject()->SetActive(true);
    // 0.5 s is past the fade-out moment. The source is not playing yet, so there is nothing to
    // lower and the volume stays.
    Frames(25, 0.02f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    // 2.5 s in total: the play came at 1 s and ran on at its full volume.
    Frames(100, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(AudioClipDelayTest, DisablingStopsRestoresAndCancelsWhatWasScheduled) {
    AudioClipDelay* d = Sound(0.8f);
    d->gameObject()->SetActive(true);
    Frames(25, 0.02f);  // 0.5 s
    d->SetEnabled(false);  // the object stays active
    EXPECT_FALSE(d->IsInvoking());
    // Goes well past the 1 s at which the default delay would have started the sound.
    Frames(100, 0.02f);
    EXPECT_FALSE(source->isPlaying());  // nothing plays later

    // Disabled while fading in: stopped at the volume it had.
    AudioClipDelay* f = Sound(0.8f);
    f->delayTime = 0;
    f->fadeIn = 1;
    f->gameObject()->SetActive(true);
    // 0.2 s of a one-second fade: ten steps of 0.016 give about 0.16, clearly below 0.8.
    Frames(10, 0.02f);
    ASSERT_TRUE(source->isPlaying());
    ASSERT_LT(source->volume(), 0.8f);
    f->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    // A fade still running would move the volume away from 0.8 in these frames.
    Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(AudioClipDelayTest, WithoutASourceNothingIsScheduledOrWritten) {
    GameObject* go = GameObject::Create("mute");
    go->SetActive(false);
    auto* d = go->AddComponent<AudioClipDelay>();
    go->SetActive(true);
    EXPECT_FALSE(d->IsInvoking());
    EXPECT_EQ(d->AudioSourceVolume(), 0);
    d->SetAudioSourceVolume(0.5f);
    EXPECT_EQ(d->AudioSourceVolume(), 0);
    // Called directly as well, since both must cope with a missing source; reaching the end of the
    // test is the check.
    d->DelayPlay();
    d->CancelPlay();
    go->SetActive(false);
    Frames(5, 0.02f);
}

}  // namespace
