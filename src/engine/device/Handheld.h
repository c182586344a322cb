#pragma once
// The device's full-screen movie player. Headless, nothing is shown: each play is recorded with
// its settings (tests read them) and returns at once, as a play cancelled by the first touch would.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class FullScreenMovieControlMode { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };
enum class FullScreenMovieScalingMode { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

struct MoviePlay {
    std::string path;
    Color background;
    FullScreenMovieControlMode controlMode = FullScreenMovieControlMode::Full;
    FullScreenMovieScalingMode scalingMode = FullScreenMovieScalingMode::AspectFit;
};

class Handheld {
public:
    static bool PlayFullScreenMovie(const std::string& path, Color background, FullScreenMovieControlMode controlMode,
                                    FullScreenMovieScalingMode scalingMode);
    static const std::vector<MoviePlay>& moviePlays();
    static void Reset();
};

}  // namespace engine
