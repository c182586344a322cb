/*
 * Draws the screen or a render texture only when its pixels are read, and keeps the result until
 * it goes stale. When a read finds nothing fresh, the registered drawer paints into a new Painter;
 * the outcome goes to ScreenPixels for the screen and to an entry keyed by address for a texture.
 * Invalidate marks camera drawings stale, while pixels handed in through SetTexturePixels keep
 * their mark. The state is reached through Drawing(), which carries only the drawer over into a
 * new generation.
 */
#include "engine/rendering/ScreenDrawing.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Generation.h"
#include "engine/base/ScreenPixels.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/rendering/TextureMemory.h"

namespace engine {

namespace {

// The pixels held for one render texture, together with their share of the texture budget. It
// cannot be copied, since two copies would give the same bytes back twice.
struct TextureEntry {
    std::weak_ptr<RenderTexture> texture;  // the key's own texture, not a later one at its address
    std::vector<Color32> pixels;           // none: refused by the budget
    // True for pixels the drawer made, which Invalidate turns stale; false for pixels handed in.
    bool drawnByCameras = false;
    bool fresh = false;
    bool refusedOnce = false;  // said once: a camera's texture is drawn again each frame it is read

    TextureEntry() = default;
    TextureEntry(const TextureEntry&) = delete;
    TextureEntry& operator=(const TextureEntry&) = delete;
    // Keeping nothing gives the held bytes back, so erasing an entry or resetting the whole map
    // also frees its budget.
    ~TextureEntry() { Keep({}, ""); }

    // Keeps `drawn` when the budget has room for it beside the textures' other pixels (this
    // entry's old ones given back first), else none, with a logged error naming the texture the
    // first time.
    void Keep(std::vector<Color32> drawn, const std::string& name) {
        // Must come before the clear, because Bytes() is worked out from the pixels still held.
        TextureMemory::Give(Bytes());
        pixels.clear();
        // Clearing alone would keep the allocation, although the budget already counts it as
        // returned.
        pixels.shrink_to_fit();
        const int64_t bytes = static_cast<int64_t>(drawn.size() * sizeof(Color32));
        if (!TextureMemory::Take(bytes)) {
            if (refusedOnce) return;
            refusedOnce = true;
            std::shared_ptr<RenderTexture> t = texture.lock();
            Debug::LogError("RenderTexture \"" + name + "\": " +
                            TextureMemory::Refusal("a drawing", t ? t->width() : 0, t ? t->height() : 0, bytes) +
                            ": it shows nothing");
            return;
        }
        pixels = std::move(drawn);
    }
    int64_t Bytes() const { return static_cast<int64_t>(pixels.size() * sizeof(Color32)); }
    // Callers get the same null for a refused drawing as for a texture without pixels.
    const std::vector<Color32>* Held() const { return pixels.empty() ? nullptr : &pixels; }
};

struct DrawingState {
    int generation = -1;
    ScreenDrawing::Drawer drawer = nullptr;
    bool screenFresh = false;
    int draws = 0;
    std::unordered_map<const RenderTexture*, TextureEntry> textures;
    // A list rather than a single pointer, because drawing one texture can ask for the pixels of
    // another.
    std::vector<const RenderTexture*> drawing;  // render textures whose drawing is under way
};

DrawingState& Drawing() {
    static DrawingState s;
    if (s.generation != Generation::current()) {
        // The drawer is handed in from outside and is not registered again here, so it is saved
        // across the reset. The old entries return their budget as they are destroyed.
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
    // Screen pixels given by hand count only until here; after this EnsureScreen may draw over
    // them.
    ScreenPixels::ForgetGiven();
    std::erase_if(s.textures, [](const auto& kv) { return kv.second.texture.expired(); });
    for (auto& [key, entry] : s.textures)
        if (entry.drawnByCameras) entry.fresh = false;
}

void ScreenDrawing::EnsureScreen() {
    DrawingState& s = Drawing();
    // Pixels given by hand win over a drawing, and without a drawer the screen's pixels stay as
    // they are.
    if (s.screenFresh || ScreenPixels::given() || !s.drawer) return;
    const int w = Screen::width(), h = Screen::height();
    // A screen over the ceiling keeps no pixels (ScreenPixels says so): none are drawn for it.
    if (w <= 0 || h <= 0 || w > ScreenPixels::kMaxSide || h > ScreenPixels::kMaxSide) return;
    Painter painter(w, h);
    painter.Clear(Color::black());
    s.drawer(nullptr, painter);
    std::vector<Color32> pixels = ScreenPixels::TakeBuffer();
    painter.ReadPixels(pixels);
    ScreenPixels::Replace(std::move(pixels));
    s.screenFresh = true;
    ++s.draws;
}

Color ScreenDrawing::Pixel(int x, int y) {
    EnsureScreen();
    return ScreenPixels::Get(x, y);
}

const std::vector<Color32>* ScreenDrawing::TexturePixels(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return nullptr;
    DrawingState& s = Drawing();
    auto it = s.textures.find(texture.get());
    // A new texture can be allocated at the address of a destroyed one. The weak pointer then no
    // longer locks to the texture asked for, and the old entry is dropped instead of showing
    // another texture's pixels.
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
        // Starts transparent, where the screen starts black, so parts no camera paints stay
        // see-through.
        painter.Clear(Color::clear());
        // Has to be listed before the drawer runs, or a nested read of the same texture would not
        // be recognised.
        s.drawing.push_back(texture.get());
        s.drawer(texture.get(), painter);
        DrawingState& after = Drawing();
        std::erase(after.drawing, texture.get());
        // Looked up anew rather than through `it`: nested reads during the drawing can add or
        // erase entries, and a rehash makes iterators invalid.
        TextureEntry& e = after.textures[texture.get()];
        e.texture = texture;
        e.Keep(painter.Pixels(), texture->name());
        e.drawnByCameras = true;
        // Set even when the budget refused the pixels, so a refused texture is not drawn again
        // before the next Invalidate.
        e.fresh = true;
        ++after.draws;
        return e.Held();
    }
    return it == s.textures.end() ? nullptr : it->second.Held();
}

void ScreenDrawing::SetTexturePixels(const std::shared_ptr<RenderTexture>& texture, std::vector<Color32> pixels) {
    if (!texture) return;
    // Pixels of the wrong count are ignored and the former ones stay: a 4 x 2 texture takes
    // exactly 8.
    if (pixels.size() != static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height())) return;
    TextureEntry& e = Drawing().textures[texture.get()];
    e.texture = texture;
    e.Keep(std::move(pixels), texture->name());
    e.drawnByCameras = false;
    e.fresh = true;
}

bool ScreenDrawing::Texels(const std::shared_ptr<Texture>& texture, TexelView& out) {
    out = TexelView{};
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
    out.width = texture->width();
    out.height = texture->height();
    if (auto t2 = std::dynamic_pointer_cast<Texture2D>(texture)) {
        out.pixels = t2->GetPixelData().data();
        return true;
    }
    if (auto rt = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        // A render texture without pixels still counts as success: the view has its size and reads
        // as transparent.
        if (const std::vector<Color32>* p = TexturePixels(rt)) out.pixels = p->data();
        return true;
    }
    out = TexelView{};
    return false;
}

int ScreenDrawing::drawCount() { return Drawing().draws; }

}  // namespace engine
