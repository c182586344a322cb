#pragma once
// Image files to and from textures, PNG only, through libpng. Written: 8 bits per channel, RGB for
// RGB24 and RGBA for every other format, rows from the top as the file wants them (a texture's
// row 0 is its bottom row), unfiltered, deflate-compressed (a shared screen picture stays a
// fraction of its raw size). Read: any size and colour type libpng reads (grey, grey and alpha,
// palette with or without transparency, RGB, RGBA, 8 or 16 bits, interlaced or not), as straight
// RGBA at 8 bits per channel.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture2D;

class ImageConversion {
public:
    // The PNG file of the texture; empty for an empty texture.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);

    // An RGBA32 texture of the file's pixels, named `name`; nullptr when libpng cannot read it
    // (the error, naming `label`, is logged). Files of more than 16384 pixels a side, or of more
    // pixels than a texture holds (Texture2D::kMaxPixels), are refused before any pixel is read;
    // so is a picture of more bytes than the textures' budget leaves (TextureMemory.h), and then,
    // with `refusal` given, the reason goes there instead of the log (the file is sound: the
    // caller says what it refuses).
    static std::shared_ptr<Texture2D> DecodePNG(std::string_view bytes, const std::string& name,
                                                const std::string& label, std::string* refusal = nullptr);
};

}  // namespace engine
