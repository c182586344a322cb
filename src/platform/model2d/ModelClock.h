#pragma once
// The model runtime's millisecond clock: motion queues and fades read it; the game's blink,
// gaze and physics clocks may read it too. By default it is the machine's steady clock (milliseconds
// since the process started); tests set it by hand so that every fade and step is reproducible.
#include <cstdint>

namespace platform {

class ModelClock {
public:
    static int64_t nowMs();
    // From now on the clock stands at `ms` until it is set or advanced again.
    static void setManual(int64_t ms);
    // Moves a manual clock on (a steady clock is switched to manual at its current reading first).
    static void advance(int64_t ms);
    // Back to the machine's steady clock.
    static void useSystem();
    static bool isManual();
};

}  // namespace platform
