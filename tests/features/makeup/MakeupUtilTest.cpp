// The make-up texture recolouring: the integer pixel steps, the rectangle's pixel rows by texture
// size, the default copy, the mask, and texts it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/MakeupUtil.h"
#include "engine/scene/GameObject.h"
#include "features/FeatureHooks.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "platform/model2d/Model2D.h"
#include "engine/rendering/Texture2D.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// Recolours small textures of one flat colour, so a pixel written in the wrong place or not at all
// stands out. A source and a destination go into the recolouring calls, and the result is read
// back as 32-bit pixels along with the number of times the destination was applied. The
// whole-texture, rectangle and mask forms are covered, as are the single colour steps beneath
// them. The last fixture loads a small model instead and checks which mouth part is visible.
std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), c));
    return t;
}

class MakeupUtil : public testsupport::EngineTest {};

// Expected pixels worked by hand from the integer steps: scale S and B by 255 / 100, brightness
// before the hue step when saturation rises, after it otherwise; every division truncated.
TEST_F(MakeupUtil, TheWholeTextureFollowsTheIntegerHueSaturationAndBrightnessSteps) {
    struct Case {
        const char* what;
        Color32 in;
        // Hue in degrees, then saturation and brightness in percent, separated by semicolons; all
        // three may be negative.
        std::string hsb;
        // The alpha equals the input's in each case, because the steps touch red, green and blue
        // only.
        Color32 out;
    } cases[] = {
        {"zero shift is the identity", {10, 20, 30, 40}, "0;0;0", {10, 20, 30, 40}},
        {"zero shift keeps a coloured pixel", {200, 50, 90, 255}, "0;0;0", {200, 50, 90, 255}},
        {"red turned by 120 is green", {255, 0, 0, 200}, "120;0;0", {0, 255, 0, 200}},
        {"red turned by -120 is blue", {255, 0, 0, 9}, "-120;0;0", {0, 0, 255, 9}},
        // hue 0 + 360 stays 360: sector 6, placed like sector 0 with the middle value worked anew
        {"hue 360 acts as sector 0", {200, 100, 100, 255}, "360;0;0", {200, 99, 100, 255}},
        {"grey takes only the brightness step", {100, 100, 100, 255}, "90;50;20", {131, 131, 131, 255}},
        {"B 100 is white (S 0)", {10, 200, 90, 77}, "30;0;100", {255, 255, 255, 77}},
        {"B 100 is white (S 60)", {10, 200, 90, 77}, "30;60;100", {255, 255, 255, 77}},
        {"B -100 is black (S -50)", {10, 200, 90, 77}, "30;-50;-100", {0, 0, 0, 77}},
        {"B -100 is black (S 60)", {10, 200, 90, 77}, "30;60;-100", {0, 0, 0, 77}},
        {"saturation 50 on a coloured pixel", {200, 100, 100, 255}, "0;50;0", {249, 51, 51, 255}},
        {"a channel pushed to -2 is written as 0", {130, 120, 120, 255}, "0;100;0", {252, 0, 0, 255}},
        {"a channel pushed to 257 is written as 255", {140, 120, 120, 255}, "0;100;0", {255, 3, 3, 255}},
        {"numbers past the third are not read", {255, 0, 0, 1}, "120;0;0;77;88;99", {0, 255, 0, 1}},
    };
    for (const Case& c : cases) {
        // Source and destination are made anew for each case, so the apply count starts from 0 and
        // no earlier pixels can pass for a result.
        auto src = Filled(2, 2, c.in);
        auto dest = Texture2D::Create(2, 2);
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, c.hsb);
        EXPECT_EQ(dest->GetPixels32(), std::vector<Color32>(4, c.out)) << c.what;
        // The four pixels are written first and applied together, so the count is 1 and not 4.
        EXPECT_EQ(dest->applyCount(), 1);
        EXPECT_EQ(src->GetPixels32(), std::vector<Color32>(4, c.in)) << "the source is never changed";
    }
}

TEST_F(MakeupUtil, TheStepsClampAndTheGreyFormulaFollowTheirWords) {
    EXPECT_EQ(Corvid::MakeupUtil::CheckRGB(-1), 0);
    EXPECT_EQ(Corvid::MakeupUtil::CheckRGB(256), 255);
    EXPECT_EQ(Corvid::MakeupUtil::CheckRGB(17), 17);
    int r = 100, g = 0, b = 255;
    // Red goes from 100 to 100 + 155 * 51 / 255 = 131, green from 0 to 51, and blue is already at
    // 255 and has no room to rise.
    Corvid::MakeupUtil::SetBright(r, g, b, 51);  // c += (255 - c) * 51 / 255
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{131, 51, 255}));
    // Works on the results of the call above. 131 * -51 / 255 is -26.2 and truncates towards zero
    // to -26, giving 105; 51 loses 10 and becomes 41. Rounding down would give 104 and 40.
    Corvid::MakeupUtil::SetBright(r, g, b, -51);  // c += c * -51 / 255
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{105, 41, 204}));
    // (38 * 255 + 75 * 255 + 15 * 255) >> 7 = 255; (38 * 100) >> 7 = 29
    EXPECT_EQ(Corvid::MakeupUtil::Color2Gray({255, 255, 255, 3}), (Color32{255, 255, 255, 3}));
    // 3800 >> 7 is 29, the fraction being dropped, and the alpha of 9 is carried over.
    EXPECT_EQ(Corvid::MakeupUtil::Color2Gray({100, 0, 0, 9}), (Color32{29, 29, 29, 9}));
    auto src = Filled(1, 1, {100, 0, 0, 9});
    auto dest = Texture2D::Create(1, 1);
    // The source pixel turns to grey 29 first and is then tinted: 7395 >> 8 = 28 and 3712 >> 8 =
    // 14. The alpha stays the source's 9; the tint's own alpha of 0 is not used.
    Corvid::MakeupUtil::TexColorBlend(*src, *dest, {255, 128, 0, 0});  // 29 * 255 >> 8, 29 * 128 >> 8
    EXPECT_EQ(dest->GetPixels32(), (std::vector<Color32>{{28, 14, 0, 9}}));
    int heard = 0;
    // The callback has run by the time the call returns, since its value is checked on the very
    // next line.
    Corvid::MakeupUtil::CheckFaceTrackingAllowedAndNext([&heard](int v) { heard = v; });
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Corvid::MakeupUtil::IsDeviceSupportFaceTracking());
}

TEST_F(MakeupUtil, ARectangleCountsRowsByThePixelCountAndIncludesBothCorners) {
    const Color32 red{255, 0, 0, 255}, grey{7, 7, 7, 7};
    {
        // 300 x 300 = 90000 pixels: rows of 512, so (0, 1) is pixel 512, not pixel 300.
        auto src = Filled(300, 300, red);
        auto dest = Filled(300, 300, grey);
        // Corners are "x;y" texts, and equal corners mean a single pixel. The last argument
        // chooses between recolouring (false) and copying the source (true).
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "0;1", "0;1", "120;0;0", false);
        const std::vector<Color32> px = dest->GetPixels32();
        // In a texture 300 wide, pixel 512 really lies at column 212 of row 1. The row length
        // comes from the pixel count and not from the width.
        EXPECT_EQ(px[512], (Color32{0, 255, 0, 255}));
        EXPECT_EQ(px[300], grey);
        EXPECT_EQ(std::count(px.begin(), px.end(), grey), static_cast<long>(px.size()) - 1);
    }
    {
        auto src = Filled(128, 128, red);
        auto dest = Filled(128, 128, grey);
        // Columns 2 to 4 and rows 3 to 5, both ends included, make 9 pixels.
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "2;3", "4;5", "120;0;0", false);
        const std::vector<Color32> px = dest->GetPixels32();
        EXPECT_EQ(std::count(px.begin(), px.end(), grey), static_cast<long>(px.size()) - 9) << "3 columns x 3 rows";
        EXPECT_EQ(px[5 * 128 + 4], (Color32{0, 255, 0, 255})) << "column x2 and row y2 belong to it";
        EXPECT_EQ(px[3 * 128 + 2], (Color32{0, 255, 0, 255}));
        // One column to the right of the last corner, and below it one row further: both
        // neighbours must keep their grey.
        EXPECT_EQ(px[5 * 128 + 5], grey);
        EXPECT_EQ(px[6 * 128 + 4], grey);
        // A second rectangle on the same copy keeps the first one's pixels.
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "10;10", "10;10", "-120;0;0", false);
        const std::vector<Color32> again = dest->GetPixels32();
        EXPECT_EQ(again[5 * 128 + 4], (Color32{0, 255, 0, 255}));
        // Blue is the red source turned by -120. The colour is read from the source and not from
        // the destination, whose grey 7 would have come out unchanged.
        EXPECT_EQ(again[10 * 128 + 10], (Color32{0, 0, 255, 255}));
    }
}

TEST_F(MakeupUtil, ARectangleRewritesOnlyItsPixelsOnRowsOfTheWidthTheTextureSizeGives) {
    struct Case {
        int w, h;
        // The row length expected for this size. 65536 pixels give 256 whether the texture is 256
        // x 256 or 512 x 128, so in the second one the point (1, 1) is pixel 257, still in its
        // real first row. The counts of 64 x 64 and 32 x 32 give 512, as 300 x 300 does above.
        size_t row;
    } cases[] = {{256, 256, 256}, {512, 128, 256}, {128, 128, 128}, {1024, 1024, 1024}, {64, 64, 512}, {32, 32, 512}};
    const Color32 red{255, 0, 0, 255}, grey{7, 7, 7, 7};
    for (const Case& c : cases) {
        auto src = Filled(c.w, c.h, red);
        auto dest = Filled(c.w, c.h, grey);
        // Columns 1 to 2 of row 1.
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "1;1", "2;1", "120;0;0", false);
        const std::vector<Color32> px = dest->GetPixels32();
        size_t changed = 0;
        for (size_t i = 0; i < px.size(); ++i) {
            // The rectangle covers x 1 and 2 of y 1, so its pixels are row + 1 and row + 2; for 32
            // x 32 these are 513 and 514 of 1024.
            const bool inside = i == c.row + 1 || i == c.row + 2;
            if (inside && px.size() > c.row + 2) {
                EXPECT_EQ(px[i], (Color32{0, 255, 0, 255})) << c.w << "x" << c.h << " pixel " << i;
            } else if (!(px[i] == grey)) {
                ADD_FAILURE() << c.w << "x" << c.h << ": pixel " << i << " changed";
            }
            changed += px[i] == grey ? 0 : 1;
        }
        EXPECT_EQ(changed, px.size() > c.row + 2 ? 2u : 0u) << c.w << "x" << c.h << ": a row past the texture reaches nothing";
        EXPECT_EQ(dest->applyCount(), 1);
    }
}

TEST_F(MakeupUtil, TheDefaultCopiesTheSourceUnchangedWithoutReadingTheText) {
    auto src = Filled(128, 128, {1, 2, 3, 4});
    auto dest = Filled(128, 128, {9, 9, 9, 9});
    // With the flag set, the colour text is not parsed: "not read" would otherwise be an error.
    // The rectangle still applies, so pixels 0 and 1 are copied and pixel 2 is not.
    Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "0;0", "1;0", "not read", true);
    const std::vector<Color32> px = dest->GetPixels32();
    EXPECT_EQ(px[0], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(px[1], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(px[2], (Color32{9, 9, 9, 9}));
}

TEST_F(MakeupUtil, TextsItCannotReadAndTexturesOfOtherSizesAreLoggedAndChangeNothing) {
    // An empty first corner selects the whole-texture form. The cases are two numbers instead of
    // three, letters, a destination of another size, a corner with one number, and a letter among
    // the numbers of the rectangle form.
    struct Case {
        std::string c1, c2, hsb;
        int destSize;
    } cases[] = {
        {"", "", "1;2", 4}, {"", "", "a;b;c", 4}, {"", "", "1;2;3", 8}, {"0", "1;1", "1;2;3", 4}, {"0;0", "1;1", "1;x;3", 4},
    };
    for (const Case& c : cases) {
        ClearConsole();
        auto src = Filled(4, 4, {255, 0, 0, 255});
        auto dest = Filled(c.destSize, c.destSize, {5, 5, 5, 5});
        if (c.c1.empty()) Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, c.hsb);
        else Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, c.c1, c.c2, c.hsb, false);
        // One failing call logs a single error. The console is cleared for each case, so the count
        // belongs to this call alone.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << c.c1 << " " << c.hsb;
        // A failed call must not even apply the destination, whose pixels stay at 5.
        EXPECT_EQ(dest->applyCount(), 0);
        EXPECT_EQ(dest->GetPixel(0, 0).r, 5.0f / 255.0f);
    }
}

TEST_F(MakeupUtil, TheMaskFormRecolorsOnlyWhereTheMasksRedChannelIsSet) {
    auto src = Filled(2, 1, {255, 0, 0, 255});
    auto mask = Texture2D::Create(2, 1);
    mask->SetPixels32({{255, 0, 0, 255}, {0, 255, 255, 255}});  // hair, then not (green and blue do not count)
    auto dest = Texture2D::Create(2, 1);
    // The mask form takes the three shifts as numbers and not as text. The second pixel comes out
    // as the source's red although the destination was never filled, so pixels outside the mask
    // are copied and not skipped.
    Corvid::MakeupUtil::TexColorBlendHSB(*src, *mask, *dest, 120, 0, 0);
    EXPECT_EQ(dest->GetPixels32(), (std::vector<Color32>{{0, 255, 0, 255}, {255, 0, 0, 255}}));
    EXPECT_EQ(dest->applyCount(), 1);

    auto small = Texture2D::Create(1, 1);
    // The shift is zero, yet the size check still comes first: a 1 x 1 destination cannot take two
    // pixels.
    Corvid::MakeupUtil::TexColorBlendHSB(*src, *mask, *small, 0, 0, 0);
    EXPECT_EQ(small->applyCount(), 0) << "a destination of another size changes nothing";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "differ in size"), 1);
}

// Gives the mouth test a component with a loaded model. The model bytes are assigned while the
// object is inactive, and only then is it switched on.
class MakeupUtilMouth : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        client::FeatureHooks::Install();
        engine::GameObject* go = engine::GameObject::Create("Mouth");
        go->SetActive(false);
        mComp = go->AddComponent<client::Live2DComponent>();
        mComp->m_ModelMoc = Bytes("Mouth.moc", testsupport::kSmallModel);
        go->SetActive(true);
    }
    // Belongs to the Mouth object and is not deleted here; null until SetUp has run.
    client::Live2DComponent* mComp = nullptr;
};

// One mouth shape of the listed parts: the one at the index shows, the others hide; an index
// outside the list hides them all, and a null model is left alone.
TEST_F(MakeupUtilMouth, OnlyThePartAtTheIndexShows) {
    platform::Model2D* model = mComp->GetLive2DModel();
    ASSERT_NE(model, nullptr);
    const std::vector<std::string> parts{"PART_1", "PART_2"};
    struct Case {
        // With two parts, 2 is the first index past the end and -1 lies before the start; both
        // hide the two parts without an error.
        int index;
        float first, second;
    } cases[] = {{1, 0, 1}, {0, 1, 0}, {2, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        // Both parts go back to 0.5 before each case, so the 0 and the 1 must both have been
        // written by this call.
        model->setPartsOpacity("PART_1", 0.5f);
        model->setPartsOpacity("PART_2", 0.5f);
        Corvid::MakeupUtil::SetMouthShow(mComp, parts, c.index);
        EXPECT_FLOAT_EQ(model->getPartsOpacity("PART_1"), c.first) << c.index;
        EXPECT_FLOAT_EQ(model->getPartsOpacity("PART_2"), c.second) << c.index;
    }
    ClearConsole();
    // The component itself is null here; the call has to return without logging anything.
    Corvid::MakeupUtil::SetMouthShow(nullptr, parts, 0);
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
}

}  // namespace
