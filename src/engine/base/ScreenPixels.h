#pragma once
// What the screen shows: one colour per screen pixel (8 bits a channel), row 0 at the bottom. The renderer
// (rendering/ScreenDrawing.h) draws the frame into it when its pixels are asked for; a picture
// set here by hand (tests, tools) stands instead until the next end of frame. A texture's
// ReadPixels with no active render texture copies from it. Its size follows Screen: a change of
// resolution or orientation starts it again, all opaque black.
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"

namespace engine {

class ScreenPixels {
public:
    // The largest side a screen can have (a large monitor's, in pixels). A screen set larger keeps
    // no pixels, with a logged error: it reads black and takes nothing.
    static constexpr int kMaxSide = 4096;

    // The colour at (x, y); opaque black outside the screen.
    static Color Get(int x, int y);
    static Color32 Get32(int x, int y);
    // Outside the screen: ignored.
    static void Set(int x, int y, const Color& color);
    // Every pixel of the rectangle x, y, width, height (clipped to the screen).
    static void Fill(int x, int y, int width, int height, const Color& color);
    static void Fill(const Color& color);
    // Back to opaque black.
    static void Clear();

    // Whether Set or Fill gave the picture since the last ForgetGiven (the renderer leaves such a
    // picture as it is).
    static bool given();
    static void ForgetGiven();
    // The renderer's picture: exactly width x height colours of the current screen size (another
    // count is ignored); it does not count as given.
    static void Replace(std::vector<Color32> pixels);
    // The picture's own storage, for the renderer to draw into and give back with Replace (the
    // screen reads black until then): a new frame takes no second buffer.
    static std::vector<Color32> TakeBuffer();
};

}  // namespace engine
