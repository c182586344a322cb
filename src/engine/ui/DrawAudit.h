#pragma once
// What the screen shows of the views on it, held against what they hold, on the drawing's own
// geometry (CanvasDrawing::ScreenOrder: each step's triangles or glyph boxes as painted, its clips
// and masks, its texture). Every text and picture under the given roots (one root a view) that is
// meant to be seen (active, enabled, a colour with alpha above 0, a text that is not empty, an
// image with a picture) is looked for in that drawing, and each one a player would not see or
// read is named with why:
// - not drawn: not on a canvas, nothing laid out, its canvas groups' alpha at 0, no camera;
// - masked: wholly outside a mask, a text cut by a mask, or a scroll view's viewport cutting it
//   across the list's axis; off the screen, or a text standing out of its edge;
// - a text cut by its own rectangle, or with a word broken across lines;
// - covered: a text any of whose letters lies under another text or an opaque graphic drawn after
//   it, a picture wholly so;
// - a text whose letters run outside the graphic that holds it (the button, cell, panel or box it
//   lies on);
// - a text with too little contrast against what lies under it on the screen;
// - an image laid out to nothing;
// - a list whose viewport shows less than one of its cells, a slider whose value cannot be seen,
//   a toggle whose on and off look the same;
// - a text a view's code wrote that is blank, or a picture with nothing opaque (the finding's
//   `wantsData`: a driver that opened the view without its data may pass them over).
// A graphic that a list or a carousel has scrolled out of its window, along its axis and within
// its reach, is counted, not failed: the player scrolls to it. A view is checked where it shows:
// what another view's graphics lie over is counted as under that view.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Graphic;

class DrawAudit {
public:
    struct Finding {
        const GameObject* object = nullptr;
        const GameObject* root = nullptr;  // the root (view) it lies under
        std::string path;  // from the scene's root, names joined by '/'
        std::string what;  // the text, "picture NAME", "slider", "toggle" or "list"
        std::string why;
        // What a view shows only once its data is in: a text its code wrote blank, a picture of
        // nothing (the placeholder its code sets while it has no picture to show).
        bool wantsData = false;
    };
    struct Report {
        int texts = 0;     // texts meant to be seen, under the roots
        int pictures = 0;  // pictures meant to be seen
        int controls = 0;  // sliders, toggles and lists
        int scrolledOut = 0;
        int underViews = 0;  // texts and pictures wholly under another view's graphics
        std::vector<Finding> faults;
    };
    static Report Check(const std::vector<const GameObject*>& roots);

    // The contrast a text needs against what lies round its strokes on the screen: the ratio of
    // the Web's accessibility guidelines, (L1 + 0.05) / (L2 + 0.05) of relative luminances,
    // between the core of its strokes and the ring round them. Below 2:1 a text reads as a ghost:
    // white on a faded button (1.7:1), a label 18 of 255 off its page (1.2:1), grey on brown. The
    // guidelines' 3:1 for large text is what the sample palette's faces and inks are chosen to
    // (docs/templates.md; the test of the templates holds them to it), but the screen cannot be
    // held to it: the blog prints a player's name in its own light blue ("59A7E4FF", 2.6:1 on a
    // white cell) inside a body in dark grey ("454545FF"), and no face sets both off at 3:1; and a
    // small label's thin strokes, their edges blended into the face, measure below the ratio of
    // their colours (white at 15 pixels on a button at 3.5:1 measures 2.5:1).
    static constexpr float kMinContrast = 2.0f;
    static float RelativeLuminance(const Color& c);  // of its red, green and blue (alpha aside)
    static float ContrastRatio(const Color& a, const Color& b);

    // What lies over an object's own graphic where the screen shows it (a text's letters, a
    // picture's drawn pixels): each graphic drawn after it that is not transparent there, by path;
    // with `by`, only those under it (a view drawn above).
    static std::vector<std::string> DrawnOver(const GameObject* part, const GameObject* by = nullptr);
    // "" when the screen shows an object's own graphic as the check wants it, else why not.
    static std::string WhyNotShown(const GameObject* part);

    // A carousel: pages that take turns in its slots, one shown and the other waiting beside it,
    // `step` (in the pages' parent's units) along `axis` (0: x, 1: y) from the shown one. Game
    // code that moves pages so hands them in; the waiting page counts as scrolled out.
    struct Carousel {
        std::vector<const GameObject*> pages;
        int axis = 0;
        float step = 0;
    };
    // Asked at each check for the carousels under a root; the handle (never 0) removes it.
    using CarouselSource = std::function<void(const GameObject* root, std::vector<Carousel>& out)>;
    static int AddCarouselSource(CarouselSource source);
    static void RemoveCarouselSource(int handle);

    // A digest of what the drawing of the screen paints now, read from its steps (each graphic's
    // triangles with their colours and texture coordinates, or its glyphs, on the screen to the
    // pixel; its texture, tint and clips; the order of the steps): the same while none of it
    // changes, so that a driver can wait for a screen to settle. Cheap enough for every frame.
    // Without `linesBeingTyped` the glyphs of a text whose line is being typed out a letter at a
    // time (ScreenCapture::IsTyping) are left out: a screen whose only change is such a line holds
    // still, and a picture for a person waits for the line to be whole itself.
    static uint64_t Signature(bool linesBeingTyped = true);
};

}  // namespace engine
