#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/effects/NewLineTrail.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Vector3;
using KeyPoint = NewLineTrail::KeyPoint;

class NewLineTrailTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("trail");
        line = go->AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        trail = go->AddComponent<NewLineTrail>();
    }
    // Key points of the given lives along x (index i at x = i), tangents recomputed.
    void Points(const std::vector<float>& lives) {
        trail->_KeyPointList.clear();
        for (size_t i = 0; i < lives.size(); ++i) trail->_KeyPointList.emplace_back(Vector3{float(i), 0, 0}, lives[i], Vector3{});
        trail->_startIndex = 0;
        for (size_t i = 0; i < lives.size(); ++i)
            if (lives[i] <= 0) trail->_startIndex = static_cast<int>(i) + 1;
        trail->RecalcTangents();
    }
    engine::LineRenderer* line = nullptr;
    NewLineTrail* trail = nullptr;
};

TEST_F(NewLineTrailTest, ASteadilyMovingObjectLeavesAKeyPointEverySeventhFrame) {
    trail->m_Distort = false;
    std::vector<int> added;
    for (int frame = 1; frame <= 600; ++frame) {
        trail->transform()->SetPosition({frame / 6.0f, 0, 0});  // 1 unit per 0.1 s
        const size_t before = trail->_KeyPointList.size();
        Frames(1, 1.0f / 60);
        if (trail->_KeyPointList.size() != before) added.push_back(frame);
    }
    ASSERT_GE(added.size(), 10u);
    for (size_t i = 1; i < added.size(); ++i) EXPECT_EQ(added[i] - added[i - 1], 7) << i;
    EXPECT_TRUE(line->useWorldSpace);  // switched on when the trail starts

    const int alive = static_cast<int>(trail->_KeyPointList.size()) - trail->_startIndex;
    EXPECT_GE(alive, 25);
    EXPECT_LE(alive, 26);
    // Key points 7/60 s apart at 0.05 s per drawn point: 3 points a segment.
    trail->_positionRenderList.clear();
    trail->GenerateRenderData(trail->_startIndex + 1, trail->_startIndex + 2);
    EXPECT_EQ(trail->_positionRenderList.size(), 3u);
    EXPECT_EQ(line->GetPositions().back(), trail->transform()->position());  // the line ends at the object
}

TEST_F(NewLineTrailTest, AnObjectStandingStillAddsNoKeyPointAndRestartsTheTimer) {
    trail->m_Distort = false;
    Frames(3, 0.04f);  // 0.12 s: the first key point
    ASSERT_EQ(trail->_KeyPointList.size(), 1u);
    trail->transform()->SetPosition({0.1f, 0, 0});  // below m_StopTrailSpeed
    Frames(2, 0.04f);
    EXPECT_FLOAT_EQ(trail->_KeyTickTime, 0.08f);
    Frames(1, 0.04f);  // the timer passes the interval: no key point, and it starts again
    EXPECT_EQ(trail->_KeyPointList.size(), 1u);
    EXPECT_EQ(trail->_KeyTickTime, 0);
    Frames(1, 0.04f);
    EXPECT_FLOAT_EQ(trail->_KeyTickTime, 0.04f);
    // The only key point dies after its life, and the line shrinks to the object.
    Frames(100, 1.0f / 30);
    EXPECT_EQ(trail->_startIndex, 1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0.1f, 0, 0}}));
}

TEST_F(NewLineTrailTest, DistortionDriftsTheOlderKeyPointsAndGravityDropsTheNewest) {
    trail->m_Gravity = 2;
    trail->m_DiffuseSpeed = 1;
    trail->m_SamplePositionInterval = 100;  // no sampling during this test
    Points({1, 1, 1, 1});
    for (KeyPoint& k : trail->_KeyPointList) k.noise = {10, 0, 0};
    trail->Tick(0.5f);
    // The older two: noise x speed x 0.01 and 0.005 x gravity down, whatever the frame time.
    EXPECT_FLOAT_EQ(trail->_KeyPointList[0].position.x, 0.1f);
    EXPECT_FLOAT_EQ(trail->_KeyPointList[0].position.y, -0.01f);
    EXPECT_FLOAT_EQ(trail->_KeyPointList[1].position.x, 1.1f);
    // The two newest only fall, by gravity x the frame time.
    EXPECT_FLOAT_EQ(trail->_KeyPointList[2].position.x, 2);
    EXPECT_FLOAT_EQ(trail->_KeyPointList[2].position.y, -1);
    EXPECT_FLOAT_EQ(trail->_KeyPointList[3].position.y, -1);

    trail->m_Distort = false;  // without distortion every live key point falls
    trail->Tick(0.25f);
    EXPECT_FLOAT_EQ(trail->_KeyPointList[0].position.y, -0.51f);
    EXPECT_FLOAT_EQ(trail->_KeyPointList[0].position.x, 0.1f);
}

TEST_F(NewLineTrailTest, NoiseStrengthAndSharedNoise) {
    trail->m_DiffuseDirectionMin = {2, 4, 6};
    trail->m_DiffuseDirectionMax = {2, 4, 6};
    EXPECT_EQ(trail->GenerateInitNoise(0), (Vector3{1, 2, 3}));  // sin(0): half strength
    trail->m_SinNoise = false;
    EXPECT_EQ(trail->GenerateInitNoise(0.3f), (Vector3{2, 4, 6}));

    engine::Random::InitState(7);
    trail->m_DiffuseDirectionMin = {0, 0, 0};
    trail->m_DiffuseDirectionMax = {1, 1, 1};
    trail->m_SharedDiffuseSegments = 3;
    trail->m_SamplePositionInterval = 0;
    for (int i = 0; i < 9; ++i) {
        trail->transform()->SetPosition({float(i), 0, 0});
        trail->Tick(0.01f);
    }
    ASSERT_EQ(trail->_KeyPointList.size(), 9u);
    const auto noise = [&](int i) { return trail->_KeyPointList[static_cast<size_t>(i)].noise; };
    for (int i : {1, 2, 3}) EXPECT_EQ(noise(i), noise(0)) << i;  // one fresh, three reuse it
    for (int i : {5, 6, 7}) EXPECT_EQ(noise(i), noise(4)) << i;
    EXPECT_NE(noise(4), noise(0));
    EXPECT_NE(noise(8), noise(4));
}

TEST_F(NewLineTrailTest, InterpolationFollowsTheHermiteCurve) {
    Points({1, 2});
    trail->_KeyPointList[1].position = {2, 0, 0};
    for (KeyPoint& k : trail->_KeyPointList) k.tangent = {};
    EXPECT_EQ(trail->Interpolate(0, 0), (Vector3{0, 0, 0}));
    EXPECT_EQ(trail->Interpolate(0, 1), (Vector3{2, 0, 0}));
    EXPECT_EQ(trail->Interpolate(0, 0.5f), (Vector3{1, 0, 0}));
    EXPECT_EQ(trail->Interpolate(1, 0.5f), (Vector3{2, 0, 0}));  // the last key point has no segment
    // With tangents: h10(0.25) = 0.140625 of the start tangent, h11(0.25) = -0.046875 of the end one.
    trail->_KeyPointList[0].tangent = {0, 1, 0};
    trail->_KeyPointList[1].tangent = {0, 0, 1};
    const Vector3 q = trail->Interpolate(0, 0.25f);
    EXPECT_FLOAT_EQ(q.x, 2 * 0.15625f);  // h01(0.25) = 0.15625
    EXPECT_FLOAT_EQ(q.y, 0.140625f);
    EXPECT_FLOAT_EQ(q.z, -0.046875f);

    EXPECT_EQ(trail->Interpolate(2, 0.5f), (Vector3{}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "Interpolate() Index out of bounds"), 1);
}

TEST_F(NewLineTrailTest, TangentsAreCentralDifferencesAndALonePointKeepsAZeroOne) {
    Points({1, 1, 1, 1});
    trail->_KeyPointList[3].position = {5, 0, 0};
    trail->RecalcTangents();
    const auto tangent = [&](int i) { return trail->_KeyPointList[static_cast<size_t>(i)].tangent.x; };
    EXPECT_FLOAT_EQ(tangent(0), 0.5f);  // (P1 - P0) / 2
    EXPECT_FLOAT_EQ(tangent(1), 1);     // (P2 - P0) / 2
    EXPECT_FLOAT_EQ(tangent(2), 2);     // (P3 - P1) / 2
    EXPECT_FLOAT_EQ(tangent(3), 1.5f);  // (P3 - P2) / 2

    Points({-1, -1, 1});  // the only live key point is the newest
    EXPECT_EQ(trail->_startIndex, 2);
    EXPECT_EQ(trail->_KeyPointList[2].tangent, (Vector3{}));
}

TEST_F(NewLineTrailTest, TheDrawnLineRetractsItsOldestSegmentAndEndsAtTheObject) {
    trail->m_SamplePositionInterval = 100;
    Frames(1);  // started: the line renderer is known
    trail->transform()->SetPosition({9, 9, 9});
    // Key points at x = 0, 1, 2. Two points: both tangents 0.5, so x(1/3) = 0.296296 and
    // x(2/3) = 0.703704. Three: tangents 0.5, 1, 0.5, so the first segment gives 0.259259 and
    // 0.629630, the second 1 and 1.5625 (t = 0.5).
    struct Case {
        const char* name;
        std::vector<float> lives;
        std::vector<Vector3> line;
    } cases[] = {
        {"one live key point: the object alone", {-1, 2}, {{9, 9, 9}}},
        // 0.12 s apart: 3 points (t = 0, 1/3, 2/3); 3 x (1 - 0.108 / 0.12) = 0.3: nothing removed
        {"the first segment whole", {0.108f, 0.228f}, {{0, 0, 0}, {0.296296f, 0, 0}, {0.703704f, 0, 0}, {9, 9, 9}}},
        // 3 x (1 - 0.024 / 0.12) = 2.4 -> 2: the first point goes
        {"the first segment retracted", {0.024f, 0.144f}, {{0.296296f, 0, 0}, {0.703704f, 0, 0}, {9, 9, 9}}},
        // 3 x (1 - 0.012 / 0.12) = 2.7 -> 2: one point goes; the next segment, 0.06 s, has 2 points;
        // the newest key point itself is not drawn
        {"three key points", {0.012f, 0.132f, 0.192f}, {{0.259259f, 0, 0}, {0.629630f, 0, 0}, {1, 0, 0}, {1.5625f, 0, 0}, {9, 9, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points(c.lives);
        trail->UpdateRenderPosition();
        const std::vector<Vector3>& got = line->GetPositions();
        ASSERT_EQ(got.size(), c.line.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.line[i].x, 1e-4) << i;
            EXPECT_NEAR(got[i].y, c.line[i].y, 1e-4) << i;
        }
    }
}

TEST_F(NewLineTrailTest, DeadKeyPointsAreDroppedInBatches) {
    std::vector<float> lives(300, 5);
    for (int i = 0; i < 200; ++i) lives[static_cast<size_t>(i)] = -1;
    trail->m_SamplePositionInterval = 100;
    Points(lives);
    trail->Tick(0.01f);
    EXPECT_EQ(trail->_KeyPointList.size(), 100u);
    EXPECT_EQ(trail->_startIndex, 0);

    std::vector<float> few(256, -1);  // not more than 256: kept
    few.push_back(5);
    Points(std::vector<float>(few.begin(), few.end() - 1));
    trail->Tick(0.01f);
    EXPECT_EQ(trail->_KeyPointList.size(), 256u);
    EXPECT_EQ(trail->_startIndex, 256);
}

TEST_F(NewLineTrailTest, TheKeyPointSwitchAndAMissingRendererOrFrequency) {
    trail->transform()->SetPosition({9, 9, 9});
    trail->m_ShowKeyPointTrail = true;
    trail->m_SamplePositionInterval = 100;
    Frames(1);
    Points({-1, 1, 1});
    Frames(1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));

    trail->m_ShowKeyPointTrail = false;
    trail->m_SampleRenderFreq = 0;  // 0.05 is used, logged once
    Points({0.09f, 0.19f, 0.3f});
    Frames(2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "m_SampleRenderFreq"), 1);
    EXPECT_FALSE(line->GetPositions().empty());

    auto* bare = GameObject::Create("bare")->AddComponent<NewLineTrail>();
    bare->m_Distort = false;
    Frames(4, 1.0f / 30);
    EXPECT_EQ(bare->_KeyPointList.size(), 1u);  // it samples, and draws nothing
    EXPECT_EQ(bare->_positionRenderList.size(), 1u);
}

}  // namespace
