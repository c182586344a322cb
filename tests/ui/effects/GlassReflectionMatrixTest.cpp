// The glass material's camera matrices: the top one worked by hand from the look-at, view flip
// and OpenGL perspective formulas; written on creation and every frame; built only once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/effects/GlassReflectionMatrix.h"

namespace {

using namespace client;
using engine::Matrix4x4;
using engine::Vector3;

constexpr float kPi = 3.14159265358979f;

float Cot(float degrees) { return 1.0f / std::tan(degrees * kPi / 180.0f); }

void ExpectNear(const Matrix4x4& got, const float (&want)[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(got.m[r][c], want[r][c], 1e-3f) << "m" << r << c;
}

using GlassReflectionMatrixTest = testsupport::EngineTest;

TEST_F(GlassReflectionMatrixTest, TheTopMatrixIsThatOfTheDefaultTopCamera) {
    // Looking along -z: right = up x forward = (-1, 0, 0), up' = (0, 1, 0). The view is the
    // inverse placement with z flipped; near -0.1 and far 40 give m22 = 39.9 / -40.1 and
    // m23 = -8 / -40.1.
    const float c = Cot(70);
    ASSERT_NEAR(c, 0.36397f, 1e-5f);
    const float m22 = 39.9f / -40.1f, m23 = -8.0f / -40.1f;
    const float want[4][4] = {{-c, 0, 0, c * 1000.52f},
                              {0, c, 0, -c * 1.41f},
                              {0, 0, m22, -8.066f * m22 + m23},
                              {0, 0, -1, 8.066f}};
    ExpectNear(GlassReflectionMatrix::GetCameraMatrix({1000.52f, 1.41f, 8.066f}, {0, 0, -1}, -0.1f, 40, 140), want);
}

TEST_F(GlassReflectionMatrixTest, APointAheadOfEachCameraLandsInTheMiddleOfItsView) {
    struct Case {
        Vector3 position, direction;
        float fov;
    };
    const Case cases[] = {
        {{1000.52f, 1.41f, 8.066f}, {0, 0, -1}, 140},
        {{984.33f, 1.342f, -0.2037f}, {1, 0, 0}, 84.4f},
        {{1016.2f, 1.342f, -0.334f}, {-1, 0, 0}, 80},
    };
    for (const Case& k : cases) {
        const Matrix4x4 m = GlassReflectionMatrix::GetCameraMatrix(k.position, k.direction, -0.1f, 40, k.fov);
        const Vector3 p = k.position + k.direction * 5.0f;
        float clip[4];
        for (int r = 0; r < 4; ++r) clip[r] = m.m[r][0] * p.x + m.m[r][1] * p.y + m.m[r][2] * p.z + m.m[r][3];
        EXPECT_NEAR(clip[0], 0, 1e-3f);
        EXPECT_NEAR(clip[1], 0, 1e-3f);
        EXPECT_NEAR(clip[3], 5, 1e-3f) << "w is the distance ahead";
        // One unit up at that distance: clip y cot(fov / 2), a fifth of the half view at w 5.
        const Vector3 q = p + Vector3{0, 1, 0};
        const float y = m.m[1][0] * q.x + m.m[1][1] * q.y + m.m[1][2] * q.z + m.m[1][3];
        EXPECT_NEAR(y, Cot(k.fov / 2), 1e-3f);
    }
}

TEST_F(GlassReflectionMatrixTest, TheMaterialGetsTheMatricesOnCreationAndEachFrameBuiltOnce) {
    engine::GameObject* go = engine::GameObject::Create("Glass");
    auto material = engine::Material::Create(nullptr);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* glass = go->AddComponent<GlassReflectionMatrix>();
    ASSERT_TRUE(glass->_matrixBuildFinish);
    EXPECT_EQ(glass->_glassMaterial, material);
    const Matrix4x4 top = glass->_topCameraMatrix;
    EXPECT_EQ(material->GetMatrix("_TopCameraMatrix"), top);
    EXPECT_EQ(material->GetMatrix("_LeftCameraMatrix"), glass->_leftCameraMatrix);
    EXPECT_EQ(material->GetMatrix("_RightCameraMatrix"), glass->_rightCameraMatrix);
    const engine::Vector4 centre = material->GetVector("_CenterCameraPos");
    EXPECT_FLOAT_EQ(centre.x, 1000.1f);
    EXPECT_FLOAT_EQ(centre.y, 1.41f);
    EXPECT_FLOAT_EQ(centre.z, -0.3117f);
    EXPECT_FLOAT_EQ(centre.w, 0);

    // Overwritten by something else, it is written again next frame; a moved camera is not rebuilt.
    material->SetMatrix("_TopCameraMatrix", Matrix4x4::zero());
    glass->_topCameraPosition = {0, 0, 0};
    Frames(1);
    EXPECT_EQ(material->GetMatrix("_TopCameraMatrix"), top);
    EXPECT_EQ(glass->_topCameraMatrix, top);
}

TEST_F(GlassReflectionMatrixTest, WithoutRendererOrMaterialNothingIsWrittenUntilOneAppears) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* glass = bare->AddComponent<GlassReflectionMatrix>();
    Frames(1);
    EXPECT_EQ(glass->_glassMaterial, nullptr);

    engine::GameObject* empty = engine::GameObject::Create("NoMaterial");
    auto* renderer = empty->AddComponent<engine::MeshRenderer>();
    auto* late = empty->AddComponent<GlassReflectionMatrix>();
    Frames(1);
    EXPECT_EQ(late->_glassMaterial, nullptr);
    auto material = engine::Material::Create(nullptr);
    renderer->SetSharedMaterial(material);
    Frames(1);
    EXPECT_EQ(late->_glassMaterial, material);
    EXPECT_EQ(material->GetMatrix("_RightCameraMatrix"), late->_rightCameraMatrix);
}

}  // namespace
