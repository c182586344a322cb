// What a phone's screen asks of a view, on the drawn screen (1280 x 720 here, 1 dp 2 pixels): a text
// no smaller than 9 dp, upright and its lines apart, readable at 3:1 but for the colours a view is
// given; a bar a player reads; controls apart where they are pressed, standing out, telling which
// is chosen, saying what they do; no empty icon, nothing at alpha 0 that its view shows, nothing
// cut by the screen's edge; and each tolerance at its boundary. Each rule with a planted case that
// fails it and a near case that passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawAuditFixture.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using namespace drawaudittest;
using Rule = DrawAudit::Rule;

// Each test hands Run a table of cases: what the case is, a builder that puts objects on the
// fixture's `canvas`, and the start of the finding expected, empty where the audit should stay
// silent. Findings quote names, paths and pixel numbers, so renaming an object or moving it in a
// builder means changing the expected text with it. The helpers below work in screen pixels with y
// upwards, (640, 360) being the middle.
class DrawAuditPhoneTest : public DrawAuditTest {
protected:
    // A slider: a walnut track with a coral fill to its value and a knob.
    engine::Slider* Bar(const std::string& name, Vector2 centre, Vector2 size) {
        // The fill and the handle are made as children of the track, so the track's rectangle is
        // what `size` sets and what slider-size quotes. The handle keeps its 30x40 however thin
        // the track is: a 1 pixel track still has a full knob, and is judged too thin all the
        // same.
        engine::Image* track = Face(canvas, name, centre, size, kWalnut);
        auto* slider = track->gameObject()->AddComponent<engine::Slider>();
        // A bar a player reads, not drags: what a slider's press area wants is press-size's rule.
        slider->SetInteractable(false);
        engine::Image* fill = Face(track->gameObject(), "Fill", centre, size, kCoral);
        slider->SetFillRect(fill->rectTransform());
        // With no size beyond its anchors the fill spans just what the slider gives it, here 0.6
        // of the track; a size left from Face would be added on top of that.
        fill->rectTransform()->SetSizeDelta({0, 0});
        slider->SetHandleRect(Face(track->gameObject(), "Handle", centre, {30, 40}, kWalnut)->rectTransform());
        slider->SetValue(0.6f);
        return slider;
    }
    // A label moved up so that its letters' ink (a fifth of its glyphs' height below their top)
    // stands `out` pixels above the screen's top.
    void TopLabel(float out) {
        // The label starts well inside the screen, because how far to move it is known once its
        // letters have been laid out and measured.
        engine::Text* text = Label(canvas, "Top", {640, 600}, "Stamina drink", {300, 60});
        // One frame has to pass before LastGlyph, which reads the letters as they were drawn.
        Frames(1);
        const Rect glyph = LastGlyph(text);
        const float inkTop = glyph.yMax() - 0.2f * glyph.height;
        // The shift is the wanted ink top, 720 + out, less the present one. With a glyph whose top
        // is at 612 and whose height is 20, the ink's top is 608; for `out` 4 the label moves up
        // by 116 and its ink ends at 724.
        text->rectTransform()->SetAnchoredPosition(text->rectTransform()->anchoredPosition() + Vector2{0, 720 + out - inkTop});
    }
    // A button whose right edge lies `by` pixels inside its label's last letter's ink (the middle
    // seven tenths of its glyph's box).
    void SpillBy(float by) {
        // The button starts 400 wide, from 440 to 840, with a label of the same size, so the word
        // is laid out with room to spare. The button is then shrunk round the measured letters,
        // which keeps the case exact whatever width the font gives the word.
        GameObject* button = Box(canvas, "Button", {640, 360}, {400, 70});
        button->GetComponent<engine::Image>()->SetColor(kWalnut);
        engine::Text* text = Label(button, "Text", {640, 360}, "Collect", {400, 70});
        // Aligned to the left, the letters start from the label's left edge and not from its
        // middle, so where the last one ends follows from the word's own width.
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        text->SetColor(kWhiteInk);
        // The letters are measured below, so they must have been drawn once.
        Frames(1);
        const Rect last = LastGlyph(text);
        // The middle seven tenths of the box run from 0.15 to 0.85 of its width.
        const float inkRight = last.x + 0.85f * last.width;
        // From 440 (its left, 200 left of its middle) to the ink's right less `by`.
        const float right = inkRight - by;
        // The left edge is to stay at 440 while the width becomes right - 440. With the ink ending
        // at 540 and `by` 4, `right` is 536 and the width 96.
        button->GetComponent<engine::RectTransform>()->SetSizeDelta({right - 440, 70});
        // A rectangle resized about its middle would lose its left edge, so the middle moves too:
        // for a width of 96 by 48 - 200 = -152, from 640 to 488, which puts the edges at 440 and
        // 536.
        button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(button->rectTransform()->anchoredPosition() + Vector2{(right - 440) / 2 - 200, 0});
        // The label is the button's child and went along with it; the opposite shift puts its
        // letters back where they were measured. Without it they would no longer stand `by` pixels
        // out.
        text->rectTransform()->SetAnchoredPosition(text->rectTransform()->anchoredPosition() - Vector2{(right - 440) / 2 - 200, 0});
    }
    // A row of four tabs of a group, the first chosen: each with its face (`faces`), its coral
    // chosen face over it while on (or, with `underline`, a coral line 2 pixels high along its
    // bottom), and a white label.
    void Tabs(const std::vector<Color>& faces, bool underline = false) {
        GameObject* row = Box(canvas, "Tabs", {640, 360}, {700, 80}, false);
        auto* group = row->AddComponent<engine::ToggleGroup>();
        for (size_t i = 0; i < faces.size(); ++i) {
            // The middles stand 160 apart and the faces are 150 wide, which leaves 10 pixels
            // between neighbours: four tabs sit at 400, 560, 720 and 880.
            const Vector2 at{400 + 160.0f * static_cast<float>(i), 360};
            engine::Image* face = Face(row, "Tab" + std::to_string(i), at, {150, 60}, faces[i]);
            auto* tab = face->gameObject()->AddComponent<engine::Toggle>();
            tab->SetTargetGraphic(face);
            // Without a fade the chosen face is fully shown or fully gone at once, so the frame
            // the audit looks at holds no half-faded state.
            tab->SetToggleTransition(engine::Toggle::ToggleTransition::None);
            // The line's middle is 29 below the face's, so it fills the lowest 2 pixels of the 60
            // pixel face, from 30 to 28 below the middle, and stays inside it.
            tab->SetGraphic(underline ? Face(face->gameObject(), "On", {at.x, at.y - 29}, {150, 2}, kCoral)
                                      : Face(face->gameObject(), "On", at, {150, 60}, kCoral));
            Label(face->gameObject(), "Label", at, "Tab " + std::to_string(i), {150, 60})->SetColor(kWhiteInk);
            tab->SetGroup(group);
            // Each tab is told its state outright, so the cases don't lean on a toggle's default.
            // The first is turned on before the others join the group.
            tab->SetIsOn(i == 0);
        }
    }
};

// The size judged is the one on the screen, font size times scale: 27 at two thirds is 18 pixels
// and passes, 26 is 17.3 and is reported as 17. The least is kept in dp, so the second half
// repeats the boundary on a larger screen, where the same 9 dp come to more pixels.
TEST_F(DrawAuditPhoneTest, ATextUnderAPhonesLeastSizeIsNamed) {
    Run({
        {"a label at font size 4", [this] { Label(canvas, "Tiny", {640, 360}, "Stamina drink")->SetFontSize(4); },
         "Tiny: text-size: its letters 4 pixels (2.0 dp) high on the screen, under the least of 18 (9 dp)"},
        {"a label of 17 pixels, under 9 dp on this screen", [this] { Label(canvas, "Small", {640, 360}, "Stamina drink")->SetFontSize(17); },
         "Small: text-size: its letters 17 pixels (8.5 dp)"},
        {"a label of 18 pixels", [this] { Label(canvas, "Small", {640, 360}, "Stamina drink")->SetFontSize(18); }, ""},
        // The design size's least (27) on a canvas scaled to this screen (by two thirds).
        {"a label of 27 scaled by two thirds",
         [this] {
             engine::Text* text = Label(canvas, "Scaled", {640, 360}, "Stamina drink");
             text->SetFontSize(27);
             text->transform()->SetLocalScale({2.0f / 3.0f, 2.0f / 3.0f, 1});
         },
         ""},
        {"a label of 26 scaled by two thirds",
         [this] {
             engine::Text* text = Label(canvas, "Scaled", {640, 360}, "Stamina drink");
             text->SetFontSize(26);
             text->transform()->SetLocalScale({2.0f / 3.0f, 2.0f / 3.0f, 1});
         },
         "Scaled: text-size: its letters 17 pixels"},
    });
    // At the views' design size a dp is 3 pixels: 27 is the least.
    for (const auto& [size, why] : std::vector<std::pair<int, std::string>>{{26, "Small: text-size: its letters 26 pixels (8.6 dp)"}, {27, ""}}) {
        // Names the font size in a failure's message, since both rounds of the loop share the same
        // expectations.
        SCOPED_TRACE(size);
        TearDown();
        SetUp();
        // The resolution is changed after SetUp and before anything is placed, so that the cover
        // and the label are both laid out for 1080 x 1920.
        engine::Screen::SetResolution(1080, 1920);
        // The cover takes in the whole of the larger screen and is made before the label, so the
        // label is drawn over the page's colour and size is the one thing left to find.
        Cover(canvas, "Page1080", {540, 960}, {1080, 1920})->SetColor(kPage);
        Label(canvas, "Small", {540, 960}, "Stamina drink")->SetFontSize(size);
        const std::string got = Only(Check());
        if (why.empty()) {
            EXPECT_EQ(got, "");
        } else {
            // Just the start is compared, as the rest of the finding may be reworded freely. The
            // 26 pixels are 8.67 dp, which the finding cuts to 8.6 rather than rounding up. A
            // finding shorter than `why` is no trouble: substr from 0 gives what there is, and the
            // comparison fails.
            EXPECT_EQ(got.substr(0, why.size()), why) << got;
        }
    }
}

TEST_F(DrawAuditPhoneTest, ATextOrPictureMirroredTurnedOrSquashedIsNamed) {
    // Returns a builder rather than building at once, so that Run decides when the label is made.
    // The scale and the turn are captured by value, because the parameters are gone by the time
    // the builder runs; the other tests' makers do the same.
    auto label = [this](Vector3 scale, Vector3 turn = {0, 0, 0}) {
        return [this, scale, turn] {
            engine::Text* text = Label(canvas, "Name", {640, 360}, "Stamina drink");
            text->transform()->SetLocalScale(scale);
            text->transform()->SetLocalEulerAngles(turn);
        };
    };
    // The cases bracket the tolerances: a turn passes at 1.9 degrees and is named at 3, and a
    // height passes at 0.7 of the width's scale and is named at 0.6. The half turn's expected text
    // stops before its number, so that case pins the kind of fault and not the angle's printed
    // form.
    Run({
        {"mirrored", label({-1, 1, 1}), "Name: distorted: mirrored by the negative scale of View/Name"},
        {"upside down by its scale", label({1, -1, 1}), "Name: distorted: mirrored"},
        {"turned half round", label({1, 1, 1}, {0, 0, 180}), "Name: distorted: turned by "},
        {"turned 1.9 degrees", label({1, 1, 1}, {0, 0, 1.9f}), ""},
        {"turned 3 degrees", label({1, 1, 1}, {0, 0, 3}), "Name: distorted: turned by 3 degrees"},
        {"squashed to a tenth of its height", label({1, 0.1f, 1}), "Name: distorted: squashed: its height drawn at 0.10 of its width's scale"},
        {"squashed to 0.7", label({1, 0.7f, 1}), ""},
        {"squashed to 0.6", label({1, 0.6f, 1}), "Name: distorted: squashed: its height drawn at 0.60"},
        {"stretched to 1.6", label({1, 1.6f, 1}), "Name: distorted: stretched: its height drawn at 1.60"},
        {"mirrored by its row",
         [this] {
             // The label's own scale is 1 here and the row above it is flipped. The finding has to
             // name View/Row, the object whose scale needs changing, and not the label on which
             // the fault is seen.
             GameObject* row = Box(canvas, "Row", {640, 360}, {400, 100}, false);
             row->transform()->SetLocalScale({-1, 1, 1});
             Label(row, "Name", {640, 360}, "Stamina drink");
         },
         "Name: distorted: mirrored by the negative scale of View/Row"},
        {"a picture mirrored",
         [this] {
             engine::Image* icon = Cover(canvas, "Icon", {640, 360}, {100, 100});
             icon->SetSprite(Picture(8, 8, false));
             icon->transform()->SetLocalScale({-1, 1, 1});
         },
         "Icon: distorted: mirrored"},
    });
}

TEST_F(DrawAuditPhoneTest, ATextsLinesLaidOverEachOtherAreNamed) {
    // The text has two lines, so there is one pair to compare. The limit lies between 0.3 and 0.5
    // of the normal spacing: at 0.5 the lines are close enough for a descender to reach into the
    // next line, and that is allowed.
    auto lines = [this](float spacing) {
        return [this, spacing] { Label(canvas, "Tip", {640, 360}, "Serve three\ncoffees", {400, 200})->SetLineSpacing(spacing); };
    };
    Run({
        {"at a tenth of their spacing", lines(0.1f), "Tip: lines-over: its lines 1 and 2 lie over each other by "},
        {"at 0.3", lines(0.3f), "Tip: lines-over: "},
        {"at 0.5: a descender's reach", lines(0.5f), ""},
        {"at their spacing", lines(1), ""},
    });
}

TEST_F(DrawAuditPhoneTest, ASliderTooThinOrTooShortToReadIsNamed) {
    // Across the track the least is 2 dp, so 3 pixels fail and 4 pass; along it 24 dp, so 46 fail
    // and 48 pass. The 40x40 case is shorter than 48 and still passes: a square track filled as a
    // picture has no long side to read, so the length isn't held against it.
    auto bar = [this](Vector2 size) { return [this, size] { Bar("Volume", {640, 360}, size); }; };
    Run({
        {"a hairline: 1 pixel high", bar({400, 1}), "Volume: slider-size: too thin to read: 1 pixels across its track, under the least of 4 (2 dp)"},
        {"3 pixels high", bar({400, 3}), "Volume: slider-size: too thin to read: 3 pixels"},
        {"4 pixels high", bar({400, 4}), ""},
        {"46 pixels long", bar({46, 20}), "Volume: slider-size: too short to read: 46 pixels along its track, under the least of 48 (24 dp)"},
        {"48 pixels long", bar({48, 20}), ""},
        {"a star that fills", bar({40, 40}), ""},
    });
}

TEST_F(DrawAuditPhoneTest, ControlsWhosePressableAreasLieOverEachOtherAreNamed) {
    // Each switch's pressable area is 140x70, so two whose middles are `apart` pixels from each
    // other overlap by 140 - apart across. At 100 that is 40, at 134 it is 6 and is named, at 136
    // it is 4 and is let pass, and at 160 there is a gap of 20.
    auto pair = [this](float apart) {
        return [this, apart] {
            Switch("Mute", {560, 360}, kForest, kWhiteInk);
            Switch("Vibrate", {560 + apart, 360}, kForest, kWhiteInk);
        };
    };
    Run({
        // (Moved over its neighbour's middle, it takes that one's presses: press-lands.)
        {"a switch moved onto two sevenths of its neighbour", pair(100),
         "Vibrate: press-overlap: its pressable area (at 590,325 to 730,395) lies over that of View/Mute (at 490,325 to 630,395) by 40x70"},
        {"over it by 6 pixels", pair(134), "Vibrate: press-overlap: "},
        {"touching it by 4 pixels (2 dp)", pair(136), ""},
        {"side by side", pair(160), ""},
        {"a close button held inside its panel's",
         [this] {
             // The close button spans 820 to 880 across and 440 to 500 up, wholly inside the
             // panel's 390 to 890 and 210 to 510. The two are siblings, so it is this holding that
             // excuses the overlap and not their parentage.
             MakeButton(canvas, "Panel", {640, 360}, {500, 300}, kWalnut, "Open the letter");
             MakeButton(canvas, "Close", {850, 470}, {60, 60}, kForest, "X");
         },
         ""},
        {"a badge button of a cell, partly out of it",
         [this] {
             // The badge reaches 30 pixels beyond the cell to the right and above, so it isn't
             // held inside it. It passes as the cell's own child; made on the canvas instead, it
             // would be a different case.
             engine::Button* cell = MakeButton(canvas, "Cell", {640, 360}, {300, 100}, kWalnut, "Mail");
             MakeButton(cell->gameObject(), "Badge", {790, 410}, {60, 60}, kForest, "3");
         },
         ""},
    });
}

TEST_F(DrawAuditPhoneTest, AControlNoneOfWhosePartsStandsOutIsNamed) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};   // 3.3:1 on the page
    const Color pale{0.56f, 0.56f, 0.56f, 1};  // 2.7:1 on it
    // A control passes when at least one of its parts reaches 3:1 against what lies round it,
    // which is why the button in the page's own colour passes by its label. The two greys sit on
    // either side of that limit. The builders capture the colours by reference, which holds
    // because Run has finished with them before this test's locals end.
    Run({
        {"a switch tinted the page's colour", [&] { Switch("Mute", {640, 360}, kPage, kPage); },
         "Mute: control-contrast: none of its parts stands out from what lies round it: the most, View/Mute"},
        {"a forest switch with a white knob", [&] { Switch("Mute", {640, 360}, kForest, kWhiteInk); }, ""},
        // The accessibility rules hold no inactive control to contrast, its label neither.
        {"a switch tinted the page's colour that takes no input", [&] { Switch("Mute", {640, 360}, kPage, kPage)->SetInteractable(false); }, ""},
        {"a greyed page button's pale label", [&] {
             // Not interactable is the one difference between this case and the next, so the pair
             // shows that it is the inactive state which lifts the contrast rule from the label.
             MakeButton(canvas, "Prev", {640, 360}, {100, 100}, kPage, "<")->SetInteractable(false);
             canvas->transform()->Find("Prev/Text")->gameObject()->GetComponent<engine::Text>()->SetColor(pale);
         }, ""},
        {"the same label while it takes input", [&] {
             MakeButton(canvas, "Prev", {640, 360}, {100, 100}, kPage, "<");
             canvas->transform()->Find("Prev/Text")->gameObject()->GetComponent<engine::Text>()->SetColor(pale);
         }, "Text: text-contrast: too little contrast: 2."},
        {"a grey switch at 3.3:1", [&] { Switch("Mute", {640, 360}, grey, grey); }, ""},
        {"a pale switch at 2.7:1", [&] { Switch("Mute", {640, 360}, pale, pale); }, "Mute: control-contrast: "},
        {"a button in the page's colour, named by its label",
         [&] { Label(MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kPage, "", false)->gameObject(), "Text", {640, 360}, "Buy", {200, 80}); }, ""},
    });
    // A blank label waits for the view's data: the finding says so, and a view opened by name
    // without its data passes it; a pale control that has no label does not.
    TearDown();
    // The scene is built anew, so nothing from the table's cases adds to the faults counted below.
    SetUp();
    Label(MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kPage, "", false)->gameObject(), "Text", {640, 360}, "", {200, 80});
    DrawAudit::Report blank = Check();
    // Looked up by its rule and not by position, since a blank button can draw other findings too,
    // such as unlabelled.
    auto contrast = std::find_if(blank.faults.begin(), blank.faults.end(),
                                 [](const auto& f) { return f.rule == DrawAudit::Rule::ControlContrast; });
    ASSERT_NE(contrast, blank.faults.end());
    EXPECT_NE(contrast->detail.find(", its label blank"), std::string::npos) << contrast->detail;
    // The flag has to be set on all the faults of this scene: one left without it would make the
    // blank button fail even where the view is known to have been opened without its data.
    for (const auto& f : blank.faults) EXPECT_TRUE(f.wantsData) << f.detail;
    TearDown();
    SetUp();
    Switch("Mute", {640, 360}, kPage, kPage);
    DrawAudit::Report plain = Check();
    // Stops the test here if the count is off, so that faults[0] below is there to be read.
    ASSERT_EQ(plain.faults.size(), 1u);
    EXPECT_FALSE(plain.faults[0].wantsData);
}

TEST_F(DrawAuditPhoneTest, AToggleGroupShowsWhichOneIsChosenByWhatIsDrawn) {
    const Color grey{0.55f, 0.5f, 0.45f, 1};
    // Takes `by` off red, green and blue alike and keeps the colour opaque, so a single number
    // says how far a face is from the chosen one.
    auto near = [](float by) { return Color{kCoral.r - by, kCoral.g - by, kCoral.b - by, 1}; };
    // Tab0's own face is grey in each case; what is drawn there is the coral laid over it while it
    // is on, or the line. The others show their own faces, as theirs is off, so giving those faces
    // coral makes them look chosen. Colours 0.06 apart count as the same look and 0.12 apart as
    // different.
    Run({
        {"three of four tabs wearing the chosen one's face", [&] { Tabs({grey, kCoral, kCoral, kCoral}); },
         "Tab0: toggle-group: chosen, and it looks as the others (View/Tabs/Tab1 and 2 more, off): nothing tells which is chosen"},
        {"one other wearing it", [&] { Tabs({grey, grey, kCoral, grey}); },
         "Tab0: toggle-group: more than one looks chosen: View/Tabs/Tab2, off, look as it"},
        {"the chosen one coral over grey faces", [&] { Tabs({grey, grey, grey, grey}); }, ""},
        {"the chosen one marked by a line 2 pixels high", [&] { Tabs({grey, grey, grey, grey}, true); }, ""},
        {"the others 0.06 from the chosen face", [&] { Tabs({grey, near(0.06f), near(0.06f), near(0.06f)}); }, "Tab0: toggle-group: chosen, and"},
        {"the others 0.12 from it", [&] { Tabs({grey, near(0.12f), near(0.12f), near(0.12f)}); }, ""},
    });
}

TEST_F(DrawAuditPhoneTest, AnIconsSlotLeftEmptyIsNamedForTheDataItWants) {
    Run({
        {"an item's icon without a picture", [this] { Cover(canvas, "ItemIcon", {640, 360}, {120, 120})->SetColor(kWhiteInk); },
         "ItemIcon: icon-empty: an icon's slot drawn without a picture: a plain box of its colour (FFFFFF)"},
        {"an item's icon with its picture",
         [this] {
             engine::Image* icon = Cover(canvas, "ItemIcon", {640, 360}, {120, 120});
             icon->SetColor(kWhiteInk);
             icon->SetSprite(Picture(8, 8, false));
         },
         ""},
        {"a plain divider", [this] { Cover(canvas, "Divider", {640, 360}, {400, 4}); }, ""},
        {"a card's slot holding the card's prefab",
         [this] {
             // The slot has no picture of its own, as in the first case, but its child fills 110
             // of its 120 pixels with one, so the player sees no empty box.
             engine::Image* slot = Cover(canvas, "CardIcon", {640, 360}, {120, 120});
             slot->SetColor(kWhiteInk);
             Cover(slot->gameObject(), "Card", {640, 360}, {110, 110})->SetSprite(Picture(8, 8, false));
         },
         ""},
    });
    TearDown();
    SetUp();
    Cover(canvas, "ItemIcon", {640, 360}, {120, 120});
    const DrawAudit::Report r = Check();
    ASSERT_EQ(r.faults.size(), 1u);
    // A slot without its picture is expected when a view is opened without data, so the finding
    // must carry the flag that lets such a view pass.
    EXPECT_TRUE(r.faults[0].wantsData);
}

TEST_F(DrawAuditPhoneTest, APanelPictureOrControlCutByTheScreensEdgeIsNamed) {
    // A panel 400 wide whose right edge runs `beyond` pixels past the screen's.
    auto panel = [this](float beyond, float width = 400) {
        // The middle is worked out from the right edge: at a width of 400 and 100 beyond, it is
        // 1180 and the panel runs from 980 to 1380.
        return [this, beyond, width] { Cover(canvas, "Panel", {1280 - width / 2 + beyond, 360}, {width, 200})->SetColor(kWalnut); };
    };
    // A cut is named when it is over both limits, a tenth of the size and 2 dp (4 pixels). Of 400
    // pixels, 39 are under the tenth and 42 over it. Of 20 pixels, 3 are over the tenth but under
    // 4 pixels and pass, while 5 are over both. What runs past two opposite edges, as the bar from
    // -60 to 1340 does, is taken as meant to span the screen.
    Run({
        {"a pop-up's panel a quarter off", panel(100), "Panel: edge-cut: cut by the screen's right edge: 100 of its 400 pixels beyond it"},
        {"39 pixels off: under a tenth", panel(39), ""},
        {"42 pixels off", panel(42), "Panel: edge-cut: "},
        {"a small box 3 pixels off: under 2 dp", panel(3, 20), ""},
        {"a small box 5 pixels off", panel(5, 20), "Panel: edge-cut: "},
        {"a bar spanning the screen", [this] { Cover(canvas, "Bar", {640, 100}, {1400, 60}); }, ""},
        {"a backdrop larger than the screen", [this] { Cover(canvas, "Backdrop", {640, 360}, {2000, 2000}, 0.5f); }, ""},
        {"a picture half off the bottom",
         [this] { Cover(canvas, "Icon", {640, 0}, {100, 100})->SetSprite(Picture(8, 8, false)); },
         "Icon: edge-cut: cut by the screen's bottom edge: 50 of its 100 pixels beyond it"},
        {"a button's face half off the left",
         [this] { MakeButton(canvas, "Back", {0, 600}, {200, 80}, kWhiteInk, "", false)->image()->SetSprite(Picture(8, 8, false)); },
         "Back: edge-cut: cut by the screen's left edge"},
        {"a card of a strip running on along its axis",
         [this] {
             // The card runs from 1150 to 1350, so 70 of its 200 pixels are off the screen, well
             // over the tenth. It passes because the strip still scrolls sideways and the player
             // can bring the rest in.
             GameObject* strip = Box(canvas, "Strip", {640, 360}, {1280, 200}, false);
             auto* scroll = strip->AddComponent<engine::ScrollRect>();
             scroll->SetVertical(false);
             GameObject* cards = Box(strip, "Cards", {1140, 360}, {2280, 200}, false);
             scroll->SetContent(cards->rectTransform());
             Cover(cards, "Card", {1250, 360}, {200, 180})->SetColor(kWalnut);
         },
         ""},
    });
}

// Seen through a camera, the camera's viewport clips what it draws to the screen: the edge cuts
// a panel there as well.
TEST_F(DrawAuditPhoneTest, APanelSeenThroughTheUICameraIsCutByTheScreensEdgeToo) {
    GameObject* eye = GameObject::Create("UICamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    // Clearing depth alone leaves the colours already on the screen in place under what this
    // camera draws.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    // The mode and the camera go together: the canvas is drawn through the camera set on the next
    // line.
    canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    Cover(canvas, "Panel", {1280, 360}, {400, 200})->SetColor(kWalnut);
    const std::string got = Only(Check());
    // 70 is the length of the expected text, so the two must be changed together. The panel's
    // middle is on the screen's edge, hence 200 of 400.
    EXPECT_EQ(got.substr(0, 70), "Panel: edge-cut: cut by the screen's right edge: 200 of its 400 pixels") << got;
}

TEST_F(DrawAuditPhoneTest, ATextOrPictureAtAlphaZeroWhereItsViewShowsItIsNamed) {
    Run({
        {"a label at alpha 0", [this] { Label(canvas, "Hint", {640, 360}, "Tap to continue")->SetColor(Color{0, 0, 0, 0}); },
         "Hint: alpha-zero: its colour is at alpha 0"},
        {"an icon at alpha 0",
         [this] {
             // It is no raycast target and has no children, so neither of the excuses tried in the
             // next two cases applies to it.
             engine::Image* icon = Cover(canvas, "Icon", {640, 360}, {100, 100}, 0);
             icon->SetSprite(Picture(8, 8, false));
             icon->SetRaycastTarget(false);
         },
         "Icon: alpha-zero: its colour is at alpha 0"},
        {"a picture at alpha 0 catching presses for a button",
         [this] {
             // The same invisible picture passes here because a button uses it as the area to
             // press, which is a common reason for alpha 0.
             engine::Image* area = Cover(canvas, "Area", {640, 360}, {200, 100}, 0);
             area->SetSprite(Picture(8, 8, false));
             area->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(area);
         },
         ""},
        {"a node's backing at alpha 0 under its own pictures",
         [this] {
             // The backing is invisible and catches nothing, but a portrait is drawn on it, so the
             // player misses nothing there.
             engine::Image* node = Cover(canvas, "HeadNode", {640, 360}, {140, 140}, 0);
             node->SetSprite(Picture(8, 8, false));
             node->SetRaycastTarget(false);
             Cover(node->gameObject(), "Portrait", {640, 360}, {120, 120})->SetSprite(Picture(8, 8, false));
         },
         ""},
        {"under a canvas group at 0 that still takes presses",
         [this] {
             // The group's blocking of presses is left at its default, which is on; the next case
             // differs from this one in turning it off.
             GameObject* cell = Box(canvas, "Cell", {640, 360}, {300, 60}, false);
             cell->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
             Label(cell, "Name", {640, 360}, "Stamina drink");
         },
         "Name: alpha-zero: the canvas group of View/Cell is at 0, and presses still land there"},
        {"under a canvas group at 0 that lets no press through",
         [this] {
             GameObject* cell = Box(canvas, "Cell", {640, 360}, {300, 60}, false);
             auto* group = cell->AddComponent<engine::CanvasGroup>();
             group->SetAlpha(0);
             group->SetBlocksRaycasts(false);
             Label(cell, "Name", {640, 360}, "Stamina drink");
         },
         ""},
    });
}

// What a view folds away, by a scale of 0 or a canvas group at 0 that takes no press, is hidden
// alike: counted, not judged; a canvas group at 0 that still takes presses is a finding.
TEST_F(DrawAuditPhoneTest, AFoldedPartAndOneUnderAGroupAtZeroAreHiddenAlike) {
    // The two parts stand 300 pixels apart, so neither can be found to cover the other, and each
    // holds one label: hence 2 hidden and no text counted as shown.
    GameObject* folded = Box(canvas, "Folded", {640, 500}, {400, 100}, false);
    folded->transform()->SetLocalScale({0, 0, 0});
    Label(folded, "Name", {640, 500}, "Stamina drink");
    GameObject* faded = Box(canvas, "Faded", {640, 200}, {400, 100}, false);
    auto* group = faded->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    Label(faded, "Name", {640, 200}, "Stamina drink");
    const DrawAudit::Report r = Check();
    EXPECT_EQ(Only(r), "");
    EXPECT_EQ(r.hidden, 2);
    EXPECT_EQ(r.texts, 0);
    EXPECT_EQ(DrawAudit::WhyNotShown(faded->transform()->Find("Name")->gameObject()), "folded away by View/Faded");
    EXPECT_EQ(DrawAudit::WhyNotShown(folded->transform()->Find("Name")->gameObject()), "folded away by View/Folded");
    // The same scene is checked again with one switch changed. The faded label moves from the
    // hidden count to the faults, and the folded one is the 1 that stays hidden.
    group->SetBlocksRaycasts(true);
    const DrawAudit::Report pressed = Check();
    ASSERT_EQ(pressed.faults.size(), 1u);
    EXPECT_EQ(pressed.faults[0].rule, Rule::AlphaZero);
    EXPECT_EQ(pressed.hidden, 1);
}

TEST_F(DrawAuditPhoneTest, AShownPressableButtonWithNeitherLabelNorIconIsNamed) {
    // A label that is there but blank and a label that is missing give different wording, as the
    // first may be filled by the view's data. A button is excused by a label, by an icon on it, by
    // a face that is itself a picture, by being as large as a backdrop, or by taking no press.
    Run({
        {"a button whose label is blank", [this] { MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kWalnut, ""); },
         "Buy: unlabelled: pressable, its label blank and no icon: its face (View/Buy) says nothing"},
        {"a button with nothing on its face", [this] { MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kWalnut, "", false); },
         "Buy: unlabelled: pressable, with neither a label nor an icon"},
        {"a button with its label", [this] { MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kWalnut, "Buy"); }, ""},
        {"a button with an icon on its face",
         [this] {
             engine::Button* b = MakeButton(canvas, "Settings", {640, 360}, {100, 100}, kWalnut, "", false);
             Cover(b->gameObject(), "Gear", {640, 360}, {60, 60})->SetSprite(Picture(8, 8, false));
         },
         ""},
        {"a button whose face is its icon",
         [this] { MakeButton(canvas, "Settings", {640, 360}, {100, 100}, kWhiteInk, "", false)->image()->SetSprite(Picture(8, 8, false)); }, ""},
        {"a sliced face and nothing on it",
         [this] {
             // A sliced picture is a frame stretched to the button's size and says nothing about
             // what the button does, so unlike the plain picture in the case above it doesn't
             // count as an icon.
             engine::Image* face = MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kWhiteInk, "", false)->image();
             face->SetSprite(Picture(8, 8, false));
             face->SetType(engine::Image::Type::Sliced);
         },
         "Buy: unlabelled: "},
        {"a backdrop as large as the screen", [this] { MakeButton(canvas, "Backdrop", {640, 360}, {1280, 720}, Color{0, 0, 0, 1}, "", false); }, ""},
        // A plain dim strip is no backdrop unless it is one: stretched over the screen, or the
        // first child of a pop-up (DrawAuditPressTest).
        {"a plain dim strip of a view apart", [this] { MakeButton(canvas, "DimTop", {640, 660}, {1280, 120}, Color{0, 0, 0, 0.6f}, "", false); },
         "DimTop: unlabelled: pressable, with neither a label nor an icon"},
        {"a button that takes no press",
         [this] { MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kWalnut, "", false)->SetInteractable(false); }, ""},
    });
    TearDown();
    SetUp();
    MakeButton(canvas, "Buy", {640, 360}, {200, 80}, kWalnut, "");
    const DrawAudit::Report r = Check();
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_TRUE(r.faults[0].wantsData) << "its data brings its label";
}

// Every text is held to 3:1; a colour a view is given that cannot meet it is held to 2:1 at the
// texts its declaration names, in the views it names, and only there.
TEST_F(DrawAuditPhoneTest, TextContrastIsThreeToOneButForTheColoursAViewIsGiven) {
    // These three bytes must stay the same as the 0x59A7E4 declared in `post`; a change to one
    // alone would leave the allowance matching no text here.
    const Color blue{0x59 / 255.0f, 0xA7 / 255.0f, 0xE4 / 255.0f, 1};  // 2.6:1 on white
    auto post = [this](const char* view, const char* name, Color cell, Color ink) {
        return [this, view, name, cell, ink] {
            // Declared in each case, also in those that expect a finding. Those cases change one
            // thing at a time, the text's name, the view, the ink or the ground under it, and so
            // show that the allowance needs all of them to fit.
            Declare(DrawAudit::Declared::Kind::HeldColour, "/ContentText", Rule::TextContrast, "Blog", 0x59A7E4);
            // The outer box stands for the view, whose name the declaration is matched against;
            // the post inside it is the ground the ink is read on.
            GameObject* box = Box(Box(canvas, view, {640, 360}, {1280, 720}, false), "Post", {640, 360}, {700, 200});
            box->GetComponent<engine::Image>()->SetColor(cell);
            Label(box, name, {640, 360}, "@Mira: fresh coffee", {600, 60})->SetColor(ink);
        };
    };
    Run({
        {"a grey label at 2.5:1", [this] { Label(canvas, "Hint", {640, 360}, "Tap to continue")->SetColor(Color{0.59f, 0.59f, 0.59f, 1}); },
         "Hint: text-contrast: too little contrast: 2."},
        {"the blog's name blue in a post's body", post("Blog", "ContentText", kWhiteInk, blue), ""},
        {"the same blue in a post's title", post("Blog", "Title", kWhiteInk, blue), "Title: text-contrast: too little contrast: 2."},
        {"the same blue in a mail's body, outside the blog", post("Mail", "ContentText", kWhiteInk, blue), "ContentText: text-contrast: too little contrast: 2."},
        {"the body's path in another light colour", post("Blog", "ContentText", kWhiteInk, Color{0.6f, 0.6f, 0.6f, 1}), "ContentText: text-contrast: "},
        {"the blue where it reads under 2:1", post("Blog", "ContentText", Color{0.78f, 0.88f, 0.97f, 1}, blue),
         "ContentText: text-contrast: too little contrast: 1."},
    });
}

TEST_F(DrawAuditPhoneTest, ALabelIsCheckedForSpillOnWhateverHoldsIt) {
    auto on = [this](Vector2 box, Vector2 rect, const char* words, Color colour, Color ink) {
        return [this, box, rect, words, colour, ink] {
            GameObject* b = Box(canvas, "Button", {640, 360}, box);
            b->GetComponent<engine::Image>()->SetColor(colour);
            engine::Text* text = Label(b, "Text", {640, 360}, words, rect);
            // Keeps the words on one line that may run past the label's rectangle. Wrapped, they
            // would break inside it and there might be nothing to spill.
            text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
            text->SetColor(ink);
        };
    };
    const Color tan{0.85f, 0.8f, 0.72f, 1};
    // The last two cases are the same but for the box's height, 31 and 29, either side of the
    // text's em. At 31 the box counts as holding the label and the words running past its sides
    // are a fault; at 29 it is taken for a line drawn behind the text.
    Run({
        {"a label whose own rectangle is one and a half times its button's", on({160, 70}, {240, 70}, "Collect all rewards", kWalnut, kWhiteInk),
         "Text: spill: runs outside View/Button, which holds it"},
        {"a label on a box a little over an em high", on({100, 31}, {100, 31}, "Collect rewards", tan, kInk), "Text: spill: "},
        {"a label across a line a little under an em", on({100, 29}, {100, 31}, "Collect rewards", tan, kInk), ""},
    });
}

// Another view takes away only what the player cannot read through it: a translucent backdrop
// leaves what lies under it judged as seen.
TEST_F(DrawAuditPhoneTest, AnotherViewTakesAwayOnlyWhatCannotBeReadThroughIt) {
    // The lobby is made first, so the pop-up's backdrop is drawn over it. `ownCover` adds a box in
    // the lobby itself, over its label, which tells a fault of the lobby's own from what the
    // pop-up does to it.
    auto scene = [this](float dim, bool ownCover) {
        GameObject* lobby = Box(canvas, "Lobby", {640, 360}, {1280, 720}, false);
        Label(lobby, "Mail", {640, 500}, "Mail")->SetColor(kInk);
        if (ownCover) Cover(lobby, "Badge", {640, 500}, {300, 80});
        GameObject* popup = Box(canvas, "Popup", {640, 360}, {1280, 720}, false);
        Cover(popup, "Backdrop", {640, 360}, {1280, 720})->SetColor(Color{0, 0, 0, dim});
        // The scene goes to DrawAudit directly and not through the fixture's Check, since both
        // views must be passed as views of their own; the frame is drawn here for that reason.
        Frames(1);
        return DrawAudit::Check({lobby, popup});
    };
    const DrawAudit::Report covered = scene(0.3f, true);
    ASSERT_EQ(covered.faults.size(), 1u);
    EXPECT_EQ(covered.faults[0].rule, Rule::Covered) << "its own box over it, seen through the backdrop";
    TearDown();
    SetUp();
    const DrawAudit::Report read = scene(0.3f, false);
    EXPECT_EQ(read.faults.size(), 0u);
    EXPECT_EQ(read.underViews, 0) << "read through a dim of 0.3";
    TearDown();
    SetUp();
    // Black at 0.85 leaves 0.15 of what is under it, against 0.7 in the scenes above, so the label
    // is now counted as under another view and not judged.
    const DrawAudit::Report dimmed = scene(0.85f, false);
    EXPECT_EQ(dimmed.faults.size(), 0u);
    EXPECT_EQ(dimmed.underViews, 1) << "too dim to read through: the pop-up's to show";
}

TEST_F(DrawAuditPhoneTest, APictureCoveredInPartFromBeyondItsOutlineIsNamed) {
    auto picture = [this](const std::string& name, Vector2 centre, Vector2 size) {
        engine::Image* image = Cover(canvas, name, centre, size);
        image->SetColor(kWhiteInk);
        image->SetSprite(Picture(8, 8, false));
        return image;
    };
    // Being covered is excused when the cover lies within the picture's outline, as a badge does,
    // or takes little of it. A spans 530 to 670 and B 600 to 740, so B hides 70 of A's 140 pixels,
    // the 50% in the finding.
    Run({
        {"a switch's picture half under its neighbour's",
         [&] {
             picture("A", {600, 360}, {140, 70});
             picture("B", {670, 360}, {140, 70});
         },
         "A: covered: part covered by View/B (drawn after it): 50% of it hidden"},
        {"a badge laid within its outline",
         [&] {
             picture("Avatar", {640, 360}, {140, 140});
             Cover(canvas, "Badge", {690, 410}, {30, 30});
         },
         ""},
        {"a box over a fifth of it from the side",
         [&] {
             picture("Avatar", {640, 360}, {140, 140});
             // The box starts at 796 - 114 = 682 and the avatar ends at 710, so 28 of its 140
             // pixels are hidden, one fifth.
             Cover(canvas, "Box", {710 - 14 + 100, 360}, {228, 200});
         },
         ""},
        // The sign-in's coins: each in its item's frame, whose border lies over the coin's edge.
        {"a frame's border over an icon's edge, its open middle showing the icon",
         [&] {
             picture("Coin", {640, 360}, {100, 100});
             engine::Image* frame = Cover(canvas, "Frame", {640, 360}, {120, 120});
             frame->SetColor(kWhiteInk);
             // The last argument leaves the picture's middle open. The frame's rectangle covers
             // the whole coin, so the case passes because cover is judged by what the picture
             // draws and not by its rectangle.
             frame->SetSprite(Picture(20, 20, true));
         },
         ""},
        {"a mark laid over most of a badge from beside it",
         [&] {
             picture("QualityIcon", {640, 360}, {32, 32});
             // The mark overlaps the badge by 26x26 of its 32x32 pixels, about two thirds, and
             // runs out beyond its right and lower sides, so it isn't excused as lying within the
             // outline.
             picture("Selected", {648, 352}, {36, 36});
         },
         "QualityIcon: covered: part covered by View/Selected (drawn after it): "},
        {"a box over a third of it from the side",
         [&] {
             picture("Avatar", {640, 360}, {140, 140});
             Cover(canvas, "Box", {710 - 47 + 100, 360}, {294, 200});
         },
         "Avatar: covered: part covered by View/Box (drawn after it): "},
    });
}

// Each tolerance of the table not held at its boundary by the tests of its rule.
TEST_F(DrawAuditPhoneTest, EachToleranceHoldsAtItsBoundary) {
    // The cases come in pairs on either side of a limit. Where a cover falls short of hiding, the
    // finding changes its kind: the label under a box at 0.97 is still judged as seen, and fails
    // on contrast instead.
    Run({
        // An image hides what lies under it from 0.98 on.
        {"a box at 0.97 over a label", [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             // SetColor replaces the alpha given to Cover as well, so 0.97 has to be repeated in
             // the colour.
             Cover(canvas, "Box", {640, 360}, {400, 100}, 0.97f)->SetColor(Color{0.9f, 0.88f, 0.8f, 0.97f});
         }, "Level: text-contrast: "},
        {"a box at 0.99 over a label", [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Box", {640, 360}, {400, 100}, 0.99f);
         }, "Level: covered: covered by View/Box"},
        // Another text's letters hide from alpha 0.5 on.
        {"a text at 0.4 over a label", [this] {
             Label(canvas, "Name", {640, 360}, "Stamina drink");
             // Moved by a few pixels, so the two texts' letters cross. At 0.4 the upper text is
             // too faint to hide the name and is itself the one at fault; at 0.6 the name is.
             Label(canvas, "Price", {650, 362}, "Price 200")->SetColor(Color{0, 0, 0, 0.4f});
         }, "Price: text-contrast: "},
        {"a text at 0.6 over a label", [this] {
             Label(canvas, "Name", {640, 360}, "Stamina drink");
             Label(canvas, "Price", {650, 362}, "Price 200")->SetColor(Color{0, 0, 0, 0.6f});
         }, "Name: covered: part covered by the text View/Price"},
        // A text's letters may stand 2 pixels out of the screen's edge.
        {"a label's letters 1 pixel out of the screen's top", [this] { TopLabel(1); }, ""},
        {"its letters 4 pixels out", [this] { TopLabel(4); }, "Top: edge-cut: cut at the screen's edge"},
        // A text's letters may run 2 pixels (a tenth of their ink's height, at least 2) beyond
        // what holds them.
        {"a label's last letter 1 pixel beyond its button", [this] { SpillBy(1); }, ""},
        {"its last letter 4 pixels beyond it", [this] { SpillBy(4); }, "Text: spill: runs outside View/Button"},
        // A button nine tenths of the screen both ways is a backdrop.
        {"a button of 0.95 of the screen", [this] { MakeButton(canvas, "Backdrop", {640, 360}, {1216, 684}, kWalnut, "", false); }, ""},
        {"a button of 0.85 of it", [this] { MakeButton(canvas, "Backdrop", {640, 360}, {1088, 612}, kWalnut, "", false); }, "Backdrop: unlabelled: "},
    });
    // A list's viewport may be 2 pixels shorter than its smallest cell.
    auto tasks = [this](float viewportHeight) {
        return [this, viewportHeight] {
            List list = MakeList({640, 360}, {600, viewportHeight}, 480);
            // The cell's top is set level with the viewport's top: 55 is half its height of 110. A
            // viewport of 108 therefore cuts 2 pixels from its bottom and one of 107 cuts 3.
            Cover(list.content, "Task", {640, 360 + viewportHeight / 2 - 55}, {560, 110})->SetColor(Color{1, 0.98f, 0.94f, 1});
        };
    };
    Run({
        {"a viewport 2 pixels under its cell", tasks(108), ""},
        {"a viewport 3 pixels under it", tasks(107), "List: list-strip: its viewport (600x107)"},
    });
    // Something lies over a part where it is drawn with more alpha than 0.02.
    TearDown();
    SetUp();
    Label(canvas, "Name", {640, 360}, "Stamina drink");
    // Both boxes cover the label's whole area and differ in alpha alone, 0.01 and 0.03, so the
    // list returned below must hold the second and leave out the first.
    Cover(canvas, "Faint", {640, 360}, {400, 100}, 0.01f);
    Cover(canvas, "Shade", {640, 360}, {400, 100}, 0.03f);
    // DrawnOver is asked directly, without a Check before it, so the frame it looks at has to be
    // drawn here.
    Frames(1);
    EXPECT_EQ(DrawAudit::DrawnOver(canvas->transform()->Find("Name")->gameObject()), std::vector<std::string>{"View/Shade"});
}

}  // namespace
