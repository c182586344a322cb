#pragma once
// The draw check's run (DrawAudit.h tells its stages): the screen read once, then each text and
// picture, then each control, judged by the rules one function a rule. The rules live by kind in
// DrawAuditPlace.cpp (where a part shows), DrawAuditTexts.cpp, DrawAuditPictures.cpp and
// DrawAuditControls.cpp; DrawAudit.cpp runs the stages. Used by those files alone.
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
    bool pressable = false;
    bool through = false;  // seen through another view's translucent graphic
    bool shown = false;    // some graphic of its own drawn on the screen, within its clips
};

// The object that folds a part away as its view hides it, as if inactive: a scale of 0 on it or a
// parent (the part takes no press either), or a canvas group above it at alpha 0 that lets no
// press through. None for what its view shows.
const GameObject* FoldedBy(const Transform* t);
// Whether a text has nothing to read (spaces, or rich text's tags alone).
bool BlankWords(const Text& text);

// The canvas group that takes a graphic's alpha to 0 (and whether presses still land there).
const GameObject* ZeroGroup(const Transform* t, bool* takesPresses = nullptr);

class Audit {
public:
    explicit Audit(const std::vector<const GameObject*>& roots);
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
    Judged ListStrip(const ScrollRect& scroll);
    // Whether a graphic under an object is painted, not wholly transparent, and of some size.
    bool Painted(const GameObject* go, bool withChildren);

    const std::vector<const GameObject*>& mRoots;
    DrawnScreen mScreen;
    std::vector<DrawAudit::Carousel> mCarousels;
    DrawAudit::Report mReport;
    std::set<const GameObject*> mFaulted;
};

}  // namespace audit
}  // namespace engine
