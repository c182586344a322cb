// Vertical columns worked by hand from the engine's fixed layout: at font size 20 a Latin glyph is
// 10 wide and 20 high, and a zero-width layout puts each glyph on a line of its own, 20 apart.
// Rectangles have their pivot in the middle; x and y are relative to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/widgets/VerticalText.h"

namespace uitest {
namespace {

using namespace client;
using engine::TextAnchor;

// A glyph quad: left, right, top, bottom.
struct Box {
    float left, right, top, bottom;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ".." << b.right << ", " << b.top << ".." << b.bottom << ")";
}

class VerticalTextTest : public testsupport::EngineTest {
protected:
    VerticalText* Make(engine::Vector2 size, TextAnchor anchor) {
        engine::GameObject* go = engine::GameObject::Create("Vertical");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        auto* text = go->AddComponent<VerticalText>();
        text->SetFont(engine::Font::Create("Arial"));
        text->SetFontSize(20);
        text->SetAlignment(anchor);
        return text;
    }
    // The glyph quads of the mesh, the closing quad left out.
    static std::vector<Box> Glyphs(VerticalText* text, const std::string& content) {
        text->SetText(content);
        text->Rebuild();
        const auto& v = text->canvasRenderer().vertices();
        std::vector<Box> boxes;
        for (size_t q = 0; q + 1 < v.size() / 4; ++q)
            boxes.push_back(Box{v[q * 4].position.x, v[q * 4 + 1].position.x, v[q * 4 + 1].position.y, v[q * 4 + 3].position.y});
        return boxes;
    }
};

TEST_F(VerticalTextTest, LinesBecomeColumnsFromRightToLeftAndSpacesAreDropped) {
    // 100 × 100, right alignment: the first column at the right edge (40..50), the next 20 to its left.
    VerticalText* text = Make({100, 100}, TextAnchor::UpperRight);
    EXPECT_EQ(Glyphs(text, "A B"), (std::vector<Box>{{40, 50, 50, 30}, {40, 50, 30, 10}})) << "A over B, one column";
    EXPECT_EQ(text->canvasRenderer().vertices().size(), 12u) << "two glyphs and the closing quad";
    EXPECT_EQ(Glyphs(text, "XY\n\nZ"), (std::vector<Box>{{40, 50, 50, 30}, {40, 50, 30, 10}, {0, 10, 50, 30}}))
        << "the empty line leaves the middle column (20..30) empty";
}

TEST_F(VerticalTextTest, ALongTextContinuesAtTheTopOfTheNextColumnUntilTheWidthRunsOut) {
    // 40 high: two glyphs a column. Every column starts at the top edge (20).
    VerticalText* wide = Make({100, 40}, TextAnchor::UpperRight);
    EXPECT_EQ(Glyphs(wide, "ABCDEFG"), (std::vector<Box>{{40, 50, 20, 0},
                                                          {40, 50, 0, -20},
                                                          {20, 30, 20, 0},
                                                          {20, 30, 0, -20},
                                                          {0, 10, 20, 0},
                                                          {0, 10, 0, -20},
                                                          {-20, -10, 20, 0}}));
    // 50 wide at font size 20 (the first column at 15..25): a third column would need 60, so E, F and G are dropped.
    VerticalText* narrow = Make({50, 40}, TextAnchor::UpperRight);
    EXPECT_EQ(Glyphs(narrow, "ABCDEFG\nHI"),
              (std::vector<Box>{{15, 25, 20, 0}, {15, 25, 0, -20}, {-5, 5, 20, 0}, {-5, 5, 0, -20}}));
    EXPECT_EQ(narrow->TextGenerator("ABCDEFG").size(), 20u) << "four vertices a placed glyph, then the closing quad";
}

struct AlignRow {
    TextAnchor anchor;
    Box x, y;  // the two glyphs of "X\nY"
};

TEST_F(VerticalTextTest, TheBlockOfColumnsSitsByTheAlignment) {
    const AlignRow rows[] = {
        // Right: the first column at the right edge, the second to its left.
        {TextAnchor::UpperRight, {40, 50, 50, 30}, {20, 30, 50, 30}},
        // Left: the last column at the left edge.
        {TextAnchor::UpperLeft, {-30, -20, 50, 30}, {-50, -40, 50, 30}},
        // Centre: the block of 30 centred on the pivot.
        {TextAnchor::UpperCenter, {5, 15, 50, 30}, {-15, -5, 50, 30}},
    };
    for (const AlignRow& row : rows) {
        VerticalText* text = Make({100, 100}, row.anchor);
        EXPECT_EQ(Glyphs(text, "X\nY"), (std::vector<Box>{row.x, row.y})) << static_cast<int>(row.anchor);
    }
}

TEST_F(VerticalTextTest, AFinishedColumnMovesDownByTheVerticalAlignment) {
    // 100 × 60 with the pivot at the top edge: three glyphs a column. A, B and C fill the first
    // column; D, alone in the second, is moved down by (1 - ay) × (H + h), h being its bottom.
    const std::pair<TextAnchor, Box> rows[] = {
        {TextAnchor::UpperRight, {20, 30, 0, -20}},
        {TextAnchor::MiddleRight, {20, 30, -20, -40}},
        {TextAnchor::LowerRight, {20, 30, -40, -60}},
    };
    for (const auto& [anchor, d] : rows) {
        VerticalText* text = Make({100, 60}, anchor);
        text->rectTransform()->SetPivot({0.5f, 1});
        EXPECT_EQ(Glyphs(text, "ABCD"), (std::vector<Box>{{40, 50, 0, -20}, {40, 50, -20, -40}, {40, 50, -40, -60}, d}))
            << static_cast<int>(anchor);
    }
}

TEST_F(VerticalTextTest, ANegativeColumnDistanceReadsZeroAndStacksTheColumns) {
    VerticalText* text = Make({100, 100}, TextAnchor::UpperRight);
    text->SetVerticalWidth(-2);
    EXPECT_EQ(text->VerticalWidth(), 0.0f);
    EXPECT_EQ(Glyphs(text, "X\nY"), (std::vector<Box>{{40, 50, 50, 30}, {40, 50, 50, 30}}));
}

TEST_F(VerticalTextTest, AnchorsMapToTheCentreOfTheirRow) {
    using A = TextAnchor;
    const std::pair<A, A> rows[] = {{A::UpperLeft, A::UpperCenter},   {A::UpperCenter, A::UpperCenter},
                                    {A::UpperRight, A::UpperCenter},  {A::MiddleLeft, A::MiddleCenter},
                                    {A::MiddleCenter, A::MiddleCenter}, {A::MiddleRight, A::MiddleCenter},
                                    {A::LowerLeft, A::LowerCenter},   {A::LowerCenter, A::LowerCenter},
                                    {A::LowerRight, A::LowerCenter},  {static_cast<A>(42), A::UpperCenter}};
    for (const auto& [in, out] : rows) EXPECT_EQ(VerticalText::ConvertTextAnchor(in), out) << static_cast<int>(in);
}

}  // namespace
}  // namespace uitest
