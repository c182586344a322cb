#pragma once
// The frame driver and the owner of every scene object. One engine per process; tests call
// Reset() to start from an empty scene with a stepped clock. See docs/engine.md for the order of
// calls within a frame.
#include <vector>

namespace engine {

class Transform;
class GameObject;

enum class ClockMode {
    Manual,  // time moves only by Step(seconds): tests
    Real,    // time is the machine's steady clock: the client executable
};

class Engine {
public:
    // Destroys every object (with their destroy calls), clears the quit flag, resets the clocks and
    // makes the calling thread the main thread.
    static void Reset(ClockMode mode = ClockMode::Manual);

    // One frame. Manual clock: real time first advances by realSeconds. Real clock: the argument
    // is ignored and the time since the last frame is used.
    static void Step(float realSeconds);
    // Advances the manual clock without running a frame (time passing between frames).
    static void AdvanceRealTime(float seconds);

    // The application is quitting: every live behaviour gets OnApplicationQuit, stored
    // preferences are saved, and isQuitting() turns true.
    static void Quit();
    static bool isQuitting();
    static void Pause(bool paused);

    // A new scene: every root object not marked to survive scene loads is destroyed now.
    static void LoadEmptyScene();

    // Counts the Resets: state kept per process by game code can tell a new run from an old one.
    static int generation();

    static const std::vector<Transform*>& roots();
    static int objectCount();
};

}  // namespace engine
