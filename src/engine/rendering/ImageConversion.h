#pragma once
// Image files from textures. PNG only: 8 bits per channel, RGB for RGB24 and RGBA for every other
// format, rows from the top as the file wants them (a texture's row 0 is its bottom row), written
// by libpng: rows unfiltered, deflate-compressed (a shared screen picture stays a fraction of
// its raw size).
#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

class ImageConversion {
public:
    // The PNG file of the texture; empty for an empty texture.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace engine
