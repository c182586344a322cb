// The skeletal runtime: completions per loop pass or once at the end, handlers added and removed,
// the graphic's animations from its fields, its frame-driven state and its texture override.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "support/EngineFixture.h"

namespace {

using platform::AnimationState;
using platform::SkeletonGraphic;

// Drives an animation state with hand-picked time steps, then through a graphic that the engine's
// frame loop advances. Completion handlers registered on the state record or count the ends of
// passes, and the checks compare them with track time or with scaled frame time. The graphic tests
// add the component to an inactive object, fill its public fields and only then activate it, so
// the names, durations and starting animation are in place when the state is set up.
TEST(SkeletalAnimationState, CompletionsComeAtEachLoopPassOrOnceAtTheEnd) {
    struct Case {
        bool loop;
        std::vector<float> steps;
        int completions;
        float time;
    };
    // Every case plays "idle", which lasts 1 s. A looping track's time keeps counting instead of
    // wrapping: 0.5 + 0.6 gives 1.1 and one completion, while 2.5 crosses 1.0 and 2.0. Without
    // looping, time stops at the duration and further steps report nothing more.
    const Case cases[] = {
        {true, {0.5f, 0.4f}, 0, 0.9f},
        {true, {0.5f, 0.6f}, 1, 1.1f},
        {true, {2.5f}, 2, 2.5f},                 // one long step passes the end twice
        {false, {0.6f, 0.6f, 0.6f}, 1, 1.0f},    // holds the last pose
        {false, {1.0f}, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loop ? "loop " : "once ") + std::to_string(c.steps.size()));
        AnimationState state;
        state.SetAnimations({{"idle", 1.0f}, {"wave", 0.5f}});
        ASSERT_TRUE(state.SetAnimation(0, "idle", c.loop));
        std::vector<std::string> seen;
        state.AddComplete([&seen](const std::string& name, int track) { seen.push_back(name + "@" + std::to_string(track)); });
        for (float dt : c.steps) state.Update(dt);
        EXPECT_EQ(static_cast<int>(seen.size()), c.completions);
        // The first case expects no completion, so indexing without this guard would read an empty
        // vector.
        if (!seen.empty()) {
            EXPECT_EQ(seen[0], "idle@0");
        }
        EXPECT_FLOAT_EQ(state.TrackTime(0), c.time);
    }
}

TEST(SkeletalAnimationState, UnknownNamesAndRemovedHandlers) {
    AnimationState state;
    state.SetAnimations({{"idle", 1.0f}});
    // A refused name returns false and leaves the track with an empty current animation.
    EXPECT_FALSE(state.SetAnimation(0, "run", true));
    EXPECT_EQ(state.CurrentAnimation(0), "");
    ASSERT_TRUE(state.SetAnimation(1, "idle", true));
    int a = 0, b = 0;
    const int first = state.AddComplete([&a](const std::string&, int) { ++a; });
    state.AddComplete([&b](const std::string&, int) { ++b; });
    EXPECT_NE(first, 0);
    // A step of exactly the duration already counts as a pass, so both handlers reach 1 here.
    // After the removal only b moves, to 2, and once the track is cleared a further second adds
    // nothing.
    state.Update(1.0f);
    state.RemoveComplete(first);
    state.Update(1.0f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    state.ClearTrack(1);
    state.Update(1.0f);
    EXPECT_EQ(b, 2);
}

using SkeletonGraphicTest = testsupport::EngineTest;

TEST_F(SkeletonGraphicTest, TheGraphicPlaysItsStartingAnimationOnFrameTimeAndDrawsTheOverride) {
    engine::GameObject* go = engine::GameObject::Create("Skeleton");
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    graphic->animationNames = {"idle", "wave"};
    graphic->animationDurations = {0.5f, 1.0f};
    graphic->startingAnimation = "idle";
    graphic->timeScale = 2;
    auto atlas = engine::Texture2D::Create(4, 4);
    graphic->skeletonTexture = atlas;
    go->SetActive(true);
    EXPECT_EQ(graphic->animationState().CurrentAnimation(0), "idle");
    int done = 0;
    graphic->animationState().AddComplete([&done](const std::string&, int) { ++done; });
    // Idle lasts 0.5 s, so its end is crossed once; unscaled, the same three frames would give 0.3
    // s and no completion.
    Frames(3, 0.1f);  // 0.6 s of animation time at time scale 2
    EXPECT_EQ(done, 1);

    EXPECT_EQ(graphic->mainTexture(), atlas);
    auto other = engine::Texture2D::Create(4, 4);
    graphic->SetOverrideTexture(other);
    EXPECT_EQ(graphic->mainTexture(), other);
    // Null takes the override away, and the graphic goes back to its skeleton texture.
    graphic->SetOverrideTexture(nullptr);
    EXPECT_EQ(graphic->mainTexture(), atlas);
}

TEST_F(SkeletonGraphicTest, MismatchedAnimationListsAndAMissingStartAreLogged) {
    engine::GameObject* go = engine::GameObject::Create("Skeleton");
    go->SetActive(false);
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    graphic->animationNames = {"idle", "wave"};
    // One duration for two names leaves only "idle" as an animation, so the starting "wave" is not
    // found either. That makes two logged errors and an empty track.
    graphic->animationDurations = {0.5f};
    graphic->startingAnimation = "wave";
    go->SetActive(true);
    EXPECT_EQ(graphic->animationState().animations().size(), 1u);
    EXPECT_EQ(graphic->animationState().CurrentAnimation(0), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "SkeletonGraphic Skeleton"), 2);
}

}  // namespace
