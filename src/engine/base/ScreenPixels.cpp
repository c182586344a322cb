/*
 * Keeps the screen's picture in one static buffer, stored row by row. Reads and writes of pixels
 * go through Current(), which first matches the buffer to the screen's size, while the given flag
 * and Clear reach the buffer directly. An empty pixel list is a valid state, met after TakeBuffer
 * or on an oversized screen: reads then give black and drawing changes no pixel.
 */
#include "engine/base/ScreenPixels.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/Debug.h"

namespace engine {

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

struct Buffer {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // none for a screen over the ceiling
    bool given = false;
};

Buffer& Screen_() {
    static Buffer buffer;
    return buffer;
}

// The buffer at the screen's current size; a new size starts it again.
Buffer& Current() {
    Buffer& b = Screen_();
    const int w = std::max(0, Screen::width()), h = std::max(0, Screen::height());
    if (b.width != w || b.height != h) {
        // The size is recorded even when no pixels are kept, so an oversized screen logs its error
        // once per size change or Clear, not on every access.
        b.width = w;
        b.height = h;
        b.pixels.clear();
        b.pixels.shrink_to_fit();
        if (w > ScreenPixels::kMaxSide || h > ScreenPixels::kMaxSide) {
            // 4 bytes a pixel here, as much again in a picture read from it and in its drawing:
            // such a screen would not fit in memory.
            Debug::LogError("ScreenPixels: a screen of " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels keeps no pixels: a side holds at most " + std::to_string(ScreenPixels::kMaxSide));
        } else {
            b.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), kBlack);
        }
    }
    return b;
}

}  // namespace

Color ScreenPixels::Get(int x, int y) { return Get32(x, y).ToColor(); }

Color32 ScreenPixels::Get32(int x, int y) {
    Buffer& b = Current();
    if (x < 0 || y < 0 || x >= b.width || y >= b.height || b.pixels.empty()) return kBlack;
    // Row by row from row 0: on a screen 100 wide, (3, 2) is entry 2 * 100 + 3 = 203.
    return b.pixels[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)];
}

void ScreenPixels::Set(int x, int y, const Color& color) {
    Buffer& b = Current();
    // Set before the bounds check, so even a pixel outside the screen marks the picture as given.
    b.given = true;
    if (x < 0 || y < 0 || x >= b.width || y >= b.height || b.pixels.empty()) return;
    b.pixels[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)] = Color32::FromColor(color);
}

void ScreenPixels::Fill(int x, int y, int width, int height, const Color& color) {
    Buffer& b = Current();
    b.given = true;
    if (b.pixels.empty()) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // x = -5 with width 10 fills columns 0 to 4; a negative width counts as 0 and fills nothing.
    const int x1 = std::min(b.width, x + std::max(0, width)), y1 = std::min(b.height, y + std::max(0, height));
    const Color32 c = Color32::FromColor(color);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            b.pixels[static_cast<size_t>(yy) * static_cast<size_t>(b.width) + static_cast<size_t>(xx)] = c;
}

void ScreenPixels::Fill(const Color& color) {
    Buffer& b = Current();
    b.given = true;
    std::fill(b.pixels.begin(), b.pixels.end(), Color32::FromColor(color));
}

void ScreenPixels::Clear() {
    // Dropped rather than blackened: it is made again, black, on first use.
    Buffer& b = Screen_();
    // A size of 0 x 0 makes the next Current() see a change and allocate again.
    b.width = b.height = 0;
    b.pixels = {};
    b.given = false;
}

// Asks the buffer directly, so the question allocates no pixels.
bool ScreenPixels::given() { return Screen_().given; }

void ScreenPixels::ForgetGiven() { Screen_().given = false; }

void ScreenPixels::Replace(std::vector<Color32> pixels) {
    Buffer& b = Current();
    if (b.width > kMaxSide || b.height > kMaxSide) return;
    // The count is compared with the current size, so a picture drawn before a resize is dropped
    // unless its count still matches.
    if (pixels.size() != static_cast<size_t>(b.width) * static_cast<size_t>(b.height)) return;
    b.pixels = std::move(pixels);
}

std::vector<Color32> ScreenPixels::TakeBuffer() {
    Buffer& b = Current();
    // Width and height stay as they are, so Current() does not allocate a replacement while the
    // storage is away.
    return std::move(b.pixels);
}

}  // namespace engine
