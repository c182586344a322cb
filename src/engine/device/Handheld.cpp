#include "engine/device/Handheld.h"

namespace engine {

namespace {
std::vector<MoviePlay>& Plays() {
    static std::vector<MoviePlay> plays;
    return plays;
}
}  // namespace

bool Handheld::PlayFullScreenMovie(const std::string& path, Color background, FullScreenMovieControlMode controlMode,
                                   FullScreenMovieScalingMode scalingMode) {
    Plays().push_back({path, background, controlMode, scalingMode});
    return true;
}

const std::vector<MoviePlay>& Handheld::moviePlays() { return Plays(); }

void Handheld::Reset() { Plays().clear(); }

}  // namespace engine
