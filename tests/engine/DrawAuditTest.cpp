// What the screen shows of a view, held against what its scene holds: small scenes on the
// 1280 x 720 screen, each with one text, picture or control the screen does or does not show as
// a player would see it, and beside each fault a near case that is none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/DrawAuditFixture.h"
#include "engine/UIFixture.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VertexHelper.h"

namespace {

using namespace drawaudittest;

// The plain case the others depart from: a text on a panel gives no finding, and the panel, which
// is no text, is not counted as one.
TEST_F(DrawAuditTest, ATextInPlainSightIsShownAndCounted) {
    Cover(canvas, "Panel", {640, 360}, {600, 200})->SetColor(Color{1, 0.97f, 0.92f, 1});  // drawn before it: behind it
    Label(canvas, "Title", {640, 360}, "Daily tasks");
    const DrawAudit::Report r = Check();
    EXPECT_EQ(r.texts, 1);
    EXPECT_EQ(Only(r), "");
}

// The ratio is the Web's accessibility guidelines' (L1 + 0.05) / (L2 + 0.05) of the colours'
// relative luminances: 21:1 for black and white, 1:1 for a colour on itself, 4.5:1 for the grey
// #767676 on white; alpha plays no part.
TEST(DrawAuditContrast, TheRatioIsThatOfRelativeLuminances) {
    // Worked for the grey: 0x76 is 0.463 of full, about 0.181 once made linear, so the ratio to
    // white is 1.05 / 0.231 = 4.54.
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, grey{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1};
    // White and black come in both orders, since the lighter colour goes on top of the fraction
    // whichever is given first. The white at alpha 0.2 still gives 21.
    const struct {
        Color a, b;
        float ratio;
    } cases[] = {
        {white, black, 21.0f},
        {black, white, 21.0f},
        {grey, grey, 1.0f},
        {grey, white, 4.54f},
        {Color{1, 1, 1, 0.2f}, black, 21.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(DrawAudit::ContrastRatio(c.a, c.b), c.ratio, 0.01f);
    // Pure red and pure green give back their own weights in the sum. White against black gives 21
    // only if the three weights add up to 1, which settles blue as well.
    EXPECT_NEAR(DrawAudit::RelativeLuminance(Color{1, 0, 0, 1}), 0.2126f, 1e-4f);
    EXPECT_NEAR(DrawAudit::RelativeLuminance(Color{0, 1, 0, 1}), 0.7152f, 1e-4f);
}

TEST_F(DrawAuditTest, EachWayOfNotShowingATextIsNamed) {
    // A scene breaks one thing at a time, and the expected text starts with the object's name and
    // the rule. What follows is given as far as it matters, such as the object to blame or the
    // letters lost.
    Run({
        {"under a canvas group at 0",
         [this] {
             // The text's own colour is opaque; the group above it takes its alpha to nothing. The
             // finding names the group, since that is where the cause lies.
             GameObject* group = Box(canvas, "Cell", {640, 360}, {300, 60}, false);
             group->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
             Label(group, "Name", {640, 360}, "Stamina drink");
         },
         "Name: alpha-zero: the canvas group of View/Cell is at 0"},
        {"outside the mask above it",
         [this] {
             // The mask spans 175 to 225 both ways and clips its children wherever they are, so
             // the label in the middle of the screen loses all its letters.
             GameObject* mask = Box(canvas, "AlphaMask", {200, 200}, {50, 50}, false);
             mask->AddComponent<engine::RectMask2D>();
             Label(mask, "Stage", {640, 360}, "Opening");
         },
         "Stage: masked: wholly outside the mask of View/AlphaMask"},
        {"wholly under an opaque box drawn after it",
         [this] {
             // Later siblings are drawn over earlier ones, so the frame, made second, hides the
             // label. The finding quotes the letters that were lost.
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Frame", {640, 360}, {400, 100});
         },
         "Level: covered: covered by View/Frame (drawn after it): \"Level 5\" of it hidden"},
        {"wholly under a picture drawn after it",
         [this] {
             // As above with a sprite in place of a plain colour. The picture is opaque throughout
             // and its tint is white, so the cover is as whole as a box's.
             Label(canvas, "Level", {640, 360}, "Level 5");
             engine::Image* frame = Cover(canvas, "Frame", {640, 360}, {400, 100});
             frame->SetSprite(Picture(8, 8, false));
             frame->SetColor(Color{1, 1, 1, 1});
         },
         "Level: covered: covered by View/Frame (drawn after it)"},
        {"in the colour of what lies under it",
         [this] {
             // Here the panel is made first and lies behind the label. Nothing covers the letters;
             // they fail because white on white is 1:1.
             Cover(canvas, "Panel", {640, 360}, {400, 100})->SetColor(Color{1, 1, 1, 1});
             Label(canvas, "Level", {640, 360}, "Level 5")->SetColor(Color{1, 1, 1, 1});
         },
         "Level: text-contrast: too little contrast: 1.0:1"},
        {"off the screen",
         [this] { Label(canvas, "Back", {-400, 360}, "Back"); },
         "Back: off-screen: off screen"},
        {"standing out of the screen's edge",
         [this] { Label(canvas, "Back", {20, 700}, "Back to the lobby", {400, 60}); },
         "Back: edge-cut: cut at the screen's edge"},
        {"cut by its own rectangle",
         [this] {
             // Wrapping at 120 pixels spreads the words over several lines, and truncation drops
             // those that do not fit in 40 pixels of height. The first word is what is left.
             engine::Text* text = Label(canvas, "Notices", {640, 360}, "Notices of the day", {120, 40});
             text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
             text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
         },
         "Notices: text-cut: cut by its rectangle: \"Notices\" of it shown"},
        {"with a word broken across lines",
         [this] {
             // A single word offers no space to break at, so at 150 pixels wide it is split
             // between letters. The height of 200 has room for the rest, so no letter is lost and
             // the break itself is the finding.
             engine::Text* text = Label(canvas, "Label", {640, 360}, "Achievements", {150, 200});
             text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
         },
         "Label: text-cut: a word broken across lines"},
    });
}

TEST_F(DrawAuditTest, WhatStillShowsThroughIsNoFault) {
    // Each scene lays something over or near a text in a way that resembles a fault above, and
    // leaves the text readable. They hold the covering rules to what is really drawn.
    Run({
        {"under a half-transparent box",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Shade", {640, 360}, {400, 100}, 0.3f);
         },
         ""},
        {"inside a frame with a transparent middle",
         [this] {
             // The label stands in the clear middle of the frame, though the frame's rectangle
             // takes in the whole of it. Judged by rectangles it would be covered; judged by the
             // picture's texels it is in sight.
             Label(canvas, "Level", {640, 360}, "5", {40, 40});
             Cover(canvas, "Frame", {640, 360}, {200, 200})->SetSprite(Picture(20, 20, true));
         },
         ""},
        {"beside a box",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Badge", {800, 360}, {100, 100});
         },
         ""},
        {"under a box that lets no colour through",
         [this] {
             // At alpha 0 the box draws nothing, although it comes after the label and spans it.
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Catcher", {640, 360}, {400, 100}, 0);
         },
         ""},
        {"a text a template left empty, under a box",
         [this] {
             // The text was never written, so it has no letters for the panel to hide.
             Box(canvas, "Empty", {640, 360}, {300, 60}, false)->AddComponent<engine::Text>();
             Cover(canvas, "Panel", {640, 360}, {400, 100});
         },
         ""},
    });
}

// A letter lost is a word misread: a text is covered as soon as any of its letters is, by an
// opaque graphic or by another text drawn after it, beyond a corner's touch.
TEST_F(DrawAuditTest, ALetterUnderATextOrAnOpaqueGraphicDrawnAfterItIsNamed) {
    Run({
        {"a text moved onto another",
         [this] {
             // The second text is 10 pixels across and 2 up from the first, so their strokes run
             // into each other. A text is no solid cover, but it still spoils the letters under
             // it.
             Label(canvas, "Name", {640, 360}, "Stamina drink");
             Label(canvas, "Price", {650, 362}, "Price 200");
         },
         "Name: covered: part covered by the text View/Price (drawn after it)"},
        {"a box over all of a label but its last letter",
         [this] {
             engine::Text* text = Label(canvas, "Title", {640, 360}, "Daily tasks");
             // From the label's left to its last letter's, as the drawing lays them out.
             Frames(1);
             // The letters have no places until a frame has laid them out, so the frame above must
             // come before this is read.
             const Rect last = LastGlyph(text);
             // Runs from the label's left edge, x 440, to where the last letter begins: the centre
             // is the mean of the two ends and the width is their difference. The "s" stays in
             // sight, which is why the finding quotes "Daily task".
             Cover(canvas, "Box", {(440 + last.x) / 2, 360}, {last.x - 440, 80});
         },
         "Title: covered: part covered by View/Box (drawn after it): \"Daily task\" of it hidden"},
        {"a badge over one letter",
         [this] {
             Label(canvas, "Count", {640, 360}, "Friends 12");
             // Only 16 pixels wide, from x 692 to 708: a small part of the label, and enough to be
             // named, since one letter lost can change a number.
             Cover(canvas, "Dot", {700, 360}, {16, 24});
         },
         "Count: covered: part covered by View/Dot (drawn after it)"},
        {"two texts one above the other",
         [this] {
             // Their centres are 60 pixels apart in height, so the lines do not meet, though the
             // two share the same stretch of x.
             Label(canvas, "Name", {640, 400}, "Stamina drink");
             Label(canvas, "Price", {640, 340}, "Price 200");
         },
         ""},
        {"a box touching the last letter's edge",
         [this] {
             // The counterpart of the box over all but one letter: here the box starts inside the
             // last letter's box and runs on to x 900, away from the word.
             engine::Text* text = Label(canvas, "Title", {640, 360}, "Daily tasks");
             Frames(1);
             const Rect last = LastGlyph(text);
             // To a tenth into the last letter's box: the edge of its side bearing.
             Cover(canvas, "Box", {(last.xMax() - 0.1f * last.width + 900) / 2, 360}, {900 - last.xMax() + 0.1f * last.width, 80});
         },
         ""},
    });
}

// A mask that is not a list's window cuts no letter; a list's viewport may cut a row along the
// list's axis (the player scrolls), never across it.
TEST_F(DrawAuditTest, AMaskCutsATextOnlyAlongItsListsAxis) {
    Run({
        {"a mask leaving a sliver a third of the label's height",
         [this] {
             // The label's line from y 357 to 387, its letters' strokes from about 363 to 381; the
             // mask from 377 up.
             GameObject* mask = Box(canvas, "Window", {640, 397}, {400, 40}, false);
             // Of the strokes' 18 pixels of height the mask leaves those from 377 to 381, about 4.
             // No list is at hand to scroll the rest in, so the cut is final.
             mask->AddComponent<engine::RectMask2D>();
             Label(mask, "Name", {640, 372}, "Stamina drink");
         },
         "Name: masked: cut by the mask of View/Window"},
        {"a label wholly inside a mask",
         [this] {
             GameObject* mask = Box(canvas, "Window", {640, 360}, {400, 100}, false);
             mask->AddComponent<engine::RectMask2D>();
             Label(mask, "Name", {640, 360}, "Stamina drink");
         },
         ""},
        {"a row of a vertical list wider than its viewport",
         [this] {
             // The viewport is 160 wide and the row 400. The list scrolls up and down, so what
             // sticks out at the sides can never be brought in.
             List list = MakeList({640, 360}, {160, 300}, 600);
             Label(list.content, "Row", {640, 480}, "Serve three coffees", {400, 60});
         },
         "Row: masked: cut across its list's axis by the viewport of View/List/Viewport"},
        {"a row of a vertical list half scrolled out at its viewport's top",
         [this] {
             // The viewport's top is at y 510, which is also the row's middle, so its upper half
             // is cut. The cut runs along the list's axis and scrolling undoes it.
             List list = MakeList({640, 360}, {500, 300}, 600);
             Label(list.content, "Row", {640, 510}, "Serve three coffees", {400, 60});
         },
         ""},
        {"a column of a horizontal list taller than its viewport",
         [this] {
             // The same rule turned on its side: the list scrolls sideways, so its window of 10
             // pixels in height cuts the letters across the axis.
             List list = MakeList({640, 360}, {500, 10}, 1000, false);
             Label(list.content, "Card", {500, 360}, "Bea", {200, 60});
         },
         "Card: masked: cut across its list's axis by the viewport of View/List/Viewport"},
    });
}

TEST_F(DrawAuditTest, ATextStaysOnWhatHoldsIt) {
    // The label gets the button's own width and may overflow it, so a long text runs on past the
    // face and is neither wrapped nor cut. That keeps these scenes to the spill rule, with white
    // letters that vanish once they leave the green.
    auto button = [this](const char* words, Color colour, float width) {
        GameObject* b = Box(canvas, "Button", {640, 360}, {width, 70});
        b->GetComponent<engine::Image>()->SetColor(colour);
        engine::Text* text = Label(b, "Text", {640, 360}, words, {width, 70});
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->SetColor(Color{1, 1, 1, 1});
    };
    Run({
        {"a white label longer than its button, onto the cream page",
         [&] { button("Collect all rewards", Color{0.3f, 0.5f, 0.3f, 1}, 160); },
         "Text: spill: runs outside View/Button, which holds it"},
        {"a label within its button",
         [&] { button("Collect", Color{0.3f, 0.5f, 0.3f, 1}, 200); },
         ""},
        {"a caption laid under its icon",
         [this] {
             // The icon spans y 360 to 440 and the caption 315 to 355. The caption is the icon's
             // child but lies wholly below it, so the icon does not hold it and there is nothing
             // to spill from.
             GameObject* icon = Box(canvas, "Icon", {640, 400}, {80, 80});
             icon->GetComponent<engine::Image>()->SetSprite(Picture(8, 8, false));
             Label(icon, "Caption", {640, 335}, "Coffee beans", {200, 40});
         },
         ""},
        {"a label laid across a thin track",
         [this] {
             // The track is 20 pixels wide and the label's rectangle 130. The label crosses the
             // track instead of sitting on it, so running outside it is no fault.
             GameObject* track = Box(canvas, "Track", {640, 360}, {20, 600});
             track->GetComponent<engine::Image>()->SetColor(Color{0.85f, 0.8f, 0.7f, 1});
             GameObject* goal = Box(track, "Goal", {640, 360}, {130, 150}, false);
             Label(goal, "Points", {640, 360}, "100", {130, 36});
         },
         ""},
    });
}

TEST_F(DrawAuditTest, ATextTooFaintForWhatLiesUnderItIsNamed) {
    // The least ratio allowed is 3:1. The scenes stand on both sides of it, and where a finding is
    // due its first digits are checked too, so a wrong measurement fails even if the verdict is
    // right.
    Run({
        {"a label 18 of 255 off its page's colour",
         [this] {
             // 18/255 is about 0.07 taken from each channel of the page's colour: a difference
             // that can be measured and hardly be read.
             const float off = 18.0f / 255;
             Label(canvas, "Hint", {640, 360}, "Tap to continue")->SetColor(Color{kPage.r - off, kPage.g - off, kPage.b - off, 1});
         },
         "Hint: text-contrast: too little contrast: 1."},
        {"grey on brown",
         [this] {
             // The two colours are about 1.4:1. The floor is larger than the label on all sides,
             // so the letters are measured against it and not against the page.
             Cover(canvas, "Floor", {640, 360}, {600, 200})->SetColor(Color{0.3f, 0.2f, 0.15f, 1});
             Label(canvas, "Status", {640, 360}, "Connecting...")->SetColor(Color{0.35f, 0.3f, 0.28f, 1});
         },
         "Status: text-contrast: too little contrast"},
        {"a dark label on the page",
         [this] { Label(canvas, "Hint", {640, 360}, "Tap to continue")->SetColor(kInk); },
         ""},
        // The colour of a text's strokes is read from their core, not from their soft edges
        // blended into the face: white on a faded orange (1.74:1 by their colours) reads 1.7:1.
        {"a white label on a faded orange button",
         [this] {
             Cover(canvas, "Button", {640, 360}, {400, 80})->SetColor(Color{0.94f, 0.72f, 0.66f, 1});
             Label(canvas, "Text", {640, 360}, "Collect")->SetColor(Color{1, 1, 1, 1});
         },
         "Text: text-contrast: too little contrast: 1.7:1"},
        // White on an orange of 2.97:1: short of 3:1 by its colours.
        {"a white label on an orange button",
         [this] {
             Cover(canvas, "Button", {640, 360}, {400, 80})->SetColor(Color{0.89f, 0.47f, 0.33f, 1});
             Label(canvas, "Text", {640, 360}, "Collect")->SetColor(Color{1, 1, 1, 1});
         },
         "Text: text-contrast: too little contrast: 2."},
        {"a white label on a deep orange button",
         [this] {
             // About 3.9:1 by its colours, clear of the limit, where the two lighter oranges
             // before it fall short.
             Cover(canvas, "Button", {640, 360}, {400, 80})->SetColor(Color{0.8f, 0.38f, 0.25f, 1});
             Label(canvas, "Text", {640, 360}, "Collect")->SetColor(Color{1, 1, 1, 1});
         },
         ""},
        // White on #8DB580, 2.2:1 by its colours: a label a player strains to read.
        {"a small white label on a pale green button",
         [this] {
             Cover(canvas, "Button", {640, 360}, {160, 60})->SetColor(Color{0x8D / 255.0f, 0xB5 / 255.0f, 0x80 / 255.0f, 1});
             engine::Text* text = Label(canvas, "Text", {640, 360}, "Collect", {160, 60});
             text->SetColor(Color{1, 1, 1, 1});
             // Smaller letters have thinner strokes, with fewer pixels in their full colour. The
             // measured ratio must still be that of the colours.
             text->SetFontSize(22);
         },
         "Text: text-contrast: too little contrast: 2."},
        {"a small white label on a sage button",
         [this] {
             // About 3.8:1 by its colours. The size and the layout are those of the pale green
             // button, so the face's colour alone turns the verdict.
             Cover(canvas, "Button", {640, 360}, {160, 60})->SetColor(Color{0x5E / 255.0f, 0x8F / 255.0f, 0x50 / 255.0f, 1});
             engine::Text* text = Label(canvas, "Text", {640, 360}, "Collect", {160, 60});
             text->SetColor(Color{1, 1, 1, 1});
             text->SetFontSize(22);
         },
         ""},
        {"a white label on the page, set off by a dark outline",
         [this] {
             engine::Text* text = Label(canvas, "Timer", {640, 360}, "00:00:29");
             text->SetColor(Color{1, 1, 1, 1});
             // The outline puts dark copies of the letters 2 pixels out. White against that brown
             // is over 14:1, and it is what lies right round the strokes, so the pale page behind
             // no longer matters.
             auto* outline = text->gameObject()->AddComponent<engine::Outline>();
             outline->SetEffectColor(Color{0.2f, 0.15f, 0.1f, 1});
             outline->SetEffectDistance({2, -2});
         },
         ""},
    });
}

// A text's contrast is that of its strokes' own colour against what lies round them. A stroke a
// few pixels wide that falls between pixels paints its edges in part, and where it falls moves with
// the size the screen gives the label (the median of the "r" of a label at 30 pixels: 1.8:1 for a 2.2:1
// pair), while the player reads the same label in the same colours at every size. (A stroke
// thinner than a pixel paints none wholly: it is as faint as it looks.) So a pair a little above
// 3:1 passes at every size and place, and one a little below fails at each.
TEST_F(DrawAuditTest, ATextsContrastIsItsStrokesColourWhereverTheyFallOnThePixels) {
    const Color green{0x5E / 255.0f, 0x8F / 255.0f, 0x50 / 255.0f, 1};  // 3.5:1 under a near-white label
    const Color pale{0x82 / 255.0f, 0xAA / 255.0f, 0x74 / 255.0f, 1};   // 2.5:1 under it
    const Color pink{0.96f, 0.78f, 0.8f, 1};                             // 1.3:1 under it
    const Color label{0.98f, 0.97f, 0.96f, 1};
    // Four offsets and six sizes make 24 pairings, each run on three faces. The offsets go through
    // the fractions of a pixel at which a stroke's edge can fall.
    for (float offset : {0.0f, 0.25f, 0.5f, 0.75f})
        for (int size : {22, 24, 26, 28, 30, 34}) {
            SCOPED_TRACE("moved " + std::to_string(offset) + " of a pixel, at " + std::to_string(size) + " pixels");
            auto on = [this, offset, size, label](Color button) {
                // Both lambdas capture by value: the inner one is kept in the case and run later,
                // when the outer call has returned.
                return [this, offset, size, label, button] {
                    Cover(canvas, "Button", {640, 360}, {400, 80})->SetColor(button);
                    // The label is moved along both axes, so upright and level strokes alike fall
                    // between pixels. The text is rich in "r", whose narrow strokes have the least
                    // full colour to measure.
                    engine::Text* text = Label(canvas, "Text", {640 + offset, 360 + offset}, "Arrange rr");
                    text->SetFontSize(size);
                    text->SetColor(label);
                };
            };
            // The expectations stop after the whole number: the tenths may shift with size and
            // place, while 2.5:1 must stay in the twos and 1.3:1 in the ones.
            Run({{"near-white on green", on(green), ""},
                 {"near-white on pale green", on(pale), "Text: text-contrast: too little contrast: 2."},
                 {"near-white on pale pink", on(pink), "Text: text-contrast: too little contrast: 1."}});
        }
}

// A row the list has scrolled out of its viewport is counted, not failed, while scrolling can
// bring it in: along the list's axis, within its content's reach.
TEST_F(DrawAuditTest, ScrolledOutIsOnlyAlongTheListsAxisAndWithinItsReach) {
    Run({
        {"below the fold, within the content",
         [this] {
             // 900 of content in a window of 300 leaves 600 to scroll. The last row is some 310
             // pixels below the window's lower edge, y 210, so the list can bring it in.
             List list = MakeList({640, 360}, {500, 300}, 900);
             Label(list.content, "Row0", {640, 450}, "Shown");
             Label(list.content, "Row9", {640, -100}, "Below the fold");
         },
         ""},
        {"beyond the content's end",
         [this] {
             // The content is no longer than the window, so there is nothing to scroll and the
             // same row at the same place is out of reach.
             List list = MakeList({640, 360}, {500, 300}, 300);
             Label(list.content, "Row9", {640, -100}, "Past the end");
         },
         "Row9: reach: beyond its list's reach: no scrolling brings it"},
        {"beside the viewport, across a vertical list's axis",
         [this] {
             // The window spans x 490 to 790 and the row 900 to 1100. Its height is within the
             // window; the miss is sideways, which a vertical list cannot mend.
             List list = MakeList({640, 360}, {300, 300}, 900);
             Label(list.content, "Row", {1000, 450}, "Aside", {200, 60});
         },
         "Row: masked: outside the viewport of View/List/Viewport across its list's axis"},
        {"in a viewport moved off the screen",
         [this] {
             List list = MakeList({640, 360}, {500, 300}, 900);
             Label(list.content, "Post", {640, 450}, "The only post");
             // Moves the list with all it holds: its window goes from x 390..890 to -510..-10. The
             // row is still inside the window, so scrolling is not what keeps it from being seen.
             list.view->rectTransform()->SetAnchoredPosition(list.view->rectTransform()->anchoredPosition() + Vector2{-900, 0});
         },
         "Post: off-screen: off screen"},
    });
    // Counted, in a list without a mask too: the content beyond the screen along its axis.
    TearDown();
    SetUp();
    GameObject* strip = Box(canvas, "Strip", {640, 600}, {1280, 100}, false);
    // Given a content but neither a viewport nor a mask, so the cards beyond the screen are cut by
    // the screen's edge alone. With vertical scrolling off it moves along x.
    auto* carousel = strip->AddComponent<engine::ScrollRect>();
    carousel->SetVertical(false);
    // The cards run from x 0 to 2480 over a strip of 1280, which leaves 1200 to scroll: enough for
    // the card at 1500.
    GameObject* cards = Box(strip, "Cards", {1240, 600}, {2480, 100}, false);
    carousel->SetContent(cards->rectTransform());
    Label(cards, "Card0", {640, 600}, "Middle card");
    Label(cards, "Card5", {1500, 600}, "Far card");
    // Its letters cross the screen's right edge at 1280. Outside a list that would be an edge cut;
    // here the player can scroll the rest in, and part of it shows, so it is not among the
    // scrolled out.
    Label(cards, "Card4", {1250, 600}, "Card at the edge");
    List list = MakeList({640, 300}, {500, 300}, 900);
    Label(list.content, "Row0", {640, 400}, "Shown");
    Label(list.content, "Row9", {640, -100}, "Below the fold");
    const DrawAudit::Report r = Check();
    EXPECT_EQ(Only(r), "");
    // The far card and the row below the fold. Both are still among the five texts: being scrolled
    // out takes nothing from the count.
    EXPECT_EQ(r.scrolledOut, 2);
    EXPECT_EQ(r.texts, 5);
}

TEST_F(DrawAuditTest, ARowThatSlidesSidewaysInAListShowsWhatWaitsBesideItWithinItsReach) {
    // A vertical list of 500 x 300 whose first row (500 x 100) slides sideways, when it scrolls
    // along x, over a content `width` wide: a Remove button waits at 520 to 600 of it.
    auto row = [this](bool slides, float width) {
        List list = MakeList({640, 360}, {500, 300}, 900);
        GameObject* cell = Box(list.content, "Cell", {640, 460}, {500, 100}, false);
        GameObject* content = Box(cell, "Slide", {390 + width / 2, 460}, {width, 100}, false);
        if (slides) {
            // The inner scroll moves along x and the outer list along y. A part may be brought in
            // by either, so both have to be asked before it is called lost.
            auto* scroll = cell->AddComponent<engine::ScrollRect>();
            scroll->SetVertical(false);
            scroll->SetContent(content->rectTransform());
        }
        Label(content, "Name", {600, 460}, "Ren");
        // Spans x 910 to 990, just past the window's right edge at 890.
        Label(content, "Remove", {950, 460}, "Remove", {80, 60});
    };
    // At 600 wide the slide has 100 to move, and the button comes to 810..890, wholly inside the
    // window. At 520 it has 20, and the button stops at 890..970, still outside.
    Run({
        {"a row that slides far enough to bring it in", [&] { row(true, 600); }, ""},
        {"a row that does not slide", [&] { row(false, 600); },
         "Remove: masked: outside the viewport of View/List/Viewport across its list's axis"},
        {"a row that slides, but not so far", [&] { row(true, 520); }, "Remove: reach: beyond its list's reach"},
    });
    // Counted as scrolled out, as a list's rows below its fold are.
    TearDown();
    SetUp();
    row(true, 600);
    // The button alone is counted; the name at x 600 shows without any sliding.
    EXPECT_EQ(Check().scrolledOut, 1);
}

TEST_F(DrawAuditTest, AListWhoseViewportShowsLessThanOneCellIsNamed) {
    auto tasks = [this](float viewportHeight) {
        List list = MakeList({640, 360}, {600, viewportHeight}, 480);
        for (int i = 0; i < 4; ++i) {
            // The first cell hangs from the window's top and the others follow at steps of 120,
            // each 110 high, so four of them fill the 480 of content. Placing them from the
            // window's top keeps them in line with it at any height.
            GameObject* cell = Box(list.content, "Task" + std::to_string(i), {640, 360 + viewportHeight / 2 - 60 - 120.0f * i}, {560, 110});
            cell->GetComponent<engine::Image>()->SetColor(Color{1, 0.98f, 0.94f, 1});
        }
    };
    // A window of 60 cannot show a cell of 110 whole, wherever it is scrolled to. One of 250 holds
    // two steps of 120.
    Run({
        {"a viewport cut to a strip", [&] { tasks(60); }, "List: list-strip: its viewport (600x60) shows less than one of its cells (560x110)"},
        {"a viewport of two tasks", [&] { tasks(250); }, ""},
    });
}

TEST_F(DrawAuditTest, ASliderAndAToggleShowTheirState) {
    // Fill and handle are each optional, so a scene can have either, both or neither. One of them
    // drawn is enough to show the value.
    auto slider = [this](bool fill, bool handle, float value) {
        GameObject* bar = Box(canvas, "Volume", {640, 360}, {400, 30});
        bar->GetComponent<engine::Image>()->SetColor(Color{0.35f, 0.25f, 0.2f, 1});
        auto* s = bar->AddComponent<engine::Slider>();
        if (fill) {
            GameObject* area = Box(bar, "Fill", {640, 360}, {400, 30});
            area->GetComponent<engine::Image>()->SetColor(Color{0.75f, 0.4f, 0.1f, 1});
            // From here on the slider sizes the fill by its value; the full width given above is
            // just where it starts.
            s->SetFillRect(area->rectTransform());
        }
        if (handle) s->SetHandleRect(Box(bar, "Handle", {640, 360}, {30, 40})->rectTransform());
        s->SetValue(value);
    };
    // Returns the toggle, so that a case can change it after it is built. Without a check graphic
    // or a group nothing on the face tells its state.
    auto toggle = [this](const char* name, Vector2 at, bool on, bool check, engine::ToggleGroup* group = nullptr) {
        GameObject* go = Box(canvas, name, at, {120, 60});
        go->GetComponent<engine::Image>()->SetColor(Color{0.25f, 0.45f, 0.25f, 1});
        auto* t = go->AddComponent<engine::Toggle>();
        // With no transition the check graphic appears or goes at once, and a single frame shows
        // the settled state.
        t->SetToggleTransition(engine::Toggle::ToggleTransition::None);
        if (check) {
            GameObject* mark = Box(go, "Check", {at.x + 30, at.y}, {40, 40});
            mark->GetComponent<engine::Image>()->SetColor(Color{1, 1, 1, 1});
            t->SetGraphic(mark->GetComponent<engine::Image>());
        }
        // The toggle joins its group before its state is set, so the group is already there when
        // the state changes.
        if (group) t->SetGroup(group);
        t->SetIsOn(on);
        return t;
    };
    // For a switch the check graphic carries the state; for tabs without one it is the difference
    // from their neighbours. A slider at 0 has a fill of no length, which is its true state and no
    // fault.
    Run({
        {"a slider with neither fill nor handle", [&] { slider(false, false, 0.8f); },
         "Volume: slider-state: its value (0.8) cannot be seen: it has neither fill nor handle"},
        {"a slider whose fill is inactive", [&] {
             slider(true, false, 0.5f);
             // The helper returns nothing, so the slider is found through the canvas. Its fill is
             // still assigned, only inactive, which is why the finding speaks of what is drawn and
             // not of what it has.
             GameObject* fill = canvas->GetComponentInChildren<engine::Slider>()->fillRect()->gameObject();
             fill->SetActive(false);
         },
         "Volume: slider-state: its value (0.5) cannot be seen: neither its fill nor its handle is drawn"},
        {"a slider with its fill", [&] { slider(true, false, 0.3f); }, ""},
        {"a slider at its start with its fill", [&] { slider(true, false, 0); }, ""},
        {"a slider with its handle alone", [&] { slider(false, true, 0.5f); }, ""},
        {"a switch with no check graphic", [&] { toggle("Mute", {640, 360}, false, false); },
         "Mute: toggle-state: off, with no check graphic and no toggle beside it in the other state"},
        {"a switch on with its check graphic", [&] { toggle("Mute", {640, 360}, true, true); }, ""},
        {"a switch off with its check graphic", [&] { toggle("Mute", {640, 360}, false, true); }, ""},
        {"a switch turned off, its check graphic faded out",
         [&] {
             engine::Toggle* t = toggle("Mute", {640, 360}, true, true);
             // With a sprite the check graphic counts as a picture, and a picture at alpha 0 is
             // otherwise a fault. Here it is the switch's way of showing that it is off.
             static_cast<engine::Image*>(t->graphic())->SetSprite(Picture(8, 8, false));
             t->SetToggleTransition(engine::Toggle::ToggleTransition::Fade);
             t->SetIsOn(false);
             // Gives the fade time to run out, so that the graphic is judged at nothing and not
             // partway there.
             Frames(30);
         },
         ""},
        {"a picture faded out that is no switch's check graphic",
         [&] {
             engine::Toggle* t = toggle("Mute", {640, 360}, true, true);
             GameObject* badge = Box(canvas, "Badge", {900, 360}, {40, 40});
             badge->GetComponent<engine::Image>()->SetSprite(Picture(8, 8, false));
             // A fade to 0 over no time, so it is done at once. The badge ends as the check
             // graphic above does, but no toggle owns it, so nothing explains its absence.
             badge->GetComponent<engine::Image>()->CrossFadeAlpha(0, 0, true);
             t->SetIsOn(true);
         },
         "Badge: alpha-zero: drawn at 0"},
        {"a switch on whose check graphic is not drawn",
         [&] { toggle("Mute", {640, 360}, true, true)->graphic()->gameObject()->SetActive(false); },
         "Mute: toggle-state: on, but its check graphic View/Mute/Check is not drawn"},
        {"two tabs, the chosen one looking as the other",
         [&] {
             // The tabs have no check graphic and share one colour, so the chosen one cannot be
             // told by looking. A tab alone in its group passes, since there is no other to take
             // for it.
             auto* group = Box(canvas, "Tabs", {640, 360}, {400, 100}, false)->AddComponent<engine::ToggleGroup>();
             toggle("Tab0", {560, 360}, true, false, group);
             toggle("Tab1", {720, 360}, false, false, group);
         },
         "Tab0: toggle-group: chosen, and it looks as the others (View/Tab1, off)"},
        {"the one tab of a group that keeps one on",
         [&] { toggle("Tab0", {560, 360}, true, false, Box(canvas, "Tabs", {640, 360}, {400, 100}, false)->AddComponent<engine::ToggleGroup>()); },
         ""},
        {"two tabs, the chosen one lit",
         [&] {
             auto* group = Box(canvas, "Tabs", {640, 360}, {400, 100}, false)->AddComponent<engine::ToggleGroup>();
             // A colour of its own for the chosen tab is all that sets this scene apart from the
             // one with two like tabs.
             toggle("Tab0", {560, 360}, true, false, group)->GetComponent<engine::Image>()->SetColor(Color{0.7f, 0.45f, 0.05f, 1});
             toggle("Tab1", {720, 360}, false, false, group);
         },
         ""},
    });
}

TEST_F(DrawAuditTest, AnImageLaidOutToNothingOrAPictureOfNothingIsNamed) {
    // The white tint leaves the sprite as it is, so a finding speaks of the layout or of the
    // texels and not of the colour.
    auto picture = [this](Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
        engine::Image* image = Cover(canvas, "Avatar", {640, 360}, size);
        image->SetColor(Color{1, 1, 1, 1});
        image->SetSprite(std::move(sprite));
    };
    // Nothing along both sides is a fault, nothing along one is not: a bar's fill has no length
    // when the bar is empty. A frame with a clear middle passes, as its border is opaque.
    Run({
        {"an avatar laid out to 0 x 0", [&] { picture({0, 0}, Picture(8, 8, false)); }, "Avatar: not-drawn: laid out to nothing (0x0)"},
        {"an avatar whose texels are all clear", [&] { picture({100, 100}, Picture(16, 16, false, true)); },
         "Avatar: nothing-opaque: a picture with nothing opaque"},
        {"an avatar's frame, opaque at its border", [&] { picture({100, 100}, Picture(100, 100, true)); }, ""},
        {"a bar's fill at nothing along its length", [&] { picture({0, 30}, Picture(8, 8, false)); }, ""},
        // A view folds a list away by shrinking it to nothing: its backing, button and label go
        // with it, hidden as an inactive list is, though each keeps its own size.
        {"a list its view shrank to nothing, with its backing, button and label",
         [&] {
             GameObject* list = Box(canvas, "CardList", {640, 500}, {800, 300}, false);
             engine::Image* backing = Cover(list, "Backing", {640, 500}, {800, 300});
             backing->SetSprite(Picture(8, 8, false));
             Cover(list, "Button", {640, 420}, {200, 80});
             Label(list, "OK", {640, 420}, "OK", {200, 80});
             // Scaling the holder brings everything under it to nothing, while the children's own
             // rectangles keep their sizes. A check that went by those sizes would go on to find
             // them covered by the panel made below.
             list->transform()->SetLocalScale({0, 0, 0});
             // Drawn where the list's button was, had it stayed.
             Cover(canvas, "Panel", {640, 420}, {600, 200});
         },
         ""},
        {"a list shrunk along its height alone", [&] {
             GameObject* list = Box(canvas, "CardList", {640, 500}, {800, 300}, false);
             Cover(list, "Backing", {640, 500}, {800, 300})->SetSprite(Picture(8, 8, false));
             // One axis at 0 is enough to fold the list away, although its width is left as it
             // was.
             list->transform()->SetLocalScale({1, 0, 1});
         }, ""},
    });
    // What the feature tests ask of such a part says why it is not shown.
    TearDown();
    SetUp();
    GameObject* list = Box(canvas, "CardList", {640, 500}, {800, 300}, false);
    engine::Image* backing = Cover(list, "Backing", {640, 500}, {800, 300});
    backing->SetSprite(Picture(8, 8, false));
    Frames(1);
    // The same part is asked about before and after the folding, so the answer below comes from
    // the scale and from nothing else in the scene.
    EXPECT_EQ(DrawAudit::WhyNotShown(backing->gameObject()), "");
    list->transform()->SetLocalScale({0, 0, 0});
    Frames(1);
    // rfind with a start of 0 can match at the very beginning alone, so this holds the answer to
    // its first words and leaves the rest free.
    EXPECT_EQ(DrawAudit::WhyNotShown(backing->gameObject()).rfind("folded away by ", 0), 0u) << DrawAudit::WhyNotShown(backing->gameObject());
    // A picture of nothing is the placeholder a view shows until its data is in.
    TearDown();
    SetUp();
    picture({100, 100}, Picture(16, 16, false, true));
    const DrawAudit::Report r = Check();
    ASSERT_EQ(r.faults.size(), 1u);
    // The finding stands, but it is marked as one that data would put right, which a caller can
    // tell from a fault in the layout.
    EXPECT_TRUE(r.faults[0].wantsData);
}

TEST_F(DrawAuditTest, ABlankTextItsViewsCodeWroteIsNamedForTheDataItWants) {
    // What counts is who left the text blank: a text that code wrote blank is named, a text nobody
    // wrote is not. The exceptions are a field waiting for the player, a declared text and a text
    // that is hidden anyway.
    Run({
        {"a name its code wrote blank", [this] { Label(canvas, "Name", {640, 360}, ""); }, "Name: blank: its view's code wrote it so"},
        {"a label its template leaves blank, never written",
         [this] { Box(canvas, "Spare", {640, 360}, {300, 60}, false)->AddComponent<engine::Text>(); }, ""},
        {"an input field's text before the player types",
         [this] {
             GameObject* field = Box(canvas, "Input", {640, 360}, {400, 60});
             engine::Text* typed = Label(field, "Text", {640, 360}, "");
             engine::Text* hint = Label(field, "Placeholder", {640, 360}, "Type a message");
             hint->SetColor(Color{0.4f, 0.4f, 0.4f, 1});
             field->GetComponent<engine::Image>()->SetColor(Color{1, 1, 1, 1});
             // This link is what marks the blank text as the field's own; its name plays no part.
             field->AddComponent<engine::InputField>()->SetTextComponent(typed);
         },
         ""},
        {"a limit line its view's code writes blank by design (declared)",
         [this] {
             // Two parts of the path are declared. The next case has the same text under a holder
             // of another name and is still named.
             Declare(DrawAudit::Declared::Kind::Exempt, "Item/LimitText", DrawAudit::Rule::Blank);
             Label(Box(canvas, "Item", {640, 360}, {300, 60}, false), "LimitText", {640, 360}, "");
         },
         ""},
        {"a text of that name elsewhere", [this] {
             Declare(DrawAudit::Declared::Kind::Exempt, "Item/LimitText", DrawAudit::Rule::Blank);
             Label(Box(canvas, "Card", {640, 360}, {300, 60}, false), "LimitText", {640, 360}, "");
         }, "LimitText: blank: "},
        {"a blank name in a cell hidden at 0", [this] {
             GameObject* cell = Box(canvas, "Cell", {640, 360}, {300, 60}, false);
             // At alpha 0 the name would not be seen even if it were written, so its being blank
             // is not asked about.
             cell->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
             Label(cell, "Name", {640, 360}, "");
         }, ""},
    });
    // Built with no TearDown first: the last case's blank name is hidden at 0 and gives no
    // finding, so the one counted below is this label's.
    Label(canvas, "Name", {640, 360}, "");
    const DrawAudit::Report r = Check();
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_TRUE(r.faults[0].wantsData);
}

// Every view on the screen is checked where it shows: under a pop-up's backdrop it is the pop-up's
// to show, beside it the view's own faults count.
TEST_F(DrawAuditTest, AViewUnderAPopUpIsCheckedWhereItShows) {
    GameObject* lobby = Box(canvas, "Lobby", {640, 360}, {1280, 720}, false);
    Label(lobby, "Title", {640, 600}, "Spring fair")->SetColor(kInk);
    Label(lobby, "Hidden", {640, 300}, "Stages")->SetColor(kInk);
    // The pop-up spans x 190 to 1090. This label starts at 1090 and the covered one ends at 180,
    // so both lie beside the pop-up, where the lobby has to answer for itself.
    Label(lobby, "Side", {1150, 360}, "Gift", {120, 60})->SetColor(kInk);
    Label(lobby, "Covered", {120, 360}, "Mail", {120, 60})->SetColor(kInk);
    Cover(lobby, "Badge", {120, 360}, {140, 80});  // the lobby's own box over its own label
    GameObject* popup = Box(canvas, "Popup", {640, 360}, {900, 720}, false);
    Cover(popup, "Backdrop", {640, 360}, {900, 720})->SetColor(Color{0, 0, 0, 0.6f});
    // Opaque, over x 340 to 940 and y 210 to 510: it hides the label at y 300 and leaves the title
    // at 600, which is under the dim alone.
    Cover(popup, "Panel", {640, 360}, {600, 300})->SetColor(Color{1, 0.98f, 0.94f, 1});
    Label(popup, "Question", {640, 360}, "Buy 60 stamina?")->SetColor(kInk);
    Frames(1);
    const DrawAudit::Report r = DrawAudit::Check({lobby, popup});
    ASSERT_EQ(r.faults.size(), 1u) << r.faults[0].path << ": " << r.faults[0].detail;
    EXPECT_EQ(r.faults[0].path, "View/Lobby/Covered");
    // The finding carries the view it belongs to, so a caller given several views can tell whose
    // it is.
    EXPECT_EQ(r.faults[0].root, lobby);
    EXPECT_EQ(r.underViews, 1) << "its stages under the panel (its title reads through the backdrop, and is judged)";
    EXPECT_EQ(r.texts, 5);
    // Checked alone, the lobby's label under the pop-up's panel is covered.
    const DrawAudit::Report alone = DrawAudit::Check({lobby});
    EXPECT_EQ(alone.underViews, 0);
    ASSERT_EQ(alone.faults.size(), 2u);
    EXPECT_EQ(alone.faults[0].path + ": " + alone.faults[0].detail.substr(0, 27), "View/Lobby/Hidden: covered by View/Popup/Panel");
}

TEST_F(DrawAuditTest, ACarouselsPageWaitingBesideTheShownOneIsScrolledOut) {
    GameObject* strip = Box(canvas, "Pages", {640, 360}, {1280, 400}, false);
    GameObject* shown = Box(strip, "Page", {640, 360}, {1000, 400}, false);
    Label(shown, "Title", {640, 360}, "Spring pool")->SetColor(kInk);
    // One full step of 1280 to the right of the page shown, and so off the screen, with no scroll
    // view to say that it can move.
    GameObject* waiting = Box(strip, "Page_Copy", {640 + 1280, 360}, {1000, 400}, false);
    Label(waiting, "Title", {640 + 1280, 360}, "Summer pool")->SetColor(kInk);
    // The audit asks each source about a root, and this one answers for the test's canvas: two
    // pages which move along x by 1280. The callback refers to locals of the test, so it has to be
    // removed before the test returns.
    const int source = DrawAudit::AddCarouselSource([&](const GameObject* root, std::vector<DrawAudit::Carousel>& out) {
        if (root == canvas) out.push_back({{shown, waiting}, 0, 1280});
    });
    const DrawAudit::Report beside = Check();
    EXPECT_EQ(Only(beside), "");
    EXPECT_EQ(beside.scrolledOut, 1);
    // Two pages away no move brings it in.
    waiting->rectTransform()->SetAnchoredPosition(waiting->rectTransform()->anchoredPosition() + Vector2{1280, 0});
    EXPECT_EQ(Only(Check()).substr(0, 49), "Title: reach: off screen, beyond the reach of the");
    // Masked by the strip's window, beside it again: counted as well.
    waiting->rectTransform()->SetAnchoredPosition(waiting->rectTransform()->anchoredPosition() + Vector2{-1280, 0});
    // The page is cut by a mask now and not by the screen's edge. The carousel's reach has to
    // excuse that as well.
    strip->AddComponent<engine::RectMask2D>();
    const DrawAudit::Report masked = Check();
    EXPECT_EQ(Only(masked), "");
    EXPECT_EQ(masked.scrolledOut, 1);
    DrawAudit::RemoveCarouselSource(source);
    // The scene has not changed since the last check. With the source gone nothing vouches for the
    // page, and the mask is to blame.
    EXPECT_EQ(Only(Check()).substr(0, 28), "Title: masked: wholly outsid");
}

TEST_F(DrawAuditTest, ARowScrolledOutOfItsViewportIsCountedNotFailed) {
    // A list put together by hand. The window spans y 260 to 460, and the content hangs from its
    // top down to -140, so the row at -100 is within the 400 it can scroll.
    GameObject* view = Box(canvas, "ScrollView", {640, 360}, {400, 200});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* viewport = Box(view, "Viewport", {640, 360}, {400, 200}, false);
    viewport->AddComponent<engine::RectMask2D>();
    GameObject* content = Box(viewport, "Content", {640, 160}, {400, 600}, false);
    // Viewport and content are both given: the first says what is seen, the second how far the
    // list can go.
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    Label(content, "Row0", {640, 400}, "Shown")->SetColor(kInk);
    Label(content, "Row9", {640, -100}, "Below the fold")->SetColor(kInk);
    const DrawAudit::Report r = Check();
    EXPECT_EQ(Only(r), "");
    EXPECT_EQ(r.scrolledOut, 1);
    EXPECT_EQ(r.texts, 2);
}

TEST_F(DrawAuditTest, APictureWhollyCoveredIsNamedAndAPlainBoxIsNotAPicture) {
    // The sprite is what makes this a picture. The plain box is hidden just as fully by the panel,
    // but it is neither counted nor named.
    auto* icon = Cover(canvas, "Icon", {640, 360}, {100, 100});
    icon->SetSprite(Picture(8, 8, false));
    icon->SetColor(Color{1, 1, 1, 1});
    Cover(canvas, "Box", {640, 360}, {80, 80});  // a plain box: not counted as a picture
    Cover(canvas, "Panel", {640, 360}, {300, 300});
    const DrawAudit::Report r = Check();
    EXPECT_EQ(r.pictures, 1);
    // The box is drawn over the icon as well, but covers 80 of its 100 pixels each way. The panel
    // hides all of it, and so it is the one named.
    EXPECT_EQ(Only(r), "Icon: covered: covered by View/Panel (drawn after it)");
}

// A pop-up over a picture may leave only its rim, which its own frame covers: that is the pop-up's
// to show. A cover from beyond the picture's outline still hides it, pop-up or none.
TEST_F(DrawAuditTest, WhatAPopUpLeavesOfAPictureUnderItsOwnFrameIsNotCovered) {
    GameObject* lobby = Box(canvas, "Lobby", {640, 360}, {1280, 720}, false);
    auto* icon = Cover(lobby, "Icon", {640, 360}, {200, 200});
    icon->SetSprite(Picture(20, 20, false));
    icon->SetColor(Color{1, 1, 1, 1});
    auto* frame = Cover(lobby, "Frame", {640, 360}, {200, 200});
    frame->SetSprite(Picture(20, 20, true));
    frame->SetColor(Color{1, 1, 1, 1});
    GameObject* popup = Box(canvas, "Popup", {640, 360}, {400, 400}, false);
    // Covers x 555 to 725 of an icon that spans 540 to 740, which leaves a rim of 15 pixels all
    // round. There the lobby's own frame lies over the icon, on the same outline.
    Cover(popup, "Panel", {640, 360}, {170, 170})->SetColor(Color{1, 0.98f, 0.94f, 1});
    Frames(1);
    EXPECT_EQ(Only(DrawAudit::Check({lobby, popup})), "");
    // A box of the lobby's own, drawn after the icon and reaching past its outline, over its rim.
    Cover(lobby, "Banner", {640, 360}, {260, 260});
    Frames(1);
    const DrawAudit::Report r = DrawAudit::Check({lobby, popup});
    // The frame is under the banner too and may be named as well, so the test asks for at least
    // one finding and looks at the first.
    ASSERT_FALSE(r.faults.empty());
    EXPECT_EQ(r.faults[0].path + ": " + r.faults[0].detail, "View/Lobby/Icon: covered by View/Lobby/Banner (drawn after it)");
}

TEST_F(DrawAuditTest, ALaterCameraThatClearsItsViewHidesWhatCameBefore) {
    Label(canvas, "Lobby", {640, 360}, "Lobby button");
    GameObject* eye = GameObject::Create("MapCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color{0.2f, 0.2f, 0.3f, 1});
    // A canvas drawn by a camera takes its place in the order of the cameras. As an overlay it
    // would come after them all, and no clear could hide it.
    canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    GameObject* uiEye = GameObject::Create("UICamera");
    auto* uiCamera = uiEye->AddComponent<engine::Camera>();
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    uiCamera->SetDepth(0);
    // Cameras draw from the lowest depth up. At 5 this one comes after the canvas's camera at 0,
    // and its solid clear paints over the label; the other clears depth alone and keeps the
    // colours.
    camera->SetDepth(5);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(uiCamera);
    EXPECT_EQ(Only(Check()), "Lobby: covered: covered by the clear of camera MapCamera (drawn after it): \"Lobby button\" of it hidden");
}

// The check reads the drawing's own steps: what a camera leaves out (beyond its viewport, or not
// beyond its near plane) is what the check finds missing.
TEST_F(DrawAuditTest, WhatTheCamerasDrawingLeavesOutIsNamed) {
    GameObject* uiEye = GameObject::Create("UICamera");
    auto* camera = uiEye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetRect({0, 0, 0.5f, 1});  // the left half of the screen
    canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // The canvas is drawn through this camera, so the camera's half of the screen bounds what can
    // be seen of it, without any mask in the hierarchy.
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    engine::Text* text = Label(canvas, "Right", {960, 360}, "On the right");
    text->SetColor(kInk);
    EXPECT_EQ(Only(Check()), "Right: masked: outside the viewport of camera UICamera");
    // Two moves of 320 to the left take the label from outside the camera's viewport, over its
    // edge, to inside it. The expected answers follow in that order.
    text->rectTransform()->SetAnchoredPosition(text->rectTransform()->anchoredPosition() + Vector2{-320, 0});
    EXPECT_EQ(Only(Check()), "Right: masked: cut by the viewport of camera UICamera");
    text->rectTransform()->SetAnchoredPosition(text->rectTransform()->anchoredPosition() + Vector2{-320, 0});
    EXPECT_EQ(Only(Check()), "");

    // A world-space label turned so that its right end comes nearer than the near plane.
    TearDown();
    SetUp();
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -10});
    auto* perspective = eye->AddComponent<engine::Camera>();
    perspective->SetClearFlags(engine::CameraClearFlags::SolidColor);
    perspective->SetBackgroundColor({1, 1, 1, 1});
    GameObject* world = GameObject::Create("World");
    // 2400 units at a scale of 0.01 make a label 24 units long and 1 high in the world.
    world->AddComponent<engine::RectTransform>()->SetSizeDelta({2400, 100});
    world->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    // Turned so that its left end lies behind the camera, 10 units back.
    world->transform()->SetPosition({0, 0, -7});
    // Turned by 60 degrees, half the label's length of 12 reaches 12 x 0.87 = 10.4 units in depth.
    // From z -7 one end comes to about -17.4, well behind the camera at -10, and the other to 3.4,
    // in front of it.
    world->transform()->SetEulerAngles({0, -60, 0});
    GameObject* label = GameObject::Create("Sign");
    // The false keeps the label's local values, so it takes on the world canvas's scale and turn
    // and not a correction against them.
    label->AddComponent<engine::RectTransform>()->SetParent(world->transform(), false);
    label->rectTransform()->SetSizeDelta({2400, 100});
    auto* sign = label->AddComponent<engine::Text>();
    sign->SetText("Welcome to the cafe");
    sign->SetFontSize(90);
    sign->SetColor(kInk);
    sign->SetAlignment(engine::TextAnchor::MiddleCenter);
    Frames(1);
    // The world canvas is handed over as the root, since it stands apart from the fixture's own.
    const DrawAudit::Report r = DrawAudit::Check({world});
    ASSERT_EQ(r.faults.size(), 1u);
    // The rule is held by its value and the text up to the camera's name, so the test does not
    // depend on how the rest is worded.
    EXPECT_EQ(r.faults[0].rule, DrawAudit::Rule::NotDrawn);
    EXPECT_EQ(r.faults[0].detail.substr(0, 37), "part behind the near plane of camera ");
}

TEST_F(DrawAuditTest, WhatIsDrawnOverAPartIsNamedFromTheDrawing) {
    engine::Text* name = Label(canvas, "Name", {640, 360}, "Stamina drink");
    // Three covers that differ in one thing each: this one is faint but visible, the next draws
    // nothing, and the third is opaque but stands beside the letters, from x 850 on.
    Cover(canvas, "Shade", {640, 360}, {400, 100}, 0.3f);
    Cover(canvas, "Catcher", {640, 360}, {400, 100}, 0);
    Cover(canvas, "Beside", {900, 360}, {100, 100});
    Frames(1);
    EXPECT_EQ(DrawAudit::DrawnOver(name->gameObject()), std::vector<std::string>{"View/Shade"})
        << "what lies over its letters, transparent ones and those beside them aside";
    // Something lies over the text, yet it still shows. The two questions are apart: what is drawn
    // over a part, and whether that hides it.
    EXPECT_EQ(DrawAudit::WhyNotShown(name->gameObject()), "");
    Cover(canvas, "Lid", {640, 360}, {400, 100});
    Frames(1);
    EXPECT_EQ(DrawAudit::WhyNotShown(name->gameObject()).substr(0, 12), "covered by V");
}

TEST_F(DrawAuditTest, TheSignatureChangesWithWhatIsDrawnOnly) {
    engine::Text* text = Label(canvas, "Clock", {640, 360}, "00:12");
    Frames(1);
    // A digest of what the last frame drew, so a frame has to run after each change before it is
    // read again.
    const uint64_t first = DrawAudit::Signature();
    Frames(3);
    EXPECT_EQ(DrawAudit::Signature(), first) << "nothing changed";
    text->SetText("00:11");
    Frames(1);
    const uint64_t ticked = DrawAudit::Signature();
    EXPECT_NE(ticked, first) << "a new text";
    // The text is left as it is and moved by 5 pixels, so place counts as well as words.
    text->rectTransform()->SetAnchoredPosition(text->rectTransform()->anchoredPosition() + engine::Vector2{5, 0});
    Frames(1);
    EXPECT_NE(DrawAudit::Signature(), ticked) << "moved on the screen";
}

// What types a line out a letter at a time, as far as the pictures of the screen know.
class LineTyper : public engine::Behaviour {};

// The digest a picture for a person settles on leaves out a line being typed out (its picture
// waits for the line to be whole by itself), and sees every other change; a whole line counts.
TEST_F(DrawAuditTest, TheSignatureForAPictureLeavesOutALineBeingTyped) {
    engine::Text* line = Label(canvas, "Line", {640, 360}, "Th");
    engine::Text* clock = Label(canvas, "Clock", {640, 200}, "00:12");
    auto* typer = line->gameObject()->AddComponent<LineTyper>();
    // The state is tied to the component, not to the text, and is known to the screen's capture
    // alone; the line itself does not change. It is ended below through the same component.
    engine::ScreenCapture::SetTyping(typer, true);
    Frames(1);
    // Both digests are taken from one frame: the full one, and the one that leaves out lines being
    // typed. The first two expectations show them parting when the line grows.
    const uint64_t all = DrawAudit::Signature(), still = DrawAudit::Signature(false);
    line->SetText("This is");
    Frames(1);
    EXPECT_NE(DrawAudit::Signature(), all) << "the line grew";
    EXPECT_EQ(DrawAudit::Signature(false), still) << "a line being typed is left aside";
    clock->SetText("00:11");
    Frames(1);
    // Leaving out the line must not blind the digest to the rest of the screen, so the clock
    // beside it changes while the line is still being typed.
    EXPECT_NE(DrawAudit::Signature(false), still) << "a change beside it";

    engine::ScreenCapture::SetTyping(typer, false);
    Frames(1);
    const uint64_t whole = DrawAudit::Signature(false);
    // With nothing being typed there is nothing to leave out, and the two digests agree.
    EXPECT_EQ(whole, DrawAudit::Signature()) << "no line is being typed";
    line->SetText("This is how fast");
    Frames(1);
    EXPECT_NE(DrawAudit::Signature(false), whole) << "a line no longer being typed counts";
}

// A graphic whose mesh is its own: a triangle from its rectangle's lower left corner that reaches
// `reach` of the way across it (a chart's part that grows), in the colour of its vertices (the
// graphic's own colour stays white).
class Wedge : public engine::MaskableGraphic {
public:
    // Marking the vertices dirty is what gets the mesh built again in the next frame. Without it
    // the new values would be stored and never drawn.
    void Set(float r, Color c) {
        reach = r;
        paint = c;
        SetVerticesDirty();
    }

protected:
    // Puts the reach and the colour into the vertices alone. A digest that looked at the rectangle
    // and the graphic's colour would see no change.
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        // The helper may still hold the vertices of an earlier build, and the triangle's indices
        // below count from 0.
        vh.Clear();
        const Rect r = rectTransform()->rect();
        const engine::Color32 c = engine::Color32::FromColor(paint);
        vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0, 0, 0});
        vh.AddVert({r.xMin() + r.width * reach, r.yMin(), 0}, c, {1, 0, 0, 0});
        // Reach applies to both sides: on a rectangle of 300 the default of 0.5 gives sides of
        // 150, and 0.9 gives 270.
        vh.AddVert({r.xMin(), r.yMin() + r.height * reach, 0}, c, {0, 1, 0, 0});
        vh.AddTriangle(0, 1, 2);
    }

private:
    float reach = 0.5f;
    Color paint = kInk;
};

TEST_F(DrawAuditTest, TheSignatureSeesWhatTheMeshesDraw) {
    auto* wedge = Box(canvas, "Chart", {640, 360}, {300, 300}, false)->AddComponent<Wedge>();
    auto* raw = Box(canvas, "Strip", {200, 200}, {200, 100}, false)->AddComponent<engine::RawImage>();
    // A picture with a clear middle, so that a change of the part shown changes what is drawn and
    // not just the coordinates.
    raw->SetTexture(Picture(64, 64, true)->texture());
    engine::Text* ghost = Label(canvas, "Ghost", {1000, 600}, "hidden");
    // At alpha 0 from the start, so nothing done to this text can reach the screen.
    ghost->SetColor(Color{0, 0, 0, 0});
    Frames(1);
    uint64_t last = DrawAudit::Signature();
    Frames(3);
    EXPECT_EQ(DrawAudit::Signature(), last) << "nothing changed";
    // One step: what is changed, and whether the digest must differ from the one before it.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool seen;
    };
    // The steps run on one scene and build on each other. From 0.9 to 0.92 the sides grow by 6
    // pixels, from 270 to 276. Setting the same reach and colour again rebuilds the mesh to the
    // same vertices, so the digest must come from what the mesh holds and not from its having been
    // rebuilt.
    const std::vector<Change> changes = {
        // Its rectangle, colour, picture and alpha stay as they were: only the mesh changes.
        {"the mesh grows", [&] { wedge->Set(0.9f, kInk); }, true},
        {"the mesh grows by a few pixels", [&] { wedge->Set(0.92f, kInk); }, true},
        {"the vertices' colour", [&] { wedge->Set(0.92f, Color{0.6f, 0.3f, 0.2f, 1}); }, true},
        {"the picture's window", [&] { raw->SetUVRect({0.25f, 0, 0.5f, 1}); }, true},
        {"the drawing's order", [&] { raw->transform()->SetAsFirstSibling(); }, true},
        {"the same mesh again", [&] { wedge->Set(0.92f, Color{0.6f, 0.3f, 0.2f, 1}); }, false},
        {"a text nobody sees", [&] { ghost->SetText("still hidden"); }, false},
    };
    for (const Change& c : changes) {
        c.make();
        Frames(1);
        const uint64_t now = DrawAudit::Signature();
        if (c.seen) EXPECT_NE(now, last) << c.name;
        else EXPECT_EQ(now, last) << c.name;
        // Each step is compared with the one before it and not with the start, so a change once
        // seen does not hide a later one that goes unseen.
        last = now;
    }
}

}  // namespace
