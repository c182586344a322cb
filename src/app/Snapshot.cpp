#include "app/Snapshot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/base/Application.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace app {

namespace {

struct State {
    std::string folder;
    std::string lastTop;
    bool anyTop = false;
    int count = 0;
};

State& S() {
    static State s;
    return s;
}

// The top view as the view manager counts it: built and wanted on screen.
bool TopView(std::string& name) {
    if (!client::UIManager::HasInstance()) return false;
    client::UILogicView* top = client::UIManager::GetInstance()->GetTopUILogicView();
    if (!top || !top->uiDialog() || !top->CheckStatus(client::EViewStatus::REQUIRE_SHOW)) return false;
    name = top->dlgName();
    return true;
}

// A view name as a part of a file name: letters, digits, '-', '_' and '.' only.
std::string FilePart(const std::string& name) {
    std::string out;
    for (char ch : name) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '_' || ch == '.';
        out += plain ? ch : '_';
    }
    return out.empty() || out[0] == '.' ? "view" + out : out;
}

void Write(const std::string& view) {
    State& s = S();
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width <= 0 || height <= 0) return;
    // The screen, whatever render texture is active.
    std::shared_ptr<engine::RenderTexture> active = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(nullptr);
    auto picture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    engine::RenderTexture::SetActive(active);
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(*picture);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++s.count);
    const std::string path = s.folder + "/" + number + "-" + FilePart(view) + ".png";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (png.empty() || !out) std::fprintf(stderr, "client: cannot write the snapshot %s\n", path.c_str());
    else std::printf("client: snapshot %s\n", path.c_str());
    std::fflush(stdout);
}

}  // namespace

void StartSnapshots(const std::string& folder) {
    State& s = S();
    s = State{};
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "client: cannot make the snapshot folder %s: %s\n", folder.c_str(), ec.message().c_str());
        return;
    }
    s.folder = folder;
}

void SnapshotFrame(bool last) {
    State& s = S();
    if (s.folder.empty()) return;
    std::string top;
    const bool hasTop = TopView(top);
    const bool changed = hasTop && (!s.anyTop || top != s.lastTop);
    if (hasTop) {
        s.lastTop = top;
        s.anyTop = true;
    }
    if (changed || last) Write(s.anyTop ? s.lastTop : "none");
}

}  // namespace app
