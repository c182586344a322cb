// The scrolling line of texts: each text enters at the frame's right edge and leaves beyond its
// left edge at 200 units a second, then the next, without end; an empty list hides the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Time.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "features/lobby/LobbyFlyText.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kFlyFrame = 1.0f / 30.0f;

class LobbyFlyTextTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    void Build() {
        frame = engine::GameObject::Create("Frame");
        frame->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 48});
        line = engine::GameObject::Create("Line");
        line->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 48});
        line->transform()->SetParent(frame->transform());
        label = line->AddComponent<engine::Text>();
        fly = frame->AddComponent<client::LobbyFlyText>();
        fly->parentObj = engine::Ref<engine::GameObject>(frame);
        fly->textObj = engine::Ref<engine::GameObject>(line);
    }
    // Steps frames with the timers until the line shows `content` or the time is up; the
    // seconds it took, -1 when it never did.
    float SecondsUntilShown(const std::string& content, float limit = 10) {
        for (float t = 0; t <= limit; t += kFlyFrame) {
            if (label->text() == content) return t;
            engine::Engine::Step(kFlyFrame);
            client::TimerManager::GetInstance()->Update();
        }
        return -1;
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFlyFrame) {
            engine::Engine::Step(kFlyFrame);
            client::TimerManager::GetInstance()->Update();
        }
    }
    float X() const { return line->transform()->localPosition().x; }

    engine::GameObject* frame = nullptr;
    engine::GameObject* line = nullptr;
    engine::Text* label = nullptr;
    client::LobbyFlyText* fly = nullptr;
};

TEST_F(LobbyFlyTextTest, EachTextCrossesTheFrameInThreeSecondsThenTheNextInALoop) {
    Seconds(0.1f);  // a frame time to go by
    fly->PlayTextFly({"A", "B"});
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(label->text(), "A");
    // It enters at the right edge, then moves left at 200 units a second.
    Seconds(0.2f);
    EXPECT_NEAR(X(), 400 - 200 * 0.1f, 20);
    Seconds(1.4f);
    EXPECT_NEAR(X(), 400 - 200 * 1.5f, 20);
    const float toB = SecondsUntilShown("B");
    EXPECT_NEAR(1.6f + toB, 3.0f, 0.35f) << "600 units at 200 a second, and a few frames";
    EXPECT_NEAR(X(), -200, 1) << "it left beyond the left edge";
    EXPECT_NEAR(SecondsUntilShown("A"), 3.0f, 0.35f);
}

TEST_F(LobbyFlyTextTest, AnEmptyListHidesTheFrameAndAFrameLessBannerDoesNothing) {
    fly->PlayTextFly({});
    EXPECT_FALSE(frame->activeSelf());
    Seconds(1);
    EXPECT_EQ(label->text(), "") << "nothing started";

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* loose = bare->AddComponent<client::LobbyFlyText>();
    loose->PlayTextFly({"A"});
    EXPECT_TRUE(loose->flyTextList.empty());
}

TEST_F(LobbyFlyTextTest, ADestroyedBannerIsNotCalledBack) {
    // Destroyed while its start waits on the timer, and while its text moves. The line is taken
    // out of the frame first, so that it outlives the banner and shows any call back into it:
    // a pass would move it, the next text would change it.
    client::TimerManager* timers = client::TimerManager::GetInstance();
    for (float destroyAfter : {0.0f, 1.0f}) {
        SCOPED_TRACE(destroyAfter);
        timers->Final();
        Seconds(kFlyFrame);
        // Two probes due with the banner's start, one before it and one behind it. The manager
        // fires one timer a frame, so the second probe comes right after the first only when the
        // start has left the list with the banner.
        int frames = 0, before = -1, behind = -1;
        const float due = 2 * engine::Time::deltaTime();
        timers->AddTimer(due, client::DelegateUtils::VoidDelegate([&] { before = frames; }), {});
        fly->PlayTextFly({"A", "B"});
        timers->AddTimer(due, client::DelegateUtils::VoidDelegate([&] { behind = frames; }), {});
        for (; frames * kFlyFrame < destroyAfter; ++frames) Seconds(kFlyFrame);
        line->transform()->SetParent(nullptr);
        const float x = X();
        const int moving = engine::Tweens::activeCount();
        engine::DestroyImmediate(frame);
        EXPECT_EQ(engine::Tweens::activeCount(), 0) << "its pass ends with it, not when a later frame finds it gone";
        if (destroyAfter > 0) {
            EXPECT_EQ(moving, 1) << "the pass was under way";
        }
        for (; frames * kFlyFrame < destroyAfter + 4; ++frames) Seconds(kFlyFrame);
        if (destroyAfter == 0) {
            ASSERT_GE(before, 0);
            EXPECT_EQ(behind, before + 1) << "its start was still waiting among the timers";
        }
        EXPECT_EQ(label->text(), "A");
        EXPECT_EQ(X(), x);
        engine::DestroyImmediate(line);
        Build();
    }
}

}  // namespace
