#include "engine/rendering/ScreenDrawing.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Application.h"
#include "engine/base/Generation.h"
#include "engine/base/ScreenPixels.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

namespace {

struct TextureEntry {
    std::weak_ptr<RenderTexture> texture;  // the key's own texture, not a later one at its address
    std::vector<Color> pixels;
    bool drawnByCameras = false;
    bool fresh = false;
};

struct DrawingState {
    int generation = -1;
    ScreenDrawing::Drawer drawer = nullptr;
    bool screenFresh = false;
    int draws = 0;
    std::unordered_map<const RenderTexture*, TextureEntry> textures;
    std::vector<const RenderTexture*> drawing;  // render textures whose drawing is under way
};

DrawingState& Drawing() {
    static DrawingState s;
    if (s.generation != Generation::current()) {
        ScreenDrawing::Drawer drawer = s.drawer;
        s = DrawingState{};
        s.drawer = drawer;
        s.generation = Generation::current();
    }
    return s;
}

bool TargetedByCamera(const RenderTexture* texture) {
    for (Camera* c : Camera::allCameras())
        if (c->targetTexture().get() == texture) return true;
    return false;
}

}  // namespace

void ScreenDrawing::SetDrawer(Drawer drawer) { Drawing().drawer = drawer; }

void ScreenDrawing::Invalidate() {
    DrawingState& s = Drawing();
    s.screenFresh = false;
    ScreenPixels::ForgetGiven();
    std::erase_if(s.textures, [](const auto& kv) { return kv.second.texture.expired(); });
    for (auto& [key, entry] : s.textures)
        if (entry.drawnByCameras) entry.fresh = false;
}

void ScreenDrawing::EnsureScreen() {
    DrawingState& s = Drawing();
    if (s.screenFresh || ScreenPixels::given() || !s.drawer) return;
    const int w = Screen::width(), h = Screen::height();
    // A screen over the ceiling keeps no pixels (ScreenPixels says so): none are drawn for it.
    if (w <= 0 || h <= 0 || w > ScreenPixels::kMaxSide || h > ScreenPixels::kMaxSide) return;
    Painter painter(w, h);
    painter.Clear(Color::black());
    s.drawer(nullptr, painter);
    ScreenPixels::Replace(painter.Pixels());
    s.screenFresh = true;
    ++s.draws;
}

Color ScreenDrawing::Pixel(int x, int y) {
    EnsureScreen();
    return ScreenPixels::Get(x, y);
}

const std::vector<Color>* ScreenDrawing::TexturePixels(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return nullptr;
    DrawingState& s = Drawing();
    auto it = s.textures.find(texture.get());
    if (it != s.textures.end() && it->second.texture.lock() != texture) {
        s.textures.erase(it);
        it = s.textures.end();
    }
    const bool cameras = TargetedByCamera(texture.get());
    // A texture shown inside its own drawing (a raw image of it seen by its camera) shows what it
    // held before, rather than drawing itself again without end.
    const bool drawingIt = std::find(s.drawing.begin(), s.drawing.end(), texture.get()) != s.drawing.end();
    if (cameras && s.drawer && !drawingIt && (it == s.textures.end() || !it->second.fresh)) {
        Painter painter(texture->width(), texture->height());
        painter.Clear(Color::clear());
        s.drawing.push_back(texture.get());
        s.drawer(texture.get(), painter);
        DrawingState& after = Drawing();
        std::erase(after.drawing, texture.get());
        TextureEntry& e = after.textures[texture.get()];
        e.texture = texture;
        e.pixels = painter.Pixels();
        e.drawnByCameras = true;
        e.fresh = true;
        ++after.draws;
        return &e.pixels;
    }
    return it == s.textures.end() ? nullptr : &it->second.pixels;
}

void ScreenDrawing::SetTexturePixels(const std::shared_ptr<RenderTexture>& texture, std::vector<Color> pixels) {
    if (!texture) return;
    if (pixels.size() != static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height())) return;
    TextureEntry& e = Drawing().textures[texture.get()];
    e.texture = texture;
    e.pixels = std::move(pixels);
    e.drawnByCameras = false;
    e.fresh = true;
}

bool ScreenDrawing::Texels(const std::shared_ptr<Texture>& texture, std::vector<Color>& out) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
    if (auto t2 = std::dynamic_pointer_cast<Texture2D>(texture)) {
        out = t2->GetPixels();
        return true;
    }
    if (auto rt = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        if (const std::vector<Color>* p = TexturePixels(rt)) out = *p;
        else out.assign(static_cast<size_t>(rt->width()) * static_cast<size_t>(rt->height()), Color::clear());
        return true;
    }
    return false;
}

int ScreenDrawing::drawCount() { return Drawing().draws; }

}  // namespace engine
