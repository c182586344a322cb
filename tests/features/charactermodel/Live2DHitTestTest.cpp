// Hit areas of a model drawn by its own camera far from the scene into a full-screen texture:
// the mapping through the inverse drawing matrix, edges, a moved model, the ratio of the two
// cameras, and drawables that cannot be hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DHitTest.h"

namespace {

using client::Live2DComponent;
using client::Live2DHitTest;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A square canvas of 256: the model object's unit square holds it, y down.
const char* kHitFaceModel = R"(model2d
{"canvas": {"width": 256, "height": 256},
 "parameters": [{"id": "PARAM_OPEN", "min": 0, "max": 1}],
 "drawables": [
   {"id": "D_FACE", "frames": [[64, 64, 192, 64, 192, 128, 64, 128]]},
   {"id": "D_MOUTH", "keys": [{"param": "PARAM_OPEN", "values": [0, 1]}],
    "frames": [[96, 100, 160, 104], [96, 100, 160, 140]]},
   {"id": "D_EMPTY", "frames": [[]]}]})";

// The screen is 512 × 512 and the main camera's orthographic size 4: 64 pixels a world unit. The
// model object sits at (1000, 0, 0) with scale 4, seen by its own camera at (1000, 0, −10); with
// equal sizes canvas (cx, cy) shows at screen (2 cx, 512 − 2 cy).
class HitTest : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        engine::Screen::SetResolution(512, 512);
        GameObject* mainGo = GameObject::Create("Main Camera");
        mainGo->SetTag("MainCamera");
        mainGo->transform()->SetPosition({0, 0, -10});
        mMain = mainGo->AddComponent<engine::Camera>();
        mMain->SetOrthographic(true);
        mMain->SetOrthographicSize(4);
        GameObject* holder = GameObject::Create("holder");
        holder->transform()->SetPosition({1000, 0, -10});
        mModelCam = holder->AddComponent<engine::Camera>();
        mModelCam->SetOrthographic(true);
        mModelCam->SetOrthographicSize(4);
        mModelCam->SetEnabled(false);

        GameObject* go = GameObject::Create("Face");
        go->SetActive(false);
        go->transform()->SetPosition({1000, 0, 0});
        go->transform()->SetLocalScale({4, 4, 1});
        mComp = go->AddComponent<Live2DComponent>();
        mComp->m_ModelMoc = Bytes("Face.moc", kHitFaceModel);
        go->SetActive(true);
        ASSERT_NE(mComp->GetLive2DModel(), nullptr);
        ClearConsole();
    }
    engine::Camera* mMain = nullptr;
    engine::Camera* mModelCam = nullptr;
    Live2DComponent* mComp = nullptr;
};

TEST_F(HitTest, WithEqualCamerasAScreenPointMapsStraightThroughTheInverseDrawingMatrix) {
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    EXPECT_FLOAT_EQ(hit.CameraTransParam, 1);
    EXPECT_FLOAT_EQ(hit.CanvasWidth, 256);
    EXPECT_FLOAT_EQ(hit.CanvasHeight, 256);
    EXPECT_FLOAT_EQ(hit.screenWidth, 512);
    EXPECT_FLOAT_EQ(hit.worldPosOffset.x, -1000);
    // D_FACE covers canvas x 64..192, y 64..128: screen x 128..384, y 256..384.
    struct Case {
        float x, y;
        bool hits;
    } cases[] = {
        {256, 320, true},    {128, 256, true},    {384, 384, true},  {128, 384, true},  {384, 256, true},
        {127.5f, 320, false}, {384.5f, 320, false}, {256, 255.5f, false}, {256, 384.5f, false}, {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hit.HitTest("D_FACE", {c.x, c.y, 10}), c.hits) << c.x << ", " << c.y;
    const Vector2 centre = hit.HitTestCenterPos("D_FACE");
    EXPECT_NEAR(centre.x, 256, 1e-3f);
    EXPECT_NEAR(centre.y, 320, 1e-3f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HitTest, WithNoCameraTaggedMainTheScreenItselfIsTheViewAndGivesTheSameHits) {
    // The client's UI draws straight to the screen: no camera carries the main tag.
    mMain->gameObject()->SetTag("Untagged");
    ASSERT_EQ(engine::Camera::main(), nullptr);
    struct Case {
        float modelSize;  // the model camera's orthographic size
        float x, y;
        bool hits;
    } cases[] = {
        // Equal sizes: D_FACE at screen x 128..384, y 256..384, edges included.
        {4, 256, 320, true}, {4, 128, 256, true}, {4, 384, 384, true}, {4, 127.5f, 320, false}, {4, 256, 384.5f, false},
        // A model camera twice as large: x 192..320, y 256..320.
        {8, 192, 256, true}, {8, 320, 320, true}, {8, 191, 288, false}, {8, 256, 321, false},
    };
    for (const Case& c : cases) {
        mModelCam->SetOrthographicSize(c.modelSize);
        Live2DHitTest hit;
        hit.Init(mComp, mModelCam);
        EXPECT_EQ(hit.HitTest("D_FACE", {c.x, c.y, 10}), c.hits) << c.modelSize << ": " << c.x << ", " << c.y;
        const Vector2 centre = hit.HitTestCenterPos("D_FACE");
        EXPECT_NEAR(centre.x, 256, 1e-3f) << c.modelSize;
        EXPECT_NEAR(centre.y, c.modelSize == 4 ? 320 : 288, 1e-3f) << c.modelSize;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HitTest, TheRectangleFollowsTheDeformedVerticesOfTheCurrentFrame) {
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    // D_MOUTH spans canvas y 100..104 closed and 100..140 open; canvas y 130 is screen y 252.
    EXPECT_FALSE(hit.HitTest("D_MOUTH", {256, 252, 10}));
    mComp->GetLive2DModel()->setParamFloat("PARAM_OPEN", 1);
    mComp->GetLive2DModel()->update();
    EXPECT_TRUE(hit.HitTest("D_MOUTH", {256, 252, 10}));
    const Vector2 centre = hit.HitTestCenterPos("D_MOUTH");
    EXPECT_NEAR(centre.x, 256, 1e-3f);
    EXPECT_NEAR(centre.y, 512 - 2 * 120, 1e-3f);
}

TEST_F(HitTest, AMovedModelIsTestedWhereItWasUntilRefreshedWhileItsCentreFollowsAtOnce) {
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    mComp->transform()->SetPosition({1001, 0, 0});  // one unit, 64 pixels to the right
    EXPECT_TRUE(hit.HitTest("D_FACE", {150, 320, 10})) << "the old placement";
    EXPECT_FALSE(hit.HitTest("D_FACE", {420, 320, 10}));
    Vector2 centre = hit.HitTestCenterPos("D_FACE");
    EXPECT_NEAR(centre.x, 256 + 64, 1e-3f) << "the new placement";
    EXPECT_NEAR(centre.y, 320, 1e-3f);

    hit.RefreshHittest();
    EXPECT_FALSE(hit.HitTest("D_FACE", {150, 320, 10}));
    EXPECT_TRUE(hit.HitTest("D_FACE", {420, 320, 10}));
    centre = hit.HitTestCenterPos("D_FACE");
    EXPECT_NEAR(centre.x, 256 + 64, 1e-3f);
}

TEST_F(HitTest, AModelCameraTwiceAsLargeShowsTheModelAtHalfSizeAboutTheScreenCentre) {
    mModelCam->SetOrthographicSize(8);
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    EXPECT_FLOAT_EQ(hit.CameraTransParam, 2);
    // 32 pixels a unit now: D_FACE shows at screen x 192..320, y 256..320.
    const Vector2 centre = hit.HitTestCenterPos("D_FACE");
    EXPECT_NEAR(centre.x, 256, 1e-3f);
    EXPECT_NEAR(centre.y, 288, 1e-3f);
    struct Case {
        float x, y;
        bool hits;
    } cases[] = {{192, 256, true}, {320, 320, true}, {256, 288, true}, {191, 288, false}, {256, 321, false}};
    for (const Case& c : cases)
        EXPECT_EQ(hit.HitTest("D_FACE", {c.x, c.y, 10}), c.hits) << c.x << ", " << c.y;
}

TEST_F(HitTest, AMainCameraOfSizeZeroKeepsTheRatio) {
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    mMain->SetOrthographicSize(0);
    hit.RefreshHittest();
    EXPECT_FLOAT_EQ(hit.CameraTransParam, 1) << "kept";

    // A hit test never given a ratio maps every screen point to the screen centre, canvas
    // (128, 128), which is on D_FACE's lower edge.
    Live2DHitTest fresh;
    fresh.Init(mComp, mModelCam);
    EXPECT_FLOAT_EQ(fresh.CameraTransParam, 0);
    for (Vector3 p : {Vector3{0, 0, 10}, Vector3{511, 3, 10}, Vector3{256, 256, 10}})
        EXPECT_TRUE(fresh.HitTest("D_FACE", p)) << p.x << ", " << p.y;
    EXPECT_FALSE(fresh.HitTest("D_MOUTH", {256, 320, 10}));
}

TEST_F(HitTest, UnknownAndEmptyDrawablesAreNeverHitAndAnUnknownCentreIsTheScreenCentre) {
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    EXPECT_FALSE(hit.HitTest("D_NONE", {256, 320, 10}));
    EXPECT_FALSE(hit.HitTest("D_EMPTY", {256, 320, 10}));
    EXPECT_TRUE(Errors().empty()) << "a miss is not an error";
    const Vector2 centre = hit.HitTestCenterPos("D_NONE");
    EXPECT_FLOAT_EQ(centre.x, 256);
    EXPECT_FLOAT_EQ(centre.y, 256);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("D_NONE"), std::string::npos) << Errors()[0];
}

TEST_F(HitTest, InitWithoutAComponentKeepsTheOneBeforeOrLogsAndKeepsTheOldMapping) {
    Live2DHitTest never;
    never.Init(nullptr, mModelCam);
    EXPECT_EQ(never.mLive2DComponent.get(), nullptr);
    EXPECT_EQ(never.mCamera.get(), nullptr);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(never.HitTest("D_FACE", {256, 320, 10}));

    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    mModelCam->SetOrthographicSize(8);
    hit.Init(nullptr, mModelCam);  // the kept component, a new mapping
    EXPECT_EQ(hit.mLive2DComponent.get(), mComp);
    EXPECT_FLOAT_EQ(hit.CameraTransParam, 2);
}

TEST_F(HitTest, AfterItsModelOrCameraIsDestroyedNothingHitsAndARefreshIsLogged) {
    Live2DHitTest hit;
    hit.Init(mComp, mModelCam);
    ASSERT_TRUE(hit.HitTest("D_FACE", {256, 320, 10}));
    engine::DestroyImmediate(mModelCam);
    hit.RefreshHittest();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(hit.HitTest("D_FACE", {256, 320, 10})) << "the last mapping still stands";
    engine::DestroyImmediate(mComp->gameObject());
    EXPECT_FALSE(hit.HitTest("D_FACE", {256, 320, 10}));
    const Vector2 centre = hit.HitTestCenterPos("D_FACE");
    EXPECT_FLOAT_EQ(centre.x, 256);
}

}  // namespace
