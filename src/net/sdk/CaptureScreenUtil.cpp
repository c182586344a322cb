/*
 * Grabs the whole screen for the share view and prepares the place of the share picture file.
 * CaptureScreenMethod reads the pixels once a frame is drawn and passes the texture on to
 * ShareModel. CreateImagePath works apart from it: it clears the path and remembers it for
 * GetImagePath.
 */
#include "net/sdk/CaptureScreenUtil.h"

#include <filesystem>
#include <system_error>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/rendering/Texture2D.h"
#include "net/sdk/ShareModel.h"

namespace client {

engine::Routine CaptureScreenUtil::CaptureScreenMethod() {
    // Reading before the frame's end could catch a half-drawn screen.
    co_await engine::WaitForEndOfFrame();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    texture->ReadPixels(engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    CaptureScreenCallback(texture);
}

void CaptureScreenUtil::CaptureScreenCallback(std::shared_ptr<engine::Texture2D> texture) {
    ModelManager::GetRequired<ShareModel>()->Enter(std::move(texture));
}

std::string CaptureScreenUtil::CreateImagePath() {
    namespace fs = std::filesystem;
    const std::string folder = engine::Application::persistentDataPath() + folderName;
    std::error_code ec;
    // A folder that cannot be made, or an old file that cannot be deleted, is only logged; the
    // path is still returned, so callers must check their own write.
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) Log::LogError("CaptureScreenUtil.CreateImagePath: cannot make " + folder + ": " + ec.message());
    }
    const std::string path = folder + "/" + nameStr + ".png";
    if (fs::exists(path, ec)) {
        fs::remove(path, ec);
        if (ec) Log::LogError("CaptureScreenUtil.CreateImagePath: cannot delete " + path + ": " + ec.message());
    }
    newImagePath = path;
    return newImagePath;
}

std::string CaptureScreenUtil::GetImagePath() { return newImagePath; }

}  // namespace client
