/*
 * Runs a revolution component for frames of fixed length and compares the result with values
 * worked out by hand. The first mode turns the emitter's transform, the second moves the particles
 * themselves, and the third sets their velocities; a pull towards a centre is tested along with
 * the second. Tests set the public fields and emit particles first, then advance frames, then read
 * the particles back, since GetParticles fills a separate buffer that does not follow later
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/effects/ParticleRevolution.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Vector3;
using Mode = ParticleRevolution::RevolutionModeEnum;

class ParticleRevolutionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("swirl");
        ps = go->AddComponent<ParticleSystem>();
        rev = go->AddComponent<ParticleRevolution>();
    }
    // The buffer is sized to the live count, so the size of the result tells how many particles
    // are still alive.
    std::vector<Particle> Live() {
        std::vector<Particle> out(static_cast<size_t>(ps->particleCount()));
        ps->GetParticles(out);
        return out;
    }
    // The defaults outlive the short runs here. Remaining and start lifetime are separate so that
    // a test can pick the life ratio the component will see.
    static Particle At(Vector3 p, float life = 10, float start = 10) {
        return {.position = p, .velocity = {}, .remainingLifetime = life, .startLifetime = start};
    }
    ParticleSystem* ps = nullptr;
    ParticleRevolution* rev = nullptr;
};

TEST_F(ParticleRevolutionTest, TheFirstModeSpinsTheEmitterInItsOwnOrTheWorldsAxes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalRotation(Quaternion::AngleAxis(90, {1, 0, 0}));
    rev->transform()->SetParent(parent->transform(), false);
    // The axis has length 2, yet the expected angles are those of a unit axis: its length must not
    // scale the turn.
    rev->m_AxisLocal = {0, 0, 2};
    rev->m_RevolutionSpeed = 90;

    // The parent's tilt makes the emitter's z axis differ from the world's. A turn in its own axes
    // multiplies on the right of the start rotation; the world turn further down multiplies on the
    // left.
    const Quaternion start = rev->transform()->localRotation();
    Frames(4, 0.25f);  // 22.5 degrees a frame about its own z axis
    EXPECT_NEAR(Quaternion::Angle(rev->transform()->localRotation(), start * Quaternion::AngleAxis(90, {0, 0, 1})), 0,
                0.01);

    rev->m_Mode1IsWorldAxis = true;
    const Quaternion world = rev->transform()->rotation();
    Frames(1, 0.25f);
    EXPECT_NEAR(Quaternion::Angle(rev->transform()->rotation(), Quaternion::AngleAxis(22.5f, {0, 0, 1}) * world), 0, 0.01);
    EXPECT_FLOAT_EQ(rev->m_RevolutionSpeed, 90);
}

TEST_F(ParticleRevolutionTest, TheAccelerationRaisesTheSpeedSetting) {
    rev->m_RevolutionAcceleration = 10;
    // 30 frames of 1/30 s add 10 x 1/30 each, which brings the speed from 0 to 10.
    Frames(30, 1.0f / 30);
    EXPECT_NEAR(rev->m_RevolutionSpeed, 10, 1e-3);
    EXPECT_NEAR(rev->_angleStep, 10.0f / 30, 1e-4);  // the frame's angle is from the new speed
}

TEST_F(ParticleRevolutionTest, TheSecondModeTurnsParticlesAboutTheOrigin) {
    rev->m_RevolutionMode = Mode::Mode2;
    rev->m_AxisLocal = {0, 3, 0};
    rev->m_RevolutionSpeed = 90;
    rev->m_Center = {0, 50, 0};  // far away: nothing is pulled or ended
    ps->Emit(At({1, 2, 0}));
    Frames(1, 0.25f);  // 22.5 degrees about y
    std::vector<Particle> p = Live();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(std::hypot(p[0].position.x, p[0].position.z), 1, 1e-5);
    EXPECT_FLOAT_EQ(p[0].position.y, 2);
    // A positive turn about y carries +x towards -z, hence the minus sign; pi / 8 is 22.5 degrees.
    EXPECT_NEAR(std::atan2(-p[0].position.z, p[0].position.x), 3.14159265 / 8, 1e-4);
}

TEST_F(ParticleRevolutionTest, TheThirdModeSetsCircularVelocities) {
    struct Case {
        const char* name;
        int mode;
        Vector3 axis, position, velocity;
    } cases[] = {
        // (position - centre) x axis, times the frame's angle (90 degrees/s x 0.25 s = 22.5)
        {"off the axis", 2, {0, 0, 1}, {2, 0, 0}, {-22.5f, -22.5f, 0}},
        {"on the axis through the centre", 2, {0, 0, 1}, {1, 1, 5}, {0, 0, 0}},
        {"any other mode number", 7, {0, 0, 1}, {2, 0, 0}, {-22.5f, -22.5f, 0}},
        {"a zero axis", 2, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},
    };
    // Off the axis: (2, 0, 0) - (1, 1, 0) = (1, -1, 0), crossed with (0, 0, 1) gives (-1, -1, 0),
    // and times 22.5 gives (-22.5, -22.5, 0). On the axis the offset (0, 0, 5) is parallel to it,
    // so the product is zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        auto* system = go->AddComponent<ParticleSystem>();
        auto* r = go->AddComponent<ParticleRevolution>();
        // 7 names no mode and is expected to behave like the third one, whose value is 2.
        r->m_RevolutionMode = static_cast<Mode>(c.mode);
        r->m_AxisLocal = c.axis;
        r->m_RevolutionSpeed = 90;
        r->m_Center = {1, 1, 0};
        system->Emit(At(c.position));
        Frames(1, 0.25f);
        std::vector<Particle> p(1);
        ASSERT_EQ(system->GetParticles(p), 1);
        EXPECT_NEAR(p[0].velocity.x, c.velocity.x, 1e-4);
        EXPECT_NEAR(p[0].velocity.y, c.velocity.y, 1e-4);
        EXPECT_NEAR(p[0].velocity.z, c.velocity.z, 1e-4);
    }
}

TEST_F(ParticleRevolutionTest, ThePullEndsCloseParticlesAndGrowsOverEachLife) {
    rev->m_RevolutionMode = Mode::Mode2;  // no axis: the turn leaves the positions alone
    rev->m_SpeedToCenter = 0.02f;
    rev->m_CentripetalAcceleration = 0.4f;
    ps->Emit(At({0.19f, 0, 0}));          // within 0.2: ends this frame
    // The frame ages particles before the component reads them, so 2.25 s becomes 2 s. The ratio
    // is 1 - remaining / start: 1 - 2 / 2 = 0 here and 1 - 2 / 4 = 0.5 for the next.
    ps->Emit(At({0.25f, 0, 0}, 2.25f, 2));  // ages 0.25 s to 2 of 2: life ratio 0
    ps->Emit(At({0, 1, 0}, 2.25f, 4));      // 2 of 4: ratio 0.5
    ps->Emit(At({0, 0, 1}, 2.25f, 0));      // no start lifetime: the full pull
    Frames(1, 0.25f);
    std::vector<Particle> p = Live();
    // The first particle has ended, so p[0] is the second one emitted and the rest follow in
    // order.
    ASSERT_EQ(p.size(), 3u);
    // step = 0.02 x 0.25 + 0.4 x 0.25 x ratio
    EXPECT_NEAR(p[0].position.x, 0.25f - 0.005f, 1e-5);
    // The step is 0.005 + 0.05 = 0.055, leaving y at 0.945; the full pull below is 0.105, leaving
    // z at 0.895.
    EXPECT_NEAR(p[1].position.y, 1 - (0.005f + 0.1f * 0.5f), 1e-5);
    EXPECT_NEAR(p[2].position.z, 1 - (0.005f + 0.1f), 1e-5);
}

TEST_F(ParticleRevolutionTest, WithoutAParticleSystemNothingRuns) {
    auto* lone = GameObject::Create("lone")->AddComponent<ParticleRevolution>();
    lone->m_RevolutionMode = Mode::Mode3;
    lone->m_RevolutionSpeed = 90;
    Frames(2, 0.25f);
    EXPECT_TRUE(lone->_particles.empty());
    EXPECT_EQ(lone->_numParticlesAlive, 0);
    EXPECT_FLOAT_EQ(lone->_angleStep, 22.5f);  // the steps are still worked out

    GameObject* go = GameObject::Create("small");
    auto* system = go->AddComponent<ParticleSystem>();
    // Set before the component is added, so that 3 is the limit it reads at its start.
    system->main.maxParticles = 3;  // the buffer keeps the size read when it started
    auto* r = go->AddComponent<ParticleRevolution>();
    Frames(1);
    // Raising the limit later must not resize the buffer, so it still holds 3 after another frame.
    system->main.maxParticles = 10;
    Frames(1);
    EXPECT_EQ(r->_particles.size(), 3u);
}

}  // namespace
