#include "engine/rendering/ImageConversion.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <string>

#include "engine/base/Color32.h"
#include "engine/base/Debug.h"
#include "engine/rendering/Texture2D.h"
#include "engine/rendering/TextureMemory.h"

namespace engine {

namespace {

// libpng reports its failures through this jump; the encoder then gives nothing.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    Debug::LogError(std::string("ImageConversion.EncodeToPNG: ") + (message ? message : "libpng failed"));
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PngFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int width = texture.width(), height = texture.height();
    if (width <= 0 || height <= 0) return {};
    const bool alpha = texture.format() != TextureFormat::RGB24;
    const size_t channels = alpha ? 4 : 3;
    const std::vector<Color32>& pixels = texture.GetPixelData();

    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // One row at a time, top first as the file wants them (row 0 of a texture is its bottom row):
    // the picture is not copied whole.
    std::vector<uint8_t> row(static_cast<size_t>(width) * channels);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows keep the encoder simple to read back; deflate does the work. A large
    // buffer keeps the image data in few chunks.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_buffer_size(png, 1 << 20);
    png_write_info(png, info);
    for (int y = height - 1; y >= 0; --y) {
        uint8_t* to = row.data();
        const Color32* from = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            *to++ = from[x].r;
            *to++ = from[x].g;
            *to++ = from[x].b;
            if (alpha) *to++ = from[x].a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::shared_ptr<Texture2D> ImageConversion::DecodePNG(std::string_view bytes, const std::string& name,
                                                     const std::string& label, std::string* refusal) {
    if (refusal) refusal->clear();
    // libpng's simplified reader: it takes every colour type and depth to straight RGBA and
    // reports a damaged file through the image's message, without a jump.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](const std::string& why) -> std::shared_ptr<Texture2D> {
        Debug::LogError("Asset " + label + ": not a readable PNG file (" + why + ")");
        png_image_free(&image);
        return nullptr;
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail(image.message);
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384)
        return fail("a size of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels");
    // A picture over a texture's ceiling, or over what the textures' budget leaves, is refused
    // before any of its pixels is made.
    if (!Texture2D::Fits(image.width, image.height)) {
        Debug::LogError("Asset " + label + ": a picture of " + std::to_string(image.width) + " x " +
                        std::to_string(image.height) + " pixels is refused, a texture holds at most " +
                        std::to_string(Texture2D::kMaxPixels) + " pixels (4096 x 4096)");
        png_image_free(&image);
        return nullptr;
    }
    const int64_t textureBytes = Texture2D::BytesFor(image.width, image.height, TextureFormat::RGBA32);
    if (!TextureMemory::Fits(textureBytes)) {
        const std::string why = TextureMemory::Refusal("a picture", image.width, image.height, textureBytes);
        if (refusal) *refusal = why;
        else Debug::LogError("Asset " + label + ": " + why);
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    const size_t width = image.width, height = image.height;
    // Read straight into the texture's own bytes (Color32 is libpng's RGBA): the picture is held
    // once while it is read.
    std::vector<Color32> pixels(width * height);
    static_assert(sizeof(Color32) == 4);
    // A negative row stride stores the file's top row last: row 0 becomes the bottom one.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image)),
                               nullptr))
        return fail(image.message);
    auto texture = Texture2D::Create(static_cast<int>(width), static_cast<int>(height), TextureFormat::RGBA32, false);
    texture->SetName(name);
    texture->SetPixels32(std::move(pixels));
    return texture;
}

}  // namespace engine
