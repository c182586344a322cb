#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

struct Clicked : Behaviour, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A camera at the origin looking along +z; unit boxes straight ahead at 5 and at 8.
class PhysicsRaycasterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = GameObject::Create("Cam")->AddComponent<Camera>();
        raycaster = camera->gameObject()->AddComponent<PhysicsRaycaster>();
        nearBox = Box("near", 5);
        farBox = Box("far", 8);
    }
    BoxCollider* Box(const char* name, float z) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        return go->AddComponent<BoxCollider>();
    }
    std::vector<RaycastResult> At(Vector2 p) {
        PointerEventData data;
        data.position = p;
        std::vector<RaycastResult> results;
        raycaster->Raycast(data, results);
        return results;
    }
    Vector2 Centre() const { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }

    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    BoxCollider* nearBox = nullptr;
    BoxCollider* farBox = nullptr;
};

TEST_F(PhysicsRaycasterTest, HitsTheCollidersUnderThePointNearestFirst) {
    auto hits = At(Centre());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), nearBox->gameObject());
    // The front face, at 4.5; the ray starts on the near plane.
    EXPECT_NEAR(hits[0].distance + camera->nearClipPlane(), 4.5f, 1e-3f);
    EXPECT_EQ(hits[1].gameObject.get(), farBox->gameObject());

    // A disabled collider, an inactive object or a layer the camera does not draw is not hit.
    nearBox->SetEnabled(false);
    EXPECT_EQ(At(Centre()).size(), 1u);
    nearBox->SetEnabled(true);
    farBox->gameObject()->SetActive(false);
    EXPECT_EQ(At(Centre()).size(), 1u);
    farBox->gameObject()->SetActive(true);
    nearBox->gameObject()->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    ASSERT_EQ(At(Centre()).size(), 1u);
    EXPECT_EQ(At(Centre())[0].gameObject.get(), farBox->gameObject());
    camera->SetCullingMask(-1);

    // Beside the boxes, and outside the viewport, nothing; a turned and scaled box is hit where it is.
    EXPECT_TRUE(At({10, 10}).empty());
    EXPECT_TRUE(At({-5, 360}).empty());
    const Vector2 high{Screen::width() / 2.0f, Screen::height() * 0.9f};
    EXPECT_TRUE(At(high).empty());
    nearBox->transform()->SetLocalScale({1, 20, 1});
    EXPECT_EQ(At(high).size(), 1u);
    nearBox->transform()->SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 1 high
    EXPECT_TRUE(At(high).empty());
}

TEST_F(PhysicsRaycasterTest, AnOrthographicCameraCastsParallelRaysAndAPerspectiveOneFansThemOut) {
    // A box 3 to the right at depth 5. Seen orthographically through a view 10 units high, it
    // lies 3/10 of the screen's height right of the centre; seen in perspective (60 degrees), the
    // view is only 2 × 5 × tan 30° high there, so it lies further out and that point misses it.
    BoxCollider* side = Box("side", 5);
    side->transform()->SetPosition({3, 0, 5});
    const Vector2 ortho{Screen::width() / 2.0f + 0.3f * Screen::height(), Screen::height() / 2.0f};
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    auto hits = At(ortho);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), side->gameObject());
    // Parallel rays still sort the boxes straight ahead front-most first.
    hits = At(Centre());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), nearBox->gameObject());
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    EXPECT_TRUE(At(ortho).empty());
    const float halfHeight = 5 * std::tan(30.0f * 3.14159265f / 180.0f);
    const Vector2 fanned{Screen::width() / 2.0f + 3 / halfHeight * Screen::height() / 2.0f, Screen::height() / 2.0f};
    hits = At(fanned);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), side->gameObject());
}

TEST_F(PhysicsRaycasterTest, ATapOnAColliderReachesItsClickHandler) {
    auto* handler = nearBox->gameObject()->AddComponent<Clicked>();
    auto* behind = farBox->gameObject()->AddComponent<Clicked>();
    PointerDriver finger;
    finger.Tap(Centre());
    EXPECT_EQ(handler->clicks, 1);
    EXPECT_EQ(behind->clicks, 0);
}

}  // namespace
