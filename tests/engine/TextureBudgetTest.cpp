// Textures keep their pixels as bytes, four a pixel, converted as the engine's colour interface
// gives and takes them; the drawing reads those bytes as they are. All textures' pixels count under
// one budget: a texture, a picture or a render texture's drawing that would go past it is refused
// with one error naming it and the budget, and what is held already is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/rendering/TextureMemory.h"
#include "engine/ui/RawImage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;
using engine::TextureMemory;

constexpr int64_t kMB = int64_t{1} << 20;

class TextureBudgetTest : public uitest::UITest {
protected:
    void TearDown() override {
        TextureMemory::ResetBudget();
        UITest::TearDown();
    }
    // A PNG file of a width x height picture of one colour.
    static std::string Png(int width, int height, Color32 colour) {
        auto t = Texture2D::Create(width, height, TextureFormat::RGBA32, false);
        t->SetPixels32(std::vector<Color32>(static_cast<size_t>(width) * static_cast<size_t>(height), colour));
        const std::vector<uint8_t> bytes = engine::ImageConversion::EncodeToPNG(*t);
        return std::string(bytes.begin(), bytes.end());
    }
    // The sprites of a bundle that names each file as a sprite, "p0", "p1", ... in order.
    engine::AssetBundle* Bundle(const std::vector<std::string>& files) {
        std::string assets;
        for (size_t i = 0; i < files.size(); ++i)
            assets += std::string(i ? ", " : "") + R"({"path": "assets/allresources/ui/p)" + std::to_string(i) +
                      R"(.png", "type": "sprite", "file": ")" + files[i] + R"("})";
        const fs::path bundle = fs::path(mPackaged) / "AssetBundles" / "ui" / "pictures.ab";
        testsupport::WriteFile(bundle, R"({"assets": [)" + assets + "]}");
        return engine::AssetBundle::LoadFromFile(bundle.string());
    }
    static std::shared_ptr<engine::Sprite> SpriteOf(engine::AssetBundle* bundle, int index) {
        return std::dynamic_pointer_cast<engine::Sprite>(engine::AssetStore::Share(
            bundle->LoadAsset("p" + std::to_string(index), engine::AssetKind::Sprite)));
    }
    void Asset(const std::string& name, const std::string& bytes) {
        testsupport::WriteFile(fs::path(mPackaged) / "Assets" / name, bytes);
    }
    Color32 ScreenAt(int x, int y) { return Color32::FromColor(engine::ScreenDrawing::Pixel(x, y)); }
};

// Each format keeps what its channels hold: the colours set come back as their bytes (8 bits a
// channel, rounded), RGB24 opaque, Alpha8 white with its alpha, the float formats as they were.
TEST_F(TextureBudgetTest, EachFormatKeepsItsChannelsAsBytesAndTheFloatFormatsTheirColours) {
    struct Case {
        TextureFormat format;
        Color in;
        Color32 bytes;  // as kept and drawn
        Color back;     // GetPixel
    } cases[] = {
        {TextureFormat::RGBA32, {0.2f, 0.4f, 0.6f, 0.8f}, {51, 102, 153, 204}, {51 / 255.f, 102 / 255.f, 153 / 255.f, 204 / 255.f}},
        {TextureFormat::ARGB32, {1, 0, 0.5f, 0.5f}, {255, 0, 128, 128}, {1, 0, 128 / 255.f, 128 / 255.f}},
        {TextureFormat::RGB24, {0.2f, 0.4f, 0.6f, 0.1f}, {51, 102, 153, 255}, {51 / 255.f, 102 / 255.f, 153 / 255.f, 1}},
        {TextureFormat::Alpha8, {0.2f, 0.4f, 0.6f, 0.5f}, {255, 255, 255, 128}, {1, 1, 1, 128 / 255.f}},
        {TextureFormat::RGBAFloat, {0.123f, 2, -1, 1}, {31, 255, 0, 255}, {0.123f, 2, -1, 1}},
        {TextureFormat::RGBAHalf, {0.5f, 0.25f, 3, 0}, {128, 64, 255, 0}, {0.5f, 0.25f, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        auto t = Texture2D::Create(2, 1, c.format, false);
        EXPECT_EQ(t->GetPixel(1, 0).a, c.format == TextureFormat::RGB24 ? 1.0f : 0.0f) << "made transparent black";
        t->SetPixel(0, 0, c.in);
        EXPECT_EQ(t->GetPixels32()[0], c.bytes);
        EXPECT_EQ(t->GetPixelData()[0], c.bytes) << "the bytes in place are those read";
        EXPECT_EQ(t->GetPixel(0, 0), c.back);
        t->SetPixels({c.in, c.in});
        EXPECT_EQ(t->GetPixels()[1], c.back);
        // Bytes set come back as bytes, kept as the format keeps them.
        t->SetPixels32({c.bytes, Color32{10, 20, 30, 40}});
        EXPECT_EQ(t->GetPixels32()[0], c.bytes);
        const Color32 second = t->GetPixels32()[1];
        EXPECT_EQ(second, c.format == TextureFormat::Alpha8  ? (Color32{255, 255, 255, 40})
                          : c.format == TextureFormat::RGB24 ? (Color32{10, 20, 30, 255})
                                                             : (Color32{10, 20, 30, 40}));
    }
}

// Every byte value goes from bytes to colours and back unchanged, and a colour between two bytes
// goes to the nearer one.
TEST_F(TextureBudgetTest, BytesAndColoursConvertBothWaysWithoutLoss) {
    std::vector<Color32> all;
    for (int v = 0; v < 256; ++v)
        all.push_back({static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v / 2), static_cast<uint8_t>(v)});
    auto t = Texture2D::Create(256, 1, TextureFormat::RGBA32, false);
    t->SetPixels32(all);
    const std::vector<Color> colours = t->GetPixels();
    for (int v = 0; v < 256; ++v) ASSERT_EQ(colours[static_cast<size_t>(v)], all[static_cast<size_t>(v)].ToColor()) << v;
    auto u = Texture2D::Create(256, 1, TextureFormat::RGBA32, false);
    u->SetPixels(colours);
    EXPECT_EQ(u->GetPixels32(), all);
    u->SetPixel(0, 0, {100.4f / 255, 100.6f / 255, 0, 1});
    EXPECT_EQ(u->GetPixels32()[0], (Color32{100, 101, 0, 255}));
}

// The drawing shows a texture's bytes as they are: opaque texels exactly, a half-transparent one
// over the black screen at its colour times its alpha, and a tint times each channel.
TEST_F(TextureBudgetTest, TheDrawingShowsTheTexturesBytesAsTheyAre) {
    auto t = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    t->SetPixels32({{200, 100, 50, 255}, {255, 0, 90, 128}});
    t->SetFilterMode(engine::FilterMode::Point);
    engine::GameObject* canvas = MakeCanvas("Canvas");
    auto* raw = Box(canvas, "Raw", {640, 360}, {200, 100}, false)->AddComponent<engine::RawImage>();  // x 540..740
    raw->SetTexture(t);
    auto* tintedRaw = Box(canvas, "Tinted", {640, 560}, {200, 100}, false)->AddComponent<engine::RawImage>();
    tintedRaw->SetTexture(t);
    tintedRaw->SetColor({0.5f, 1, 0.2f, 1});
    Frames(1);
    EXPECT_EQ(ScreenAt(590, 360), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(ScreenAt(690, 360), (Color32{128, 0, 45, 255})) << "255 and 90 at alpha 128 over black";
    EXPECT_EQ(ScreenAt(590, 560), (Color32{100, 100, 10, 255})) << "200 x 0.5, 100 x 1, 50 x 0.2";
}

// The textures' pixels count from their making to their end, four bytes a pixel (the float formats
// sixteen more); one that would go past the budget is refused with a line naming the budget and
// made 1 x 1, and once others end there is room again.
TEST_F(TextureBudgetTest, TexturesCountUnderOneBudgetAndOneThatWouldPassItIsMadeOnePixel) {
    const int64_t before = TextureMemory::held();
    TextureMemory::SetBudget(before + 3 * kMB);
    TextureMemory::ResetPeak();
    auto a = Texture2D::Create(512, 512, TextureFormat::RGBA32, false);  // 1 MB
    EXPECT_EQ(TextureMemory::held() - before, kMB);
    auto wide = Texture2D::Create(64, 64, TextureFormat::RGBAFloat, false);
    EXPECT_EQ(TextureMemory::held() - before, kMB + 64 * 64 * 20);
    wide.reset();
    auto b = Texture2D::Create(1024, 384, TextureFormat::RGB24, false);  // 1.5 MB
    EXPECT_EQ(TextureMemory::held() - before, kMB + 3 * kMB / 2);
    ClearConsole();
    auto refused = Texture2D::Create(512, 512);
    EXPECT_EQ(std::make_pair(refused->width(), refused->height()), std::make_pair(1, 1));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "Texture2D: a texture of 512 x 512 pixels (1 MB) is refused: textures hold "),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "all of them together have a budget of "), 1);
    EXPECT_EQ(b->width(), 1024) << "what was held is kept";
    a.reset();
    auto again = Texture2D::Create(512, 512);
    EXPECT_EQ(again->width(), 512) << "room once another ended";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
    EXPECT_LE(TextureMemory::peak(), TextureMemory::budget());
    EXPECT_GE(TextureMemory::peak() - before, kMB + 3 * kMB / 2);
}

// A sound picture past the budget is not made: its load fails with one error that names the asset,
// its size and the budget, nothing stands in for it, the pictures loaded before it stay, and a
// smaller one that fits still loads. So does a described texture of its own size.
TEST_F(TextureBudgetTest, APicturePastTheBudgetFailsWithOneLineAndTheRestStays) {
    Asset("ui/small.png", Png(64, 64, {0, 200, 0, 255}));
    Asset("ui/large.png", Png(1024, 1024, {200, 0, 0, 255}));  // 4 MB of pixels
    Asset("ui/panel.json", R"({"image": "ui/large.png", "border": [8, 8, 8, 8]})");
    Asset("ui/plain.json", R"({"width": 1024, "height": 1024, "color": "#336699"})");
    Asset("ui/other.png", Png(32, 32, {0, 0, 200, 255}));
    engine::AssetBundle* bundle = Bundle({"ui/small.png", "ui/large.png", "ui/panel.json", "ui/plain.json", "ui/other.png"});
    ASSERT_NE(bundle, nullptr);
    auto first = SpriteOf(bundle, 0);
    ASSERT_NE(first, nullptr);
    TextureMemory::SetBudget(TextureMemory::held() + 3 * kMB);
    ClearConsole();
    struct Case {
        int index;
        const char* line;
    } cases[] = {
        {1, " (ui/large.png): a picture of 1024 x 1024 pixels (4 MB) is refused: textures hold "},
        {2, " (ui/panel.json): a picture of 1024 x 1024 pixels (4 MB) is refused: textures hold "},
        {3, " (ui/plain.json): a texture of 1024 x 1024 pixels (4 MB) is refused: textures hold "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClearConsole();
        EXPECT_EQ(SpriteOf(bundle, c.index), nullptr) << "nothing stands in";
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.line), 1);
        const std::string budget = "all of them together have a budget of " + TextureMemory::Size(TextureMemory::budget());
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, budget), 1) << budget;
    }
    EXPECT_TRUE(first->texture()->IsAlive());
    EXPECT_EQ(first->texture()->GetPixel(3, 3), (Color32{0, 200, 0, 255}.ToColor()));
    ClearConsole();
    auto other = SpriteOf(bundle, 4);
    ASSERT_NE(other, nullptr) << "a picture that fits still loads";
    EXPECT_EQ(other->texture()->width(), 32);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_LE(TextureMemory::held(), TextureMemory::budget());
}

// A view's template that names a picture past the budget loads without it: its image shows no
// sprite, the others theirs, and the refusal is the one error.
TEST_F(TextureBudgetTest, ATemplateNamingAPicturePastTheBudgetLoadsWithoutIt) {
    Asset("ui/small.png", Png(16, 16, {0, 200, 0, 255}));
    Asset("ui/large.png", Png(1024, 1024, {200, 0, 0, 255}));
    Asset("manifest.json", R"({"assets": [{"id": 20, "type": "sprite", "file": "ui/large.png"},
                                          {"id": 21, "type": "sprite", "file": "ui/small.png"}]})");
    TextureMemory::SetBudget(TextureMemory::held() + 3 * kMB);
    ClearConsole();
    engine::GameObject* view = engine::Template::LoadText(R"({"name": "v", "rect": {}, "children": [
        {"name": "Big", "rect": {}, "components": [{"type": "Image", "fields": {"sprite": 20}}]},
        {"name": "Small", "rect": {}, "components": [{"type": "Image", "fields": {"sprite": 21}}]}]})",
                                                          "ui/v.json");
    ASSERT_NE(view, nullptr) << "the view loads";
    EXPECT_EQ(view->transform()->Find("Big")->gameObject()->GetComponent<engine::Image>()->sprite(), nullptr);
    ASSERT_NE(view->transform()->Find("Small")->gameObject()->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Asset 20 (ui/large.png): a picture of 1024 x 1024 pixels (4 MB) is refused"), 1);
    engine::Template::Unload(view);
}

// A render texture's drawing counts while it is held; one that would pass the budget is refused
// with a line, and the texture shows nothing.
TEST_F(TextureBudgetTest, ARenderTexturesDrawingCountsAndOnePastTheBudgetShowsNothing) {
    auto source = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    source->SetPixels32(std::vector<Color32>(16, Color32{255, 255, 0, 255}));
    auto rt = engine::RenderTexture::Create(512, 512);
    rt->SetName("Shown");
    const int64_t before = TextureMemory::held();
    engine::Graphics::Blit(source, rt);
    ASSERT_NE(engine::ScreenDrawing::TexturePixels(rt), nullptr);
    EXPECT_EQ((*engine::ScreenDrawing::TexturePixels(rt))[0], (Color32{255, 255, 0, 255}));
    EXPECT_EQ(TextureMemory::held() - before, kMB);
    engine::RenderTexture::SetActive(nullptr);

    auto tight = engine::RenderTexture::Create(1024, 512);
    tight->SetName("Tight");
    TextureMemory::SetBudget(TextureMemory::held() + kMB);
    ClearConsole();
    engine::Graphics::Blit(source, tight);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(engine::ScreenDrawing::TexturePixels(tight), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "RenderTexture \"Tight\": a drawing of 1024 x 512 pixels (2 MB) is refused: textures hold"),
              1);
    engine::ScreenDrawing::TexelView view;
    ASSERT_TRUE(engine::ScreenDrawing::Texels(tight, view));
    EXPECT_EQ(view.pixels, nullptr);
    EXPECT_EQ(view.At(0, 0), (Color32{0, 0, 0, 0})) << "it shows transparent";
    // The first one's drawing is given back when it ends.
    rt.reset();
    Frames(1);
    EXPECT_EQ(TextureMemory::held(), before);
}

// Sizes in the messages: whole in the largest unit they fill, else with one or two decimals that do
// not end in 0 (cut, never rounded up), else in a smaller unit; a small picture is not "0.0 MB".
TEST(TextureSizes, EachReadsInAUnitThatTellsItFromAWholeOne) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {800, "800 bytes"},
        {1024, "1 KB"},
        {36 * 1024, "36 KB"},  // a 96 x 96 picture
        {36000, "35.1 KB"},
        {kMB - 1, "1023.9 KB"},
        {kMB, "1 MB"},
        {kMB + kMB / 2, "1.5 MB"},
        {64 * kMB, "64 MB"},
        {480 * kMB + kMB / 2, "480.5 MB"},
        {480 * kMB + kMB / 20 - 1, "480.04 MB"},
        {480 * kMB + kMB / 200, "491525.1 KB"},  // 480.005 MB
        {160 * kMB + 10, "167772170 bytes"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(TextureMemory::Size(bytes), text) << bytes;
}

// What is held and the budget never read alike in a refusal: where their sizes would, both are
// said in bytes.
TEST_F(TextureBudgetTest, ARefusalTellsWhatIsHeldFromTheBudget) {
    const int64_t base = ((TextureMemory::held() / kMB) + 8) * kMB;  // a whole size above what is held
    const int64_t taken = base + kMB / 2 + kMB / 50 - TextureMemory::held();
    TextureMemory::Force(taken);
    TextureMemory::SetBudget(base + kMB / 2 + kMB / 20);  // both "N.5 MB"
    EXPECT_EQ(TextureMemory::Refusal("a picture", 96, 96, 36 * 1024),
              "a picture of 96 x 96 pixels (36 KB) is refused: textures hold " + std::to_string(TextureMemory::held()) +
                  " bytes, and all of them together have a budget of " + std::to_string(TextureMemory::budget()) + " bytes");
    TextureMemory::SetBudget(base + kMB);
    EXPECT_EQ(TextureMemory::Refusal("a picture", 96, 96, 36 * 1024),
              "a picture of 96 x 96 pixels (36 KB) is refused: textures hold " + std::to_string(base / kMB) +
                  ".5 MB, and all of them together have a budget of " + std::to_string(base / kMB + 1) + " MB");
    TextureMemory::Give(taken);
}

// A reset of the engine puts the default budget back.
TEST_F(TextureBudgetTest, AResetOfTheEngineGivesTheDefaultBudgetBack) {
    TextureMemory::SetBudget(kMB);
    engine::Engine::Reset(engine::ClockMode::Manual);
    EXPECT_EQ(TextureMemory::budget(), TextureMemory::kDefaultBudget);
    EXPECT_EQ(TextureMemory::kDefaultBudget, 512 * kMB);
}

}  // namespace
