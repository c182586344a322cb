#pragma once
// Frame times and clocks, read by game code.
namespace engine {

class Time {
public:
    static float deltaTime();          // scaled frame time of the current frame
    static float unscaledDeltaTime();  // frame time before the time scale
    static float time();               // scaled time since start, at the current frame
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();  // real time, also between frames
    static float timeSinceLevelLoad();    // scaled time since the last scene load that replaced the others
    static int frameCount();              // frames started since Reset
    static float maximumDeltaTime();      // frame times are capped to this
    // The fixed simulation step, seconds (0.02 after Reset); a step below 0.0001 is refused.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
};

}  // namespace engine
