// The 3D chapter map's scene binding: the stage points by the number their names end in and each
// point's angle around the ground, counted in one turning direction from point 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/stage/Stage3DMap_UIRoot.h"
#include "support/EngineFixture.h"

namespace {

using client::Stage3DMap_UI_GameObjects;
using engine::GameObject;

// Builds a small scene by hand, a ground, a parent for the points and a camera, and checks the
// angles that Extrainit derives from it. Point places a stage point at a chosen angle around the
// ground, and Angles binds a new nodes object to the scene and copies out its angle dictionary.
// The scene objects must exist before Extrainit runs, and the points are read in child order, so
// the order of Point calls matters.
class Stage3DMapLayoutTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mGround = GameObject::Create("scene_level");
        mGround->transform()->SetPosition({2, 1, 0});
        mPoints = GameObject::Create("Scene_level_point");
        // The trailing space is part of the name: the lookup later in these tests uses the same
        // string.
        GameObject::Create("zuoweiqu_Camera ")->AddComponent<engine::Camera>();
    }
    // A point on a circle of radius 4 about the ground's x axis, `degrees` along the turn.
    GameObject* Point(const std::string& name, float degrees) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(mPoints->transform(), false);
        const float r = degrees * 3.14159265f / 180.0f;
        // Angle 0 lies on +z and 90 on +y: with the ground at (2, 1, 0), 0 degrees gives (9, 1, 4)
        // and 90 gives (9, 5, 0). The 7 along x is parallel to the turning axis, so it must not
        // change the angle.
        go->transform()->SetPosition({2 + 7.0f, 1 + 4 * std::sin(r), 4 * std::cos(r)});
        GameObject::Create("Info")->transform()->SetParent(go->transform(), false);
        return go;
    }
    std::vector<std::pair<uint32_t, float>> Angles() {
        Stage3DMap_UI_GameObjects nodes(nullptr);
        nodes.Extrainit(0);
        return {nodes.stageGameObjectAngleDict.begin(), nodes.stageGameObjectAngleDict.end()};
    }
    GameObject* mGround = nullptr;
    GameObject* mPoints = nullptr;
};

TEST_F(Stage3DMapLayoutTest, EachPointTakesItsTurnFromThePointBefore) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, float>> points;
        std::vector<std::pair<uint32_t, float>> angles;
    };
    // Angles accumulate from the predecessor: 10 after 30 is a turn of -20, taken as 340, so point
    // 2 gets 370. A point whose predecessor is not bound yet is dropped, even if that predecessor
    // comes later in child order. For a repeated number the first point stays.
    const std::vector<Case> cases = {
        {"ahead in the turning direction", {{"Point000", 0}, {"Point001", 30}, {"Point002", 75}, {"Point003", 120}},
         {{0, 0}, {1, 30}, {2, 75}, {3, 120}}},
        {"20 degrees behind its predecessor", {{"Point000", 0}, {"Point001", 30}, {"Point002", 10}}, {{0, 0}, {1, 30}, {2, 370}}},
        {"no point 2", {{"Point000", 0}, {"Point001", 30}, {"Point003", 90}}, {{0, 0}, {1, 30}}},
        {"3 listed before 2", {{"Point000", 0}, {"Point001", 30}, {"Point003", 90}, {"Point002", 60}}, {{0, 0}, {1, 30}, {2, 60}}},
        {"short, unnumbered and repeated names", {{"Point000", 0}, {"P1", 10}, {"PointA1x", 20}, {"Point001", 30}, {"Again001", 50}},
         {{0, 0}, {1, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts down because DestroyImmediate shortens the child list at once; counting up would
        // skip children.
        for (int i = mPoints->transform()->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(mPoints->transform()->GetChild(i)->gameObject());
        for (const auto& [name, degrees] : c.points) Point(name, degrees);
        const auto angles = Angles();
        ASSERT_EQ(angles.size(), c.angles.size());
        // Pairs are compared by position, so the expected lists are in ascending stage number.
        for (size_t i = 0; i < angles.size(); ++i) {
            EXPECT_EQ(angles[i].first, c.angles[i].first);
            EXPECT_NEAR(angles[i].second, c.angles[i].second, 1e-2f) << angles[i].first;
        }
    }
    // Each point's first child is hidden.
    EXPECT_FALSE(mPoints->transform()->GetChild(0)->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(Stage3DMapLayoutTest, AMissingGroundPointsOrCameraKeepsTheEarlierBinding) {
    Point("Point000", 0);
    Point("Point001", 45);
    Stage3DMap_UI_GameObjects nodes(nullptr);
    nodes.Extrainit(0);
    ASSERT_EQ(nodes.stageGameObjectAngleDict.size(), 2u);
    ASSERT_NE(nodes.mapCamera.get(), nullptr);
    Point("Point002", 90);
    engine::DestroyImmediate(GameObject::Find("zuoweiqu_Camera "));
    nodes.Extrainit(0);
    // Still 2, not 3: without the camera the second call leaves the dictionary as it was, so
    // Point002 is not picked up.
    EXPECT_EQ(nodes.stageGameObjectAngleDict.size(), 2u);
    // No tuning component: the root's four values are 0.
    GameObject* root = GameObject::Create("UILevel_3DMap");
    client::Stage3DMap_UIRoot bare(root);
    EXPECT_EQ(std::make_tuple(bare.GetDragParam(), bare.GetMoveToNewBattleTime(), bare.GetMaxDragOutDegree(), bare.GetLastStageExcursionAngle()),
              std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f));
    root->AddComponent<client::Stage3DMap_InputParam>();
    client::Stage3DMap_UIRoot laid(root);
    // Nothing sets the component's fields, so these are its default values.
    EXPECT_EQ(std::make_tuple(laid.GetDragParam(), laid.GetMoveToNewBattleTime(), laid.GetMaxDragOutDegree(), laid.GetLastStageExcursionAngle()),
              std::make_tuple(20.0f, 2.0f, 5.7f, 10.0f));
}

}  // namespace
