#pragma once
// Drawing on demand. The frame is drawn only when its pixels are asked for: a read of the screen
// (Texture2D::ReadPixels with no active render texture, Pixel below), a read or blit of a render
// texture that cameras draw into, or a snapshot. The drawing itself (the UI's canvases, by
// camera) is handed in by the UI side of the engine (SetDrawer); what is drawn stays until the
// UI's next end of frame (Invalidate), so a frame that nobody reads draws nothing and one that
// is read twice is drawn once.
#include <memory>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"

namespace engine {

class Painter;
class RenderTexture;
class Texture;

class ScreenDrawing {
public:
    // Draws one target: the screen (nullptr) or a render texture, at the painter's size.
    using Drawer = void (*)(const RenderTexture* target, Painter& painter);
    static void SetDrawer(Drawer drawer);

    // The scene may have changed: the next read draws again.
    static void Invalidate();

    // Draws the screen into ScreenPixels when what it holds is older than the scene (and was not
    // given by hand).
    static void EnsureScreen();
    // The screen's colour at (x, y), drawn first when needed.
    static Color Pixel(int x, int y);

    // The pixels of a render texture (row 0 at the bottom): drawn by the cameras that target it
    // when needed, or what the last blit into it left; nullptr when it has none. What they take
    // counts under the textures' budget (TextureMemory.h): a drawing that would go past it is
    // refused with a logged error, and the texture keeps none.
    static const std::vector<Color32>* TexturePixels(const std::shared_ptr<RenderTexture>& texture);
    static void SetTexturePixels(const std::shared_ptr<RenderTexture>& texture, std::vector<Color32> pixels);

    // The pixels a texture shows, read where they lie: width x height of them, row 0 at the
    // bottom; no pixels: all transparent. Valid until the texture's pixels change or it is drawn
    // again.
    struct TexelView {
        const Color32* pixels = nullptr;
        int width = 0, height = 0;
        // Transparent outside the texture, or with no pixels.
        Color32 At(int x, int y) const {
            if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return {};
            return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        }
    };
    // A 2D texture's pixels, or a render texture's as above (none when it has none); false for no
    // texture, an empty one or another kind.
    static bool Texels(const std::shared_ptr<Texture>& texture, TexelView& out);

    // Drawings made in this engine run (screen and render textures).
    static int drawCount();
};

}  // namespace engine
