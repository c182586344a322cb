// The play-and-call-back watchers of legacy animations and animator states, and the animator wait.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "ui/framework/AnimatorOperation.h"
#include "ui/input/InputFixture.h"
#include "ui/tween/AnimationManager.h"
#include "ui/tween/AnimatorManager.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

// Plays clips and animator states through the two manager singletons and checks when, and how
// often, their completion callbacks run. Each callback appends its label to a shared journal, so
// the order and the number of reports can be compared after a known number of ticks. Play
// registers a watch, and a tick advances the engine by one frame and then lets both managers
// inspect what they watch. The last test steps the animator wait object directly, without a
// manager.
class AnimationManagersTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The managers are singletons, so they are dropped before each test to keep watches left
        // by an earlier one out of its counts.
        AnimationManager::DeleteSelf();
        AnimatorManager::DeleteSelf();
    }
    void TearDown() override {
        // The callbacks from Note capture this fixture. The managers go before the base teardown
        // so that no watch outlives the objects it refers to.
        AnimationManager::DeleteSelf();
        AnimatorManager::DeleteSelf();
        InputTest::TearDown();
    }
    // Frames of 0.1 s, each followed by the managers' tick, as the game state does.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // The frame comes first, so the managers judge a clip by the time it has already
            // reached: Ticks(2) means 0.2 s played and two inspections.
            Frames(1, 0.1f);
            AnimationManager::GetInstance()->Update();
            AnimatorManager::GetInstance()->Update();
        }
    }
    DelegateUtils::VoidDelegate Note(const std::string& what) {
        // The label is copied into the closure because the callback may run many frames after the
        // argument is gone.
        return DelegateUtils::VoidDelegate([this, what] { journal.push_back(what); });
    }
    // "Card" with clips "reveal" (0.5 s) and "flip" (0.3 s).
    engine::Animation* Legacy() {
        GameObject* go = GameObject::Create("Card");
        auto* animation = go->AddComponent<engine::Animation>();
        animation->AddClip(engine::AnimationClip::Create("reveal", 0.5f), "reveal");
        animation->AddClip(engine::AnimationClip::Create("flip", 0.3f), "flip");
        return animation;
    }
    // "Show" with states "idle" (looping), "open" (1 s) and "close" (0.5 s) on its base layer.
    engine::Animator* StateMachine() {
        auto controller = engine::AnimatorController::Create("show");
        // The looping state has no end of its own, so a test can move to it to leave another state
        // without starting something that finishes.
        controller->AddState("idle", engine::AnimationClip::Create("idle", 1.0f, engine::WrapMode::Loop));
        controller->AddState("open", engine::AnimationClip::Create("open", 1.0f));
        controller->AddState("close", engine::AnimationClip::Create("close", 0.5f));
        auto* animator = GameObject::Create("Show")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    std::vector<std::string> journal;
};

TEST_F(AnimationManagersTest, AClipIsWatchedUntilItStopsAndASecondClipReportsTheFirstOnce) {
    AnimationManager* manager = AnimationManager::GetInstance();
    engine::Animation* animation = Legacy();
    manager->Play(animation->gameObject(), "reveal", Note("reveal done"));
    EXPECT_EQ(animation->cullingType(), engine::AnimationCullingType::AlwaysAnimate);
    EXPECT_TRUE(manager->isExist(animation));
    EXPECT_TRUE(animation->IsPlaying("reveal"));
    // A different clip on the same component replaces the watch. The first callback runs inside
    // this call, before any tick, and the cell count stays at 1.
    manager->Play(animation, "flip", Note("flip done"));
    EXPECT_EQ(journal, (std::vector<std::string>{"reveal done"})) << "the earlier play counts as finished";
    ASSERT_NE(manager->GetExistAnimationCell(animation), nullptr);
    EXPECT_EQ(manager->GetExistAnimationCell(animation)->stateName, "flip");
    EXPECT_EQ(manager->cells().size(), 1u);
    // "flip" lasts 0.3 s: two ticks reach 0.2 s and report nothing, three more reach 0.5 s and
    // must have reported it.
    Ticks(2);
    EXPECT_EQ(journal.size(), 1u);
    Ticks(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"reveal done", "flip done"}));
    EXPECT_FALSE(manager->isExist(animation));
    Ticks(3);
    EXPECT_EQ(journal.size(), 2u) << "once";
    EXPECT_FALSE(manager->isPlayering(animation, "flip"));
}

TEST_F(AnimationManagersTest, TheSameClipTwiceDropsTheWatchSilentlyAndAThirdPlaysAgain) {
    AnimationManager* manager = AnimationManager::GetInstance();
    engine::Animation* animation = Legacy();
    manager->Play(animation, "reveal", Note("first"));
    // Repeating the clip already being watched removes the watch instead of renewing it, and it
    // drops both callbacks. A caller waiting for either one would wait forever.
    manager->Play(animation, "reveal", Note("second"));
    EXPECT_FALSE(manager->isExist(animation));
    // Eight ticks are 0.8 s, well past the 0.5 s of "reveal", so a late report would show up here.
    Ticks(8);
    EXPECT_TRUE(journal.empty()) << "neither callback";
    manager->Play(animation, "reveal", Note("third"));
    EXPECT_TRUE(manager->isExist(animation));
    Ticks(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"third"}));

    // Stopping a watched component reports it on the next tick.
    manager->Play(animation, "flip", Note("stopped"));
    // Stop halts the component but leaves the watch in place. The report comes from the next
    // Update, which finds the clip no longer playing.
    manager->Stop(animation->gameObject());
    EXPECT_TRUE(manager->isExist(animation));
    Ticks(1);
    EXPECT_EQ(journal.back(), "stopped");

    // Nothing is watched for an unknown clip, an empty name or a missing component; an object
    // without the component reports at once.
    manager->Play(animation, "missing", Note("missing"));
    manager->Play(animation, "", Note("empty"));
    manager->Play(static_cast<engine::Animation*>(nullptr), "reveal", Note("null"));
    manager->Play(GameObject::Create("Bare"), "reveal", Note("bare"));
    // The last entry is "bare", and the empty cell list shows that the three calls before it left
    // no watch behind.
    EXPECT_EQ(journal.back(), "bare");
    EXPECT_TRUE(manager->cells().empty());

    // A destroyed component leaves without a callback.
    manager->Play(animation, "reveal", Note("destroyed"));
    engine::Destroy(animation->gameObject());
    // Ticking after the destruction lets Update meet the dead component and discard its cell. The
    // journal still ends with an earlier label.
    Ticks(2);
    EXPECT_TRUE(manager->cells().empty());
    EXPECT_NE(journal.back(), "destroyed");
}

TEST_F(AnimationManagersTest, AStateFinishesAfterItWasSeenRunningAndThenEndsOrIsLeft) {
    AnimatorManager* manager = AnimatorManager::GetInstance();
    engine::Animator* animator = StateMachine();
    manager->Play(animator->gameObject(), "open", Note("open done"));
    EXPECT_TRUE(manager->isExist(animator));
    Ticks(1);
    // isStartPlay records that the state has been seen running. Completion depends on it, because
    // a state that has not begun yet looks the same as one that was left.
    EXPECT_TRUE(manager->GetExistAnimatorCell(animator)->isStartPlay);
    EXPECT_TRUE(manager->isPlayering(animator, "open"));
    // An empty name matches whatever state is running, while "close" on the next line does not
    // match "open".
    EXPECT_TRUE(manager->isPlayering(animator, ""));
    EXPECT_FALSE(manager->isPlayering(animator, "close"));
    // Together with the first tick this makes 0.9 s of the 1 s state, so nothing is due yet. Three
    // more ticks reach 1.2 s.
    Ticks(8);
    EXPECT_TRUE(journal.empty());
    Ticks(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"open done"})) << "its first pass ended";

    // Left for another state before its end.
    manager->Play(animator, "close", Note("close done"));
    // This tick is needed so that "close" is seen running before "idle" takes over. Without it the
    // change would not count as a finish.
    Ticks(1);
    animator->Play("idle");
    Ticks(1);
    EXPECT_EQ(journal.back(), "close done");

    // A second play reports the first at once, once.
    manager->Play(animator, "open", Note("a"));
    manager->Play(animator, "close", Note("b"));
    EXPECT_EQ(journal.back(), "a");
    // One second covers the 0.5 s of "close". The count below then shows that "a" was not reported
    // again by a later tick.
    Ticks(10);
    EXPECT_EQ(journal.back(), "b");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a"), 1);
}

TEST_F(AnimationManagersTest, AMissingStateIsLoggedAndReportedAtOnceAndAStateNeverSeenIsNeverFinished) {
    AnimatorManager* manager = AnimatorManager::GetInstance();
    engine::Animator* animator = StateMachine();
    // A state the controller lacks still runs its callback inside Play, so a caller that chains
    // steps is not held up, and no watch is created.
    manager->Play(animator, "vanish", Note("vanish"));
    EXPECT_EQ(journal, (std::vector<std::string>{"vanish"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "-----------Can not find this state--------------- vanish"), 1);
    EXPECT_FALSE(manager->isExist(animator));

    manager->Play(animator, "open", Note("open"));
    animator->Play("idle");  // "open" never becomes current
    // Three seconds pass, three times the length of "open", yet the watch stays because its state
    // was never seen running.
    Ticks(30);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(manager->isExist(animator));
    EXPECT_FALSE(manager->isPlayering(nullptr, "open"));

    engine::Destroy(animator->gameObject());
    // Destroying the animator is what ends such a watch, and it ends without a callback: the
    // journal still holds the one entry.
    Ticks(1);
    EXPECT_TRUE(manager->cells().empty());
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(AnimationManagersTest, TheAnimatorWaitEndsAtOnceWithoutAnAnimatorAndAfterOneSecondForAStateThatNeverStarts) {
    AnimatorOperation none;
    // With no animator set there is nothing to wait for, so the first query already says to go on.
    EXPECT_FALSE(none.keepWaiting());

    engine::Animator* animator = StateMachine();
    animator->SetSpeed(0);  // the state never moves on
    AnimatorOperation wait;
    wait.mAnimator = animator;
    wait.mName = "open";
    animator->Play("open", 0, 0);
    int frames = 0;
    // The limit of 40 frames makes a wait that does not end fail the checks below instead of
    // hanging the run.
    while (wait.keepWaiting() && frames < 40) {
        Frames(1, 0.1f);
        ++frames;
    }
    // One second is ten frames of 0.1 s. The eleventh is allowed because the summed frame times
    // may fall just short of the limit.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 11);
}

}  // namespace
}  // namespace uitest
