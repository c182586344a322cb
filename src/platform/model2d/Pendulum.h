#pragma once
// A damped pendulum that makes hair and ribbons swing: its pivot is moved and turned by model
// parameters (the sources) and its swing is written into other parameters (the targets). Our own
// model: a point mass on a rigid rod under gravity and air resistance, stepped in fixed
// sub-steps; the equations are in docs/platform.md.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Model2D;

enum class PendulumSourceType : int {
    X = 0,      // moves the pivot sideways
    Y = 1,      // moves the pivot up and down
    Angle = 2,  // turns the frame in which the swing is measured (degrees)
};

enum class PendulumTargetType : int {
    Angle = 0,          // the swing angle in degrees, relative to the turned frame
    AngleVelocity = 1,  // its rate in degrees per second
};

class Pendulum {
public:
    static constexpr double kGravity = 9.8;   // length units per second squared
    static constexpr int64_t kMaxStepMs = 100;  // a longer gap is simulated as 100 ms
    static constexpr int64_t kSubStepMs = 10;   // sub-steps are at most this long

    struct Source {
        PendulumSourceType type = PendulumSourceType::X;
        std::string paramId;
        float scale = 0;
        float weight = 0;
    };
    struct Target {
        PendulumTargetType type = PendulumTargetType::Angle;
        std::string paramId;
        float scale = 0;
        float weight = 0;
    };

    // `length` of the rod, air resistance `regist`, `mass` of the bob (a mass below 0.001 counts
    // as 0.001, a negative resistance as 0; a length of 0 or less makes a pendulum that hangs
    // straight).
    void setup(float length, float regist, float mass);
    void addSrcParam(PendulumSourceType type, const std::string& paramId, float scale, float weight);
    void addTargetParam(PendulumTargetType type, const std::string& paramId, float scale, float weight);

    // Reads the sources, advances the swing to `timeMs` and writes the targets. The first call
    // only places the pendulum at rest under its pivot; a time that goes back re-synchronises the
    // clock without a step.
    void update(Model2D* model, int64_t timeMs);

    float getLength() const { return static_cast<float>(mLength); }
    float getRegist() const { return static_cast<float>(mRegist); }
    float getMass() const { return static_cast<float>(mMass); }
    const std::vector<Source>& getSources() const { return mSources; }
    const std::vector<Target>& getTargets() const { return mTargets; }
    // The last computed swing: degrees relative to the turned frame, and degrees per second.
    double getAngle() const { return mAngle; }
    double getAngleVelocity() const { return mAngleVelocity; }

private:
    void ReadSources(const Model2D& model, double& x, double& y, double& angle) const;
    void WriteTargets(Model2D& model) const;

    double mLength = 0;
    double mRegist = 0;
    double mMass = 1;
    std::vector<Source> mSources;
    std::vector<Target> mTargets;

    bool mStarted = false;
    int64_t mLastTimeMs = 0;
    double mPivotX = 0, mPivotY = 0;
    double mBobX = 0, mBobY = 0;
    double mVelX = 0, mVelY = 0;
    double mAngle = 0;
    double mAngleVelocity = 0;
};

}  // namespace platform
