#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/WaypointMover.h"
#include "engine/animation/WaypointPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// A path of three waypoints 1 unit apart along +x (0, 1, 2), taken from its children; a mover
// at 2 units per second.
class WaypointMoverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* pathNode = GameObject::Create("path_a");
        for (int i = 0; i < 3; ++i) {
            auto* point = GameObject::Create("p" + std::to_string(i));
            point->transform()->SetParent(pathNode->transform(), false);
            point->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
        }
        path = pathNode->AddComponent<WaypointPath>();
        mover = GameObject::Create("walker")->AddComponent<WaypointMover>();
        mover->speed = 2;
        mover->events.resize(3);
        for (int i = 0; i < 3; ++i) mover->events[static_cast<size_t>(i)].AddListener([this, i] { reached.push_back(i); });
    }
    float X() const { return mover->transform()->position().x; }

    WaypointPath* path = nullptr;
    WaypointMover* mover = nullptr;
    std::vector<int> reached;
};

TEST_F(WaypointMoverTest, FollowsTheWaypointsInOrderRaisingOneEventEach) {
    ASSERT_EQ(path->Count(), 3);
    mover->SetPath(path);
    mover->StartMove();
    EXPECT_EQ(reached, (std::vector<int>{0}));  // the start counts as reached
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(mover->currentPoint(), 0);
    Frames(1, 0.25f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(mover->currentPoint(), 1);
    EXPECT_FLOAT_EQ(mover->transform()->forward().x, 1.0f);  // faces the way it goes

    // Paused it stands still, whatever its speed; resumed it goes on from where it was.
    mover->Pause();
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    mover->Resume();
    mover->ChangeSpeed(1);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 1.25f);
    Frames(4, 0.25f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(mover->isMoving());  // no looping: it stays at the end
    EXPECT_FLOAT_EQ(X(), 2.0f);

    // Starting again jumps to the beginning.
    mover->StartMove();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(mover->currentPoint(), 0);
}

TEST_F(WaypointMoverTest, LoopsFromTheFirstWaypointAndPassesSeveralInALongFrame) {
    mover->SetPath(path);
    mover->loopType = WaypointLoopType::Loop;
    mover->speed = 10;
    mover->StartMove();
    reached.clear();
    Frames(1, 0.25f);  // 2.5 units: waypoints 1 and 2, then halfway back toward 0
    EXPECT_EQ(reached, (std::vector<int>{1, 2}));
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FLOAT_EQ(X(), 1.5f);

    // Off the path (or on a path of one point) it does not move.
    mover->SetPath(nullptr);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 1.5f);
}

TEST_F(WaypointMoverTest, StartOnLoadStartsOnTheFirstFrame) {
    mover->pathContainer = Ref<WaypointPath>(path);
    mover->startOnLoad = true;
    auto* second = GameObject::Create("walker2")->AddComponent<WaypointMover>();
    second->pathContainer = Ref<WaypointPath>(path);
    Frames(1, 0.25f);
    EXPECT_FALSE(reached.empty());
    EXPECT_FALSE(second->isMoving());
}

}  // namespace
