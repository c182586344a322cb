// Reading the screen back: a filled screen lands in a texture, clipped at the screen's edges;
// a render texture's read keeps the texture as it was.
#include <gtest/gtest.h>

#include "engine/base/Application.h"
#include "engine/base/ScreenPixels.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::ScreenPixels;
using engine::Texture2D;
using engine::TextureFormat;

using ScreenReadBackTest = testsupport::EngineTest;

TEST_F(ScreenReadBackTest, AFilledScreenIsReadIntoTheTextureAtItsOffset) {
    engine::Screen::SetResolution(40, 30);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    ScreenPixels::Fill(red);
    ScreenPixels::Fill(10, 5, 4, 3, blue);  // x 10..13, y 5..7
    auto tex = Texture2D::Create(8, 6, TextureFormat::RGB24, false);
    tex->ReadPixels(engine::Rect{8, 4, 6, 4}, 1, 1);
    struct Case {
        int x, y;
        Color want;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, Color::clear(), "outside the destination rectangle: untouched (RGB24 reads alpha 1)"},
        {1, 1, red, "screen (8, 4)"},
        {3, 2, blue, "screen (10, 5)"},
        {6, 4, blue, "screen (13, 7)"},
        {6, 1, red, "screen (13, 4): below the blue block"},
        {7, 5, Color::clear(), "past the read's width and height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Color want = c.want;
        want.a = 1;
        EXPECT_EQ(tex->GetPixel(c.x, c.y), want);
    }
}

TEST_F(ScreenReadBackTest, OutsideTheScreenReadsBlackAndANewSizeStartsBlack) {
    engine::Screen::SetResolution(4, 4);
    ScreenPixels::Fill({0, 1, 0, 1});
    auto tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    tex->ReadPixels(engine::Rect{3, 3, 2, 2}, 0, 0);
    EXPECT_EQ(tex->GetPixel(0, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(tex->GetPixel(1, 1), Color::black()) << "beyond the screen's corner";

    engine::Screen::SetResolution(5, 4);
    EXPECT_EQ(ScreenPixels::Get(0, 0), Color::black());
}

TEST_F(ScreenReadBackTest, ARenderTextureReadLeavesThePixels) {
    engine::Screen::SetResolution(4, 4);
    ScreenPixels::Fill({0, 1, 0, 1});
    auto target = engine::RenderTexture::GetTemporary(4, 4);
    engine::RenderTexture::SetActive(target);
    auto tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    tex->ReadPixels(engine::Rect{0, 0, 2, 2}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(tex->GetPixel(0, 0), Color::clear());
}

// A screen set larger than a screen can be keeps no pixels (16 bytes each, and a picture of it as
// much again): it is said once, reads black, takes nothing, and a picture of it is refused as a
// texture over the ceiling. The largest screen keeps its pixels.
TEST_F(ScreenReadBackTest, AScreenOverTheCeilingKeepsNoPixelsAndSaysSo) {
    ClearConsole();
    engine::Screen::SetResolution(16384, 16384);
    ScreenPixels::Fill(Color{1, 0, 0, 1});
    ScreenPixels::Set(5, 5, Color{0, 0, 1, 1});
    EXPECT_EQ(ScreenPixels::Get(5, 5), Color::black());
    EXPECT_EQ(ScreenPixels::Get(0, 0), Color::black());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "ScreenPixels: a screen of 16384 x 16384 pixels keeps no pixels: a side holds at most 4096"),
              1);
    auto picture = Texture2D::Create(engine::Screen::width(), engine::Screen::height(), TextureFormat::RGB24, false);
    picture->ReadPixels(engine::Rect{0, 0, 16384, 16384}, 0, 0);
    EXPECT_EQ(picture->width(), 1);
    EXPECT_EQ(picture->GetPixel(0, 0), Color::black());

    engine::Screen::SetResolution(ScreenPixels::kMaxSide, 2);
    ScreenPixels::Set(4095, 1, Color{0, 0, 1, 1});
    EXPECT_EQ(ScreenPixels::Get(4095, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ScreenPixels:"), 1);
}

}  // namespace
