/*
 * Serves the audio clock from Time's unscaled time, keeping no state here.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/base/Time.h"

namespace engine {

double AudioSettings::dspTime() { return static_cast<double>(Time::unscaledTime()); }

}  // namespace engine
