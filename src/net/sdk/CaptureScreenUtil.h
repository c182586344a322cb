#pragma once
// Pictures of the whole screen for the share view, and the place of the share picture file:
// "mirelda_cap_screen/qvn_share.png" under the persistent data folder, one file at a time.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/scene/Routine.h"

namespace engine {
class Texture2D;
}

namespace client {

class CaptureScreenUtil : public Singleton<CaptureScreenUtil> {
public:
    static constexpr const char* nameStr = "qvn_share";
    static constexpr const char* folderName = "/mirelda_cap_screen";

    void Init() override {}
    void Final() override {}

    // Waits for the end of the frame, reads the screen into an RGB picture and hands it to
    // CaptureScreenCallback. The caller runs it on one of its components.
    engine::Routine CaptureScreenMethod();
    // Opens the share view with the picture (no share id).
    void CaptureScreenCallback(std::shared_ptr<engine::Texture2D> texture);
    // The path for a new share picture: the folder is made when missing and an older picture
    // there is deleted.
    std::string CreateImagePath();
    // The path of the last picture made, empty before the first.
    std::string GetImagePath();

private:
    std::string newImagePath;
};

}  // namespace client
