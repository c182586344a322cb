// The unused-asset sweep: one at a time, 1.5 s of real time apart, and asked for by render counts.
#include <gtest/gtest.h>

#include "config/assets/UnloadTool.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using client::UnloadTool;

class UnloadToolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        mTool = engine::GameObject::Create("Game")->AddComponent<UnloadTool>();
    }
    static int Sweeps() { return engine::Resources::unloadUnusedAssetsCount(); }
    UnloadTool* mTool = nullptr;
};

TEST_F(UnloadToolTest, OneSweepPerIntervalOfRealTime) {
    ASSERT_EQ(UnloadTool::GetInstance(), mTool);
    EXPECT_TRUE(UnloadTool::IsValid());
    EXPECT_TRUE(mTool->gameObject()->dontDestroyOnLoad());
    // Real time starts at 0, as does the time of the last sweep.
    EXPECT_FALSE(mTool->IsCanUnload());
    mTool->UnloadUnused();
    EXPECT_EQ(Sweeps(), 0);
    engine::Engine::AdvanceRealTime(1.5f);
    EXPECT_TRUE(mTool->IsCanUnload());
    // Two calls in one frame: one sweep.
    mTool->UnloadUnused();
    mTool->UnloadUnused();
    EXPECT_EQ(Sweeps(), 1);
    Frames(1);
    EXPECT_EQ(Sweeps(), 1);
    // One second later: dropped, not postponed.
    engine::Engine::AdvanceRealTime(1.0f);
    mTool->Unload(false);
    Frames(30, 0.1f);
    EXPECT_EQ(Sweeps(), 1);
    // Forced: the last sweep is forgotten.
    mTool->Unload(true);
    EXPECT_EQ(Sweeps(), 2);
    mTool->Unload(true);
    EXPECT_EQ(Sweeps(), 3);
    engine::Engine::AdvanceRealTime(1.6f);
    mTool->UnloadUnused();
    EXPECT_EQ(Sweeps(), 4);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(UnloadToolTest, RenderCountsAskForSweeps) {
    engine::Engine::AdvanceRealTime(2.0f);
    for (int i = 0; i < 3; ++i) mTool->Live2DIncrease();
    EXPECT_EQ(Sweeps(), 0) << "none destroyed";
    mTool->Live2DDecrease();  // 2 alive, 1 destroyed
    EXPECT_EQ(Sweeps(), 1);
    // Two alive and none destroyed since that sweep: the first decrease is not enough.
    engine::Engine::AdvanceRealTime(2.0f);
    mTool->Live2DDecrease();  // 1 alive, 1 destroyed
    EXPECT_EQ(Sweeps(), 1);
    mTool->Live2DDecrease();  // 0 alive, 2 destroyed
    EXPECT_EQ(Sweeps(), 2);
    // A sweep asked for too soon is dropped; the destroyed count goes on from there.
    mTool->Live2DIncrease();
    mTool->Live2DIncrease();
    mTool->Live2DDecrease();  // 1 alive, 1 destroyed
    mTool->Live2DDecrease();  // 0 alive, 2 destroyed, within 1.5 s
    EXPECT_EQ(Sweeps(), 2);
    engine::Engine::AdvanceRealTime(2.0f);
    mTool->Live2DIncrease();  // 1 alive, still 2 destroyed since the last sweep began
    EXPECT_EQ(Sweeps(), 3);
}

TEST_F(UnloadToolTest, OneInstanceAndNothingOnceDestroyed) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<UnloadTool>();
    Frames(1);
    EXPECT_EQ(other->GetComponent<UnloadTool>(), nullptr) << "a second tool destroys itself";
    EXPECT_EQ(UnloadTool::GetInstance(), mTool);
    engine::Engine::AdvanceRealTime(2.0f);
    engine::Destroy(mTool->gameObject());
    Frames(1);
    EXPECT_FALSE(UnloadTool::IsValid());
    EXPECT_EQ(UnloadTool::GetInstance(), nullptr);
    EXPECT_EQ(Sweeps(), 0);
}

}  // namespace
