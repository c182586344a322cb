/*
 * Steps a dialog's animations frame by frame and checks when the returned handle ends, when the
 * playing flag drops and when the callback runs. The fixture builds a small view, PlayAnimation
 * hands back a shared handle, and the tests poll it between frames of 0.1 s, so the expected frame
 * counts follow from the clip lengths. Calls that cannot play come from a table, each with a fresh
 * view and a cleared console so that a single error can be counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/AnimatorOperation.h"
#include "ui/framework/ViewFixture.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

class UIDialogAnimationTest : public ViewTest {
protected:
    // "uihelp" > Anim, whose animator plays "open" (1 s), "loop" (0.5 s, looping) and "close"
    // (0.6 s); without `animated`, a view without any animator.
    ProbeDialog* MakeView(bool animated) {
        GameObject* root = GameObject::Create("uihelp");
        GameObject* anim = GameObject::Create("Anim");
        anim->transform()->SetParent(root->transform(), false);
        if (animated) {
            auto controller = engine::AnimatorController::Create("dialog");
            controller->AddState("open", engine::AnimationClip::Create("open", 1.0f));
            controller->AddState("loop", engine::AnimationClip::Create("loop", 0.5f, engine::WrapMode::Loop));
            controller->AddState("close", engine::AnimationClip::Create("close", 0.6f));
            animator = anim->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
        }
        return root->AddComponent<ProbeDialog>();
    }
    // Frames of 0.1 s until the handle is done; how many it took (or -1 past the limit).
    int FramesUntilDone(AnimatorOperation& op, int limit = 40) {
        // The handle is polled before the first frame, so one that is already done gives 0. The
        // default 40 frames cover 4 s, well past the longest clip of 1 s, and a result of -1 fails
        // a lower bound such as the >= 10 below.
        for (int i = 0; i < limit; ++i) {
            if (!op.keepWaiting()) return i;
            Frames(1, 0.1f);
        }
        return -1;
    }

    // Set by MakeView(true) and overwritten by the next such call, so it belongs to the newest
    // animated view; MakeView(false) leaves it as it was.
    engine::Animator* animator = nullptr;
};

TEST_F(UIDialogAnimationTest, WithoutAnAnimatorTheHandleIsDoneAndTheCallbackComesNextFrame) {
    Start();
    ProbeDialog* dialog = MakeView(false);
    std::shared_ptr<AnimatorOperation> op = dialog->PlayAnimation("open");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->keepWaiting());
    int calls = 0;
    dialog->PlayAnimation("open", DelegateUtils::VoidDelegate([&] { ++calls; }));
    // Even with nothing to play, the callback does not run inside PlayAnimation; it needs the
    // frame stepped below.
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "nothing is logged";
}

TEST_F(UIDialogAnimationTest, AnAnimationPlaysFromItsStartUntilItEndsOrAnotherOneReplacesIt) {
    Start();
    ProbeDialog* dialog = MakeView(true);
    std::shared_ptr<AnimatorOperation> open = dialog->PlayAnimation("open");
    EXPECT_EQ(open->mName, "open");
    EXPECT_TRUE(dialog->mIsPlayingAnimation);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "open");
    int took = FramesUntilDone(*open);
    // The 1 s clip needs 10 frames of 0.1 s; two more are accepted, so the check does not hang on
    // the exact frame in which the end is noticed.
    EXPECT_GE(took, 10);
    EXPECT_LE(took, 12);
    Frames(1);
    EXPECT_FALSE(dialog->mIsPlayingAnimation);
    for (const auto& info : animator->GetCurrentAnimatorClipInfo(0))
        EXPECT_EQ(info.clip->name(), "empty_clip_to_disable_mecanim_default_values") << "every clip is the empty one";

    // A looping state is over at the end of its first cycle.
    dialog->PlayAnimation("loop");
    // 0.3 s is still inside the 0.5 s cycle; the four frames that follow bring it to 0.7 s, past
    // the first cycle.
    Frames(3, 0.1f);
    EXPECT_TRUE(dialog->mIsPlayingAnimation);
    Frames(4, 0.1f);
    EXPECT_FALSE(dialog->mIsPlayingAnimation);

    // A second animation ends the first one's handle.
    open = dialog->PlayAnimation("open");
    // At 0.2 s of a 1 s clip, "open" is far from its own end, so its handle can be done below only
    // because "close" took over.
    Frames(2, 0.1f);
    std::shared_ptr<AnimatorOperation> close = dialog->PlayAnimation("close");
    Frames(1, 0.1f);
    EXPECT_FALSE(open->keepWaiting());
    EXPECT_TRUE(close->keepWaiting());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "close");
    // No frame passes between the stop and the check, so the flag has to drop within the call
    // itself.
    dialog->StopAllAnimation();
    EXPECT_FALSE(dialog->mIsPlayingAnimation);

    // The callback comes after the end, and never once the view is hidden.
    int calls = 0;
    dialog->PlayAnimation("close", DelegateUtils::VoidDelegate([&] { ++calls; }));
    // "close" lasts 0.6 s: 0.4 s is too early for the callback, and 0.9 s in total is late enough.
    Frames(4, 0.1f);
    EXPECT_EQ(calls, 0);
    Frames(5, 0.1f);
    EXPECT_EQ(calls, 1);
    dialog->PlayAnimation("close", DelegateUtils::VoidDelegate([&] { ++calls; }));
    dialog->gameObject()->SetActive(false);
    // One second outlasts the 0.6 s clip, so a callback that was merely postponed would raise the
    // count to 2.
    Frames(10, 0.1f);
    EXPECT_EQ(calls, 1);
}

struct BadPlayRow {
    const char* what;
    std::string name;
    bool dropAnimator;
    const char* error;
};

TEST_F(UIDialogAnimationTest, AnAnimationThatCannotPlayLogsWhyAndGivesADoneHandle) {
    Start();
    const BadPlayRow rows[] = {
        {"no name", "", false, "Animation's name should not be null"},
        {"an unknown state", "spin", false, "uihelp does not have animation spin"},
        {"the animator gone", "open", true, "uihelp does not have animator."},
    };
    for (const BadPlayRow& row : rows) {
        ProbeDialog* dialog = MakeView(true);
        // MakeView has just replaced this pointer, so it is the current row's animator. It must be
        // gone before PlayAnimation runs in the same frame, hence the immediate destruction.
        if (row.dropAnimator) engine::DestroyImmediate(animator);
        // Clearing after the view is built limits the count below to what PlayAnimation logs.
        ClearConsole();
        std::shared_ptr<AnimatorOperation> op = dialog->PlayAnimation(row.name);
        EXPECT_FALSE(op->keepWaiting()) << row.what;
        EXPECT_FALSE(dialog->mIsPlayingAnimation) << row.what;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, row.error), 1) << row.what;
        engine::DestroyImmediate(dialog->gameObject());
    }
}

}  // namespace
}  // namespace uitest
