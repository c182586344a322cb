// PNG files as pictures: decoded by libpng in every colour type it writes, loaded through a
// bundle and the asset store as sprites, and drawn with their rectangles and borders; a damaged
// file is logged and draws as its image's colour. The files are written here with libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Color32;

struct Rgba {
    uint8_t r, g, b, a;
};
const Rgba kPngRed{255, 0, 0, 255}, kPngGreen{0, 255, 0, 255}, kPngBlue{0, 0, 255, 255}, kPngYellow{255, 255, 0, 255};

// A picture of `size` x `size` pixels, rows from the top as the file keeps them, one colour per
// quadrant: upper left, upper right, lower left, lower right.
std::vector<Rgba> Quadrants(int size, Rgba ul, Rgba ur, Rgba ll, Rgba lr) {
    std::vector<Rgba> px;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) px.push_back(y < size / 2 ? (x < size / 2 ? ul : ur) : (x < size / 2 ? ll : lr));
    return px;
}

// The picture as a PNG file of libpng's format `format` (PNG_FORMAT_RGB, _RGBA, _GA, or a
// colour-mapped one, whose map is made from the picture's colours).
std::string EncodePng(const std::vector<Rgba>& px, int width, int height, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    std::vector<uint8_t> buffer;
    std::vector<uint8_t> colormap;
    const bool mapped = (format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    if (mapped) {
        std::vector<Rgba> colours;
        for (const Rgba& p : px) {
            size_t i = 0;
            while (i < colours.size() && !(colours[i].r == p.r && colours[i].g == p.g && colours[i].b == p.b && colours[i].a == p.a)) ++i;
            if (i == colours.size()) colours.push_back(p);
            buffer.push_back(static_cast<uint8_t>(i));
        }
        image.colormap_entries = static_cast<png_uint_32>(colours.size());
        for (const Rgba& c : colours) colormap.insert(colormap.end(), {c.r, c.g, c.b, c.a});
    } else {
        for (const Rgba& p : px) {
            if (format == PNG_FORMAT_GA) {
                buffer.push_back(static_cast<uint8_t>((p.r * 299 + p.g * 587 + p.b * 114) / 1000));
                buffer.push_back(p.a);
                continue;
            }
            buffer.insert(buffer.end(), {p.r, p.g, p.b});
            if (format == PNG_FORMAT_RGBA) buffer.push_back(p.a);
        }
    }
    png_alloc_size_t size = 0;
    const void* map = mapped ? colormap.data() : nullptr;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, buffer.data(), 0, map)) << image.message;
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, buffer.data(), 0, map)) << image.message;
    out.resize(size);
    return out;
}

::testing::AssertionResult PngNear(const Color& got, const Color& want, float tolerance = 0.03f) {
    if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
        std::fabs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

Color ColorOf(Rgba c) { return Color32(c.r, c.g, c.b, c.a).ToColor(); }

struct PngProbe {
    int x, y;
    Rgba want;
    const char* why;
};

void ExpectProbes(std::initializer_list<PngProbe> probes) {
    for (const PngProbe& p : probes) {
        SCOPED_TRACE(p.why);
        EXPECT_TRUE(PngNear(engine::ScreenDrawing::Pixel(p.x, p.y), ColorOf(p.want)));
    }
}

class PngPicturesTest : public uitest::UITest {
protected:
    void Asset(const std::string& name, const std::string& bytes) {
        testsupport::WriteFile(fs::path(mPackaged) / "Assets" / name, bytes);
    }
    // A sprite of the bundle that names `file` as a sprite.
    std::shared_ptr<engine::Sprite> BundledSprite(const std::string& file) {
        const fs::path bundle = fs::path(mPackaged) / "AssetBundles" / "ui" / "pictures.ab";
        testsupport::WriteFile(bundle, R"({"assets": [{"path": "assets/allresources/ui/picture.png", "type": "sprite",
                                          "file": ")" + file + R"("}]})");
        engine::AssetBundle* pictures = engine::AssetBundle::LoadFromFile(bundle.string());
        if (!pictures) return nullptr;
        return std::dynamic_pointer_cast<engine::Sprite>(
            engine::AssetStore::Share(pictures->LoadAsset("picture", engine::AssetKind::Sprite)));
    }
    engine::Image* Show(const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject* go = Box(mCanvas ? mCanvas : (mCanvas = MakeCanvas("Canvas")), "Picture", centre, size);
        auto* image = go->GetComponent<engine::Image>();
        image->SetSprite(sprite);
        return image;
    }
    engine::GameObject* mCanvas = nullptr;
};

TEST_F(PngPicturesTest, EveryColourTypeDecodesToItsPixelsWithRowZeroAtTheBottom) {
    const Rgba halfRed{255, 0, 0, 128};
    const std::vector<Rgba> px = Quadrants(4, kPngRed, kPngGreen, kPngBlue, halfRed);
    struct Case {
        const char* name;
        png_uint_32 format;
        bool grey;
    } cases[] = {{"RGB", PNG_FORMAT_RGB, false},
                 {"RGBA", PNG_FORMAT_RGBA, false},
                 {"grey and alpha", PNG_FORMAT_GA, true},
                 {"palette with transparency", PNG_FORMAT_RGBA_COLORMAP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = engine::ImageConversion::DecodePNG(EncodePng(px, 4, 4, c.format), "quads", "quads.png");
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->width(), 4);
        EXPECT_EQ(tex->height(), 4);
        EXPECT_EQ(tex->format(), engine::TextureFormat::RGBA32);
        // The file's first rows (red, green) are the texture's top rows.
        auto want = [&](Rgba p) {
            if (!c.grey) return ColorOf(p);
            const float level = static_cast<float>((p.r * 299 + p.g * 587 + p.b * 114) / 1000) / 255.0f;
            return Color{level, level, level, p.a / 255.0f};
        };
        EXPECT_TRUE(PngNear(tex->GetPixel(0, 3), want(kPngRed)));
        EXPECT_TRUE(PngNear(tex->GetPixel(3, 3), want(kPngGreen)));
        EXPECT_TRUE(PngNear(tex->GetPixel(0, 0), want(kPngBlue)));
        const Color lowerRight = tex->GetPixel(3, 0);
        EXPECT_TRUE(PngNear(lowerRight, want(halfRed)));
        EXPECT_NEAR(lowerRight.a, c.format == PNG_FORMAT_RGB ? 1.0f : 128 / 255.0f, 0.01f) << "alpha as the file has it";
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(PngPicturesTest, ABundledPngSpriteDrawsItsFourColoursInTheirQuadrants) {
    Asset("ui/quads.png", EncodePng(Quadrants(8, kPngRed, kPngGreen, kPngBlue, kPngYellow), 8, 8, PNG_FORMAT_RGB));
    auto sprite = BundledSprite("ui/quads.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 8);
    Show(sprite, {640, 360}, {200, 200});  // x 540..740, y 260..460
    Frames(1);
    ExpectProbes({{560, 440, kPngRed, "upper left"},
                  {720, 440, kPngGreen, "upper right"},
                  {560, 280, kPngBlue, "lower left"},
                  {720, 280, kPngYellow, "lower right"},
                  {610, 390, kPngRed, "left of and above the middle"},
                  {670, 330, kPngYellow, "right of and below the middle"}});
    EXPECT_TRUE(PngNear(engine::ScreenDrawing::Pixel(530, 360), {0, 0, 0, 1})) << "outside the image";
}

TEST_F(PngPicturesTest, ASlicedPictureKeepsItsBorderAtItsSizeWhenStretched) {
    // 12 x 12 pixels: a red frame 4 pixels wide around a blue middle. At 25 pixels per unit each
    // border is 16 units, and so 16 screen pixels, however the picture is stretched. Texels are
    // taken as they are (point filtering), so that the border's edge stays sharp.
    std::vector<Rgba> px;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) px.push_back(x < 4 || x >= 8 || y < 4 || y >= 8 ? kPngRed : kPngBlue);
    Asset("ui/frame.png", EncodePng(px, 12, 12, PNG_FORMAT_RGB));
    Asset("ui/frame.json", R"({"image": "ui/frame.png", "border": [4, 4, 4, 4], "pixelsPerUnit": 25, "filterMode": "Point"})");
    auto sprite = BundledSprite("ui/frame.json");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->width(), 12);
    EXPECT_EQ(sprite->border().x, 4);
    engine::Image* image = Show(sprite, {640, 360}, {300, 100});  // x 490..790, y 310..410
    image->SetType(engine::Image::Type::Sliced);
    Frames(1);
    ExpectProbes({{498, 402, kPngRed, "the upper left corner"},
                  {782, 318, kPngRed, "the lower right corner"},
                  {498, 360, kPngRed, "the left border, 8 pixels in"},
                  {514, 360, kPngBlue, "24 pixels in from the left: the middle (a plain stretch would show a 100-pixel border)"},
                  {640, 402, kPngRed, "the top border, 8 pixels down"},
                  {640, 386, kPngBlue, "24 pixels down: the middle (a plain stretch would show a 33-pixel border)"},
                  {640, 360, kPngBlue, "the middle"}});
}

TEST_F(PngPicturesTest, ADamagedPngIsLoggedAndDrawsAsItsImagesColour) {
    const std::string whole = EncodePng(Quadrants(8, kPngRed, kPngGreen, kPngBlue, kPngYellow), 8, 8, PNG_FORMAT_RGB);
    struct Case {
        const char* name;
        std::string bytes;
        float size;  // of the texture that stands in
    } cases[] = {{"cut after its header", whole.substr(0, 40), 8},
                 {"its pixel data overwritten", whole.substr(0, 41) + std::string(whole.size() - 41, '\x55'), 8},
                 {"the signature alone", whole.substr(0, 8), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearConsole();
        Asset("ui/broken.png", c.bytes);
        auto sprite = BundledSprite("ui/broken.png");
        ASSERT_NE(sprite, nullptr) << "a picture stands in, so the view that shows it still loads";
        EXPECT_EQ(sprite->rect().width, c.size);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ui/broken.png: not a readable PNG file"), 1);
        engine::Image* image = Show(sprite, {640, 360}, {100, 100});
        image->SetColor({0, 0.5f, 1, 1});
        Frames(1);
        EXPECT_TRUE(PngNear(engine::ScreenDrawing::Pixel(640, 360), {0, 0.5f, 1, 1}));
        engine::DestroyImmediate(image->gameObject());
        for (engine::AssetBundle* b : engine::AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
    }
}

// A PNG file as its chunks: the signature, then each chunk's length, type, data and CRC.
std::string PngChunk(const std::string& type, const std::string& data, bool rightCrc = true) {
    auto be32 = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    const std::string body = type + data;
    const auto crc = static_cast<uint32_t>(::crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return be32(static_cast<uint32_t>(data.size())) + body + be32(rightCrc ? crc : crc ^ 1u);
}

std::string PngHeader(uint32_t width, uint32_t height, bool rightCrc = true) {
    std::string ihdr;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>(v >> shift);
    ihdr += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter, no interlace
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr, rightCrc);
}

// A picture no texture can hold is refused before its pixels are made, with a line, and a 1 x 1
// texture stands in; so does a file whose header names a size its data cannot be (a header alone,
// or image data far too short for its size), where a texture of the header's size would take
// gigabytes. A small picture's header is taken at its word.
TEST_F(PngPicturesTest, APictureOverTheCeilingOrLargerThanItsDataIsRefusedAndStandsAsOnePixel) {
    // 16384 x 1025 pixels: one row of 16384 more than 4096 x 4096 pixels hold.
    const std::string overCeiling = EncodePng(std::vector<Rgba>(16384 * 1025, kPngRed), 16384, 1025, PNG_FORMAT_GA);
    const std::string fewData = PngHeader(16384, 16384) + PngChunk("IDAT", std::string(11, '\0')) + PngChunk("IEND", "");
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;  // the error line
        float size;        // of the texture that stands in
    } cases[] = {
        {"a picture over the ceiling", overCeiling,
         "ui/big.png: a picture of 16384 x 1025 pixels is refused, a texture holds at most 16777216 pixels (4096 x 4096)", 1},
        {"a header alone with a wrong CRC", PngHeader(16384, 16384, false), "ui/big.png: not a readable PNG file", 1},
        {"a header and too little data", fewData,
         "ui/big.png: a picture of 16384 x 16384 pixels is refused, a texture holds at most 16777216 pixels (4096 x 4096)", 1},
        {"a header within the ceiling and too little data",
         PngHeader(4000, 4000) + PngChunk("IDAT", std::string(11, '\0')) + PngChunk("IEND", ""),
         "ui/big.png: not a readable PNG file", 1},
        {"a whole header of a small picture, cut", PngHeader(32, 16), "ui/big.png: not a readable PNG file", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearConsole();
        Asset("ui/big.png", c.bytes);
        auto sprite = BundledSprite("ui/big.png");
        ASSERT_NE(sprite, nullptr) << "a picture stands in, so the view that shows it still loads";
        EXPECT_EQ(sprite->rect().width, c.size);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.line), 1);
        for (engine::AssetBundle* b : engine::AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
    }
}

// A texture asked for larger than the ceiling is refused with a line and made 1 x 1; the largest
// that fits is made at its size.
TEST_F(PngPicturesTest, ATextureOverTheCeilingIsRefusedAndMadeOnePixel) {
    ClearConsole();
    auto refused = engine::Texture2D::Create(16384, 16384);
    EXPECT_EQ(std::make_pair(refused->width(), refused->height()), std::make_pair(1, 1));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "Texture2D: a texture of 16384 x 16384 pixels is refused, a texture holds at most 16777216 pixels"),
              1);
    auto largest = engine::Texture2D::Create(4096, 4096, engine::TextureFormat::Alpha8, false);
    EXPECT_EQ(std::make_pair(largest->width(), largest->height()), std::make_pair(4096, 4096));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Texture2D:"), 1);
}

}  // namespace
