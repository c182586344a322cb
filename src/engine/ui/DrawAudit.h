#pragma once
// The draw check: what the screen shows of the views on it, held to what a player can see, read
// and press on a phone. It works in stages, each in a file of its own beside this one:
// - the screen (DrawAuditScreen): what the drawing hands over (CanvasDrawing::ScreenOrder: each
//   step's triangles or glyph boxes as painted, its clips and masks, its texture), where each step
//   draws, what lies on top at a point, the texels and pixels painted;
// - where a part shows (DrawAuditPlace): drawn at all, at an alpha above 0, within its masks and
//   the screen, within its list's reach, whole on the screen, neither mirrored, turned nor
//   squashed; and how the views stack (a pop-up over its dim, a view over those it was opened
//   over);
// - the texts' rules (DrawAuditTexts), the pictures' (DrawAuditPictures) and the controls'
//   (DrawAuditControls: where a press lands, and a pop-up's way back among them): one function a
//   rule.
// What a view does by design that a rule would fail, and the roles of parts the drawing does not
// tell (a close control, an icon's slot), the game declares (Declare): the rules name no view.
// Every text and picture under the given roots (one root a view) that its view shows (active,
// enabled, not folded away) and every control under them is looked at; each one a player could
// not see, read or press is a finding: its rule and the detail. A part is judged by the first
// rule it fails, in the order of `Rule`.
// What a list or a carousel has scrolled out of its window, along its axis and within its reach,
// is counted, not failed: the player scrolls to it. A view is checked where it shows: what another
// view's graphics hide (opaque, or too dim to read through) is counted as under that view.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Graphic;

// The draw check's tolerances and thresholds (DrawAudit::kTolerances), each with why. A length in
// dp is of the running screen: its shorter side is 360 dp, as a phone's portrait width is (so 1 dp
// is 2 pixels at 720 x 1280, 3 at the views' design size 1080 x 1920).
struct DrawAuditTolerances {
    // The width of a phone's portrait screen in dp, by which the lengths below scale.
    float screenDp = 360;
    // A text's least size, its em on the screen: 9 dp, 1.4 mm on a phone of 360 dp (the
    // platforms' smallest type is 11 pt and 12 sp); held at 30 cm its small letters stand
    // 8 minutes of arc high, near the eye's limit of 5, and smaller print is a smudge.
    float leastTextDp = 9;
    // A text written at the least size of the design screen measures a hair under it through the
    // canvas's scale (27 x 2/3 in floats): so much under it still counts as the least.
    float textSizeSlack = 0.05f;
    // A text's strokes against what lies round them: the Web's accessibility guidelines'
    // 3:1 for large text, which every face's inks of the palette meet.
    float textContrast = 3;
    // Of the pixels along a letter's strokes' edge, the share whose side must meet that ratio:
    // a letter is read by its outline, and with a quarter of it lost (a stroke's end run onto a
    // dark patch of a busy picture) it still reads; on blocks as large as its strokes, half of
    // its edge lies on each, and it is lost.
    float textEdgeShare = 0.75f;
    // A colour a view is given that cannot meet it (listed beside the rule, with why) is held
    // to this, below which any text reads as a ghost.
    float exceptedContrast = 2;
    // A control's parts and its icons against what lies round them (the guidelines' 3:1 for
    // what identifies a control).
    float nonTextContrast = 3;
    // An image hides what lies under it from this alpha on.
    float opaque = 0.98f;
    // A text's letters hide what they lie over from this alpha on: two texts over each other
    // are unreadable long before either is opaque.
    float letterCovers = 0.5f;
    // Something lies over a graphic where it is drawn with more alpha than this.
    float seen = 0.02f;
    // A letter counts as covered from this many of its sixteen sample points on: an icon's
    // corner over a letter's edge is not yet a letter lost.
    int coveredPoints = 2;
    // A picture counts as covered in part when more than this share of its drawn pixels lies
    // under what is drawn after it from beyond its own outline (what its view lays on it, a
    // badge or a caption, is its own): a frame's border over an icon's edge is not yet half
    // a switch lying on its neighbour.
    float pictureCovered = 0.25f;
    // A text's letters may stand out of a mask, a camera's viewport or the screen by this much
    // (pixels) before it counts as cut: a glyph's soft edge.
    float cutSlack = 2;
    // A text's letters may run this share of a letter's height beyond what holds them (at
    // least 2 pixels): an accent above a capital.
    float spillSlack = 0.1f;
    // A control's label may stand this share of a letter's height out of the control it names
    // (at least 2 pixels): a label's soft edge on its button's rim.
    float labelSlack = 0.25f;
    // Or it is its caption beside it (an app's name under its icon): across from it along one axis
    // and at most this many ems from it along the other. Farther, the word reads as one of its
    // own, and the control as one without a name: things read as one by standing nearer each
    // other than what lies round them, and a caption's line stands a line's gap from its icon.
    float captionGapEm = 1;
    // A graphic thinner than a letter (an em) across it does not hold a text: a label laid
    // across a line, a divider or a bar's track lies on the page round it.
    float holderLeastEm = 1;
    // A text's lines may lie over each other by this share of an em (the ink of one line over
    // the ink of the next): a descender into the capitals below.
    float linesOverEm = 0.1f;
    // Turned by more than this (degrees) a text reads at a slant.
    float turnDegrees = 2;
    // Squashed or stretched (its height's scale over its width's) beyond this ratio a text's
    // letters or a picture lose their shapes.
    float squash = 1.5f;
    // A simple picture drawn at an aspect (its width over its height) this far from its sprite's,
    // either way, has lost its shape: a round icon shows as an egg from a fifth on, and a face, a
    // disc or a glyph drawn on it plainly so from a quarter (the eye tells a tenth).
    float pictureAspect = 1.2f;
    // Unless it is of one colour: its texels apart by at most this much in each channel (of 1), a
    // plain face given as a picture, which no stretch changes.
    float oneColour = 8.0f / 255;
    // A panel, a picture or a control may run this share of its extent (and this many dp) off
    // the screen's edge before it counts as cut: a bar's bleed.
    float edgeCutShare = 0.1f;
    float edgeCutDp = 2;
    // A slider or bar at least this thick (dp) across its axis: half the platforms' thinnest
    // bar (4 dp); a hairline's fill is not told from its track.
    float sliderThickDp = 2;
    // And this long along it: a tenth of its value a step of 2.4 dp.
    float sliderLongDp = 24;
    // Two controls' pressable areas may overlap by this much (dp) along either axis: edges
    // that touch.
    float pressOverlapDp = 2;
    // A control's press area (its raycast targets less their raycast padding) at least this wide
    // and high (dp): the Web's accessibility guidelines' least target size (WCAG 2.2's 24 x 24
    // CSS pixels, a dp each; 72 design pixels at 1080 x 1920). A finger's pad is about 10 mm
    // across: a smaller target is missed, or its neighbour pressed.
    float pressLeastDp = 24;
    // A press area laid out at the least in design pixels measures a hair under it through the
    // canvas's scale (72 x 2/3 in floats): so much under it still counts as the least (pixels).
    float pressSlack = 0.5f;
    // Two toggles look alike when their drawn pixels, their labels' letters aside, differ by
    // at most this much in each channel (of 1) at every point of a grid over them; so do a
    // control that takes no press and a pressable one of its view (the palette's disabled tint,
    // taupe over a white face, differs by 0.15).
    float toggleAlike = 0.08f;
    // A button this large (a share of the screen both ways) is a backdrop: a tap beside a
    // pop-up closes it, and it needs no label; a picture this large drawn first in a view over
    // another, and translucent, is its dim (the view a pop-up), as is a view whose panel is
    // smaller than this share of the screen along an axis.
    float backdropShare = 0.9f;
    // A list's viewport may be this many pixels shorter than its smallest cell.
    float listSlack = 2;
};

class DrawAudit {
public:
    // The rules, in the order a part is judged by them.
    enum class Rule {
        NotDrawn,         // not on a canvas, no camera, nothing laid out, behind a near plane, 0 x 0
        AlphaZero,        // its colour, or a canvas group above it, at alpha 0 where its view shows it
        Masked,           // wholly outside a mask or a camera's viewport, or a text cut by one
        OffScreen,        // wholly off the screen
        Reach,            // beyond the reach of its list's or carousel's scrolling
        EdgeCut,          // a text, picture, panel or control cut by the screen's edge
        Distorted,        // mirrored, turned or squashed
        Aspect,           // a simple picture drawn at an aspect other than its sprite's
        TextCut,          // cut by its own rectangle, or a word broken across lines
        MissingGlyph,     // a text's characters that no font has, drawn as empty boxes
        Placeholder,      // a shown text holding a format placeholder left unfilled ("{0}")
        Covered,          // a text's letter, or a picture in part, under what is drawn after it
        Spill,            // a text's letters running outside what holds it
        LabelOff,         // a control's label lying outside the control it names
        TextContrast,     // a text too faint for what lies round its strokes
        TextSize,         // a text smaller than a phone's least legible size
        LinesOver,        // a text's own lines over each other
        Blank,            // a text its view's code wrote blank (wants data)
        NothingOpaque,    // a picture of nothing (wants data)
        IconEmpty,        // an icon's slot drawn without a picture (wants data)
        ListStrip,        // a list whose viewport shows less than one cell
        SliderState,      // a slider whose value cannot be seen
        ToggleState,      // a toggle whose on and off look the same
        ToggleGroup,      // a group of toggles where more than one looks chosen
        SliderSize,       // a slider or bar too thin or too short to read
        PressLands,       // a press at a control's middle lands on what lies over it, or on nothing
        PressSize,        // a control's press area smaller than a finger's least target
        PressOverlap,     // two controls' pressable areas over each other in part
        ControlContrast,  // a control without a label none of whose parts stands out
        Unlabelled,       // a shown, pressable button with neither a readable label nor an icon
        LooksPressable,   // a control that takes no press, looking as the pressable ones of its view
        OnlyWayOn,        // a control that looks disabled, and nothing else in its view takes a press
        WayBack,          // a pop-up with neither a shown close or back control nor a backdrop tap
        Beneath,          // a pop-up's panel beneath its own dim, or a view beneath one it was opened over
    };
    // The rule's name as the console and the walk print it ("text-size").
    static const char* RuleName(Rule rule);
    // Whether a rule says a part is not shown (not drawn, placed, whole, uncovered, on what holds
    // it, readable against what lies under it, a control's state told), as against the rules of a
    // phone's screen (a text's least size and shape, its lines apart, an icon's slot filled, a bar
    // a player reads, controls a finger presses, apart, standing out, labelled and looking as they
    // act, a pop-up's way back and place), which hold at the running screen's size: the walk holds
    // every view to both.
    static bool ShownRule(Rule rule);

    struct Finding {
        const GameObject* object = nullptr;
        const GameObject* root = nullptr;  // the root (view) it lies under
        std::string path;  // from the scene's root, names joined by '/'
        std::string what;  // the text, "picture NAME", "slider", "toggle", "button", "input" or "list"
        Rule rule = Rule::NotDrawn;
        std::string detail;  // what a player meets, with the measures
        // What a view shows only once its data is in: a text its code wrote blank, a picture of
        // nothing, an icon's empty slot (the placeholders its code shows while it has no data).
        bool wantsData = false;
    };
    struct Report {
        int texts = 0;     // texts meant to be seen, under the roots
        int pictures = 0;  // pictures meant to be seen
        int controls = 0;  // sliders, toggles, lists, buttons and input fields
        int scrolledOut = 0;
        int underViews = 0;  // texts, pictures and controls another view hides
        int hidden = 0;      // texts and pictures their view folds away (below)
        std::vector<Finding> faults;
    };
    static Report Check(const std::vector<const GameObject*>& roots);
    // The views on the screen as their manager stacks them: `stacked` top first, each opened over
    // the ones after it (a view over another with a dim, or a panel smaller than the screen, is a
    // pop-up), and the layers that stand over them `apart` (as every root of the call above).
    struct Views {
        std::vector<const GameObject*> stacked;
        std::vector<const GameObject*> apart;
    };
    static Report Check(const Views& views);

    using Tolerances = DrawAuditTolerances;
    static constexpr Tolerances kTolerances{};

    // The Web's accessibility guidelines' contrast ratio, (L1 + 0.05) / (L2 + 0.05) of relative
    // luminances (of red, green and blue, alpha aside).
    static float RelativeLuminance(const Color& c);
    static float ContrastRatio(const Color& a, const Color& b);

    // What lies over an object's own graphic where the screen shows it (a text's letters, a
    // picture's drawn pixels): each graphic drawn after it that is not transparent there, by path;
    // with `by`, only those under it (a view drawn above).
    static std::vector<std::string> DrawnOver(const GameObject* part, const GameObject* by = nullptr);
    // "" when the screen shows an object's own graphic (ShownRule), else why not (the detail of its
    // finding).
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

    // What the game declares to the check (registered as the carousels are), each with why: what
    // a rule would fail in a part where its view's design gives it so, and the roles of parts the
    // check cannot tell from their drawing. A part is named by a view it lies under (an object of
    // that name above it; "" any view) and the end of its own path (whole names joined by '/'),
    // or by a fragment of its own name (`nameHas`, in any case); a declaration holds for the part
    // it names alone, not for what lies under it.
    struct Declared {
        enum class Kind {
            Exempt,      // the part is not held to `rule`
            Mirrored,    // a picture its view mirrors by design, with the pictures laid on it (its
                         // texts are held to the rule: its code mirrors them back; a turn or a
                         // squash is still a fault)
            HeldColour,  // a text's letters in `rgb` held to exceptedContrast instead of textContrast
            IconSlot,    // an image that holds an icon: drawn as a plain box, it wants its data
            WayBack,     // a control or tap area that takes the player back from its view
            Blocker,     // a graphic its view lays over its controls a while, taking their presses
        };
        Kind kind = Kind::Exempt;
        Rule rule = Rule::NotDrawn;  // Exempt: the rule
        std::string view;
        std::string pathEnd;
        std::string nameHas;
        uint32_t rgb = 0;  // HeldColour: 0xRRGGBB
        // The part is made from its view's data: a view shown without it (opened by name alone)
        // lacks it, and what wants it is told so (a finding's `wantsData`).
        bool withData = false;
        std::string why;
    };
    // What takes the player back from a view if it is a pop-up: the controls and tap areas its
    // game declares a way back, and the backdrop taps its view's code binds (its first child, or
    // what is stretched over the screen, with a click or release listener).
    static std::vector<const GameObject*> WaysBack(const GameObject* root);
    // The handle (never 0) takes it back.
    static int Declare(Declared declared);
    static void Undeclare(int handle);
    // The first declaration of a kind that holds for a part (an Exempt one of `rule`; a HeldColour
    // one of `colour`, to 2 of 255 a channel), or null.
    static const Declared* DeclaredFor(const GameObject* part, Declared::Kind kind, Rule rule = Rule::NotDrawn, const Color* colour = nullptr);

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
