#include "ui/PlayStartMovie.h"

#include <filesystem>

#include "core/Hotfix.h"
#include "core/global/Constant.h"
#include "core/standin/StandIn.h"
#include "engine/Application.h"

namespace client {

PlayStartMovie::PlayStartMovie() { HOTFIX_CTOR(PlayStartMovie, 0); }

void PlayStartMovie::Start() {
    HOTFIX_VOID(PlayStartMovie, Start, 0);
    std::error_code ec;
    std::filesystem::path movie =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / std::string(Constant::StartMovieFile);
    if (!engine::Application::streamingAssetsPath().empty() && std::filesystem::is_regular_file(movie, ec))
        StandIn::Record("PlayStartMovie.Play(" + std::string(Constant::StartMovieFile) + ")");
}

}  // namespace client
