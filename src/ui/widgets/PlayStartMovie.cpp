/*
 * Start looks for the movie file under the assets path and, when it is a regular file, asks the
 * device to play it by its bare name.
 */
#include "ui/widgets/PlayStartMovie.h"

#include <filesystem>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/global/Constant.h"
#include "engine/device/Handheld.h"

namespace client {

PlayStartMovie::PlayStartMovie() { HOTFIX_CTOR(PlayStartMovie, 0); }

void PlayStartMovie::Start() {
    HOTFIX_VOID(PlayStartMovie, Start, 0);
    const std::string movie(Constant::StartMovieFile);
    // With an error code the check reports a failed lookup as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FileUtility::GetAssetsPath(movie), ec)) return;
    engine::Handheld::PlayFullScreenMovie(movie, {0, 0, 0, 1}, engine::FullScreenMovieControlMode::CancelOnInput,
                                          engine::FullScreenMovieScalingMode::AspectFill);
}

}  // namespace client
