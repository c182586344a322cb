#include "engine/rendering/ScreenCapture.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/Generation.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

namespace {

struct CaptureFolder {
    int generation = -1;
    std::string folder;
    int count = 0;
};

CaptureFolder& Folder() {
    static CaptureFolder f;
    if (f.generation != Generation::current()) f = CaptureFolder{Generation::current(), {}, 0};
    return f;
}

std::string FilePart(const std::string& name) {
    std::string out;
    for (char ch : name) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                           ch == '_' || ch == '.';
        out += plain ? ch : '_';
    }
    return out.empty() || out[0] == '.' ? "view" + out : out;
}

}  // namespace

void ScreenCapture::SetFolder(const std::string& folder) {
    Folder().folder = folder;
}

std::string ScreenCapture::NextPath(const std::string& name) {
    CaptureFolder& f = Folder();
    const std::string folder = f.folder.empty() ? Application::persistentDataPath() : f.folder;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++f.count);
    return folder + "/" + number + "-" + FilePart(name) + ".png";
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, std::string& error) {
    const int width = Screen::width(), height = Screen::height();
    if (width <= 0 || height <= 0) {
        error = "the screen has no size";
        return false;
    }
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    RenderTexture::SetActive(nullptr);
    auto picture = Texture2D::Create(width, height, TextureFormat::RGB24, false);
    picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    RenderTexture::SetActive(active);
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*picture);
    if (png.empty()) {
        error = "the picture could not be encoded";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        error = "the file cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
