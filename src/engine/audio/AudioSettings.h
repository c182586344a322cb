#pragma once
// The audio clock: seconds of audio time since the engine started, in double precision. Headless,
// it runs with the unscaled frame time (the clock at the current frame), as audio would.
namespace engine {

class AudioSettings {
public:
    static double dspTime();
};

}  // namespace engine
