#pragma once
// The draw check's run (DrawAudit.h tells its stages): the screen read once, then each text and
// picture, then each control, judged by the rules one function a rule. The rules live by kind in
// DrawAuditPlace.cpp (where a part shows), DrawAuditTexts.cpp, DrawAuditPictures.cpp and
// DrawAuditControls.cpp; DrawAudit.cpp runs the stages. Used by those files alone.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/DrawAudit.h"
#include "engine/ui/DrawAuditScreen.h"
#include "engine/ui/DrawAuditScroll.h"

namespace engine {

class Graphic;
class Selectable;
class Slider;
class Text;
class Toggle;
class ScrollRect;

namespace audit {

using Rule = DrawAudit::Rule;

// A rule's word on a part: the rule it fails and what a player meets.
struct Verdict {
    Rule rule = Rule::NotDrawn;
    std::string detail;
    bool wantsData = false;
};
using Judged = std::optional<Verdict>;
inline Judged Fails(Rule rule, std::string detail, bool wantsData = false) { return Verdict{rule, std::move(detail), wantsData}; }

// A text or picture being judged, with what the screen says of it.
struct Part {
    Graphic* graphic = nullptr;
    const Text* text = nullptr;  // null for a picture
    int root = -1;
    std::string what;            // the text, or "picture NAME"
    const Step* step = nullptr;  // among the screen's steps
    size_t index = 0;
    std::vector<Scroller> scrollers;  // nearest first
    // Under a control that takes no input: the accessibility rules hold it to no contrast.
    bool inactiveControl = false;
};

// The letters of a text, as a player reads them: the text's own glyphs (its shadows' and
// outlines' copies aside), each with its ink's rectangle and what lies over its sample points.
struct Letter {
    const Glyph* glyph;
    Rect ink;
    bool underView = false;  // another view hides it
    bool through = false;    // another view's translucent graphic lies over it
    bool laid = false;       // anything drawn after it lies over one of its sample points
    int covered = 0;         // of its sample points, how many its own view's covers hide
    size_t by = 0;           // the topmost of them
    int points = 0;          // its sample points on the screen, within its clips
};

// A control being judged: its kind, where a press lands on it, its view.
struct Control {
    Selectable* selectable = nullptr;
    int root = -1;
    std::string what;  // "button", "toggle", "slider", "input" or "control"
    Rect press;        // the bounds of its raycast targets on the screen, within their masks
    Rect area;         // its press area: its raycast targets less their raycast padding, within their
                       // masks but along a list's axis, and the screen
    Rect visible;      // its object's rectangle on the screen, within the screen and its masks
    bool pressable = false;  // a raycast target of its own, and every canvas group above lets presses through
    bool interactable = false;
    bool through = false;  // seen through another view's translucent graphic
    bool shown = false;    // some graphic of its own drawn on the screen, within its clips
};

// What a control looks like: the screen's pixels on a grid over it, and its texts' colours.
struct ControlLook {
    std::vector<std::optional<Color>> grid;
    std::vector<Color> inks;
    int hidden = 0;  // points of the grid another view hides
};

// Where a press at a point lands, for a part of a view: on the part, on what another view (or
// none the check is given) lays over it, on another graphic that takes presses, or on nothing.
struct Landing {
    enum class On { Part, OtherView, Other, Nothing };
    On on = On::Nothing;
    const GameObject* hit = nullptr;  // the graphic's object the press lands on
};

// The declarations the game hands in (DrawAudit::Declare).
struct DeclaredSet {
    int next = 1;
    std::map<int, DrawAudit::Declared> declared;
};
DeclaredSet& Declarations();

// The object that folds a part away as its view hides it, as if inactive: a scale of 0 on it or a
// parent (the part takes no press either), or a canvas group above it at alpha 0 that lets no
// press through. None for what its view shows.
const GameObject* FoldedBy(const Transform* t);
// Whether a text has nothing to read (spaces, or rich text's tags alone).
bool BlankWords(const Text& text);

// The canvas group that takes a graphic's alpha to 0 (and whether presses still land there).
const GameObject* ZeroGroup(const Transform* t, bool* takesPresses = nullptr);

// Whether a rectangle of the screen is stretched over it (backdropShare both ways).
bool StretchedOver(const Rect& r, const Rect& screen);
// What takes the player back from a pop-up: the controls and tap areas its game declares, and
// the backdrop taps its view's code binds (its first child, or what is stretched over the screen,
// with a click or release listener).
std::vector<const GameObject*> WaysBackOf(const GameObject* root, const Rect& screen);
// Whether the ways back its game declares for a view (by its name) are made from its data.
bool WaysBackWithData(const GameObject* root);

class Audit {
public:
    // The roots: the first `stacked` of them the views their manager stacks, top first (each
    // opened over the ones after it), the others layers apart.
    Audit(const std::vector<const GameObject*>& roots, size_t stacked);
    DrawAudit::Report Run();

    DrawnScreen& screen() { return mScreen; }

private:
    void Fault(const GameObject* go, int root, const std::string& what, const Verdict& v);
    bool Faulted(const GameObject* go) const { return mFaulted.count(go) > 0; }
    // Whether another view hides the middle of an object.
    bool UnderViewAt(const GameObject* go, int root);

    // ---- stage 2: the texts and pictures (DrawAudit.cpp)
    void CheckGraphic(Graphic* g, int root);

    // ---- where a part shows (DrawAuditPlace.cpp)
    // Why a graphic meant to be seen has no step: not on a canvas, at alpha 0, nothing laid out.
    Judged NotDrawn(const Graphic* g) const;
    // A text or picture whose own colour is at alpha 0 where its view shows it.
    Judged AlphaZero(const Graphic* g, const Step* step) const;
    // What the masks, the camera's viewport, the screen and the scrollers leave of a part whose
    // pieces (a text's letters' ink, a picture's mesh) lie at `pieces`: none when it shows (cut,
    // perhaps, along a scroller's axis); `scrolledOut` when a scroller can bring it in.
    Judged Placement(const Part& part, const std::vector<Rect>& pieces, bool& scrolledOut);
    // A part standing out of the screen's edge: a text's letters beyond it, a picture, panel or
    // box run off it by more than its bleed.
    Judged EdgeCut(const Part& part, const std::vector<Rect>& pieces) const;
    Judged EdgeCutOfBox(const Rect& drawn, const std::vector<Scroller>& scrollers) const;
    // Mirrored, turned or squashed on the screen (a declared turn aside).
    Judged Distorted(const Part& part) const;

    // ---- how the views stack (DrawAuditPlace.cpp)
    bool Stacked(int root) const { return root >= 0 && static_cast<size_t>(root) < mStacked; }
    // A view over another with a dim, or a panel smaller than the screen.
    bool PopUp(int root);
    // A view's dim: the first graphic it draws, if it is stretched over the screen and
    // translucent; its step, or none.
    std::optional<size_t> DimOf(int root);
    // A pop-up's panel drawn beneath its own dim, or a view drawn beneath one it was opened over.
    void CheckStacking(int root);

    // ---- the texts (DrawAuditTexts.cpp)
    void CheckText(Part& part);
    Judged TextCut(const Text& text) const;
    // Characters no font has, drawn as boxes; a format placeholder left in a shown text.
    Judged MissingGlyphs(const Part& part, const std::vector<Letter>& letters) const;
    Judged Placeholder(const Text& text) const;
    Judged LettersCovered(const Part& part, const std::vector<Letter>& letters);
    Judged Spill(const Part& part, const std::vector<Letter>& letters);
    // A control's label lying outside the control it names.
    Judged LabelOff(const Part& part, const std::vector<Letter>& letters);
    Judged TextSize(const std::vector<Letter>& letters) const;
    Judged LinesOver(const Part& part, const std::vector<Letter>& letters) const;
    // A text too faint; `taken` when what fails it is another view's translucent graphic over it.
    Judged TextContrast(const Part& part, const std::vector<Letter>& letters, bool& taken);
    Judged Blank(const Text& text, int root);

    // ---- the pictures and boxes (DrawAuditPictures.cpp)
    void CheckPicture(Part& part);
    // A graphic that is no picture (a plain box, a panel): an icon's empty slot, a box cut by the
    // screen's edge.
    void CheckBox(Graphic* g, int root);
    Judged PictureCovered(const Part& part, int& underView, int& points);
    // A simple picture drawn at an aspect other than its sprite's.
    Judged Aspect(const Part& part) const;
    Judged NothingOpaque(const Part& part);
    Judged IconEmpty(const Graphic* g, const Step& step) const;

    // ---- the controls (DrawAuditControls.cpp)
    void CheckControls(int root);
    Control ReadControl(Selectable* s, int root);
    Judged SliderState(const Slider& slider);
    Judged SliderSize(const Slider& slider) const;
    Judged ToggleState(const Toggle& toggle);
    void CheckToggleGroups(int root, const std::vector<Control>& controls);
    void CheckPressOverlap(const std::vector<Control>& controls);
    Judged ControlContrast(const Control& c, bool& taken);
    Judged Unlabelled(const Control& c);
    // Where a press lands: at a point, and for a part (a backdrop's: anywhere over it a player
    // taps beside what it frames, as the console's press does).
    Landing LandsAt(const GameObject* part, Vector2 p, int root) const;
    Landing Lands(const GameObject* part, const Rect& over, int root, bool beside) const;
    const ControlLook& LookOf(const Selectable& control);
    // A backdrop: a button stretched over the screen, or the first child of a pop-up.
    bool Backdrop(const Control& c);
    Judged PressLands(const Control& c, bool& taken);
    Judged PressSize(const Control& c);
    Judged LooksPressable(const Control& c, const std::vector<Control>& controls);
    // A pop-up's way back, and a view's way on when what looks disabled is all it has.
    void CheckWays(int root, const std::vector<Control>& controls);
    Judged ListStrip(const ScrollRect& scroll);
    // Whether a graphic under an object is painted, not wholly transparent, and of some size.
    bool Painted(const GameObject* go, bool withChildren);

    const std::vector<const GameObject*>& mRoots;
    size_t mStacked = 0;
    std::map<int, std::optional<size_t>> mDims;
    std::map<const Selectable*, ControlLook> mLooks;
    DrawnScreen mScreen;
    std::vector<DrawAudit::Carousel> mCarousels;
    DrawAudit::Report mReport;
    std::set<const GameObject*> mFaulted;
};

}  // namespace audit
}  // namespace engine
