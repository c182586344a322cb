// The stand-in of the dress-up texture recolouring: its fixed transform, the rectangle's pixel
// rows by texture size, the default copy, and texts it cannot read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MakeupUtil.h"
#include "core/standin/StandIn.h"
#include "engine/rendering/Texture2D.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color32;
using engine::Texture2D;

std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), c));
    return t;
}

class MakeupUtilStandIn : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::StandIn::Reset();
    }
    void TearDown() override {
        client::StandIn::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(MakeupUtilStandIn, TheWholeTextureTurnsByTheHueAndMovesSaturationAndValueKeepingAlpha) {
    struct Case {
        Color32 in;
        std::string hsb;
        Color32 out;
    } cases[] = {
        {{255, 0, 0, 200}, "120;0;0", {0, 255, 0, 200}},
        {{255, 0, 0, 9}, "-120;0;0", {0, 0, 255, 9}},
        {{255, 0, 0, 255}, "0;-100;0", {255, 255, 255, 255}},
        {{255, 0, 0, 255}, "0;0;-50", {128, 0, 0, 255}},
        {{100, 100, 100, 255}, "90;0;+20", {151, 151, 151, 255}},
        {{10, 20, 30, 40}, "0;0;0", {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        auto src = Filled(2, 2, c.in);
        auto dest = Texture2D::Create(2, 2);
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, c.hsb);
        EXPECT_EQ(dest->GetPixels32(), std::vector<Color32>(4, c.out)) << c.hsb;
        EXPECT_EQ(dest->applyCount(), 1);
        EXPECT_EQ(src->GetPixels32(), std::vector<Color32>(4, c.in)) << "the source is never changed";
    }
    EXPECT_EQ(client::StandIn::Calls().front(), "MakeupUtil.TexColorBlendHSB(120;0;0)");
}

TEST_F(MakeupUtilStandIn, ARectangleRewritesOnlyItsPixelsOnRowsOfTheWidthTheTextureSizeGives) {
    struct Case {
        int w, h;
        size_t row;
    } cases[] = {{256, 256, 256}, {512, 128, 256}, {128, 128, 128}, {1024, 1024, 1024}, {64, 64, 512}, {32, 32, 512}};
    const Color32 red{255, 0, 0, 255}, grey{7, 7, 7, 7};
    for (const Case& c : cases) {
        auto src = Filled(c.w, c.h, red);
        auto dest = Filled(c.w, c.h, grey);
        // Columns 1 to 2 of row 1 (corners in either order).
        Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "2;1", "1;1", "120;0;0", false);
        const std::vector<Color32> px = dest->GetPixels32();
        size_t changed = 0;
        for (size_t i = 0; i < px.size(); ++i) {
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

TEST_F(MakeupUtilStandIn, TheDefaultCopiesTheSourceUnchangedWithoutReadingTheText) {
    auto src = Filled(128, 128, {1, 2, 3, 4});
    auto dest = Filled(128, 128, {9, 9, 9, 9});
    Corvid::MakeupUtil::TexColorBlendHSB(*src, *dest, "0;0", "1;0", "not read", true);
    const std::vector<Color32> px = dest->GetPixels32();
    EXPECT_EQ(px[0], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(px[1], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(px[2], (Color32{9, 9, 9, 9}));
    EXPECT_EQ(client::StandIn::Calls(), std::vector<std::string>{"MakeupUtil.TexColorBlendHSB(0;0, 1;0, default)"});
}

TEST_F(MakeupUtilStandIn, TextsItCannotReadAndTexturesOfOtherSizesAreLoggedAndChangeNothing) {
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
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << c.c1 << " " << c.hsb;
        EXPECT_EQ(dest->applyCount(), 0);
        EXPECT_EQ(dest->GetPixel(0, 0).r, 5.0f / 255.0f);
    }
}

TEST_F(MakeupUtilStandIn, TheMaskFormRecolorsOnlyWhereTheMasksFirstChannelIsSetAndRecordsItsNumbers) {
    auto src = Filled(2, 1, {255, 0, 0, 255});
    auto mask = Texture2D::Create(2, 1);
    mask->SetPixels32({{255, 0, 0, 255}, {0, 255, 255, 255}});  // hair, then not (green and blue do not count)
    auto dest = Texture2D::Create(2, 1);
    Corvid::MakeupUtil::TexColorBlendHSB(*src, *mask, *dest, 120, 0, 0);
    EXPECT_EQ(dest->GetPixels32(), (std::vector<Color32>{{0, 255, 0, 255}, {255, 0, 0, 255}}));
    EXPECT_EQ(dest->applyCount(), 1);
    EXPECT_EQ(client::StandIn::Calls().back(), "MakeupUtil.TexColorBlendHSB(120, 0, 0)");

    auto small = Texture2D::Create(1, 1);
    Corvid::MakeupUtil::TexColorBlendHSB(*src, *mask, *small, 0, 0, 0);
    EXPECT_EQ(small->applyCount(), 0) << "a destination of another size changes nothing";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "differ in size"), 1);
}

}  // namespace
